#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "conversion/netlist_events.h"
#include "platform/text_reader.h"

namespace ferrovane {

// Tells a listener a reader's events on a thread of its own, behind the
// reader: the checks hear the nets while the writer writes them, each on a
// processor of its own. The source must be read ahead, so that the lines
// the events lie in stay valid until the listener has heard them; they are
// handed on a buffer of the source at a time.
//
// Components and the end are not told here: before them the caller waits
// for the listener to catch up, and tells it itself. What the listener
// then hears, and in what order, is what it would hear from the reader.
class ListeningBehind {
 public:
  ListeningBehind(NetlistListener& listener, TextReader& source);
  ListeningBehind(const ListeningBehind&) = delete;
  ListeningBehind& operator=(const ListeningBehind&) = delete;
  // The listener hears everything told before the thread stops; a failure
  // then is dropped, as a destructor cannot report it.
  ~ListeningBehind();

  void Marker(SectionMarker marker, std::string_view line, std::size_t number) {
    Tell(Kind::Marker, static_cast<unsigned>(marker), line, number);
  }
  // The name is the line's (pads_line::NetName), and found again there.
  void NetOpened(std::string_view /*name*/, std::string_view line, std::size_t number) {
    Tell(Kind::NetOpened, 0, line, number);
  }
  void Pin(const PinToken& pin) {
    Tell(Kind::Pin, pin.repeated ? 1 : 0, pin.line, pin.number);
    told_.events.push_back({pin.token.data(), static_cast<std::uint32_t>(pin.token.size()),
                            static_cast<std::uint32_t>(pin.dot)});
  }
  void PinLine(std::string_view line, std::size_t number) { Tell(Kind::PinLine, 0, line, number); }
  void NetClosed() { Tell(Kind::NetClosed, 0, {}, told_.first); }
  void PassedOver(PassedOverLine why, std::string_view line, std::size_t number) {
    Tell(Kind::PassedOver, static_cast<unsigned>(why), line, number);
  }

  // Returns once the listener has heard every event told; raises the
  // failure that stopped it hearing them.
  void CatchUp();

 private:
  enum class Kind : std::uint8_t { Marker, NetOpened, Pin, PinLine, NetClosed, PassedOver };
  // An event as told, in sixteen bytes, as there is one for nearly every
  // line and the other thread reads them all: its line, and in `told` its
  // kind, a detail (the marker, why the line is passed over, whether the
  // pin is repeated) and its number after the block's first. A pin's token
  // and where its "." is follow it as an event of their own.
  struct Event {
    const char* data;
    std::uint32_t size;
    std::uint32_t told;
  };
  static constexpr int kKindBits = 3;
  static constexpr int kDetailBits = 3;
  static constexpr std::size_t kMostAfterFirst =
      (std::size_t{1} << (32 - kKindBits - kDetailBits)) - 1;
  // The events of one buffer of the source, which is held for them.
  struct Block {
    const void* buffer = nullptr;
    std::size_t first = 0;  // the number of its first line
    std::vector<Event> events;
  };

  void Tell(Kind kind, unsigned detail, std::string_view line, std::size_t number) {
    const void* const buffer = source_.linesBuffer();
    if (buffer != told_.buffer || number - told_.first > kMostAfterFirst || line.size() > ~0u)
      Begin(buffer, number);
    told_.events.push_back(
        {line.data(), static_cast<std::uint32_t>(line.size()),
         static_cast<std::uint32_t>(number - told_.first) << (kKindBits + kDetailBits) |
             detail << kKindBits | static_cast<unsigned>(kind)});
  }
  // Hands the block being told on, and begins one for `buffer` whose first
  // line is `number`.
  void Begin(const void* buffer, std::size_t number);
  void HandOn();
  void Run();
  // Tells the listener the event at `event`; answers where the next is.
  const Event* Hear(const Block& block, const Event* event);

  NetlistListener& listener_;
  TextReader& source_;
  Block told_;  // the reader's thread's
  // What both threads change, on cache lines of its own: told_ is changed
  // for every event, and would otherwise be fetched back after every change
  // the other thread makes here.
  alignas(64) std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Block> handed_;
  std::vector<std::vector<Event>> spare_;  // emptied blocks' room, to be used again
  std::size_t handedCount_ = 0;
  std::size_t heardCount_ = 0;
  bool stopping_ = false;
  bool failed_ = false;         // the listener failed; it hears nothing more
  std::exception_ptr failure_;  // until CatchUp raises it
  std::thread thread_;          // last, started once the rest is made
  alignas(64) char end_[1] = {};
};

}  // namespace ferrovane
