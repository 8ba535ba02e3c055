// The conversion: the PADS reader tells its events to the source check, when
// anyone listens, then to the footprint check, when a library is given, and
// to the Autotrax writer, which asks the chooser and so goes last.
#include "conversion/convert_netlist.h"

#include <span>

#include "conversion/autotrax_writer.h"
#include "conversion/footprint_check.h"
#include "conversion/pads_reader.h"
#include "conversion/source_check.h"

namespace ferrovane {

namespace {

// The check and the writer heard as one listener, in that order. Both are
// final, so each event costs the reader one indirect call and not one a
// listener: a pin is the event there are millions of.
class CheckedWriter final : public NetlistListener {
 public:
  CheckedWriter(SourceCheck& check, AutotraxWriter& writer) : check_(check), writer_(writer) {}

  void Marker(SectionMarker marker, std::string_view line, std::size_t number) override {
    check_.Marker(marker, line, number);
    writer_.Marker(marker, line, number);
  }
  bool Component(const ComponentLine& component) override {
    return check_.Component(component) && writer_.Component(component);
  }
  void NetOpened(std::string_view name, std::string_view line, std::size_t number) override {
    check_.NetOpened(name, line, number);
    writer_.NetOpened(name, line, number);
  }
  void Pin(const PinToken& pin) override {
    check_.Pin(pin);
    writer_.Pin(pin);
  }
  // Pin by pin, as the reader tells several listeners: the check's lookup
  // of a designator is then under way while the writer copies the pin.
  void Pins(std::span<const PinToken> pins) override {
    for (const PinToken& pin : pins) {
      check_.Pin(pin);
      writer_.Pin(pin);
    }
  }
  void NetClosed() override {
    check_.NetClosed();
    writer_.NetClosed();
  }
  void PassedOver(PassedOverLine why, std::string_view line, std::size_t number) override {
    check_.PassedOver(why, line, number);
    writer_.PassedOver(why, line, number);
  }
  void End() override {
    check_.End();
    writer_.End();
  }

 private:
  SourceCheck& check_;
  AutotraxWriter& writer_;
};

}  // namespace

ConversionResult ConvertNetlist(TextReader& source, TextWriter& target,
                                const ConversionOptions& options, FootprintChooser& chooser,
                                SourceDiagnostics& diagnostics,
                                const std::vector<FootprintEntry>* library) {
  if (library && diagnostics.Listening()) {
    // The footprint check is asked in the chooser's place, so that it learns
    // each answer.
    SourceCheck check(diagnostics, options);
    FootprintCheck footprints(*library, diagnostics, options, chooser, check.designators());
    AutotraxWriter writer(target, options, footprints);
    return ReadPadsNetlist(source, {&check, &footprints, &writer}) ? ConversionResult::Completed
                                                                   : ConversionResult::Stopped;
  }
  AutotraxWriter writer(target, options, chooser);
  bool completed = false;
  if (diagnostics.Listening()) {
    SourceCheck check(diagnostics, options);
    CheckedWriter checked(check, writer);
    completed = ReadPadsNetlist(source, {&checked});
  } else {
    completed = ReadPadsNetlist(source, {&writer});
  }
  return completed ? ConversionResult::Completed : ConversionResult::Stopped;
}

ConversionResult ConvertNetlist(TextReader& source, TextWriter& target,
                                const ConversionOptions& options, FootprintChooser& chooser) {
  IgnoredDiagnostics ignored;
  return ConvertNetlist(source, target, options, chooser, ignored);
}

}  // namespace ferrovane
