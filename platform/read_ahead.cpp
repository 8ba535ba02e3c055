#include "platform/read_ahead.h"

#include <utility>

#include "platform/signals.h"

namespace ferrovane {

namespace {

// Thrown where the reader is stopped between two buffers.
struct Stopped {};

}  // namespace

ReadAhead::ReadAhead(ByteSource& bytes, std::size_t bufferSize, std::string name)
    : lines_(bytes, bufferSize, std::move(name)) {
  lines_.ExchangeBuffersWith(this);
  // The batch being filled holds no buffer: the splitter has it. The
  // first is the splitter's own.
  for (Batch& batch : batches_) {
    // The splitter reads into it, and zeroes the bytes past what it read.
    if (&batch != &batches_.front())
      batch.bytes.reset(new char[lines_.bufferSize() + LineSplitter::kReadablePastLine]);
    free_.push_back(&batch);
  }
  thread_ = StartHelperThread([this] { Run(); });
}

ReadAhead::~ReadAhead() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

const ReadAhead::Batch* ReadAhead::Next(const Batch* done) {
  std::unique_lock lock(mutex_);
  if (done) free_.push_back(const_cast<Batch*>(done));
  changed_.notify_all();
  changed_.wait(lock, [this] { return !split_.empty(); });
  Batch* const next = split_.front();
  split_.pop_front();
  return next;
}

ReadAhead::Batch* ReadAhead::TakeFree() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return stopping_ || !free_.empty(); });
  if (stopping_) throw Stopped();
  Batch* const batch = free_.front();
  free_.pop_front();
  // A long line's string is let go with it, not kept for the next.
  if (batch->spilt.capacity() > lines_.bufferSize()) {
    std::string().swap(batch->spilt);
  } else {
    batch->spilt.clear();
  }
  batch->lines.clear();
  return batch;
}

void ReadAhead::Publish(Batch* batch) {
  {
    const std::lock_guard lock(mutex_);
    split_.push_back(batch);
  }
  changed_.notify_all();
}

void ReadAhead::Exchange(std::unique_ptr<char[]>& buffer) {
  Batch* const next = TakeFree();
  filling_->bytes = std::move(buffer);
  buffer = std::move(next->bytes);
  Publish(std::exchange(filling_, next));
}

void ReadAhead::Run() {
  try {
    filling_ = TakeFree();
    try {
      Split();
    } catch (const Stopped&) {
      throw;
    } catch (...) {
      filling_->failure = std::current_exception();
    }
    filling_->last = true;
    Publish(filling_);
  } catch (const Stopped&) {
  }
}

void ReadAhead::Split() {
  std::string_view line;
  while (lines_.ReadLine(line)) {
    // The splitter's buffer is the batch's while it splits. A line spilt
    // into the splitter's own string goes with the batch, its readable
    // bytes too, and the splitter takes the batch's string in its place: a
    // long line is not copied.
    if (!lines_.InBuffer(line.data())) {
      lines_.SwapSpilt(filling_->spilt);
      line = std::string_view(filling_->spilt.data(), line.size());
    }
    filling_->lines.push_back(line);
  }
}

}  // namespace ferrovane
