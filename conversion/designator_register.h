#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ferrovane {

// The designators of a source: those its parts sections declare and those
// its pins name, each with the line it first came on. It holds one entry per
// distinct designator, never one per pin, so a long nets section costs no
// more memory than a short one.
class DesignatorRegister {
 public:
  // A component line's designator; answers the line it was declared on
  // before, or 0 when this is the first time.
  std::size_t Declare(std::string_view designator, std::size_t line);
  // The designator of a pin token, which is remembered for Unknowns when no
  // parts section has declared it yet.
  void Use(std::string_view designator, std::string_view pin, std::size_t line) {
    Slot& slot = SlotOf(designator);
    if (!slot.settled) FirstUse(slot, pin, line);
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
  struct Entry {
    std::string designator;
    std::size_t declared = 0;  // line of the component line, 0 for none yet
    std::size_t firstUse = 0;  // line of the first pin, 0 for none yet
    std::string pin;           // the first pin, while no component declares it
  };
  struct Slot;
  // The designator's slot, made when it is new.
  Slot& SlotOf(std::string_view designator);
  Slot& Add(std::string_view designator, std::uint64_t hash);
  void Grow();
  void FirstUse(Slot& slot, std::string_view pin, std::size_t line);

  // Every pin is looked up, so the table is made for that: entries in the
  // order they came (a designator no component declares came with its
  // first use), and an open-addressed index of them by hash, where a slot
  // holds the whole hash and the size, so that a lookup compares
  // designators only once both agree, and short ones not even then; and
  // whether its designator was declared or used already, so that a pin of
  // a known component reads its slot alone.
  struct Slot {
    std::uint64_t hash = 0;
    std::size_t entry = kEmpty;
    std::uint32_t size = 0;  // longer designators are compared whole
    bool settled = false;
  };
  static constexpr std::size_t kEmpty = static_cast<std::size_t>(-1);
  std::vector<Entry> entries_;
  static constexpr int kFirstSlotBits = 6;
  std::vector<Slot> slots_ = std::vector<Slot>(std::size_t{1} << kFirstSlotBits);
  // A power of two of slots, at most half in use: a hash shifted right by
  // shift_ is a slot's place.
  int shift_ = 64 - kFirstSlotBits;
  std::size_t mask_ = (std::size_t{1} << kFirstSlotBits) - 1;
};

}  // namespace ferrovane
