// The desktop program's English words for the converter's and the library
// reader's reports are ferrovane-cli's, to the letter: the same report read
// in either program says the same.
#include "ui/warning_words.h"

#include <gtest/gtest.h>

#include "cli/warning_words.h"

namespace ferrovane {
namespace {

// Every kind with texts of its own, as a source would give them.
SourceDiagnostic Sample(SourceProblem problem) {
  return {problem, 7, {"U1 74LS00", "U1", "DIP 14", "14"}, 3};
}

TEST(WarningWords, EnglishIsTheCommandLinesToTheLetter) {
  for (std::size_t kind = 0; kind < kSourceProblemKinds; ++kind) {
    const auto problem = static_cast<SourceProblem>(kind);
    SCOPED_TRACE(kind);
    for (SourceDiagnostic diagnostic :
         {Sample(problem), SourceDiagnostic{problem, 0, {}, 9, true}}) {
      EXPECT_EQ(ui::SourceWarningText(diagnostic).toStdString(),
                cli::SourceWarningWords(diagnostic));
    }
    // A section of one line says so without its number.
    SourceDiagnostic one = Sample(problem);
    one.number = 1;
    EXPECT_EQ(ui::SourceWarningText(one).toStdString(), cli::SourceWarningWords(one));
  }
  for (const auto damage : {RecordDamage::PastTheEnd, RecordDamage::PadWithoutContinuation,
                            RecordDamage::StringWithoutContinuation, RecordDamage::NoPrimitive}) {
    const LibraryWarning warning{"DIP14", {damage, 412, 9}};
    EXPECT_EQ(ui::LibraryWarningText(warning).toStdString(), cli::LibraryWarningWords(warning));
  }
}

}  // namespace
}  // namespace ferrovane
