/*
 * Carries events from the reader's thread to the listener's in blocks. The reader fills told_
 * without a lock; HandOn queues it under mutex_, and Run takes the blocks in order, decodes them
 * through Hear, releases their buffers and gives the emptied vectors back through spare_. CatchUp
 * compares the two counts to know that nothing is outstanding.
 */
#include "conversion/listening_behind.h"

#include <utility>

#include "conversion/pads_line.h"

namespace ferrovane {

ListeningBehind::ListeningBehind(NetlistListener& listener, TextReader& source)
    : listener_(listener), source_(source), thread_([this] { Run(); }) {}

ListeningBehind::~ListeningBehind() {
  // Handing on comes before stopping_ is set, so that Run finds the last, partly filled block in
  // the queue and hears it before it returns.
  HandOn();
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void ListeningBehind::Begin(const void* buffer, std::size_t number) {
  HandOn();
  // Matched by the one ReleaseLines that Run makes for each block.
  source_.HoldLines(buffer);
  told_.buffer = buffer;
  told_.first = number;
}

void ListeningBehind::HandOn() {
  if (!told_.buffer) return;
  {
    const std::lock_guard lock(mutex_);
    handed_.push_back(std::move(told_));
    ++handedCount_;
    // The null buffer makes another HandOn do nothing until Begin starts a block.
    told_ = {};
    if (!spare_.empty()) {
      told_.events = std::move(spare_.back());
      spare_.pop_back();
    }
  }
  changed_.notify_all();
}

void ListeningBehind::CatchUp() {
  HandOn();
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return heardCount_ == handedCount_; });
  // The exchange raises a failure once only; failed_ stays set, so later blocks are still dropped.
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void ListeningBehind::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !handed_.empty(); });
    // An empty queue here means stopping_ woke the thread; while blocks remain, it goes on.
    if (handed_.empty()) return;
    Block block = std::move(handed_.front());
    handed_.pop_front();
    const bool failed = failed_;
    // The listener runs unlocked, so the reader can hand on more blocks meanwhile.
    lock.unlock();
    std::exception_ptr failure;
    // After a failure the events are dropped, and their buffers released,
    // so that the reader never waits for one.
    if (!failed) {
      try {
        const Event* const end = block.events.data() + block.events.size();
        for (const Event* event = block.events.data(); event != end;) event = Hear(block, event);
      } catch (...) {
        failure = std::current_exception();
      }
    }
    source_.ReleaseLines(block.buffer);
    block.events.clear();
    lock.lock();
    if (failure) {
      failed_ = true;
      failure_ = failure;
    }
    spare_.push_back(std::move(block.events));
    // Dropped blocks count too, or CatchUp would wait forever after a failure.
    ++heardCount_;
    changed_.notify_all();
  }
}

const ListeningBehind::Event* ListeningBehind::Hear(const Block& block, const Event* event) {
  const std::string_view line(event->data, event->size);
  // The low three bits are the kind, the next three the detail, the rest the line's distance from
  // the block's first. A repeated pin five lines on is 5 * 64 + 1 * 8 + 2 = 330.
  const auto kind = static_cast<Kind>(event->told & ((1u << kKindBits) - 1));
  const unsigned detail = event->told >> kKindBits & ((1u << kDetailBits) - 1);
  const std::size_t number = block.first + (event->told >> (kKindBits + kDetailBits));
  switch (kind) {
    case Kind::Marker:
      listener_.Marker(static_cast<SectionMarker>(detail), line, number);
      break;
    case Kind::NetOpened:
      listener_.NetOpened(pads_line::NetName(line), line, number);
      break;
    case Kind::Pin: {
      // Pin pushes this second event straight after the first, so both are in the same block; npos
      // was cut to 32 bits, all ones, and is widened again here.
      const Event& token = event[1];
      listener_.Pin({{token.data, token.size},
                     token.told == ~0u ? std::string_view::npos : token.told,
                     line,
                     number,
                     detail != 0});
      return event + 2;
    }
    case Kind::PinLine:
      listener_.PinLine(line, number);
      break;
    case Kind::NetClosed:
      listener_.NetClosed();
      break;
    case Kind::PassedOver:
      listener_.PassedOver(static_cast<PassedOverLine>(detail), line, number);
      break;
  }
  return event + 1;
}

}  // namespace ferrovane
