#include <string_view>

#include "library/footprint_library.h"

namespace ferrovane {

namespace {

std::string_view UpToFirstSpace(std::string_view text) { return text.substr(0, text.find(' ')); }

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  return true;
}

}  // namespace

const Footprint* FindFootprint(const std::vector<FootprintEntry>& entries, std::string_view name) {
  const std::string_view wanted = UpToFirstSpace(name);
  for (const FootprintEntry& entry : entries)
    if (entry.footprint && EqualIgnoringAsciiCase(UpToFirstSpace(entry.name), wanted))
      return entry.footprint.get();
  return nullptr;
}

}  // namespace ferrovane
