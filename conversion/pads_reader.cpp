// The rules of reading a PADS ASCII netlist: sections opened by markers,
// component lines in the parts section, nets and their pin tokens in the
// nets sections, lines passed over. Nothing here knows the target.
#include "conversion/pads_reader.h"

#include <string>
#include <unordered_set>
#include <vector>

#include "conversion/pads_line.h"

namespace ferrovane {

namespace {

using namespace pads_line;

class PadsReader {
 public:
  PadsReader(const TextReader& source, std::initializer_list<NetlistListener*> listeners)
      : source_(source), listeners_(listeners) {}

  // Handles one line; answers false when a listener stopped the reading.
  bool Line(std::string_view line) {
    switch (KindOf(line)) {
      case LineKind::Content:
        return Content(line);
      case LineKind::Signal:
        Signal(line);
        break;
      case LineKind::Remark:
        break;
      case LineKind::PartMarker:
        // A component is never inside a net.
        CloseNet();
        Marker(SectionMarker::Parts, Section::Parts, line);
        break;
      case LineKind::NetMarker:
        pairs_ = false;
        Marker(SectionMarker::Nets, Section::Nets, line);
        break;
      case LineKind::Connection:
        pairs_ = true;
        Marker(SectionMarker::Connections, Section::Nets, line);
        break;
      case LineKind::EndMarker:
        Marker(SectionMarker::End, Section::AfterEnd, line);
        break;
      case LineKind::OtherMarker:
        // Its lines would otherwise end up among the open net's pins.
        CloseNet();
        Marker(SectionMarker::Other, Section::Other, line);
        break;
    }
    return true;
  }

  void End() {
    CloseNet();
    for (NetlistListener* listener : listeners_) listener->End();
  }

 private:
  // Which part of the source the line belongs to. A marker line is never
  // content itself.
  enum class Section { None, Parts, Nets, AfterEnd, Other };

  void Marker(SectionMarker marker, Section section, std::string_view line) {
    section_ = section;
    for (NetlistListener* listener : listeners_) listener->Marker(marker, line, Number());
  }

  bool Content(std::string_view line) {
    switch (section_) {
      case Section::Parts:
        return line.empty() || Component(line);
      case Section::Nets:
        Pins(line);
        break;
      case Section::Other:
        PassOver(PassedOverLine::InOtherSection, line);
        break;
      case Section::None:
      case Section::AfterEnd:
        break;
    }
    return true;
  }

  bool Component(std::string_view line) {
    const PartWords words = SplitPartLine(line);
    const ComponentLine component{line, words.designator, words.partType, words.decal, Number()};
    for (NetlistListener* listener : listeners_) {
      if (!listener->Component(component)) return false;
    }
    return true;
  }

  // "*SIGNAL*" opens a net only in a nets section; anywhere else it would
  // give a net of no section, so it is never content.
  void Signal(std::string_view line) {
    if (section_ == Section::Nets) {
      CloseNet();
      netOpen_ = true;
      if (!inNet_.empty()) inNet_.clear();
      for (NetlistListener* listener : listeners_)
        listener->NetOpened(NetName(line), line, Number());
      return;
    }
    if (section_ == Section::Other) PassOver(PassedOverLine::InOtherSection, line);
    PassOver(PassedOverLine::SignalOutsideNets, line);
  }

  // Pin lines count only inside a net; before the first "*SIGNAL*" line
  // they would end up outside any net.
  void Pins(std::string_view line) {
    if (!netOpen_) {
      bool any = false;
      ForEachPinToken(line, [&any](std::string_view) { any = true; });
      if (any) PassOver(PassedOverLine::PinsOutsideNet, line);
      return;
    }
    const std::size_t number = Number();
    // Outside pairs, a lone listener takes the line whole; a pin of a pair
    // needs the net's pins so far to say whether it is repeated.
    if (listeners_.size() == 1 && !pairs_) return listeners_.front()->PinLine(line, number);
    // Several listeners hear each pin in turn, as every other event, so
    // that what they tell of a pin (the checks' warnings) keeps the order
    // of the tokens.
    ForEachPinTokenAndDot<TextReader::kReadablePastLine>(
        line, [&](std::string_view token, std::size_t dot) {
          const PinToken pin{token, dot, line, number, pairs_ && !FirstInNet(token)};
          for (NetlistListener* listener : listeners_) listener->Pin(pin);
        });
  }

  // A pin is the same one whether a pair writes its "." as "-" or not
  // (U1.1, U1-1): Autotrax names pins with "-".
  bool FirstInNet(std::string_view token) {
    key_.assign(token);
    for (char& c : key_)
      if (c == '.') c = '-';
    return inNet_.insert(key_).second;
  }

  void CloseNet() {
    if (!netOpen_) return;
    netOpen_ = false;
    for (NetlistListener* listener : listeners_) listener->NetClosed();
  }

  void PassOver(PassedOverLine why, std::string_view line) {
    for (NetlistListener* listener : listeners_) listener->PassedOver(why, line, Number());
  }

  std::size_t Number() const { return source_.lineNumber(); }

  const TextReader& source_;
  std::vector<NetlistListener*> listeners_;
  Section section_ = Section::None;
  bool pairs_ = false;  // the nets section is a "*CONNECTION*" one
  bool netOpen_ = false;
  std::unordered_set<std::string> inNet_;  // the open net's pins, with pairs_
  std::string key_;
};

}  // namespace

bool ReadPadsNetlist(TextReader& source, std::initializer_list<NetlistListener*> listeners) {
  PadsReader reader(source, listeners);
  std::string_view line;
  while (source.ReadLine(line)) {
    if (!reader.Line(line)) return false;
  }
  reader.End();
  return true;
}

}  // namespace ferrovane
