/*
 * Forwards its arguments unchanged to the reference converter, whose result or exception reaches
 * the caller as it is.
 */
#include "reference_oracle.h"

namespace ferrovane::fuzz {

test::ReferenceResult PlainConversion(const std::vector<std::string_view>& lines,
                                      test::ReferenceOptions options,
                                      const test::ReferenceChooser& choose) {
  return test::ReferenceConvert(lines, options, choose);
}

}  // namespace ferrovane::fuzz
