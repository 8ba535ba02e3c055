/*
 * Words the reports and keeps a flood of them short. Each report is counted under its kind and
 * passed on while that kind is below its limit; Finish then adds one summary for each kind that
 * went over, so it belongs after the last report.
 */
#include "conversion/source_diagnostics.h"

namespace ferrovane {

std::string Quoted(std::string_view text) {
  std::string quoted;
  // Room for the two quotes as well, so that the appends need not allocate again.
  quoted.reserve(text.size() + 2);
  quoted.append(1, '"').append(text).append(1, '"');
  return quoted;
}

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
    // Named instead of a default, so that a compiler warning for unhandled enumerators can point
    // out a new kind without a text.
    case SourceProblem::kCount:
      break;
  }
  return "problems";
}

}  // namespace

void LimitedDiagnostics::Report(const SourceDiagnostic& diagnostic) {
  ++total_;
  // Counted before it is compared, so reports 1 to 3 pass and the fourth does not, the same three
  // for which NeedsMessage asks for a text.
  if (++counts_[static_cast<std::size_t>(diagnostic.problem)] <= kShownPerKind)
    next_.Report(diagnostic);
}

void LimitedDiagnostics::Finish() {
  if (finished_) return;
  finished_ = true;
  for (std::size_t kind = 0; kind < kSourceProblemKinds; ++kind) {
    const std::size_t count = counts_[kind];
    // Exactly three reports were all shown and need no summary; ten give "10 ... in all; 7 more
    // not shown".
    if (count <= kShownPerKind) continue;
    const auto problem = static_cast<SourceProblem>(kind);
    // Goes straight to next_, as a summary must be neither counted nor held back by the limit.
    next_.Report({problem, 0,
                  std::to_string(count) + " " + std::string(KindInPlural(problem)) + " in all; " +
                      std::to_string(count - kShownPerKind) + " more not shown"});
  }
}

}  // namespace ferrovane
