// The desktop program's English words for the converter's and the library
// reader's reports, and for the failures of files, are ferrovane-cli's, to
// the letter: the same report read in either program says the same.
#include "ui/warning_words.h"

#include <gtest/gtest.h>

#include "cli/warning_words.h"
#include "conversion/footprint_map.h"
#include "library/library_error.h"
#include "platform/io_error.h"
#include "platform/line_splitter.h"
#include "ui/error_box.h"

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

// The error box's English for a failure of a file is the core's what(), as
// ferrovane-cli prints it, after the line where there is one.
TEST(WarningWords, ErrorBoxEnglishIsTheCoresToTheLetter) {
  const auto expectSame = [](const FileError& error) {
    const std::string line = error.line() != 0 ? "line " + std::to_string(error.line()) + ": " : "";
    EXPECT_EQ(ui::FileErrorText(error).toStdString(), line + error.what());
  };
  for (const int code :
       {io_code::kFileNotFound, io_code::kInvalidFilename, io_code::kTooManyOpenFiles,
        io_code::kFileAccessDenied, io_code::kReadBeyondEndOfFile, io_code::kDiskFull,
        io_code::kInvalidNumericInput, 42})
    expectSame(IoError(code, "in.net"));
  expectSame(
      IoError(io_code::kSystemError, std::error_code(71, std::generic_category()), "in.net"));
  for (const auto damage :
       {LibraryDamage::NameLength, LibraryDamage::InsideTheIndex, LibraryDamage::PastTheEnd})
    expectSame(LibraryError("TRAXSTD.LIB", damage, 1, "DIP14", 400));
  expectSame(LibraryError("OLD.LIB", 1048576));
  expectSame(MapFileError("board.map", 2, "U1"));
  expectSame(LineTooLongError("in.net", 7));
}

}  // namespace
}  // namespace ferrovane
