// ICU's collation, on every system but Windows.
#include <unicode/ucol.h>

#include <stdexcept>

#include "platform/collation.h"

namespace ferrovane {

namespace {

// Latin-1 bytes are the first 256 code points.
std::u16string Latin1(std::string_view text) {
  std::u16string wide(text.size(), u'\0');
  for (std::size_t i = 0; i < text.size(); ++i)
    wide[i] = static_cast<char16_t>(static_cast<unsigned char>(text[i]));
  return wide;
}

}  // namespace

Collation::Collation(const std::string& locale) {
  UErrorCode status = U_ZERO_ERROR;
  collator_ = ucol_open(locale.c_str(), &status);
  if (U_FAILURE(status)) {
    status = U_ZERO_ERROR;
    collator_ = ucol_open("", &status);
  }
  if (U_FAILURE(status)) throw std::runtime_error("no collation available");
  // Secondary strength: accents count, letter case does not.
  ucol_setStrength(collator_, UCOL_SECONDARY);
}

Collation::~Collation() { ucol_close(collator_); }

int Collation::Compare(std::string_view first, std::string_view second) const {
  const std::u16string a = Latin1(first), b = Latin1(second);
  return ucol_strcoll(collator_, a.data(), static_cast<int32_t>(a.size()), b.data(),
                      static_cast<int32_t>(b.size()));
}

void Collation::AppendSortKey(std::string_view text, std::string& keys) const {
  const std::u16string wide = Latin1(text);
  const std::size_t start = keys.size();
  keys.resize(start + wide.size() * 4 + 16);
  for (;;) {
    const auto room = static_cast<int32_t>(keys.size() - start);
    const int32_t length =
        ucol_getSortKey(collator_, wide.data(), static_cast<int32_t>(wide.size()),
                        reinterpret_cast<uint8_t*>(keys.data() + start), room);
    // The length counts the closing zero byte, which the key does not need.
    if (length <= room) {
      keys.resize(start + (length > 0 ? static_cast<std::size_t>(length) - 1 : 0));
      return;
    }
    keys.resize(start + static_cast<std::size_t>(length));
  }
}

}  // namespace ferrovane
