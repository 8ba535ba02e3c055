#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace ferrovane {

// What in a source the converter passes over, or what in its netlist does
// not add up. The target is written by the same rules whether anyone listens
// or not.
enum class SourceProblem {
  PassedOverSection,    // the lines of a "*WORD*" section after the first section
  SignalOutsideNets,    // "*SIGNAL*" outside a nets section: no net is opened
  NoSections,           // not one "*PART*", "*NET*" or "*CONNECTION*" line
  PinsOutsideNet,       // pin lines before any "*SIGNAL*" line, passed over
  PinWithoutDot,        // a pin token that is no component "." pin reference
  DuplicateDesignator,  // a component line whose designator came before
  UnknownComponent,     // a pin of a component that no parts section has
  UnnamedNet,           // "*SIGNAL*" with no name after it
  DecalWithBlank,       // a decal of more than one word, of which only the first is taken
  // Checked against the libraries read, when the caller gives them.
  FootprintNotInLibrary,  // a component block whose footprint no library holds
  MissingPad,             // a pin whose component's footprint has no pad of its designator
  // New kinds go above this line.
  kCount
};
inline constexpr std::size_t kSourceProblemKinds = static_cast<std::size_t>(SourceProblem::kCount);

// A text as the reports quote it: between double quotes, as it stands.
std::string Quoted(std::string_view text);

struct SourceDiagnostic {
  SourceProblem problem;
  std::size_t line;  // counted from 1; 0 for the source as a whole
  std::string message;
};

// Where the converter reports what it could not read. The command-line
// companion prints the reports; the desktop program lists the first few.
class SourceDiagnostics {
 public:
  virtual ~SourceDiagnostics() = default;
  virtual void Report(const SourceDiagnostic& diagnostic) = 0;
  // When false, the converter builds no reports at all.
  virtual bool Listening() const { return true; }
  // When false, a report of this kind would only be counted, and may come
  // with an empty message: a check that finds a fault on every eighth pin
  // of a large board then builds no text that nobody reads.
  virtual bool NeedsMessage(SourceProblem /*problem*/) const { return true; }
};

class IgnoredDiagnostics final : public SourceDiagnostics {
 public:
  void Report(const SourceDiagnostic&) override {}
  bool Listening() const override { return false; }
  bool NeedsMessage(SourceProblem) const override { return false; }
};

// Passes on the first few reports of each kind, counts the rest, and on
// Finish reports once for each kind how many there were in all.
class LimitedDiagnostics final : public SourceDiagnostics {
 public:
  static constexpr std::size_t kShownPerKind = 3;

  explicit LimitedDiagnostics(SourceDiagnostics& next) : next_(next) {}

  void Report(const SourceDiagnostic& diagnostic) override;
  // Only the first few of a kind are passed on.
  bool NeedsMessage(SourceProblem problem) const override {
    return counts_[static_cast<std::size_t>(problem)] < kShownPerKind &&
           next_.NeedsMessage(problem);
  }
  // Reports the counts; later calls do nothing.
  void Finish();
  // Every report, shown or not.
  std::size_t total() const { return total_; }

 private:
  SourceDiagnostics& next_;
  std::array<std::size_t, kSourceProblemKinds> counts_{};
  std::size_t total_ = 0;
  bool finished_ = false;
};

}  // namespace ferrovane
