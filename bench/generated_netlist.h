#pragma once

#include <cstddef>
#include <string>

namespace ferrovane::bench {

// A PADS PCB netlist of about `bytes` bytes, mostly nets: a parts section of
// a few thousand components, then signals of four to eight pins a line.
std::string GenerateNetlist(std::size_t bytes);

// A board's netlist: `parts` components with a decal in their part type
// (U123 SN74HC456@DIP14), then `nets` signals of two to eight pins a line
// (U12.3 U4.16 ...). 20,000 parts and 1.5 million nets make about 96 MB.
std::string GenerateBoardNetlist(int parts, int nets);

}  // namespace ferrovane::bench
