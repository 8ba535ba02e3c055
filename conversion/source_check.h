#pragma once

#include <cstddef>
#include <string_view>

#include "conversion/source_diagnostics.h"

namespace ferrovane {

// The converter's section state.
enum class Section { None, Parts, Nets, AfterEnd };

// What becomes of the lines after a line, as the reports name it.
enum class LinesFollowing { Components, PinsOfOpenNet, PassedOver };

// The converter's eye for what it cannot read: it looks only at lines that
// begin with "*" and at pin lines that were passed over or hold tokens
// without ".", so a source without problems costs next to nothing.
class SourceCheck {
 public:
  // No reports at all when `diagnostics` is null.
  explicit SourceCheck(SourceDiagnostics* diagnostics) : diagnostics_(diagnostics) {}

  explicit operator bool() const { return diagnostics_ != nullptr; }

  // After each line: `known` tells that the line was a marker or opened a
  // net, `following` what becomes of the lines after it.
  void Line(std::size_t number, std::string_view line, bool known, LinesFollowing following) {
    if (!line.empty() && line[0] == '*') StarLine(number, line, known, following);
  }
  void PinsOutsideNet(std::size_t number, std::string_view line);
  void PinsWithoutDot(std::size_t number, std::string_view line, std::string_view pins);
  void Finish();

 private:
  void StarLine(std::size_t number, std::string_view line, bool known, LinesFollowing following);

  SourceDiagnostics* diagnostics_;
  bool sawSection_ = false;
};

}  // namespace ferrovane
