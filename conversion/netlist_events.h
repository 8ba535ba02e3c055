#pragma once

#include <cstddef>
#include <string_view>

namespace ferrovane {

// What a netlist reader tells as it reads a source, in the order of the
// source. Every text is a view into the line being read and stays valid
// only during the call; `number` is that line's, counted from 1. Lines come
// as a TextReader gives them, with kReadablePastLine bytes after each that
// can be read, so a listener may take a text in whole blocks of 16 bytes.

// A component line of a parts section.
struct ComponentLine {
  std::string_view line;  // the whole line, as the footprint prompt shows it
  std::string_view designator;
  std::string_view partType;
  std::string_view decal;  // after the first "@" of the part type on, empty for none
  std::size_t number;
};

// One pin token of an open net, as the source writes it (U1.7).
struct PinToken {
  std::string_view token;
  // Where its first "." is, which ends the component's designator;
  // npos for a token that is no pin reference.
  std::size_t dot;
  std::string_view line;  // the whole pin line, for messages
  std::size_t number;
  // A "*CONNECTION*" section chains its pins in pairs (U1.1 C1.1, then
  // C1.1 P1.1): the net has this pin already, and writes it once.
  bool repeated;
};

// The marker lines that change the section. `Other` is a "*WORD*" line of a
// section that is not read: its lines are passed over.
enum class SectionMarker { Parts, Nets, Connections, End, Other };

// Lines that look like content but are not read where they stand.
enum class PassedOverLine {
  InOtherSection,     // a line of a "*WORD*" section that is not read
  SignalOutsideNets,  // "*SIGNAL*" before or after the nets: it opens no net
  PinsOutsideNet,     // pin tokens in a nets section before its first "*SIGNAL*"
};

// Hears a reader's events; each does nothing unless overridden. Component is
// the only one that answers: false stops the reading at once, and nothing
// more is read or told, not even End.
class NetlistListener {
 public:
  virtual ~NetlistListener() = default;
  virtual void Marker(SectionMarker /*marker*/, std::string_view /*line*/, std::size_t /*number*/) {
  }
  virtual bool Component(const ComponentLine& /*component*/) { return true; }
  virtual void NetOpened(std::string_view /*name*/, std::string_view /*line*/,
                         std::size_t /*number*/) {}
  virtual void Pin(const PinToken& /*pin*/) {}
  // A pin line of an open net outside a "*CONNECTION*" section, told whole
  // to a listener that the reader tells alone, with its number: a pin line
  // is the event there are hundreds of thousands of, so a listener that
  // hears every pin scans the line itself (pads_line::ForEachPinTokenAndDot)
  // and takes each pin as it is found, with nothing stored between. By
  // default a Pin each, none of them repeated.
  virtual void PinLine(std::string_view line, std::size_t number);
  // The open net ends: at the next "*SIGNAL*", "*PART*", an unread section,
  // or the end of the source.
  virtual void NetClosed() {}
  virtual void PassedOver(PassedOverLine /*why*/, std::string_view /*line*/,
                          std::size_t /*number*/) {}
  // The source has ended and every line was read.
  virtual void End() {}
};

}  // namespace ferrovane
