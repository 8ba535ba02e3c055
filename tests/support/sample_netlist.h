#pragma once

#include <string>
#include <string_view>

#include "support/test_files.h"

namespace ferrovane::test {

// A small board as PADS PCB writes its netlist: two gates and a pull-up
// resistor on a ground and a supply net. The tests that convert "a netlist"
// share it, and what it converts to.
inline constexpr std::string_view kSampleNetlist =
    "*PADS-PCB*\r\n*PART*\r\nU1 74LS00\r\nU2 74LS04\r\nR1 RES\r\n*NET*\r\n"
    "*SIGNAL* GND\r\nU1.7 U2.7\r\n*SIGNAL* VCC\r\nU1.14 U2.14 R1.1\r\n*END*\r\n";

// The sample's component blocks, with the footprints given for U1, U2 and R1.
inline Lines SampleComponents(const std::string& u1, const std::string& u2, const std::string& r1) {
  return Join({ComponentBlock("U1", u1, "74LS00"), ComponentBlock("U2", u2, "74LS04"),
               ComponentBlock("R1", r1, "RES")});
}

// The sample's net blocks.
inline Lines SampleNets() {
  return {"(", "GND", "U1-7", "U2-7", ")", "(", "VCC", "U1-14", "U2-14", "R1-1", ")"};
}

// The sample's whole target, components and nets, with these footprints.
inline std::string SampleTarget(const std::string& u1, const std::string& u2,
                                const std::string& r1) {
  return ExpectedNetlist({SampleComponents(u1, u2, r1), SampleNets()});
}

// A netlist of `components` parts of the part type and as many nets, each
// joining one part's pin 1 to U0's pin 2: as large as a test of a long run
// needs. Its result is about 60 bytes a component.
inline std::string ManyPartsNetlist(int components, const std::string& partType = "74LS00") {
  std::string text = "*PART*\r\n";
  for (int i = 0; i < components; ++i) text += "U" + std::to_string(i) + " " + partType + "\r\n";
  text += "*NET*\r\n";
  for (int i = 0; i < components; ++i)
    text += "*SIGNAL* N" + std::to_string(i) + "\r\nU" + std::to_string(i) + ".1 U0.2\r\n";
  return text;
}

}  // namespace ferrovane::test
