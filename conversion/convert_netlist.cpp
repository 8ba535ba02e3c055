#include "conversion/convert_netlist.h"

#include <string>
#include <unordered_set>

#include "conversion/netlist_line.h"
#include "conversion/pin_lines.h"
#include "conversion/source_check.h"

namespace ferrovane {

namespace {

using namespace netlist_line;

class Converter {
 public:
  Converter(const TextReader& source, TextWriter& target, const ConversionOptions& options,
            FootprintChooser& chooser, SourceDiagnostics& diagnostics)
      : source_(source),
        target_(target),
        options_(options),
        chooser_(chooser),
        check_(diagnostics.Listening() ? &diagnostics : nullptr) {}

  // Handles one line; answers false when the chooser stopped the conversion.
  bool Handle(std::string_view line) {
    const LineKind kind = KindOf(line);
    if (kind == LineKind::Content) return Content(line);
    if (kind == LineKind::Signal) {
      Signal(line);
    } else if (kind != LineKind::Remark) {
      Marker(kind, line);
    }
    return true;
  }

  void Finish() {
    CloseNet();
    if (check_) check_.Finish();
  }

 private:
  bool Content(std::string_view line) {
    switch (section_) {
      case Section::Parts:
        if (line.empty()) return true;
        if (check_) check_.Component(source_.lineNumber(), line);
        return !options_.WriteComponents || WriteComponent(line);
      case Section::Nets:
        if (options_.WriteNets) WritePins(line);
        return true;
      case Section::PassedOver:
        if (check_) check_.PassedOver(line);
        return true;
      case Section::None:
      case Section::AfterEnd:
        break;
    }
    return true;
  }

  // "*SIGNAL*" opens a net only in a nets section; anywhere else it would
  // give a net of no section, so it is never content.
  void Signal(std::string_view line) {
    if (section_ == Section::Nets) {
      if (options_.WriteNets) OpenNet(line);
      return;
    }
    if (!check_) return;
    if (section_ == Section::PassedOver) check_.PassedOver(line);
    check_.SignalOutsideNets(source_.lineNumber(), line);
  }

  // The section changes with the marker, which is never content itself. A
  // component block is never written inside a net block: "*PART*" closes
  // the open net first, and so does a section that is passed over, whose
  // lines would otherwise end up after the net's pins.
  void Marker(LineKind kind, std::string_view line) {
    switch (kind) {
      case LineKind::PartMarker:
        CloseNet();
        section_ = Section::Parts;
        break;
      case LineKind::NetMarker:
      case LineKind::Connection:
        section_ = Section::Nets;
        pairs_ = kind == LineKind::Connection;
        break;
      case LineKind::EndMarker:
        section_ = Section::AfterEnd;
        break;
      case LineKind::Section:
        CloseNet();
        section_ = Section::PassedOver;
        break;
      case LineKind::Content:
      case LineKind::Remark:
      case LineKind::Signal:
        return;
    }
    if (check_) check_.Marker(source_.lineNumber(), kind, line);
  }

  bool WriteComponent(std::string_view line) {
    prompt_.assign(kPromptPrefix);
    prompt_.append(line);
    const std::string_view designator = Designator(line);
    const std::string_view partType = PartType(line);
    const auto answer = chooser_.ChooseFootprint({prompt_, designator, partType});
    if (!answer) return false;
    target_.WriteLine("[");
    target_.WriteLine(designator);
    target_.WriteLine(FootprintName(*answer));
    target_.WriteLine(options_.SplitDecals ? SplitPartType(partType).name : partType);
    target_.WriteLine("");
    target_.WriteLine("");
    target_.WriteLine("");
    target_.WriteLine("]");
    return true;
  }

  void OpenNet(std::string_view line) {
    CloseNet();
    if (!written_.empty()) written_.clear();
    target_.WriteLine("(");
    netOpen_ = true;
    target_.WriteLine(NetName(line));
  }

  void CloseNet() {
    if (netOpen_) target_.WriteLine(")");
    netOpen_ = false;
  }

  // Pin lines count only inside a net block; before the first "*SIGNAL*"
  // line they would end up outside any net, which no reader takes.
  void WritePins(std::string_view line) {
    const std::string_view pins = WrittenPins(line);
    if (pins.empty()) return;
    if (!netOpen_) {
      if (check_) check_.PinsOutsideNet(source_.lineNumber(), line);
      return;
    }
    const std::size_t undotted = pairs_ ? WritePairedPins(pins) : WriteAllPins(pins);
    if (check_) check_.Pins(source_.lineNumber(), line, pins, undotted);
  }

  // The pin writer also registers the pins' designators when the source is
  // checked.
  PinLines WritePinLinesTo(std::string_view pins, char* out) {
    if (check_) return WritePinLines(pins, out, check_.designators(), source_.lineNumber());
    return WritePinLines(pins, out);
  }

  std::size_t WriteAllPins(std::string_view pins) {
    const PinLines written = WritePinLinesTo(pins, target_.BeginLines(PinLinesRoom(pins.size())));
    target_.EndLines(written.end);
    return written.undotted;
  }

  // A "*CONNECTION*" section chains its pins in pairs (U1.1 C1.1, then
  // C1.1 P1.1), so a net block takes each pin line the first time only.
  std::size_t WritePairedPins(std::string_view pins) {
    scratch_.resize(PinLinesRoom(pins.size()));
    const PinLines written = WritePinLinesTo(pins, scratch_.data());
    const std::string_view lines(scratch_.data(),
                                 static_cast<std::size_t>(written.end - scratch_.data()));
    for (std::size_t begin = 0; begin < lines.size();) {
      const std::size_t end = lines.find('\r', begin);
      const std::string_view pin = lines.substr(begin, end - begin);
      if (written_.insert(std::string(pin)).second) target_.WriteLine(pin);
      begin = end + 2;
    }
    return written.undotted;
  }

  const TextReader& source_;  // tells the line's number for warnings
  TextWriter& target_;
  const ConversionOptions& options_;
  FootprintChooser& chooser_;
  SourceCheck check_;
  Section section_ = Section::None;
  bool pairs_ = false;  // the nets section is a "*CONNECTION*" one
  bool netOpen_ = false;
  std::unordered_set<std::string> written_;  // the open net's pin lines, with pairs_
  std::string scratch_;
  std::string prompt_;
};

}  // namespace

ConversionResult ConvertNetlist(TextReader& source, TextWriter& target,
                                const ConversionOptions& options, FootprintChooser& chooser,
                                SourceDiagnostics& diagnostics) {
  Converter converter(source, target, options, chooser, diagnostics);
  std::string_view line;
  while (source.ReadLine(line)) {
    if (!converter.Handle(line)) return ConversionResult::Stopped;
  }
  converter.Finish();
  return ConversionResult::Completed;
}

ConversionResult ConvertNetlist(TextReader& source, TextWriter& target,
                                const ConversionOptions& options, FootprintChooser& chooser) {
  IgnoredDiagnostics ignored;
  return ConvertNetlist(source, target, options, chooser, ignored);
}

}  // namespace ferrovane
