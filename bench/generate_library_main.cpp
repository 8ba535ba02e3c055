// Writes a component library in Autotrax's layout to the file named, for
// whole-process timings of ferrovane-cli --library: 32 footprints as a
// TRAXSTD.LIB-sized library holds them, dual-in-line ones of 4 to 64 pins
// (DIP14 among them) and SO-8.
//   generate-library FILE
#include <cstdio>
#include <exception>
#include <string>

#include "support/autotrax_library.h"
#include "support/sample_footprints.h"
#include "support/test_files.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: generate-library FILE\n");
    return 2;
  }
  using namespace ferrovane::test;
  try {
    AutotraxLibrary library;
    int slot = 0;
    for (int pins = 4; pins <= 64; pins += 2)
      library.Add(slot++, DualInLine("DIP" + std::to_string(pins), pins));
    library.Add(slot++, SmallOutline());
    WriteBytes(argv[1], library.Bytes());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "generate-library: %s\n", error.what());
    return 1;
  }
  return 0;
}
