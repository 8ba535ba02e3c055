#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "conversion/convert_netlist.h"
#include "conversion/designator_register.h"
#include "conversion/netlist_events.h"
#include "conversion/source_diagnostics.h"

namespace ferrovane {

// The converter's eye for what it cannot read and for what in the netlist
// does not add up, told to `diagnostics`. Pins are checked only when nets
// are written: a target without nets has no pins to go wrong. A source
// without problems costs a lookup per designator and per pin.
//
// A further check is a listener of its own beside this one.
class SourceCheck final : public NetlistListener {
 public:
  SourceCheck(SourceDiagnostics& diagnostics, const ConversionOptions& options)
      : diagnostics_(diagnostics), options_(options) {}

  void Marker(SectionMarker marker, std::string_view line, std::size_t number) override;
  bool Component(const ComponentLine& component) override;
  void NetOpened(std::string_view name, std::string_view line, std::size_t number) override;
  // Inline, as the conversion hears every pin through it.
  void Pin(const PinToken& pin) override {
    if (!options_.WriteNets) return;
    if (pin.dot != std::string_view::npos) {
      designators_.Use({pin.token.data(), pin.dot}, pin.token, pin.number);
    } else {
      Undotted(pin.token, pin.line, pin.number);
    }
  }
  // Pin, answering the place of its designator in the register, which the
  // footprint check goes on from; kNone for a pin not looked up.
  std::size_t PinAt(const PinToken& pin) {
    if (!options_.WriteNets) return DesignatorRegister::kNone;
    if (pin.dot != std::string_view::npos)
      return designators_.UseAndFind({pin.token.data(), pin.dot}, pin.token, pin.number);
    Undotted(pin.token, pin.line, pin.number);
    return DesignatorRegister::kNone;
  }
  void PassedOver(PassedOverLine why, std::string_view line, std::size_t number) override;
  void End() override;

  // Every designator declared, and every one a pin named while nets are
  // written, from the moment this check has heard it.
  const DesignatorRegister& designators() const { return designators_; }

 private:
  void EndPassedOverSection();
  // The pin's parts by value, not the token by reference: the conversion
  // builds the token in registers, and a reference would make it store
  // every one for this rare call.
  void Undotted(std::string_view token, std::string_view line, std::size_t number);
  void Report(SourceProblem problem, std::size_t number, std::vector<std::string> texts,
              std::size_t count = 0) {
    diagnostics_.Report({problem, number, std::move(texts), count});
  }

  SourceDiagnostics& diagnostics_;
  // A copy: read for every pin, one load from here rather than two.
  const ConversionOptions options_;
  bool sawSection_ = false;  // a parts or nets section has begun
  bool sawParts_ = false;
  std::size_t undottedLine_ = 0;  // the last line with a pin token without "."
  // The passed-over section being read that is reported when it ends.
  struct PendingSection {
    std::size_t line = 0;   // its "*WORD*" line; 0 for none
    std::string text;       // that line
    std::size_t lines = 0;  // the lines passed over, blank ones not counted
  } pending_;
  DesignatorRegister designators_;
};

}  // namespace ferrovane
