#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "conversion/footprint_chooser.h"
#include "platform/byte_stream.h"
#include "platform/file_error.h"

namespace ferrovane {

// A map line that is neither blank, a comment, nor a key with a footprint:
// a key alone.
class MapFileError : public FileError {
 public:
  MapFileError(std::string fileName, std::size_t line, std::string key)
      : FileError(std::move(fileName), line, "\"" + key + "\" has no footprint"),
        key_(std::move(key)) {}

  const std::string& key() const noexcept { return key_; }

 private:
  std::string key_;
};

// A map line taken apart: the key up to the first blank, and the footprint
// text from the next character that is no blank to the end of the line.
// Nothing for a blank line or a comment; an empty text for a key alone.
struct MapLine {
  std::string_view key;
  std::string_view text;
};
std::optional<MapLine> SplitMapLine(std::string_view line);

// Footprint texts by designator or part type, read from a map file:
//   # comment
//   U1      DIP14
//   74LS00  dip14
// One entry a line: the key, white space, the footprint text (the rest of the
// line). A later entry for the same key replaces the earlier one.
class FootprintMap {
 public:
  static FootprintMap Read(const std::string& fileName);
  // The same from bytes at hand; `fileName` is what errors show.
  static FootprintMap Parse(ByteSource& bytes, const std::string& fileName);

  std::optional<std::string> Find(std::string_view key) const;
  // The footprint text for a component: the entry for its designator, else
  // for its whole part type, else for its part type before the first "@"
  // (74HC00@DIP14 is found under 74HC00).
  std::optional<std::string> FindFor(const FootprintQuestion& question) const;
  // Every key with its footprint text, ordered by key.
  std::vector<std::pair<std::string, std::string>> Entries() const;
  std::size_t size() const { return entries_.size(); }

 private:
  void AddLine(std::string_view line, std::size_t number, const std::string& fileName);

  std::unordered_map<std::string, std::string> entries_;
};

}  // namespace ferrovane
