/*
 * Describes a footprint in sentences: its pads, its size and, when the part's pins are given,
 * which of them have a pad. Designators go through PinList, which sorts them and shortens runs.
 * The size comes from FootprintExtent, so the words report the bounds the drawing is fitted to.
 */
#include "ui/footprint_words.h"

#include <QStringList>
#include <cmath>
#include <vector>

#include "ui/footprint_painter.h"
#include "ui/pin_summary.h"

namespace ferrovane::ui {

namespace {

QString Plural(std::size_t count, const char* one, const char* many) {
  return QString::fromLatin1(count == 1 ? one : many);
}

QString PadsSentence(const Footprint& footprint) {
  if (footprint.pads.empty()) return QStringLiteral("No pads.");
  std::vector<std::string> designators;
  std::size_t unnamed = 0;
  for (const FootprintPad& pad : footprint.pads) {
    if (pad.designator.empty()) {
      ++unnamed;
    } else {
      designators.push_back(pad.designator);
    }
  }
  // The count is of pads, while the list names each designator once: pads 1, 1 and 2 read "3 pads:
  // 1-2."
  QString sentence = QStringLiteral("%1 %2")
                         .arg(footprint.pads.size())
                         .arg(Plural(footprint.pads.size(), "pad", "pads"));
  if (!designators.empty()) sentence += QStringLiteral(": ") + PinList(std::move(designators));
  // With no designator at all the list was skipped, giving "4 pads, without designators."
  if (unnamed == footprint.pads.size()) {
    sentence += QStringLiteral(", without designators");
  } else if (unnamed > 0) {
    sentence += QStringLiteral(", and %1 without a designator").arg(unnamed);
  }
  return sentence + QLatin1Char('.');
}

QString SizeSentence(const Footprint& footprint) {
  const QRectF extent = FootprintExtent(footprint);
  if (extent.isEmpty()) return QStringLiteral("Nothing is drawn.");
  const auto mm = [](double mils) { return QString::number(mils / kMilsPerMillimetre, 'f', 1); };
  const auto mil = [](double mils) { return QString::number(std::lround(mils)); };
  return QStringLiteral("Size %1 by %2 mm, %3 by %4 mil.")
      .arg(mm(extent.width()), mm(extent.height()), mil(extent.width()), mil(extent.height()));
}

QString PinsSentences(const Footprint& footprint, const std::set<std::string, std::less<>>& pins) {
  // An empty set is a part known to use no pins; with no set at all, FootprintWords leaves these
  // sentences out.
  if (pins.empty()) return QStringLiteral("The part uses no pins in the nets.");
  std::vector<std::string> used, missing;
  // Each pin goes into just one of the lists. The set is in text order, with 10 before 2, which
  // PinList puts right for numbers.
  for (const std::string& pin : pins) (footprint.HasPad(pin) ? used : missing).push_back(pin);
  QStringList sentences;
  if (!used.empty())
    sentences << QStringLiteral("The part's pins use %1 %2.")
                     .arg(Plural(used.size(), "pad", "pads"), PinList(used));
  if (!missing.empty())
    sentences << QStringLiteral("No pad for %1 %2.")
                     .arg(Plural(missing.size(), "pin", "pins"), PinList(missing));
  return sentences.join(QLatin1Char(' '));
}

}  // namespace

QString FootprintWords(const Footprint& footprint,
                       const std::optional<std::set<std::string, std::less<>>>& pins) {
  QString words = PadsSentence(footprint) + QLatin1Char(' ') + SizeSentence(footprint);
  if (pins) words += QLatin1Char(' ') + PinsSentences(footprint, *pins);
  return words;
}

}  // namespace ferrovane::ui
