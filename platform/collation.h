#pragma once

#include <string>
#include <string_view>

// ICU's collator, as its C interface declares it.
struct UCollator;

namespace ferrovane {

// Compares footprint names the way the user's locale orders them, ignoring
// letter case. Names are 8-bit text; bytes are taken as Latin-1 by ICU and as
// the system code page on Windows. Each system builds one implementation:
// collation_icu.cpp or collation_win32.cpp.
class Collation {
 public:
  // The collation of the user's locale, made once.
  static const Collation& ForUser();

  // `locale` is an ICU locale name such as "de_DE"; empty for the root
  // collation. On Windows the user's default locale is always used.
  explicit Collation(const std::string& locale);
  ~Collation();
  Collation(const Collation&) = delete;
  Collation& operator=(const Collation&) = delete;

  // Only the sign counts: below 0, 0 or above 0.
  int Compare(std::string_view first, std::string_view second) const;

  // A key whose byte order (as unsigned bytes) is the order of Compare, so a
  // long list is ordered by comparing keys instead of collating each pair.
  std::string SortKey(std::string_view text) const;
  // The same key, without a closing zero byte, appended to `keys`, for one
  // buffer holding the keys of a whole list.
  void AppendSortKey(std::string_view text, std::string& keys) const;

 private:
  // ICU's collator for the locale; Windows collates by the user's locale and
  // needs none.
  UCollator* collator_ = nullptr;
};

// The locale the user's collation follows, from LC_ALL, LC_COLLATE or LANG
// ("de_DE.UTF-8@euro" gives "de_DE@euro"). Empty, for the root collation,
// when none is set or it is C or POSIX: ICU would take those for
// en_US_POSIX, which orders by code and does not ignore case.
std::string UserCollationLocale();

}  // namespace ferrovane
