/*
 * Words one report from the converter or the library reader as a translated sentence; the "line N:
 * " in front of it is added by SourceWarnings. A source report goes either to Tally, which sums up
 * a kind by its count, or to the switch, which fills in the texts the report carries. What those
 * texts and the number mean depends on the kind, so a case here must agree with the code that
 * reports it. Library reports have a switch of their own, over the kind of damage.
 */
#include "ui/warning_words.h"

#include <QCoreApplication>
#include <QLocale>
#include <iterator>

#include "ui/text_codec.h"
#include "ui/translations.h"

namespace ferrovane::ui {

namespace {

// Gives tr() the context "WarningWords". The entries of kTallies must name the same context, since
// their translations are looked up through this struct.
struct Words {
  Q_DECLARE_TR_FUNCTIONS(WarningWords)
};

// How many of one kind there were, once the first few have been shown; in
// the order of the kinds.
constexpr const char* kTallies[] = {
    QT_TRANSLATE_N_NOOP("WarningWords", "%Ln sections passed over in all; %1 more not shown"),
    QT_TRANSLATE_N_NOOP("WarningWords",
                        "%Ln *SIGNAL* lines outside a nets section in all; %1 more not shown"),
    QT_TRANSLATE_N_NOOP("WarningWords", "%Ln sources without sections in all; %1 more not shown"),
    QT_TRANSLATE_N_NOOP("WarningWords",
                        "%Ln pin lines outside a net, passed over in all; %1 more not shown"),
    QT_TRANSLATE_N_NOOP("WarningWords",
                        "%Ln lines with pin tokens without \".\" in all; %1 more not shown"),
    QT_TRANSLATE_N_NOOP("WarningWords",
                        "%Ln designators given a second time in all; %1 more not shown"),
    QT_TRANSLATE_N_NOOP(
        "WarningWords",
        "%Ln components of pins missing from the parts section in all; %1 more not shown"),
    QT_TRANSLATE_N_NOOP("WarningWords", "%Ln nets without a name in all; %1 more not shown"),
    QT_TRANSLATE_N_NOOP("WarningWords", "%Ln decals holding a blank in all; %1 more not shown"),
    QT_TRANSLATE_N_NOOP(
        "WarningWords",
        "%Ln components whose footprint no library read holds in all; %1 more not shown"),
    QT_TRANSLATE_N_NOOP("WarningWords",
                        "%Ln pins without a pad in their footprint in all; %1 more not shown"),
};
// Checks the count alone: two entries swapped still compile, and Tally would then word one kind as
// the other.
static_assert(std::size(kTallies) == kSourceProblemKinds, "a tally for every kind");

// Takes the kind's total from number and uses the problem as the index into kTallies. With a total
// of 12 and a kShownPerKind of 5, the sentence for unnamed nets would read "12 nets without a name
// in all; 7 more not shown".
QString Tally(const SourceDiagnostic& tally) {
  const auto kind = static_cast<std::size_t>(tally.problem);
  // The default locale, which UseLanguageOf sets, also formats %Ln, so both numbers in the
  // sentence are written alike. The total must be no less than kShownPerKind for the difference to
  // make sense.
  const QString more =
      QLocale().toString(PluralCount(tally.number - LimitedDiagnostics::kShownPerKind));
  // A problem value beyond the table gets a general sentence instead of a read past the array's
  // end.
  if (kind >= std::size(kTallies))
    return Words::tr("%Ln problems in all; %1 more not shown", "", PluralCount(tally.number))
        .arg(more);
  return Words::tr(kTallies[kind], "", PluralCount(tally.number)).arg(more);
}

}  // namespace

// Tallies are settled first: they carry the same problem values as single reports and would
// otherwise be worded by the switch as one of those.
QString SourceWarningText(const SourceDiagnostic& diagnostic) {
  if (diagnostic.tally) return Tally(diagnostic);
  // The source's bytes as the window shows them; a report without its texts
  // is one nobody asked to read.
  const auto text = [&](std::size_t k) {
    // A text that is not there comes back empty, so the sentence keeps its shape, with "" in that
    // place.
    return k < diagnostic.texts.size() ? ToQString(diagnostic.texts[k]) : QString();
  };
  // For PassedOverSection this is a count of lines, which picks the plural form; for
  // DuplicateDesignator it is the line of the first use. The other cases do not read it.
  const int number = PluralCount(diagnostic.number);
  switch (diagnostic.problem) {
    case SourceProblem::PassedOverSection:
      //: %1 is the section's marker line ("*ROUTE*"); the count is of its lines.
      return Words::tr(
                 "\"%1\" opens a section that is not read here; its %Ln lines are passed over", "",
                 number)
          .arg(text(0));
    case SourceProblem::SignalOutsideNets:
      return Words::tr(
                 "\"%1\" is passed over: a net opens only in a nets section, after *NET* or "
                 "*CONNECTION*")
          .arg(text(0));
    case SourceProblem::NoSections:
      return Words::tr("no *PART*, *NET* or *CONNECTION* line; the target is empty");
    case SourceProblem::PinsOutsideNet:
      return Words::tr(
                 "\"%1\" is passed over: pin lines are read only inside a net, after a *SIGNAL* "
                 "line")
          .arg(text(0));
    // Both texts go into a single arg() call, which fills the places in one pass. With chained
    // calls, a "%2" inside the token would itself be replaced by the line.
    case SourceProblem::PinWithoutDot:
      //: %1 is the token, %2 the whole line.
      return Words::tr(
                 "\"%1\" in \"%2\" is not a pin reference (component \".\" pin); it is written as "
                 "it is")
          .arg(text(0), text(1));
    case SourceProblem::DuplicateDesignator:
      //: %1 is the component line, %2 its designator, %3 the line it was first given on.
      return Words::tr(
                 "\"%1\" gives the designator \"%2\" a second time (first on line %3); both "
                 "components are written")
          .arg(text(0), text(1), QString::number(number));
    case SourceProblem::UnknownComponent:
      //: %1 is the pin ("U7.3"), %2 its designator ("U7").
      return Words::tr("\"%1\" is a pin of \"%2\", which no parts section holds")
          .arg(text(0), text(1));
    case SourceProblem::UnnamedNet:
      return Words::tr("\"%1\" opens a net without a name; it is written with an empty name")
          .arg(text(0));
    case SourceProblem::DecalWithBlank:
      //: %1 is the component line, %2 its decal, %3 the footprint taken from it.
      return Words::tr("\"%1\" has the decal \"%2\", which holds a blank; its footprint is \"%3\"")
          .arg(text(0), text(1), text(2));
    case SourceProblem::FootprintNotInLibrary:
      //: %1 is the component line, %2 the footprint.
      return Words::tr("\"%1\" is given the footprint \"%2\", which no library read holds")
          .arg(text(0), text(1));
    case SourceProblem::MissingPad:
      //: %1 is the pin ("U2.16"), %2 its designator, %3 the footprint, %4 the pad ("16").
      return Words::tr("\"%1\" is a pin of \"%2\", whose footprint \"%3\" has no pad \"%4\"")
          .arg(text(0), text(1), text(2), text(3));
    // Leaves the switch for the general sentence below, as does a value that no case names.
    case SourceProblem::kCount:
      break;
  }
  return Words::tr("a problem in the source");
}

// Picks the sentence by the kind of damage. The record's number and type are used where one record
// is at fault; PastTheEnd leaves them out.
QString LibraryWarningText(const LibraryWarning& warning) {
  const QString name = ToQString(warning.footprint);
  const RecordFault& fault = warning.fault;
  const QString record = QString::number(fault.record);
  const QString type = QString::number(fault.type);
  switch (fault.damage) {
    case RecordDamage::PastTheEnd:
      return Words::tr(
                 "footprint \"%1\" runs past the end of the file; it is listed without its drawing")
          .arg(name);
    case RecordDamage::PadWithoutContinuation:
      //: %2 is the record's number in the file, %3 its type.
      return Words::tr(
                 "footprint \"%1\" has a pad without its continuation record (record %2 is of type "
                 "%3); it is listed without its drawing")
          .arg(name, record, type);
    case RecordDamage::StringWithoutContinuation:
      return Words::tr(
                 "footprint \"%1\" has a string without its continuation record (record %2 is of "
                 "type %3); it is listed without its drawing")
          .arg(name, record, type);
    // Here %2 is the type and %3 the record, the reverse of the two cases above, so the arguments
    // change places too: type 9 in record 4 reads "a record of type 9 (record 4)".
    case RecordDamage::NoPrimitive:
      return Words::
          tr("footprint \"%1\" holds a record of type %2 (record %3), which is no primitive; it "
             "is listed without its drawing")
              .arg(name, type, record);
  }
  // A damage value that no case covers still yields the footprint's name.
  return name;
}

}  // namespace ferrovane::ui
