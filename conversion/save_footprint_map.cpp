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

// A line is kept only when the map reader gives back from it the very key
// and footprint text it was written from.
bool ReadsBackAs(std::string_view line, std::string_view key, std::string_view text) {
  if (text.empty() || HoldsLineEnd(line)) return false;
  const std::optional<MapLine> split = SplitMapLine(line);
  return split && split->key == key && split->text == text;
}

void WriteEntry(TextWriter& lines, std::string_view key, std::string_view text) {
  const std::string line = std::string(key) + '\t' + std::string(text);
  if (ReadsBackAs(line, key, text)) {
    lines.WriteLine(line);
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
