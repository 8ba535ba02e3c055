/*
 * Turns a reported problem into the words that follow "warning: "; the printers in messages.cpp
 * add the program's name, the file and the line. A source report goes one of two ways: a tally
 * becomes a total and the count not shown, any other report a sentence built around its quoted
 * texts. What `number` and each place in `texts` mean depends on the problem, so the code that
 * fills a report and the case that words it must change together. Nothing is kept between calls.
 */
#include "cli/warning_words.h"

#include <string_view>

#include "cli/messages.h"

namespace ferrovane::cli {

namespace {

// How the count of one kind reads: "7 pin lines outside a net in all".
std::string_view KindInPlural(SourceProblem problem) {
  switch (problem) {
    case SourceProblem::PassedOverSection:
      return "sections passed over";
    case SourceProblem::SignalOutsideNets:
      return "*SIGNAL* lines outside a nets section";
    case SourceProblem::NoSections:
      return "sources without sections";
    case SourceProblem::PinsOutsideNet:
      return "pin lines outside a net, passed over";
    case SourceProblem::PinWithoutDot:
      return "lines with pin tokens without \".\"";
    case SourceProblem::DuplicateDesignator:
      return "designators given a second time";
    case SourceProblem::UnknownComponent:
      return "components of pins missing from the parts section";
    case SourceProblem::UnnamedNet:
      return "nets without a name";
    case SourceProblem::DecalWithBlank:
      return "decals holding a blank";
    case SourceProblem::FootprintNotInLibrary:
      return "components whose footprint no library read holds";
    case SourceProblem::MissingPad:
      return "pins without a pad in their footprint";
    case SourceProblem::kCount:
      break;
  }
  // Reached for kCount or a value outside the enumeration, so that a tally still reads as a
  // sentence.
  return "problems";
}

// Here `number` is the total of one kind, shown reports included. If kShownPerKind were 5, a total
// of 7 would end "in all; 2 more not shown". The subtraction needs a total no smaller than
// kShownPerKind.
std::string Tally(const SourceDiagnostic& tally) {
  return std::to_string(tally.number) + " " + std::string(KindInPlural(tally.problem)) +
         " in all; " + std::to_string(tally.number - LimitedDiagnostics::kShownPerKind) +
         " more not shown";
}

}  // namespace

std::string SourceWarningWords(const SourceDiagnostic& diagnostic) {
  if (diagnostic.tally) return Tally(diagnostic);
  // A report without its texts is one nobody asked to read.
  const auto text = [&](std::size_t k) {
    // An index past the end gives an empty pair of quotes instead of reading outside the vector.
    return Quoted(k < diagnostic.texts.size() ? diagnostic.texts[k] : std::string());
  };
  // A count of lines for PassedOverSection, but the line of the first use for DuplicateDesignator;
  // the other cases leave it out.
  const std::string number = std::to_string(diagnostic.number);
  switch (diagnostic.problem) {
    case SourceProblem::PassedOverSection:
      // With 1 this reads "its line is passed over", with 3 "its 3 lines are passed over"; 0 takes
      // the plural too.
      return text(0) + " opens a section that is not read here; its " +
             (diagnostic.number == 1 ? std::string("line is") : number + " lines are") +
             " passed over";
    case SourceProblem::SignalOutsideNets:
      return text(0) +
             " is passed over: a net opens only in a nets section, after *NET* or *CONNECTION*";
    case SourceProblem::NoSections:
      return "no *PART*, *NET* or *CONNECTION* line; the target is empty";
    case SourceProblem::PinsOutsideNet:
      return text(0) +
             " is passed over: pin lines are read only inside a net, after a *SIGNAL* line";
    case SourceProblem::PinWithoutDot:
      return text(0) + " in " + text(1) +
             " is not a pin reference (component \".\" pin); it is written as it is";
    case SourceProblem::DuplicateDesignator:
      return text(0) + " gives the designator " + text(1) + " a second time (first on line " +
             number + "); both components are written";
    case SourceProblem::UnknownComponent:
      return text(0) + " is a pin of " + text(1) + ", which no parts section holds";
    case SourceProblem::UnnamedNet:
      return text(0) + " opens a net without a name; it is written with an empty name";
    case SourceProblem::DecalWithBlank:
      // The footprint arrives ready as the third text; it is not worked out from the decal here.
      return text(0) + " has the decal " + text(1) + ", which holds a blank; its footprint is " +
             text(2);
    case SourceProblem::FootprintNotInLibrary:
      return text(0) + " is given the footprint " + text(1) + ", which no library read holds";
    case SourceProblem::MissingPad:
      return text(0) + " is a pin of " + text(1) + ", whose footprint " + text(2) + " has no pad " +
             text(3);
    case SourceProblem::kCount:
      break;
  }
  return "a problem in the source";
}

std::string LibraryWarningWords(const LibraryWarning& warning) {
  const RecordFault& fault = warning.fault;
  std::string damage;
  // Only the middle of the sentence differs by damage. PastTheEnd uses neither the record nor the
  // type, so they need no meaning there.
  switch (fault.damage) {
    case RecordDamage::PastTheEnd:
      damage = "runs past the end of the file";
      break;
    case RecordDamage::PadWithoutContinuation:
    case RecordDamage::StringWithoutContinuation:
      // Both kinds share one wording: a pad whose fault is at record 12 of type 5 gives "has a pad
      // without its continuation record (record 12 is of type 5)".
      damage = std::string(fault.damage == RecordDamage::PadWithoutContinuation ? "has a pad"
                                                                                : "has a string") +
               " without its continuation record (record " + std::to_string(fault.record) +
               " is of type " + std::to_string(fault.type) + ")";
      break;
    case RecordDamage::NoPrimitive:
      damage = "holds a record of type " + std::to_string(fault.type) + " (record " +
               std::to_string(fault.record) + "), which is no primitive";
      break;
  }
  return "footprint " + Quoted(warning.footprint) + " " + damage +
         "; it is listed without its drawing";
}

}  // namespace ferrovane::cli
