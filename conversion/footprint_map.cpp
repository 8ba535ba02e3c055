/*
 * Reads a map file line by line into a hash table from key to footprint text, and answers lookups
 * with copies of the text. Keys are compared exactly, case included.
 */
#include "conversion/footprint_map.h"

#include <algorithm>

#include "conversion/pads_line.h"
#include "platform/file.h"
#include "platform/text_reader.h"

namespace ferrovane {

namespace {

constexpr std::string_view kBlanks = " \t";

}  // namespace

// In "U1      DIP14" the key ends at 2 and the text begins at 8. A "#" starts a comment only as
// the first character that is no blank; further on it belongs to the key or the text. Blanks at
// the end of the text are kept.
std::optional<MapLine> SplitMapLine(std::string_view line) {
  const std::size_t keyBegin = line.find_first_not_of(kBlanks);
  if (keyBegin == std::string_view::npos || line[keyBegin] == '#') return std::nullopt;
  const std::size_t keyEnd = line.find_first_of(kBlanks, keyBegin);
  const std::size_t textBegin =
      keyEnd == std::string_view::npos ? keyEnd : line.find_first_not_of(kBlanks, keyEnd);
  // For a key alone keyEnd is npos, and substr cuts the oversized count to the rest of the line.
  return MapLine{line.substr(keyBegin, keyEnd - keyBegin),
                 textBegin == std::string_view::npos ? std::string_view() : line.substr(textBegin)};
}

FootprintMap FootprintMap::Read(const std::string& fileName) {
  File file = File::OpenForReading(fileName);
  FootprintMap map = Parse(file, fileName);
  file.Close();
  return map;
}

FootprintMap FootprintMap::Parse(ByteSource& bytes, const std::string& fileName) {
  TextReader lines(bytes, TextReader::kInPlaceBufferSize, fileName);
  FootprintMap map;
  std::string_view line;
  while (lines.ReadLine(line)) map.AddLine(line, lines.lineNumber(), fileName);
  return map;
}

void FootprintMap::AddLine(std::string_view line, std::size_t number, const std::string& fileName) {
  const std::optional<MapLine> split = SplitMapLine(line);
  if (!split) return;
  // The exception leaves Parse, so one key without a text means no map at all, not one lacking
  // that entry.
  if (split->text.empty()) throw MapFileError(fileName, number, std::string(split->key));
  entries_[std::string(split->key)] = std::string(split->text);
}

std::optional<std::string> FootprintMap::Find(std::string_view key) const {
  const auto entry = entries_.find(std::string(key));
  if (entry == entries_.end()) return std::nullopt;
  return entry->second;
}

std::optional<std::string> FootprintMap::FindFor(const FootprintQuestion& question) const {
  if (auto text = Find(question.designator)) return text;
  if (auto text = Find(question.partType)) return text;
  const std::string_view name = pads_line::SplitPartType(question.partType).name;
  // Equal sizes mean nothing was split off, and the same key has just failed. 74HC00@DIP14 has 12
  // characters against 6 for its name, so the name is tried.
  if (name.size() != question.partType.size()) return Find(name);
  return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> FootprintMap::Entries() const {
  std::vector<std::pair<std::string, std::string>> entries(entries_.begin(), entries_.end());
  // The hash table has no order of its own. Keys are distinct, so the texts never decide the
  // order.
  std::sort(entries.begin(), entries.end());
  return entries;
}

}  // namespace ferrovane
