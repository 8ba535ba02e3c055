// Writes a generated netlist to standard output, for whole-process timings
// of ferrovane-cli: one of about the given size in megabytes, or a board's
// of the given parts and nets.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/generated_netlist.h"

int main(int argc, char** argv) {
  std::string text;
  if (argc == 2) {
    text = ferrovane::bench::GenerateNetlist(std::strtoull(argv[1], nullptr, 10) << 20);
  } else if (argc == 4 && std::strcmp(argv[1], "--board") == 0) {
    text = ferrovane::bench::GenerateBoardNetlist(std::atoi(argv[2]), std::atoi(argv[3]));
  } else {
    std::fprintf(stderr,
                 "usage: generate-netlist MEGABYTES\n"
                 "       generate-netlist --board PARTS NETS\n");
    return 2;
  }
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() ? 0 : 1;
}
