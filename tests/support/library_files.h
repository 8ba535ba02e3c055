#pragma once

#include <string>
#include <vector>

namespace ferrovane::test {

// The bytes of an Autotrax component library with the given names, each in
// a record whose unused bytes are zero. The last record carries the CR that
// ends the library; with `closed` false no block does.
std::string LibraryBytes(const std::vector<std::string>& names, bool closed = true);

// A library whose header already carries the CR: no record is read.
std::string HeaderOnlyLibrary();

}  // namespace ferrovane::test
