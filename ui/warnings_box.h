#pragma once

#include <QString>
#include <cstddef>
#include <vector>

#include "conversion/source_diagnostics.h"
#include "library/library_warnings.h"

class QWidget;

namespace ferrovane::ui {

// What the converter reported about the source during Process Netlist: the
// first few reports by their lines, and how many there were in all. Memory
// stays the same however many reports come.
class SourceWarnings final : public SourceDiagnostics {
 public:
  static constexpr std::size_t kShown = 5;

  void Report(const SourceDiagnostic& diagnostic) override;

  std::size_t total() const { return total_; }
  // One line per shown report, "line N: text" (just the text for the source
  // as a whole), then how many more there are.
  QString Text() const;

 private:
  std::vector<SourceDiagnostic> first_;  // by line, at most kShown
  std::size_t total_ = 0;
};

// After a completed conversion whose source drew warnings: an information
// box with the application's title and an OK button. Nothing otherwise.
void ShowSourceWarnings(QWidget* parent, const SourceWarnings& warnings);

// What the reader reported during Read Library: the footprints listed
// without their drawing, the first few in the order told, and how many
// there were in all.
class LibraryWarningList final : public LibraryWarnings {
 public:
  static constexpr std::size_t kShown = 5;

  void Report(const LibraryWarning& warning) override;

  std::size_t total() const { return total_; }
  // One line per shown report, then how many more there are.
  QString Text() const;

 private:
  std::vector<LibraryWarning> first_;  // at most kShown
  std::size_t total_ = 0;
};

// After a completed Read Library whose library drew warnings: one
// information box, as after Process Netlist. Nothing otherwise.
void ShowLibraryWarnings(QWidget* parent, const LibraryWarningList& warnings);

}  // namespace ferrovane::ui
