#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "conversion/convert_netlist.h"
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
class FootprintCheck final : public NetlistListener, public FootprintChooser {
 public:
  FootprintCheck(const std::vector<FootprintEntry>& library, SourceDiagnostics& diagnostics,
                 const ConversionOptions& options, FootprintChooser& next)
      : library_(library), diagnostics_(diagnostics), options_(options), next_(next) {}

  bool Component(const ComponentLine& component) override;
  void Pin(const PinToken& pin) override;
  void End() override;

  std::optional<std::string> ChooseFootprint(const FootprintQuestion& question) override;

 private:
  // The footprint a component was given; no footprint when no library holds
  // it, or it has no drawing.
  struct Chosen {
    std::string name;  // as written into the block
    const Footprint* footprint;
  };
  struct LaterPin {
    std::string token;
    std::size_t dot;
    std::size_t line;
  };
  void CheckPin(const Chosen& chosen, std::string_view token, std::size_t dot, std::size_t line);

  const std::vector<FootprintEntry>& library_;
  SourceDiagnostics& diagnostics_;
  const ConversionOptions& options_;
  FootprintChooser& next_;
  // The component line being asked about: it stays valid until every
  // listener has heard it, the writer among them.
  ComponentLine component_{};

  // FNV-1a, as the designator register hashes designators: they are short.
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      std::uint64_t hash = 0xCBF29CE484222325u;
      for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3u;
      return static_cast<std::size_t>(hash);
    }
  };
  // By designator; a designator given twice keeps its first footprint.
  std::unordered_map<std::string, Chosen, Hash, std::equal_to<>> chosen_;
  std::vector<LaterPin> later_;
};

}  // namespace ferrovane
