// The conversion: the PADS reader tells its events to the source check, when
// anyone listens, then to the footprint check, when a library is given, and
// to the Autotrax writer, which asks the chooser and so goes last; through
// one listener that calls each of them.
#include "conversion/convert_netlist.h"

#include "conversion/autotrax_writer.h"
#include "conversion/footprint_check.h"
#include "conversion/listening_behind.h"
#include "conversion/pads_line.h"
#include "conversion/pads_reader.h"
#include "conversion/source_check.h"

namespace ferrovane {

namespace {

// What the checks hear: the source check, then the footprint check when
// there is one. The footprint check hears only components, pins and the
// end, and takes each pin's designator from the source check's lookup of
// it. Final, so that each event costs one indirect call and not one a check.
template <bool kFootprints>
class Checks final : public NetlistListener {
 public:
  Checks(SourceCheck& check, FootprintCheck* footprints) : check_(check), footprints_(footprints) {}

  void Marker(SectionMarker marker, std::string_view line, std::size_t number) override {
    check_.Marker(marker, line, number);
  }
  bool Component(const ComponentLine& component) override {
    if (!check_.Component(component)) return false;
    if constexpr (kFootprints) return footprints_->Component(component);
    return true;
  }
  void NetOpened(std::string_view name, std::string_view line, std::size_t number) override {
    check_.NetOpened(name, line, number);
  }
  // Inline, as the conversion hears every pin through it.
  void Pin(const PinToken& pin) override {
    if constexpr (kFootprints) {
      footprints_->PinAt(pin, check_.PinAt(pin));
    } else {
      check_.Pin(pin);
    }
  }
  void PinLine(std::string_view line, std::size_t number) override {
    pads_line::ForEachPinOfLine(line, number, [this](const PinToken& pin) { Pin(pin); });
  }
  void NetClosed() override { check_.NetClosed(); }
  void PassedOver(PassedOverLine why, std::string_view line, std::size_t number) override {
    check_.PassedOver(why, line, number);
  }
  void End() override {
    check_.End();
    if constexpr (kFootprints) footprints_->End();
  }

 private:
  SourceCheck& check_;
  FootprintCheck* footprints_;
};

// The checks and the writer heard as one listener, in the order a reader
// tells several: the checks, then the writer, which asks the chooser and so
// goes last. A pin is the event there are millions of: each event costs the
// reader one indirect call, and not one a listener.
template <bool kFootprints>
class CheckedWriter final : public NetlistListener {
 public:
  CheckedWriter(Checks<kFootprints>& checks, AutotraxWriter& writer)
      : checks_(checks), writer_(writer) {}

  void Marker(SectionMarker marker, std::string_view line, std::size_t number) override {
    checks_.Marker(marker, line, number);
    writer_.Marker(marker, line, number);
  }
  bool Component(const ComponentLine& component) override {
    return checks_.Component(component) && writer_.Component(component);
  }
  void NetOpened(std::string_view name, std::string_view line, std::size_t number) override {
    checks_.NetOpened(name, line, number);
    writer_.NetOpened(name, line, number);
  }
  void Pin(const PinToken& pin) override {
    checks_.Pin(pin);
    writer_.Pin(pin);
  }
  // Each pin checked and written as the scan finds it: the checks' lookup
  // of a designator is then under way while the writer copies the pin.
  void PinLine(std::string_view line, std::size_t number) override {
    writer_.WritePinLine(line, number, [this](const PinToken& pin) { checks_.Pin(pin); });
  }
  void NetClosed() override {
    checks_.NetClosed();
    writer_.NetClosed();
  }
  void PassedOver(PassedOverLine why, std::string_view line, std::size_t number) override {
    checks_.PassedOver(why, line, number);
    writer_.PassedOver(why, line, number);
  }
  void End() override {
    checks_.End();
    writer_.End();
  }

 private:
  Checks<kFootprints>& checks_;
  AutotraxWriter& writer_;
};

// The same, with the checks hearing the events behind the writer, on a
// thread of their own, from a source read ahead. Before a component and
// before the end they catch up and hear it here: a component's checks
// come before its question, as when they are heard in turn, and the
// footprint check learns its answer while nothing else reads what it
// knows. So the checks hear the same events in the same order, and tell
// the same, only on another thread.
template <bool kFootprints>
class CheckedBehind final : public NetlistListener {
 public:
  CheckedBehind(Checks<kFootprints>& checks, AutotraxWriter& writer, TextReader& source)
      : checks_(checks), writer_(writer), behind_(checks, source) {}

  void Marker(SectionMarker marker, std::string_view line, std::size_t number) override {
    behind_.Marker(marker, line, number);
    writer_.Marker(marker, line, number);
  }
  bool Component(const ComponentLine& component) override {
    behind_.CatchUp();
    return checks_.Component(component) && writer_.Component(component);
  }
  void NetOpened(std::string_view name, std::string_view line, std::size_t number) override {
    behind_.NetOpened(name, line, number);
    writer_.NetOpened(name, line, number);
  }
  void Pin(const PinToken& pin) override {
    behind_.Pin(pin);
    writer_.Pin(pin);
  }
  void PinLine(std::string_view line, std::size_t number) override {
    behind_.PinLine(line, number);
    writer_.PinLine(line, number);
  }
  void NetClosed() override {
    behind_.NetClosed();
    writer_.NetClosed();
  }
  void PassedOver(PassedOverLine why, std::string_view line, std::size_t number) override {
    behind_.PassedOver(why, line, number);
    writer_.PassedOver(why, line, number);
  }
  void End() override {
    behind_.CatchUp();
    checks_.End();
    writer_.End();
  }

 private:
  Checks<kFootprints>& checks_;
  AutotraxWriter& writer_;
  ListeningBehind behind_;
};

// Reads the source to the writer and the checks: behind it when the source
// is read ahead, in turn with it when not.
template <bool kFootprints>
bool ReadChecked(TextReader& source, SourceCheck& check, FootprintCheck* footprints,
                 AutotraxWriter& writer) {
  Checks<kFootprints> checks(check, footprints);
  if (source.readsAhead()) {
    CheckedBehind<kFootprints> behind(checks, writer, source);
    return ReadPadsNetlist(source, {&behind});
  }
  CheckedWriter<kFootprints> checked(checks, writer);
  return ReadPadsNetlist(source, {&checked});
}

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
    return ReadChecked<true>(source, check, &footprints, writer) ? ConversionResult::Completed
                                                                 : ConversionResult::Stopped;
  }
  AutotraxWriter writer(target, options, chooser);
  bool completed = false;
  if (diagnostics.Listening()) {
    SourceCheck check(diagnostics, options);
    completed = ReadChecked<false>(source, check, nullptr, writer);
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
