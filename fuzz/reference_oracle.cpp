#include "reference_oracle.h"

#include "reference/reference_pins.h"

namespace ferrovane::fuzz {

void AppendPlainPinLines(std::string& written, std::string_view line, std::size_t* undotted) {
  test::AppendReferencePinLines(written, line, undotted);
}

void AddPlainFirstPins(std::vector<test::ReferencePin>& found,
                       std::unordered_set<std::string_view>& seen, std::string_view pins) {
  test::AddReferenceFirstPins(found, seen, pins);
}

test::ReferenceResult PlainConversion(const std::vector<std::string_view>& lines,
                                      test::ReferenceOptions options,
                                      const test::ReferenceChooser& choose) {
  return test::ReferenceConvert(lines, options, choose);
}

}  // namespace ferrovane::fuzz
