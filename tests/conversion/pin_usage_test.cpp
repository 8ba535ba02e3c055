#include "conversion/pin_usage.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/byte_stream.h"

namespace ferrovane {
namespace {

PinUsage PreRead(const std::string& netlist) {
  MemorySource bytes(netlist);
  TextReader source(bytes);
  return ReadPinUsage(source);
}

using Pins = std::vector<PinUse>;

}  // namespace

void PrintTo(const PinUse& use, std::ostream* out) {
  *out << use.pin << " (line " << use.line << ")";
}

namespace {

// Read as the conversion reads: only pins of open nets count, each once,
// in the order of first use, with the line it was first used on; the pin is
// the text after the first ".", compared exactly.
TEST(PinUsage, PinsOfEachDesignatorInOrderOfFirstUse) {
  const PinUsage usage = PreRead(
      "*PADS-PCB*\r\n"
      "*PART*\r\n"
      "U1 74LS00\r\n"
      "*NET*\r\n"
      "U1.9 U1.8\r\n"  // before any net: no pins
      "*SIGNAL* GND\r\n"
      "U1.7 U2.7 R1.1\r\n"
      "*SIGNAL* VCC\r\n"
      " U1.14\tU2.14 U1.7\r\n"
      "U1.a U1.A U1.1.2 X U1.x Y\r\n"  // "X" is no pin reference
      "*MISC*\r\n"
      "U1.3 U1.4\r\n"  // a section passed over
      "*END*\r\n");
  EXPECT_EQ(usage.PinsOf("U1"),
            (Pins{{"7", 7}, {"14", 9}, {"a", 10}, {"A", 10}, {"1.2", 10}, {"x", 10}}));
  EXPECT_EQ(usage.PinsOf("U2"), (Pins{{"7", 7}, {"14", 9}}));
  EXPECT_EQ(usage.PinsOf("R1"), (Pins{{"1", 7}}));
  EXPECT_EQ(usage.PinsOf("X"), Pins{});
  EXPECT_EQ(usage.PinsOf("C9"), Pins{});
  EXPECT_EQ(usage.designators(), 3u);
}

// A "*CONNECTION*" section names each pin in two pairs; it is used once.
TEST(PinUsage, PairsOfAConnectionSection) {
  const PinUsage usage =
      PreRead("*CONNECTION*\n*SIGNAL* N1\nU1.1 C1.1\nC1.1 P1.1\n*SIGNAL* N2\nC1.2 U1.1\n");
  EXPECT_EQ(usage.PinsOf("C1"), (Pins{{"1", 3}, {"2", 6}}));
  EXPECT_EQ(usage.PinsOf("U1"), (Pins{{"1", 3}}));
  EXPECT_EQ(usage.PinsOf("P1"), (Pins{{"1", 4}}));
}

}  // namespace
}  // namespace ferrovane
