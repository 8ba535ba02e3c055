// Windows: the system's own collation of the user's default locale, which is
// set in the system's settings, so the locale name is not used.
#include <windows.h>

#include <stdexcept>

#include "platform/collation.h"

namespace ferrovane {

Collation::Collation(const std::string&) {}

Collation::~Collation() = default;

int Collation::Compare(std::string_view first, std::string_view second) const {
  const int result = ::CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, first.data(),
                                      static_cast<int>(first.size()), second.data(),
                                      static_cast<int>(second.size()));
  if (result == 0) throw std::runtime_error("CompareStringA failed");
  return result - CSTR_EQUAL;
}

void Collation::AppendSortKey(std::string_view text, std::string& keys) const {
  if (text.empty()) return;  // the empty key, before every other; LCMapStringA takes no empty text
  constexpr DWORD kFlags = LCMAP_SORTKEY | NORM_IGNORECASE;
  const int length = static_cast<int>(text.size());
  const int size = ::LCMapStringA(LOCALE_USER_DEFAULT, kFlags, text.data(), length, nullptr, 0);
  if (size == 0) throw std::runtime_error("LCMapStringA failed");
  const std::size_t start = keys.size();
  keys.resize(start + static_cast<std::size_t>(size));
  ::LCMapStringA(LOCALE_USER_DEFAULT, kFlags, text.data(), length, keys.data() + start, size);
  keys.pop_back();  // the closing zero byte
}

}  // namespace ferrovane
