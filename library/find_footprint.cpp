/*
 * Looks a name up by one linear scan that compares only the parts before the first space, so
 * padding never matters.
 */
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

const FootprintEntry* FindEntry(const std::vector<FootprintEntry>& entries, std::string_view name) {
  const std::string_view wanted = UpToFirstSpace(name);
  // A name that is empty or starts with a space would otherwise match entries starting with a
  // space.
  if (wanted.empty()) return nullptr;
  const FootprintEntry* bare = nullptr;
  for (const FootprintEntry& entry : entries) {
    if (!EqualIgnoringAsciiCase(UpToFirstSpace(entry.name), wanted)) continue;
    if (entry.footprint) return &entry;
    // For "so8", a bare "SO8 X" kept here still gives way to a later "SO8" with a drawing.
    if (!bare) bare = &entry;
  }
  return bare;
}

const Footprint* FindFootprint(const std::vector<FootprintEntry>& entries, std::string_view name) {
  const FootprintEntry* entry = FindEntry(entries, name);
  // The pointer owns nothing; the entry's shared_ptr keeps the footprint alive.
  return entry ? entry->footprint.get() : nullptr;
}

}  // namespace ferrovane
