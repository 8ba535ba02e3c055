#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "conversion/designator_register.h"
#include "conversion/netlist_line.h"
#include "conversion/source_diagnostics.h"

namespace ferrovane {

// The converter's section state. Lines of a passed-over section, opened by a
// "*WORD*" line the converter does not read, are no content.
enum class Section { None, Parts, Nets, AfterEnd, PassedOver };

// The converter's eye for what it cannot read and for what in the netlist
// does not add up. The converter tells it about markers, component lines,
// pin lines and lines it passes over; a source without problems costs a
// lookup per designator and per pin, which the pin writer makes.
class SourceCheck {
 public:
  // No reports at all when `diagnostics` is null.
  explicit SourceCheck(SourceDiagnostics* diagnostics) : diagnostics_(diagnostics) {}

  explicit operator bool() const { return diagnostics_ != nullptr; }

  // A marker line or a "*WORD*" line that opens a passed-over section.
  void Marker(std::size_t number, netlist_line::LineKind kind, std::string_view line);
  // A content or "*SIGNAL*" line inside a passed-over section.
  void PassedOver(std::string_view line) {
    if (pending_.line != 0 && netlist_line::SkipBlanks(line, 0) != line.size()) ++pending_.lines;
  }
  void SignalOutsideNets(std::size_t number, std::string_view line);
  void Component(std::size_t number, std::string_view line);
  // Where the pin writer puts the designator of every pin it writes, so
  // that pins are read once.
  DesignatorRegister& designators() { return designators_; }
  // A pin line of an open net: `pins` as WrittenPins answers it, `undotted`
  // as the pin writer counted it.
  void Pins(std::size_t number, std::string_view line, std::string_view pins,
            std::size_t undotted) {
    if (undotted != 0) PinsWithoutDot(number, line, pins);
  }
  void PinsOutsideNet(std::size_t number, std::string_view line);
  void Finish();

 private:
  void EndPassedOverSection();
  void PinsWithoutDot(std::size_t number, std::string_view line, std::string_view pins);
  void Report(SourceProblem problem, std::size_t number, std::string message) {
    diagnostics_->Report({problem, number, std::move(message)});
  }

  SourceDiagnostics* diagnostics_;
  bool sawSection_ = false;  // a parts or nets section has begun
  bool sawParts_ = false;
  // The passed-over section being read that is reported when it ends.
  struct PendingSection {
    std::size_t line = 0;  // its "*WORD*" line; 0 for none
    std::string text;
    std::size_t lines = 0;  // the lines passed over, blank ones not counted
  } pending_;
  DesignatorRegister designators_;
};

}  // namespace ferrovane
