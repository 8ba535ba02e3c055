#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/convert_netlist.h"
#include "conversion/designator_register.h"
#include "conversion/footprint_chooser.h"
#include "conversion/netlist_events.h"
#include "conversion/source_diagnostics.h"
#include "library/footprint_entry.h"

namespace ferrovane {

// Checks the footprints chosen against the libraries read, as the layout
// program does when it loads the target, and tells `diagnostics`: a
// component block whose footprint no library holds, and a pin written whose
// component's footprint has no pad of its designator (the text after the
// pin's first ".", compared exactly). Names are compared without regard to
// ASCII case. A footprint known only by its name, from a library without
// drawings, counts as held and has no pads to check.
//
// It learns each answer by standing in for the chooser: the writer asks it,
// and it asks `next`. It goes before the writer among the listeners, so that
// it has heard the component line the writer then asks about. Pins that come
// before their component's answer, as in a source whose nets come first,
// are checked at the end.
//
// It finds a designator's footprint by the source check's register, which
// has heard each component line and each pin before this check does: the
// source check goes before it among the listeners.
class FootprintCheck final : public NetlistListener, public FootprintChooser {
 public:
  FootprintCheck(const std::vector<FootprintEntry>& library, SourceDiagnostics& diagnostics,
                 const ConversionOptions& options, FootprintChooser& next,
                 const DesignatorRegister& designators)
      : library_(library),
        diagnostics_(diagnostics),
        options_(options),
        next_(next),
        designators_(designators) {}

  bool Component(const ComponentLine& component) override;
  void Pin(const PinToken& pin) override;
  void End() override;

  std::optional<std::string> ChooseFootprint(const FootprintQuestion& question) override;

 private:
  // The footprint a component was given; no footprint when no library holds
  // it, or it has no drawing.
  struct Chosen {
    bool given = false;  // a block was written for the designator
    std::string name;    // as written into the block
    const Footprint* footprint = nullptr;
  };
  struct LaterPin {
    std::string token;
    std::size_t dot;
    std::size_t line;
  };
  void CheckPin(const Chosen& chosen, std::string_view token, std::size_t dot, std::size_t line);
  // The footprint given to a designator; one not given for none.
  const Chosen& ChosenFor(std::string_view designator) const;

  const std::vector<FootprintEntry>& library_;
  SourceDiagnostics& diagnostics_;
  const ConversionOptions& options_;
  FootprintChooser& next_;
  // The component line being asked about: it stays valid until every
  // listener has heard it, the writer among them.
  ComponentLine component_{};

  const DesignatorRegister& designators_;
  // By the designator's place in the register; a designator given twice
  // keeps its first footprint.
  std::vector<Chosen> chosen_;
  std::vector<LaterPin> later_;
};

}  // namespace ferrovane
