#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace ferrovane {

// A text of up to kLongestShortText bytes as its own 64-bit key: its bytes
// in the order they come, the first lowest, then zeros, and its size plus
// one in the top byte, so that no key is 0, which tables keep for an empty
// slot, and texts of different sizes never share one. Designators and pad
// designators are nearly all this short, and a table of such keys compares
// them without looking at their bytes again.
inline constexpr std::size_t kLongestShortText = 7;
// Bytes loaded whole are in that order only on a little-endian machine, as
// every one the program is built for is.
static_assert(std::endian::native == std::endian::little);

inline std::uint64_t ShortTextKey(std::string_view text) {
  const auto load4 = [](const char* bytes) {
    std::uint32_t word = 0;
    std::memcpy(&word, bytes, 4);
    return std::uint64_t{word};
  };
  const auto byte = [](char c) { return std::uint64_t{static_cast<unsigned char>(c)}; };
  const char* const bytes = text.data();
  const std::size_t size = text.size();
  std::uint64_t word = 0;
  if (size >= 4) {
    // Two overlapping halves, the second without the bytes the first has.
    word = load4(bytes) | load4(bytes + size - 4) >> (8 * (8 - size)) << 32;
  } else if (size > 0) {
    // The first, middle and last bytes, with no branch on the size, and
    // those past it cleared.
    word = (byte(bytes[0]) | byte(bytes[size / 2]) << 8 | byte(bytes[size - 1]) << 16) &
           ((std::uint64_t{1} << (8 * size)) - 1);
  }
  return word | static_cast<std::uint64_t>(size + 1) << 56;
}

// The same key for a text of a reader's event, which can be read 8 bytes
// from its start whatever its size (netlist_events.h): one load, masked, and
// no branch on the size. Pins are keyed so, once or twice each.
inline std::uint64_t ShortTextKeyOfRead(std::string_view text) {
  std::uint64_t word = 0;
  std::memcpy(&word, text.data(), 8);
  const std::uint64_t kept = (std::uint64_t{1} << (8 * text.size())) - 1;
  return (word & kept) | static_cast<std::uint64_t>(text.size() + 1) << 56;
}

// Tables of such keys have a power of two slots, 0 for a free one, and
// probe linearly from a key's first slot: the key times kKeySpread, shifted
// right by `shift`, 64 less the log of the table's size.
inline constexpr std::uint64_t kKeySpread = 0x9E3779B97F4A7C15u;

inline std::size_t FirstSlot(std::uint64_t key, int shift) { return (key * kKeySpread) >> shift; }
inline std::size_t NextSlot(const std::vector<std::uint64_t>& table, std::size_t at) {
  return (at + 1) & (table.size() - 1);
}

// The slot of the table that holds the key, or else the free slot where it
// goes. The table has a free slot.
inline std::size_t SlotFor(const std::vector<std::uint64_t>& table, int shift, std::uint64_t key) {
  std::size_t at = FirstSlot(key, shift);
  while (table[at] != 0 && table[at] != key) at = NextSlot(table, at);
  return at;
}

// Whether the table holds the key: SlotFor's walk, with one test a slot
// fewer on the way, for the lookups that run for every pin.
inline bool TableHolds(const std::vector<std::uint64_t>& table, int shift, std::uint64_t key) {
  for (std::size_t at = FirstSlot(key, shift);; at = NextSlot(table, at)) {
    if (table[at] == key) return true;
    if (table[at] == 0) return false;
  }
}

}  // namespace ferrovane
