/*
 * Builds netlist text in memory for the benchmarks: a parts section, then signals whose pins are
 * drawn at random from those parts. Fixed seeds make the same arguments give the same draws, so
 * timings can be compared between runs.
 */
#include "bench/generated_netlist.h"

#include <random>

namespace ferrovane::bench {

std::string GenerateNetlist(std::size_t bytes) {
  std::mt19937 random(20261216);
  constexpr int kComponents = 5000;
  std::string text = "!PADS-POWERPCB-V9.0-MILS!\r\n\r\n*PART*\r\n";
  text.reserve(bytes + 4096);
  for (int i = 1; i <= kComponents; ++i)
    text += "U" + std::to_string(i) + " 74HC" + std::to_string(i % 400) + "\r\n";
  text += "\r\n*NET*\r\n";
  // The size is checked between signals only, so the text passes `bytes` by at most one signal and
  // the end line. A size below that of the parts section gives all 5,000 parts and no signals.
  for (int net = 1; text.size() < bytes; ++net) {
    text += "*SIGNAL* N$" + std::to_string(net) + "\r\n";
    const int pins = 4 + static_cast<int>(random() % 5);
    for (int pin = 0; pin < pins; ++pin) {
      if (pin) text += ' ';
      text += "U" + std::to_string(1 + random() % kComponents) + "." +
              std::to_string(1 + random() % 16);
    }
    text += "\r\n";
  }
  text += "*END*\r\n";
  return text;
}

std::string GenerateBoardNetlist(int parts, int nets) {
  std::mt19937 random(20270127);
  std::string text = "!PADS-POWERPCB-V9.0-MILS!\r\n\r\n*PART*\r\n";
  for (int i = 1; i <= parts; ++i)
    text += "U" + std::to_string(i) + " SN74HC" + std::to_string(i % 1000) + "@DIP14\r\n";
  text += "\r\n*NET*\r\n";
  for (int net = 1; net <= nets; ++net) {
    text += "*SIGNAL* N" + std::to_string(net) + "\r\n";
    const int pins = 2 + static_cast<int>(random() % 7);
    for (int pin = 0; pin < pins; ++pin) {
      if (pin) text += ' ';
      // The draw is modulo `parts`, which must be at least 1 if there are nets.
      text += "U" + std::to_string(1 + random() % static_cast<unsigned>(parts)) + "." +
              std::to_string(1 + random() % 16);
    }
    text += "\r\n";
  }
  text += "*END*\r\n";
  return text;
}

}  // namespace ferrovane::bench
