// The conversion: the PADS reader tells its events to the source check, when
// anyone listens, then to the footprint check, when a library is given, and
// to the Autotrax writer, which asks the chooser and so goes last; through
// one listener that calls each of them.
#include "conversion/convert_netlist.h"

#include "conversion/autotrax_writer.h"
#include "conversion/footprint_check.h"
#include "conversion/pads_reader.h"
#include "conversion/source_check.h"

namespace ferrovane {

namespace {

// The checks and the writer heard as one listener, in the order a reader
// tells several: the source check, the footprint check when there is one,
// the writer. All are final, so each event costs the reader one indirect
// call and not one a listener: a pin is the event there are millions of.
// The footprint check hears only components, pins and the end, and takes
// each pin's designator from the source check's lookup of it.
template <bool kFootprints>
class CheckedWriter final : public NetlistListener {
 public:
  CheckedWriter(SourceCheck& check, FootprintCheck* footprints, AutotraxWriter& writer)
      : check_(check), footprints_(footprints), writer_(writer) {}

  void Marker(SectionMarker marker, std::string_view line, std::size_t number) override {
    check_.Marker(marker, line, number);
    writer_.Marker(marker, line, number);
  }
  bool Component(const ComponentLine& component) override {
    if (!check_.Component(component)) return false;
    if constexpr (kFootprints) {
      if (!footprints_->Component(component)) return false;
    }
    return writer_.Component(component);
  }
  void NetOpened(std::string_view name, std::string_view line, std::size_t number) override {
    check_.NetOpened(name, line, number);
    writer_.NetOpened(name, line, number);
  }
  void Pin(const PinToken& pin) override {
    Check(pin);
    writer_.Pin(pin);
  }
  // Each pin checked and written as the scan finds it: the checks' lookup
  // of a designator is then under way while the writer copies the pin.
  void PinLine(std::string_view line, std::size_t number) override {
    writer_.WritePinLine(line, number, [this](const PinToken& pin) { Check(pin); });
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
    if constexpr (kFootprints) footprints_->End();
    writer_.End();
  }

 private:
  void Check(const PinToken& pin) {
    if constexpr (kFootprints) {
      footprints_->PinAt(pin, check_.PinAt(pin));
    } else {
      check_.Pin(pin);
    }
  }

  SourceCheck& check_;
  FootprintCheck* footprints_;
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
    CheckedWriter<true> checked(check, &footprints, writer);
    return ReadPadsNetlist(source, {&checked}) ? ConversionResult::Completed
                                               : ConversionResult::Stopped;
  }
  AutotraxWriter writer(target, options, chooser);
  bool completed = false;
  if (diagnostics.Listening()) {
    SourceCheck check(diagnostics, options);
    CheckedWriter<false> checked(check, nullptr, writer);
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
