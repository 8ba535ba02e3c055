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
  // A component line's designator; answers the line it was declared on
  // before, or 0 when this is the first time.
  std::size_t Declare(std::string_view designator, std::size_t line);
  // The designator of a pin token, which is remembered for Unknowns when no
  // parts section has declared it yet.
  void Use(std::string_view designator, std::string_view pin, std::size_t line);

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
    std::size_t declared = 0;  // line of the component line, 0 for none yet
    std::size_t firstUse = 0;  // line of the first pin, 0 for none yet
    std::string pin;           // the first pin, while no component declares it
    std::size_t order = 0;     // how many first uses came before it
  };
  Entry& EntryOf(std::string_view designator);

  // Looked up by string_view, so a lookup copies nothing. Every pin is
  // looked up, and designators are a few bytes: FNV-1a costs less on them
  // than the library's hash, which is made for long keys.
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      std::uint64_t hash = 0xCBF29CE484222325u;
      for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3u;
      return static_cast<std::size_t>(hash);
    }
  };
  std::unordered_map<std::string, Entry, Hash, std::equal_to<>> entries_;
  std::size_t firstUses_ = 0;
};

}  // namespace ferrovane
