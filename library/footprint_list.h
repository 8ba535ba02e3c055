#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "library/footprint_entry.h"

namespace ferrovane {

// The footprint entries offered for every component, with the current
// footprint text. Entries are 8-bit names, each with the footprint behind it
// where one is known, in the order they were added, duplicates allowed. The
// desktop program keeps them in the footprint dialog's combo box, so the
// reader works in whole lists: it takes them once, and hands the sorted and
// pruned list back in one piece.
class FootprintList {
 public:
  virtual ~FootprintList() = default;

  virtual std::vector<FootprintEntry> Entries() const = 0;
  // Takes the entries by value, so a caller done with them moves them.
  virtual void ReplaceEntries(std::vector<FootprintEntry> entries) = 0;

  virtual std::string CurrentText() const = 0;
  virtual void SetCurrentText(const std::string& text) = 0;
};

// The list in a plain container, for the command-line companion and tests.
class MemoryFootprintList final : public FootprintList {
 public:
  std::vector<FootprintEntry> Entries() const override { return entries_; }
  void ReplaceEntries(std::vector<FootprintEntry> entries) override {
    entries_ = std::move(entries);
  }

  std::string CurrentText() const override { return currentText_; }
  void SetCurrentText(const std::string& text) override { currentText_ = text; }

  // For tests, fuzzers and benchmarks, which fill and measure a list without
  // copying it.
  std::size_t Count() const { return entries_.size(); }
  const std::vector<FootprintEntry>& View() const { return entries_; }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const auto& entry : entries_) names.push_back(entry.name);
    return names;
  }
  void AppendEntries(std::vector<FootprintEntry> entries) {
    if (entries_.empty()) {
      entries_ = std::move(entries);
      return;
    }
    entries_.insert(entries_.end(), std::make_move_iterator(entries.begin()),
                    std::make_move_iterator(entries.end()));
  }

 private:
  std::vector<FootprintEntry> entries_;
  std::string currentText_;
};

}  // namespace ferrovane
