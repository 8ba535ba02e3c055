#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "reference/reference_convert.h"

// The plain conversion that the convert fuzz target checks against, built
// without coverage instrumentation: what its loop covers says nothing about
// the converter, and its coverage would only slow the fuzzer down.
namespace ferrovane::fuzz {

test::ReferenceResult PlainConversion(const std::vector<std::string_view>& lines,
                                      test::ReferenceOptions options,
                                      const test::ReferenceChooser& choose);

}  // namespace ferrovane::fuzz
