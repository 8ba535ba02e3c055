#include "conversion/netlist_line.h"

namespace ferrovane::netlist_line {

namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view WordFrom(std::string_view line, std::size_t from) {
  const std::size_t begin = line.find_first_not_of(kBlanks, from);
  if (begin == std::string_view::npos) return {};
  const std::size_t end = line.find_first_of(kBlanks, begin);
  return line.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
}

}  // namespace

std::string_view LeadingToken(std::string_view line) { return line.substr(0, line.find(' ')); }

std::string_view Designator(std::string_view line) {
  return line.substr(0, line.find_first_of(kBlanks));
}

std::string_view PartType(std::string_view line) {
  const std::size_t end = line.find_first_of(kBlanks);
  return end == std::string_view::npos ? std::string_view{} : WordFrom(line, end);
}

std::string_view NetName(std::string_view line) {
  return line.size() <= kSignalMarker.size() ? std::string_view{}
                                             : WordFrom(line, kSignalMarker.size());
}

std::string FootprintName(std::string_view text) {
  std::string name(text.substr(0, text.find(' ')));
  for (char& c : name) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return name;
}

void PinToken(std::string_view token, std::string& out) {
  out.assign(token);
  for (char& c : out) {
    if (c == '.') c = '-';
  }
}

}  // namespace ferrovane::netlist_line
