// Windows: the system's own collation of the user's default locale.
#include <windows.h>

#include <stdexcept>

#include "platform/collation.h"

namespace ferrovane {

std::string UserCollationLocale() { return {}; }

const Collation& Collation::ForUser() {
  static const Collation user(UserCollationLocale());
  return user;
}

Collation::Collation(const std::string&) {}

Collation::~Collation() = default;

int Collation::Compare(std::string_view first, std::string_view second) const {
  const int result =
      ::CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, first.data(),
                       static_cast<int>(first.size()), second.data(), static_cast<int>(second.size()));
  if (result == 0) throw std::runtime_error("CompareStringA failed");
  return result - CSTR_EQUAL;
}

std::string Collation::SortKey(std::string_view text) const {
  std::string key;
  AppendSortKey(text, key);
  return key;
}

void Collation::AppendSortKey(std::string_view text, std::string& keys) const {
  const DWORD flags = LCMAP_SORTKEY | NORM_IGNORECASE;
  const int size = ::LCMapStringA(LOCALE_USER_DEFAULT, flags, text.data(),
                                  static_cast<int>(text.size()), nullptr, 0);
  const std::size_t start = keys.size();
  keys.resize(start + static_cast<std::size_t>(size));
  ::LCMapStringA(LOCALE_USER_DEFAULT, flags, text.data(), static_cast<int>(text.size()),
                 keys.data() + start, size);
  if (keys.size() > start) keys.pop_back();  // the closing zero byte
}

}  // namespace ferrovane
