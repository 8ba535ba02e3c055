#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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
  std::string File(std::string_view name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

void WriteBytes(const std::string& path, std::string_view bytes);
std::string ReadBytes(const std::string& path);

// The eight lines of a component block as the converter writes it.
inline std::vector<std::string> ComponentBlock(const std::string& designator,
                                               const std::string& footprint,
                                               const std::string& partType) {
  return {"[", designator, footprint, partType, "", "", "", "]"};
}

// The lines joined as the converter writes them, each ended by CR LF.
std::string CrLfLines(const std::vector<std::string>& lines);

}  // namespace ferrovane::test
