#pragma once

#include <cstddef>
#include <string>

namespace ferrovane::bench {

// A PADS PCB netlist of about `bytes` bytes, mostly nets: a parts section of
// a few thousand components, then signals of four to eight pins a line.
std::string GenerateNetlist(std::size_t bytes);

}  // namespace ferrovane::bench
