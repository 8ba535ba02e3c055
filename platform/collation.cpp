/*
 * Picks the locale from the environment for the one collation ForUser shares, and builds single
 * keys on each system's AppendSortKey.
 */
#include "platform/collation.h"

#include <cstdlib>

namespace ferrovane {

std::string UserCollationLocale() {
  const char* value = nullptr;
  for (const char* variable : {"LC_ALL", "LC_COLLATE", "LANG"}) {
    value = std::getenv(variable);
    // A variable set but empty counts as unset.
    if (value && *value) break;
  }
  std::string locale = value ? value : "";
  const auto dot = locale.find('.');
  if (dot != std::string::npos) {
    const auto modifier = locale.find('@', dot);
    locale = locale.substr(0, dot) + (modifier == std::string::npos ? "" : locale.substr(modifier));
  }
  if (locale == "C" || locale == "POSIX") locale.clear();
  return locale;
}

const Collation& Collation::ForUser() {
  // Made at the first call, so later changes to the environment go unnoticed.
  static const Collation user(UserCollationLocale());
  return user;
}

std::string Collation::SortKey(std::string_view text) const {
  std::string key;
  AppendSortKey(text, key);
  return key;
}

}  // namespace ferrovane
