#pragma once

#include <filesystem>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/native_path.h"

namespace ferrovane::test {

// A fresh folder under the system's temporary folder, removed with its
// contents when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The name of a file in the folder, as UTF-8 text; `name` is UTF-8 too.
  std::string File(std::string_view name) const;

 private:
  std::filesystem::path path_;
};

// A UTF-8 name as the system's path, and back (the same bytes but on Windows).
std::filesystem::path PathOf(std::string_view name);
using ferrovane::NameOf;

// The names in a folder, hidden ones among them.
std::set<std::string> NamesIn(const std::filesystem::path& folder);

void WriteBytes(const std::string& path, std::string_view bytes);
std::string ReadBytes(const std::string& path);

using Lines = std::vector<std::string>;

// The eight lines of a component block as the converter writes it.
inline Lines ComponentBlock(const std::string& designator, const std::string& footprint,
                            const std::string& partType) {
  return {"[", designator, footprint, partType, "", "", "", "]"};
}

// Component blocks and net lines, in turn, as one list of lines.
Lines Join(std::initializer_list<Lines> parts);

// The target the converter writes for these blocks and net lines, in turn:
// each line ended by CR LF.
std::string ExpectedNetlist(std::initializer_list<Lines> parts);

}  // namespace ferrovane::test
