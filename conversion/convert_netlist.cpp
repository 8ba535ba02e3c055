#include "conversion/convert_netlist.h"

#include <string>

#include "conversion/netlist_line.h"

namespace ferrovane {

namespace {

using namespace netlist_line;

enum class Section { None, Parts, Nets, AfterEnd };

class Converter {
 public:
  Converter(TextWriter& target, const ConversionOptions& options, FootprintChooser& chooser)
      : target_(target), options_(options), chooser_(chooser) {}

  // Handles one line; answers false when the chooser stopped the conversion.
  bool Handle(std::string_view line) {
    if (line == kEndMarker) section_ = Section::AfterEnd;
    if (section_ == Section::Parts && options_.WriteComponents && !line.empty() &&
        line != kNetMarker) {
      if (!WriteComponent(line)) return false;
    }
    if (section_ == Section::Nets && options_.WriteNets) {
      if (IsSignalLine(line)) {
        OpenNet(line);
      } else {
        WritePins(line);
      }
    }
    // The section changes after the line is handled, so a marker is never
    // taken as content of the section it opens.
    if (line == kPartMarker) section_ = Section::Parts;
    if (line == kNetMarker) section_ = Section::Nets;
    return true;
  }

  void Finish() {
    if (netOpen_) target_.WriteLine(")");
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
    target_.WriteLine(partType);
    target_.WriteLine("");
    target_.WriteLine("");
    target_.WriteLine("");
    target_.WriteLine("]");
    return true;
  }

  void OpenNet(std::string_view line) {
    if (netOpen_) target_.WriteLine(")");
    target_.WriteLine("(");
    netOpen_ = true;
    target_.WriteLine(NetName(line));
  }

  void WritePins(std::string_view line) {
    if (line.size() < 2) return;
    const std::string_view pins = line.substr(0, WrittenPinsLength(line));
    target_.EndLines(WritePinLines(pins, target_.BeginLines(PinLinesRoom(pins.size()))));
  }

  TextWriter& target_;
  const ConversionOptions& options_;
  FootprintChooser& chooser_;
  Section section_ = Section::None;
  bool netOpen_ = false;
  std::string prompt_;
};

}  // namespace

ConversionResult ConvertNetlist(TextReader& source, TextWriter& target,
                                const ConversionOptions& options, FootprintChooser& chooser) {
  Converter converter(target, options, chooser);
  std::string_view line;
  while (source.ReadLine(line)) {
    if (!converter.Handle(line)) return ConversionResult::Stopped;
  }
  converter.Finish();
  return ConversionResult::Completed;
}

}  // namespace ferrovane
