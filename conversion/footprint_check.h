#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "conversion/convert_netlist.h"
#include "conversion/designator_register.h"
#include "conversion/footprint_chooser.h"
#include "conversion/netlist_events.h"
#include "conversion/pad_index.h"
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
  void Pin(const PinToken& pin) override {
    if (!ChecksPin(pin)) return;
    Check(pin, designators_.Find(pin.token.substr(0, pin.dot)));
  }
  // The same for a pin whose designator's place in the register is known,
  // or kNone: the conversion takes it from the source check's own lookup.
  // Inline, as the conversion hears every pin through it.
  void PinAt(const PinToken& pin, std::size_t place) {
    if (ChecksPin(pin)) Check(pin, place);
  }
  void End() override;

  std::optional<std::string> ChooseFootprint(const FootprintQuestion& question) override;

 private:
  // A footprint name given, with the pads of its drawing; no pads when no
  // library holds the name, or it has no drawing.
  struct Given {
    std::string name;  // as written into the block
    bool held = false;
    std::optional<PadIndex> pads;
  };
  struct LaterPin {
    std::string token;
    std::size_t dot;
    std::size_t line;
  };

  // Only pins the target lists: a component without a block has no answer.
  bool ChecksPin(const PinToken& pin) const {
    return options_.WriteNets && options_.WriteComponents && !pin.repeated &&
           pin.dot != std::string_view::npos;
  }
  void Check(const PinToken& pin, std::size_t place) {
    const std::uint32_t given = place < givenTo_.size() ? givenTo_[place] : 0;
    if (given == 0) return Later(pin.token, pin.dot, pin.number);
    // The pads of the footprints given, by their place plus one, side by
    // side: a pin costs two loads before its pad is looked up.
    const PadIndex* const pads = padsOf_[given];
    if (pads && !pads->HoldsRead(pin.token.substr(pin.dot + 1)))
      MissingPad(given, pin.token, pin.dot, pin.number);
  }
  // By parts, as SourceCheck::Undotted.
  void Later(std::string_view token, std::size_t dot, std::size_t line);
  // By the footprint's place plus one, which is looked up only for the
  // message: most missing pads are only counted.
  void MissingPad(std::uint32_t given, std::string_view token, std::size_t dot, std::size_t line);
  // The place in given_, plus one, of a name; added when it is new.
  std::uint32_t GivenOf(std::string name);

  const std::vector<FootprintEntry>& library_;
  SourceDiagnostics& diagnostics_;
  // A copy: read for every pin, one load from here rather than two.
  const ConversionOptions options_;
  FootprintChooser& next_;
  // The component line being asked about: it stays valid until every
  // listener has heard it, the writer among them.
  ComponentLine component_{};

  const DesignatorRegister& designators_;
  // Each name given once, however many components it is given to, so that
  // each footprint's pads are indexed once.
  // A deque, whose elements stay where they are as it grows: padsOf_
  // points into them.
  std::deque<Given> given_;
  std::vector<const PadIndex*> padsOf_ = {nullptr};  // null for no pads
  std::unordered_map<std::string, std::uint32_t> givenByName_;
  // By the designator's place in the register: the place in given_ plus
  // one, 0 for a designator not given a footprint yet. A designator given
  // twice keeps its first footprint.
  std::vector<std::uint32_t> givenTo_;
  std::vector<LaterPin> later_;
};

}  // namespace ferrovane
