/*
 * Report counts each kind as it forwards, and Finish tallies from those counts, so Finish belongs
 * after the last report.
 */
#include "conversion/source_diagnostics.h"

namespace ferrovane {

void LimitedDiagnostics::Report(const SourceDiagnostic& diagnostic) {
  ++total_;
  if (++counts_[static_cast<std::size_t>(diagnostic.problem)] <= kShownPerKind)
    next_.Report(diagnostic);
}

void LimitedDiagnostics::Finish() {
  if (finished_) return;
  finished_ = true;
  for (std::size_t kind = 0; kind < kSourceProblemKinds; ++kind) {
    const std::size_t count = counts_[kind];
    // Three reports were all passed on and need no tally; a fourth gives one saying 4.
    if (count <= kShownPerKind) continue;
    next_.Report({static_cast<SourceProblem>(kind), 0, {}, count, true});
  }
}

}  // namespace ferrovane
