/*
 * Builds small library files in memory, a 16-byte header and then one 32-byte record per name, for
 * tests that read them back.
 */
#include "support/library_files.h"

namespace ferrovane::test {

std::string LibraryBytes(const std::vector<std::string>& names, bool closed) {
  std::string bytes(16, '\0');
  bytes[0] = 'L';
  for (std::size_t i = 0; i < names.size(); ++i) {
    std::string record(32, '\0');
    record[0] = closed && i + 1 == names.size() ? 13 : 'R';
    // The name starts at offset 3, so up to 29 bytes fit; a longer one would lengthen the record.
    record.replace(3, names[i].size(), names[i]);
    bytes += record;
  }
  return bytes;
}

std::string HeaderOnlyLibrary() {
  std::string bytes(16, '\0');
  bytes[0] = 13;
  return bytes;
}

}  // namespace ferrovane::test
