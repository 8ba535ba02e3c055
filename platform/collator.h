#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace ferrovane {

// What a system's collation service does for Collation: ICU's collator, or
// Windows' own. One implementation is built on each system.
class Collator {
 public:
  virtual ~Collator() = default;
  virtual int Compare(std::string_view first, std::string_view second) const = 0;
  // Appends the key without a closing zero byte.
  virtual void AppendSortKey(std::string_view text, std::string& keys) const = 0;
};

// The collator for an ICU locale name; the system's collation ignores it
// where it has a user locale of its own.
std::unique_ptr<const Collator> MakeCollator(const std::string& locale);

}  // namespace ferrovane
