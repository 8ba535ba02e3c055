/*
 * Gives tests throwaway folders, whole-file reads and writes that throw on failure, and expected
 * line lists, with file names passing through PathOf on the way in and NameOf on the way out.
 */
#include "support/test_files.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace ferrovane::test {

TempDir::TempDir() {
  std::random_device random;
  const auto base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto candidate = base / ("ferrovane-test-" + std::to_string(random()));
    // False means the name is taken, so the loop draws another; other errors throw at once.
    if (std::filesystem::create_directory(candidate)) {
      path_ = candidate;
      return;
    }
  }
  throw std::runtime_error("cannot make a temporary folder");
}

std::set<std::string> NamesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.insert(NameOf(entry.path().filename()));
  return names;
}

std::string TempDir::File(std::string_view name) const { return NameOf(path_ / PathOf(name)); }

TempDir::~TempDir() {
  std::error_code ignored;
  // A folder left without write permission could not be emptied; the error_code overloads keep the
  // destructor from throwing.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path PathOf(std::string_view name) { return NativePath(std::string(name)); }

void WriteBytes(const std::string& path, std::string_view bytes) {
  std::ofstream out(PathOf(path), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed open leaves the stream failed too, so this check covers both.
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(PathOf(path), std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream bytes;
  // An empty file sets failbit on `bytes` only, and the result is an empty string.
  bytes << in.rdbuf();
  return bytes.str();
}

Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

std::string ExpectedNetlist(std::initializer_list<Lines> parts) {
  std::string joined;
  // Empty lines count too: {"a", ""} and {"b"} give "a\r\n\r\nb\r\n".
  for (const auto& part : parts)
    for (const auto& line : part) joined.append(line).append("\r\n");
  return joined;
}

}  // namespace ferrovane::test
