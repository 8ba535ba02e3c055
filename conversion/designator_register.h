#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ferrovane {

// The designators of a source: those its parts sections declare and those
// its pins name, each with the line it first came on. It holds one entry per
// distinct designator, never one per pin, so a long nets section costs no
// more memory than a short one.
class DesignatorRegister {
 public:
  // A designator of one to seven bytes as one word: its bytes from the
  // lowest up, and its length in the top byte. Such words are looked up in
  // a table of their own, so that checking a pin costs a multiply and a
  // compare or two; 0 stands for any other designator.
  static constexpr std::size_t kShortLength = 7;
  static std::uint64_t ShortWord(std::uint64_t bytes, std::size_t length) {
    return length - 1 < kShortLength ? bytes | (std::uint64_t{length} << 56) : 0;
  }
  // The ShortWord of `designator`, read byte by byte.
  static std::uint64_t WordOf(std::string_view designator);

  // A component line's designator; answers the line it was declared on
  // before, or 0 when this is the first time.
  std::size_t Declare(std::string_view designator, std::size_t line);
  // The designator of a pin token, with its ShortWord, which is remembered
  // for Unknowns when no parts section has declared it yet.
  void Use(std::string_view designator, std::uint64_t word, std::string_view pin,
           std::size_t line) {
    if (word != 0 && known_.Contains(word)) return;
    UseOnce(designator, word, pin, line);
  }

  struct Unknown {
    std::size_t line;  // where a pin first named it
    std::string pin;   // that pin token
    std::string_view designator;
  };
  // The designators that pins name and no component line declared, in the
  // order of their first use.
  std::vector<Unknown> Unknowns() const;

 private:
  void UseOnce(std::string_view designator, std::uint64_t word, std::string_view pin,
               std::size_t line);

  // The ShortWords of the designators declared or used so far: nothing more
  // is to be done for a pin that names one of them.
  class Words {
   public:
    Words() { Resize(64); }
    bool Contains(std::uint64_t word) const {
      for (std::size_t at = SlotOf(word);; at = (at + 1) & mask_) {
        const std::uint64_t slot = slots_[at];
        if (slot == word) return true;
        if (slot == 0) return false;
      }
    }
    void Insert(std::uint64_t word);

   private:
    void Resize(std::size_t slots);
    std::size_t SlotOf(std::uint64_t word) const {
      return static_cast<std::size_t>((word * 0x9E3779B97F4A7C15u) >> shift_);
    }
    std::vector<std::uint64_t> slots_;  // 0 for an empty slot; a power of two of them
    std::size_t mask_ = 0;              // their number less one
    int shift_ = 64;
    std::size_t count_ = 0;
  };

  struct Entry {
    std::size_t declared = 0;  // line of the component line, 0 for none yet
    std::size_t firstUse = 0;  // line of the first pin, 0 for none yet
    std::string pin;           // the first pin, while no component declares it
    std::size_t order = 0;     // how many first uses came before it
  };
  // Looked up by string_view, so a lookup copies nothing.
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };
  std::unordered_map<std::string, Entry, Hash, std::equal_to<>> entries_;
  std::size_t firstUses_ = 0;
  Words known_;
};

}  // namespace ferrovane
