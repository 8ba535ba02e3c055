// Writes a generated netlist of the given size in megabytes to standard
// output, for whole-process timings of ferrovane-cli.
#include <cstdio>
#include <cstdlib>

#include "bench/generated_netlist.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: generate-netlist MEGABYTES\n");
    return 2;
  }
  const auto text = ferrovane::bench::GenerateNetlist(std::strtoull(argv[1], nullptr, 10) << 20);
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() ? 0 : 1;
}
