/*
 * Turns netlist events into Autotrax text. Component blocks are written whole, while a net block
 * spans several calls tied together by netOpen_.
 */
#include "conversion/autotrax_writer.h"

#include "conversion/pads_line.h"

namespace ferrovane {

std::string FootprintName(std::string_view text) {
  // Without a space the whole text is kept; "dip14  " gives "DIP14", and a leading space gives an
  // empty name.
  std::string name(text.substr(0, text.find(' ')));
  for (char& c : name) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return name;
}

bool AutotraxWriter::Component(const ComponentLine& component) {
  if (!options_.WriteComponents) return true;
  prompt_.assign(kPromptPrefix);
  prompt_.append(component.line);
  const auto answer = chooser_.ChooseFootprint(
      {prompt_, component.designator, component.partType, component.decal});
  // Asked before the first write, so a stop leaves no partial block.
  if (!answer) return false;
  target_.WriteLine("[");
  target_.WriteLine(component.designator);
  target_.WriteLine(FootprintName(*answer));
  target_.WriteLine(options_.SplitDecals ? pads_line::SplitPartType(component.partType).name
                                         : component.partType);
  target_.WriteLine("");
  target_.WriteLine("");
  target_.WriteLine("");
  target_.WriteLine("]");
  return true;
}

void AutotraxWriter::NetOpened(std::string_view name, std::string_view, std::size_t) {
  // netOpen_ then stays false, which silences the pins and the closing bracket too.
  if (!options_.WriteNets) return;
  // Ends a net still open, so blocks never nest.
  NetClosed();
  target_.WriteLine("(");
  netOpen_ = true;
  target_.WriteLine(name);
}

void AutotraxWriter::NetClosed() {
  if (netOpen_) target_.WriteLine(")");
  netOpen_ = false;
}

}  // namespace ferrovane
