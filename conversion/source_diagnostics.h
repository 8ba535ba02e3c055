#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace ferrovane {

// What in a source the converter passes over, or what in its netlist does
// not add up. The target is written by the same rules whether anyone listens
// or not.
enum class SourceProblem {
  PassedOverSection,    // the lines of a "*WORD*" section after the first section
                        //   texts: the marker line; number: the lines passed over
  SignalOutsideNets,    // "*SIGNAL*" outside a nets section: no net is opened
                        //   texts: the line
  NoSections,           // not one "*PART*", "*NET*" or "*CONNECTION*" line
                        //   texts: none
  PinsOutsideNet,       // pin lines before any "*SIGNAL*" line, passed over
                        //   texts: the line
  PinWithoutDot,        // a pin token that is no component "." pin reference
                        //   texts: the token, the line
  DuplicateDesignator,  // a component line whose designator came before
                        //   texts: the line, the designator; number: the line it came first on
  UnknownComponent,     // a pin of a component that no parts section has
                        //   texts: the pin, the designator
  UnnamedNet,           // "*SIGNAL*" with no name after it
                        //   texts: the line
  DecalWithBlank,       // a decal of more than one word, of which only the first is taken
                        //   texts: the line, the decal, the footprint taken from it
  // Checked against the libraries read, when the caller gives them.
  FootprintNotInLibrary,  // a component block whose footprint no library holds
                          //   texts: the component line, the footprint
  MissingPad,             // a pin whose component's footprint has no pad of its designator
                          //   texts: the pin, the designator, the footprint, the pad
  // New kinds go above this line.
  kCount
};
inline constexpr std::size_t kSourceProblemKinds = static_cast<std::size_t>(SourceProblem::kCount);

// One report, as data: each program words it in its own language. The texts
// are the source's own bytes, unquoted, in the order the comments above give.
struct SourceDiagnostic {
  SourceProblem problem;
  std::size_t line;  // counted from 1; 0 for the source as a whole
  std::vector<std::string> texts;
  std::size_t number = 0;
  // The count LimitedDiagnostics adds for a kind once it has passed over
  // some of them: `number` is how many there were in all, and `texts` is
  // empty.
  bool tally = false;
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
  // without its texts: a check that finds a fault on every eighth pin of a
  // large board then copies no text that nobody reads.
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
