#include "conversion/source_check.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>

namespace ferrovane {

namespace {

using namespace netlist_line;

// PADS's design parameters and attributes: they hold no connections, so
// passing them over loses nothing.
bool HoldsNoConnections(std::string_view word) { return word == "*PCB*" || word == "*MISC*"; }

std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted.append(1, '"').append(text).append(1, '"');
  return quoted;
}

}  // namespace

void SourceCheck::Marker(std::size_t number, LineKind kind, std::string_view line) {
  EndPassedOverSection();
  switch (kind) {
    case LineKind::PartMarker:
      sawParts_ = true;
      sawSection_ = true;
      break;
    case LineKind::NetMarker:
    case LineKind::Connection:
      sawSection_ = true;
      break;
    case LineKind::Section:
      // Before the first section, headers, titles and design parameters
      // are passed over silently.
      if (sawSection_ && !HoldsNoConnections(FirstWord(line))) pending_ = {number, Quoted(line), 0};
      break;
    default:
      break;
  }
}

void SourceCheck::EndPassedOverSection() {
  if (pending_.line == 0) return;
  if (pending_.lines != 0) {
    const bool one = pending_.lines == 1;
    Report(SourceProblem::PassedOverSection, pending_.line,
           pending_.text + " opens a section that is not read here; its " +
               (one ? std::string("line is") : std::to_string(pending_.lines) + " lines are") +
               " passed over");
  }
  pending_ = {};
}

void SourceCheck::SignalOutsideNets(std::size_t number, std::string_view line) {
  Report(SourceProblem::SignalOutsideNets, number,
         Quoted(line) +
             " is passed over: a net opens only in a nets section, after *NET* or "
             "*CONNECTION*");
}

void SourceCheck::Component(std::size_t number, std::string_view line) {
  const std::string_view designator = Designator(line);
  const std::size_t before = designators_.Declare(designator, number);
  if (before == 0) return;
  Report(SourceProblem::DuplicateDesignator, number,
         Quoted(line) + " gives the designator " + Quoted(designator) +
             " a second time (first on line " + std::to_string(before) +
             "); both components are written");
}

namespace {

// Bytes of a word, lowest first, compared eight at a time: the lowest bit
// set in the answer marks the first byte equal to `byte`; bits above it may
// be set falsely.
constexpr std::uint64_t kOnes = 0x0101010101010101u;
inline std::uint64_t BytesEqual(std::uint64_t word, unsigned char byte) {
  const std::uint64_t x = word ^ (kOnes * byte);
  return (x - kOnes) & ~x & (kOnes << 7);
}
// Eight bytes, the first one lowest; compilers make this one load.
inline std::uint64_t Load(const char* at) {
  std::uint64_t word = 0;
  for (int i = 0; i < 8; ++i) word |= std::uint64_t{static_cast<unsigned char>(at[i])} << (8 * i);
  return word;
}
inline std::size_t FirstByte(std::uint64_t mask) {
  return mask == 0 ? 8 : static_cast<std::size_t>(std::countr_zero(mask)) / 8;
}

}  // namespace

void SourceCheck::Pins(std::size_t number, std::string_view line, std::string_view pins,
                       std::size_t undotted) {
  // This runs for every pin of the source: one load of eight bytes finds
  // the "." and the blank after it in most pins.
  const char* at = pins.data();
  const char* const end = at + pins.size();
  while (at != end) {
    const char* const token = at;
    std::size_t length = 0;  // the designator's
    std::uint64_t bytes = 0;
    bool dotted = false;
    const auto left = static_cast<std::size_t>(end - at);
    if (pins.size() >= 8) {
      // The last bytes of the pins are loaded as the top of the last eight,
      // shifted down; the end of the pins counts as a blank.
      const std::uint64_t word = left >= 8 ? Load(at) : Load(end - 8) >> (8 * (8 - left));
      const std::size_t dot = FirstByte(BytesEqual(word, '.'));
      const std::size_t blank =
          std::min({FirstByte(BytesEqual(word, ' ')), FirstByte(BytesEqual(word, '\t')), left});
      if (dot < blank) {
        dotted = true;
        length = dot;
        bytes = dot == 0 ? 0 : word & (~std::uint64_t{0} >> (64 - 8 * dot));
        at += blank;
      } else if (blank < 8) {
        at += blank;
      }
    }
    if (at == token) {
      for (; at != end && *at != '.' && !IsBlank(*at); ++at)
        bytes |= std::uint64_t{static_cast<unsigned char>(*at)} << (8 * ((at - token) & 7));
      length = static_cast<std::size_t>(at - token);
      dotted = at != end && *at == '.';
    }
    while (at != end && !IsBlank(*at)) ++at;
    if (dotted) {
      designators_.Use({token, length}, DesignatorRegister::ShortWord(bytes, length),
                       {token, static_cast<std::size_t>(at - token)}, number);
    }
    while (at != end && IsBlank(*at)) ++at;
  }
  if (undotted != 0) PinsWithoutDot(number, line, pins);
}

void SourceCheck::PinsOutsideNet(std::size_t number, std::string_view line) {
  Report(SourceProblem::PinsOutsideNet, number,
         Quoted(line) +
             " is passed over: pin lines are read only inside a net, after a *SIGNAL* "
             "line");
}

void SourceCheck::PinsWithoutDot(std::size_t number, std::string_view line, std::string_view pins) {
  std::size_t begin = 0;
  std::string_view token;
  while (begin < pins.size()) {
    const std::size_t end = SkipWord(pins, begin);
    token = pins.substr(begin, end - begin);
    if (token.find('.') == std::string_view::npos) break;
    begin = SkipBlanks(pins, end);
  }
  Report(SourceProblem::PinWithoutDot, number,
         Quoted(token) + " in " + Quoted(line) +
             " is not a pin reference (component \".\" pin); it is written as it is");
}

void SourceCheck::Finish() {
  EndPassedOverSection();
  if (!sawSection_) {
    Report(SourceProblem::NoSections, 0,
           "no *PART*, *NET* or *CONNECTION* line; the target is empty");
    return;
  }
  // Only a file with a parts section says which components there are.
  if (!sawParts_) return;
  for (const auto& unknown : designators_.Unknowns()) {
    Report(SourceProblem::UnknownComponent, unknown.line,
           Quoted(unknown.pin) + " is a pin of " + Quoted(unknown.designator) +
               ", which no parts section holds");
  }
}

}  // namespace ferrovane
