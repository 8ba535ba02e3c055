#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "bench/generated_netlist.h"
#include "conversion/footprint_chooser.h"
#include "platform/byte_stream.h"

// What the conversion benchmarks share: the generated netlist, a target that
// costs nothing, and a chooser that answers at once.
namespace ferrovane::bench {

// The 50 MB netlist, generated once, outside the timing.
inline const std::string& Netlist() {
  static const std::string text = GenerateNetlist(50u << 20);
  return text;
}

// Counts the bytes written, as a target that costs nothing.
class CountingSink final : public ByteSink {
 public:
  void WriteAll(const char*, std::size_t size) override { bytes += size; }
  std::size_t bytes = 0;
};

// Answers every component with the same text, as a library name comes.
class FixedChooser final : public FootprintChooser {
 public:
  explicit FixedChooser(std::string answer = "dip14       ") : answer_(std::move(answer)) {}
  std::optional<std::string> ChooseFootprint(const FootprintQuestion&) override { return answer_; }

 private:
  std::string answer_;
};

}  // namespace ferrovane::bench
