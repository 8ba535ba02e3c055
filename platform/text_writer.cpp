#include "platform/text_writer.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/signals.h"

namespace ferrovane {

// The thread that writes full buffers behind, and the buffer it writes or
// the writer fills next: the two take turns, and no byte is copied between.
class TextWriter::Behind {
 public:
  Behind(ByteSink& bytes, std::size_t capacity)
      : spare_(new char[capacity]), thread_(StartHelperThread([this, &bytes] { Run(bytes); })) {}
  Behind(const Behind&) = delete;
  Behind& operator=(const Behind&) = delete;
  // A buffer handed on is written to the end; a failure then is dropped,
  // as a destructor cannot report it.
  ~Behind() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }

  // Hands the first `size` bytes of `buffer` on, once the last handed on
  // is written, and gives `buffer` the one to fill next.
  void HandOn(std::unique_ptr<char[]>& buffer, std::size_t size) {
    Wait();
    buffer.swap(spare_);
    {
      const std::lock_guard lock(mutex_);
      size_ = size;
      pending_ = true;
    }
    changed_.notify_all();
  }

  // Returns once what was handed on is written, raising the failure of
  // writing it once.
  void Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !pending_; });
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  }

 private:
  void Run(ByteSink& bytes) {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [this] { return pending_ || stopping_; });
      if (!pending_) return;
      lock.unlock();
      std::exception_ptr failure;
      try {
        bytes.WriteAll(spare_.get(), size_);
      } catch (...) {
        failure = std::current_exception();
      }
      lock.lock();
      if (!failure_) failure_ = failure;
      pending_ = false;
      changed_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::unique_ptr<char[]> spare_;  // the thread's while pending_
  std::size_t size_ = 0;
  bool pending_ = false;
  bool stopping_ = false;
  std::exception_ptr failure_;
  std::thread thread_;  // last, started once the rest is made
};

TextWriter::TextWriter(ByteSink& bytes, std::size_t bufferSize, Writing writing)
    : bytes_(bytes), capacity_(bufferSize < 2 ? 2 : bufferSize), buffer_(new char[capacity_]) {
  if (writing == Writing::Behind) behind_ = std::make_unique<Behind>(bytes_, capacity_);
}

TextWriter::~TextWriter() = default;

void TextWriter::WriteLineFlushing(std::string_view line) {
  HandOn();
  if (capacity_ >= line.size() + kLineEnd.size()) return WriteLine(line);
  // Longer than the buffer: it goes out as it is, after what came before.
  Flush();
  bytes_.WriteAll(line.data(), line.size());
  bytes_.WriteAll(kLineEnd.data(), kLineEnd.size());
}

void TextWriter::WriteLineFlushing(std::string_view line, char from, char to) {
  HandOn();
  if (capacity_ >= line.size() + kLineEnd.size()) return WriteLine(line, from, to);
  // Longer than the buffer: it goes out a buffer's worth at a time.
  for (std::size_t at = 0; at < line.size(); at += capacity_) {
    const std::string_view piece = line.substr(at, capacity_);
    std::memcpy(buffer_.get(), piece.data(), piece.size());
    Replace(buffer_.get(), piece.size(), from, to);
    used_ = piece.size();
    HandOn();
  }
  Flush();
  bytes_.WriteAll(kLineEnd.data(), kLineEnd.size());
}

void TextWriter::HandOn() {
  if (used_ == 0) return;
  const std::size_t count = used_;
  used_ = 0;  // a failed flush is reported once, not written again on the next
  if (behind_) return behind_->HandOn(buffer_, count);
  bytes_.WriteAll(buffer_.get(), count);
}

void TextWriter::Flush() {
  HandOn();
  if (behind_) behind_->Wait();
}

}  // namespace ferrovane
