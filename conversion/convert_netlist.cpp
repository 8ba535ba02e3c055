#include "conversion/convert_netlist.h"

#include <string>

#include "conversion/netlist_line.h"
#include "conversion/source_check.h"

namespace ferrovane {

namespace {

using namespace netlist_line;

class Converter {
 public:
  Converter(TextWriter& target, const ConversionOptions& options, FootprintChooser& chooser,
            SourceDiagnostics& diagnostics)
      : target_(target),
        options_(options),
        chooser_(chooser),
        check_(diagnostics.Listening() ? &diagnostics : nullptr) {}

  // Handles one line; answers false when the chooser stopped the conversion.
  bool Handle(std::string_view line) {
    ++lineNumber_;
    if (line == kEndMarker) section_ = Section::AfterEnd;
    // Markers are never content: a "*PART*" line asks nothing and a "*PART*"
    // or "*NET*" line is no pin line.
    const bool partMarker = line == kPartMarker;
    const bool netMarker = line == kNetMarker;
    const bool marker = partMarker || netMarker;
    if (section_ == Section::Parts && options_.WriteComponents && !line.empty() && !marker) {
      if (!WriteComponent(line)) return false;
    }
    bool signal = false;
    if (section_ == Section::Nets && options_.WriteNets && !marker) {
      signal = IsSignalLine(line);
      if (signal) {
        OpenNet(line);
      } else {
        WritePins(line);
      }
    }
    // The section changes after the line is handled, so a marker is never
    // taken as content of the section it opens. A component block is never
    // written inside a net block: "*PART*" closes the open net first.
    if (partMarker) {
      CloseNet();
      section_ = Section::Parts;
    }
    if (netMarker) section_ = Section::Nets;
    if (check_) check_.Line(lineNumber_, line, signal || marker, Following());
    return true;
  }

  void Finish() {
    CloseNet();
    if (check_) check_.Finish();
  }

 private:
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
      if (check_) check_.PinsOutsideNet(lineNumber_, line);
      return;
    }
    const PinLines written = WritePinLines(pins, target_.BeginLines(PinLinesRoom(pins.size())));
    target_.EndLines(written.end);
    if (written.undotted != 0 && check_) check_.PinsWithoutDot(lineNumber_, line, pins);
  }

  // What becomes of the lines after the current one, for the reports.
  LinesFollowing Following() const {
    if (section_ == Section::Parts) return LinesFollowing::Components;
    if (section_ == Section::Nets && netOpen_) return LinesFollowing::PinsOfOpenNet;
    return LinesFollowing::PassedOver;
  }

  TextWriter& target_;
  const ConversionOptions& options_;
  FootprintChooser& chooser_;
  SourceCheck check_;
  Section section_ = Section::None;
  bool netOpen_ = false;
  std::size_t lineNumber_ = 0;
  std::string prompt_;
};

}  // namespace

ConversionResult ConvertNetlist(TextReader& source, TextWriter& target,
                                const ConversionOptions& options, FootprintChooser& chooser,
                                SourceDiagnostics& diagnostics) {
  Converter converter(target, options, chooser, diagnostics);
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
