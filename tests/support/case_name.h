#pragma once

#include <gtest/gtest.h>

#include <string>

namespace ferrovane::test {

// Names each instance of a table-driven test after its case's `name` field.
template <class Case>
std::string CaseName(const testing::TestParamInfo<Case>& param) {
  return param.param.name;
}

}  // namespace ferrovane::test
