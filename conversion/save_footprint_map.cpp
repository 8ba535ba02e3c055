#include "conversion/save_footprint_map.h"

#include <string_view>

#include "platform/replacing_file.h"
#include "platform/text_writer.h"

namespace ferrovane {

namespace {

// Line breaks end a map line early, and Ctrl-Z ends the map.
bool HoldsLineEnd(std::string_view text) {
  return text.find_first_of("\r\n\x1a") != std::string_view::npos;
}

// The reader takes a key up to the first blank and the footprint text from
// the first character that is no blank: a line round-trips only when the
// key is one word that is no comment and the text starts with no blank.
bool FitsMapLine(std::string_view key, std::string_view text) {
  if (key.empty() || key[0] == '#' || key.find_first_of(" \t") != std::string_view::npos)
    return false;
  if (text.empty() || text[0] == ' ' || text[0] == '\t') return false;
  return !HoldsLineEnd(key) && !HoldsLineEnd(text);
}

void WriteEntry(TextWriter& lines, std::string_view key, std::string_view text) {
  if (FitsMapLine(key, text)) {
    lines.WriteLine(std::string(key) + '\t' + std::string(text));
  } else if (!HoldsLineEnd(key)) {
    lines.WriteLine("# not kept, a map line cannot hold it: \"" + std::string(key) + "\"");
  } else {
    lines.WriteLine("# not kept, a map line cannot hold a designator with a line break");
  }
}

}  // namespace

void WriteFootprintMap(ByteSink& bytes, const FootprintMap* map,
                       const RecordedFootprints& recorded) {
  TextWriter lines(bytes);
  if (map) {
    for (const auto& [key, text] : map->Entries()) WriteEntry(lines, key, text);
  }
  for (const auto& [designator, footprint] : recorded.entries())
    WriteEntry(lines, designator, footprint);
  lines.Flush();
}

void SaveFootprintMap(const std::string& fileName, const FootprintMap* map,
                      const RecordedFootprints& recorded) {
  // A map that fails to be written leaves the old one as it was.
  ReplacingFile target = ReplacingFile::ForTarget(fileName);
  WriteFootprintMap(target.bytes(), map, recorded);
  target.Commit();
}

}  // namespace ferrovane
