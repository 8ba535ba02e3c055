// Writes the sample library of Autotrax's layout (DIP14, SO-8, DIP16) to the
// file named, for the scripts that drive the programs from outside:
// ferrovane-sample-library FILE
#include <cstdio>
#include <exception>

#include "support/sample_footprints.h"
#include "support/test_files.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: ferrovane-sample-library FILE\n");
    return 2;
  }
  try {
    ferrovane::test::WriteBytes(argv[1], ferrovane::test::SampleLibraryBytes());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "ferrovane-sample-library: %s\n", error.what());
    return 1;
  }
  return 0;
}
