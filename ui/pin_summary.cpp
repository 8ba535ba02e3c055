/*
 * Turns a part's pins and a footprint's pads into short translated lines for people to read.
 * PinList splits the pins into numbers and names, and both PinsLine and MissingPadsLine put its
 * result into their sentence. The latter first asks PinsWithoutPad which pins to list. Nothing is
 * kept between calls.
 */
#include "ui/pin_summary.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <optional>

#include "ui/text_codec.h"
#include "ui/translations.h"

namespace ferrovane::ui {

namespace {

struct Words {
  Q_DECLARE_TR_FUNCTIONS(PinSummary)
};

// A pin named by digits alone, such as "16"; "016" and "1A" are names.
std::optional<unsigned long> PinNumber(std::string_view pin) {
  // Nine digits at most keep the value within a 32-bit unsigned long, with room for the + 1 in
  // PinList. A lone "0" counts as a number.
  if (pin.empty() || pin.size() > 9 || (pin.size() > 1 && pin[0] == '0')) return std::nullopt;
  unsigned long number = 0;
  const auto [end, error] = std::from_chars(pin.data(), pin.data() + pin.size(), number);
  // Stopping before the end means that other characters follow the digits: "1A" parses as 1 but
  // ends at the A, so it stays a name.
  if (error != std::errc() || end != pin.data() + pin.size()) return std::nullopt;
  return number;
}

}  // namespace

QString PinList(std::vector<std::string> pins) {
  std::vector<unsigned long> numbers;
  std::vector<std::string> names;
  for (std::string& pin : pins) {
    if (const auto number = PinNumber(pin)) {
      numbers.push_back(*number);
    } else {
      names.push_back(std::move(pin));
    }
  }
  std::sort(numbers.begin(), numbers.end());
  // The run search below needs sorted numbers without repeats: 1, 1, 2 would otherwise come out as
  // "1, 1-2".
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());

  QStringList parts;
  // One run is taken per pass: 1, 2, 3, 5 gives "1-3" and moves first to index 3, which gives "5".
  for (std::size_t first = 0; first < numbers.size();) {
    std::size_t last = first;
    while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1) ++last;
    parts << (last == first ? QString::number(numbers[first])
                            : QStringLiteral("%1-%2").arg(numbers[first]).arg(numbers[last]));
    first = last + 1;
  }
  for (const std::string& name : names) parts << ToQString(name);
  return parts.join(QStringLiteral(", "));
}

QString PinsLine(std::string_view designator, const std::vector<std::string>& pins) {
  if (pins.empty()) return Words::tr("%1 uses no pins in the nets").arg(ToQString(designator));
  //: %1 is the designator ("U2"), %2 the list of its pins ("1-7, 9").
  return Words::tr("%1 uses %Ln pins: %2", "", PluralCount(pins.size()))
      .arg(ToQString(designator), PinList(pins));
}

bool HasPadForEveryPin(const Footprint& footprint, const std::vector<std::string>& pins) {
  for (const std::string& pin : pins)
    if (!footprint.HasPad(pin)) return false;
  return true;
}

std::vector<std::string> PinsWithoutPad(const std::vector<std::string>& pins,
                                        const Footprint& footprint) {
  std::vector<std::string> missing;
  for (const std::string& pin : pins)
    if (!footprint.HasPad(pin)) missing.push_back(pin);
  return missing;
}

QString MissingPadsLine(const std::vector<std::string>& pins, const Footprint& footprint) {
  const std::vector<std::string> missing = PinsWithoutPad(pins, footprint);
  if (missing.empty()) return QString();
  //: %1 lists the pins, %2 is the footprint's name.
  return Words::tr("no pad for pins %1 in %2", "", PluralCount(missing.size()))
      .arg(PinList(missing), ToQString(footprint.name));
}

}  // namespace ferrovane::ui
