/*
 * Puts a footprint into sentences: its pads, then its size, then, when a pin set is given, how
 * those pins match the pads. Counts pass through PluralCount so that tr can choose the plural
 * form, and lists of names through PinList. The size comes from the same FootprintExtent that the
 * drawing is scaled by.
 */
#include "ui/footprint_words.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <cmath>
#include <vector>

#include "ui/footprint_painter.h"
#include "ui/pin_summary.h"
#include "ui/translations.h"

namespace ferrovane::ui {

namespace {

// Gives the free functions below a tr() with the context FootprintWords; translations are looked
// up under that name, so renaming it loses them.
struct Words {
  Q_DECLARE_TR_FUNCTIONS(FootprintWords)
};

QString PadsSentence(const Footprint& footprint) {
  if (footprint.pads.empty()) return Words::tr("No pads.");
  std::vector<std::string> designators;
  std::size_t unnamed = 0;
  for (const FootprintPad& pad : footprint.pads) {
    if (pad.designator.empty()) {
      ++unnamed;
    } else {
      designators.push_back(pad.designator);
    }
  }
  // Counts the unnamed pads too: pads 1, 2 and one without a designator give 3 here, with 1 in
  // unnamed.
  const int pads = PluralCount(footprint.pads.size());
  if (designators.empty()) return Words::tr("%Ln pads, without designators.", "", pads);
  const QString named = PinList(std::move(designators));
  if (unnamed == 0) return Words::tr("%Ln pads: %1.", "", pads).arg(named);
  //: %1 lists the pads' designators; %2 counts the pads without one.
  return Words::tr("%Ln pads: %1, and %2 without a designator.", "", pads)
      .arg(named, QLocale().toString(PluralCount(unnamed)));
}

QString SizeSentence(const Footprint& footprint) {
  const QRectF extent = FootprintExtent(footprint);
  // QRectF is empty as soon as its width or height is not above zero.
  if (extent.isEmpty()) return Words::tr("Nothing is drawn.");
  const QLocale locale;
  // One decimal in the locale's format: 100 mil is 2.54 mm and reads as 2.5.
  const auto mm = [&](double mils) { return locale.toString(mils / kMilsPerMillimetre, 'f', 1); };
  const auto mil = [&](double mils) { return locale.toString(std::lround(mils)); };
  return Words::tr("Size %1 by %2 mm, %3 by %4 mil.")
      .arg(mm(extent.width()), mm(extent.height()), mil(extent.width()), mil(extent.height()));
}

QString PinsSentences(const Footprint& footprint, const std::set<std::string, std::less<>>& pins) {
  if (pins.empty()) return Words::tr("The part uses no pins in the nets.");
  std::vector<std::string> used, missing;
  // Pins 1, 2 and 3 against pads 1 and 2 put 1 and 2 in used and 3 in missing; a list left empty
  // adds no sentence.
  for (const std::string& pin : pins) (footprint.HasPad(pin) ? used : missing).push_back(pin);
  QStringList sentences;
  //: %1 lists the pads; the count says whether it is one pad or more.
  if (!used.empty())
    sentences << Words::tr("The part's pins use pads %1.", "", PluralCount(used.size()))
                     .arg(PinList(used));
  //: %1 lists the pins; the count says whether it is one pin or more.
  if (!missing.empty())
    sentences
        << Words::tr("No pad for pins %1.", "", PluralCount(missing.size())).arg(PinList(missing));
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
