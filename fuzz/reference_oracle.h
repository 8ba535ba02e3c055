#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "reference/reference_convert.h"
#include "reference/reference_designators.h"

// The plain pin loop and the plain conversion that the convert fuzz target
// checks against, built without coverage instrumentation: what they cover
// says nothing about the converter, and their coverage would only slow the
// fuzzer down.
namespace ferrovane::fuzz {

void AppendPlainPinLines(std::string& written, std::string_view line, std::size_t* undotted);

void AddPlainFirstPins(std::vector<test::ReferencePin>& found,
                       std::unordered_set<std::string_view>& seen, std::string_view pins);

test::ReferenceResult PlainConversion(const std::vector<std::string_view>& lines,
                                      test::ReferenceOptions options,
                                      const test::ReferenceChooser& choose);

}  // namespace ferrovane::fuzz
