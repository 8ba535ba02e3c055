#pragma once

#include <array>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/byte_stream.h"
#include "platform/line_splitter.h"

namespace ferrovane {

// Lines split on a thread of their own while the last ones are taken: the
// file is read and its lines found on one processor while the reader's
// caller works on another. A line splitter splits them into buffers that
// each batch brings in turn, so no byte is copied and the two threads meet
// once a buffer, not once a line. A few batches take turns: memory stays
// bounded by them and the longest line, however long the source.
class ReadAhead final : private BufferExchange {
 public:
  // Buffers of a MiB: the threads meet a hundred times for a netlist of
  // a hundred MiB, each time costing more than a buffer's lines.
  static constexpr std::size_t kBufferSize = std::size_t{1} << 20;
  static constexpr std::size_t kBatches = 4;

  // The lines found in one buffer's worth, which lie in `bytes`, or in
  // `spilt` for the one that began in the buffer before or was ended by the
  // end of the data: there is at most one such, as the splitter reads the
  // next buffer's worth before it finishes either. A failure of reading
  // comes after the lines read before it; the last batch says so.
  struct Batch {
    std::unique_ptr<char[]> bytes;
    std::string spilt;
    std::vector<std::string_view> lines;
    bool last = false;
    std::exception_ptr failure;
  };

  // Splits `bytes` as a text reader in place does, with buffers of
  // `bufferSize`, and names it `name`.
  ReadAhead(ByteSource& bytes, std::size_t bufferSize, std::string name);
  ReadAhead(const ReadAhead&) = delete;
  ReadAhead& operator=(const ReadAhead&) = delete;
  // Stops the thread where it stands; what it had not read is left unread.
  ~ReadAhead() override;

  // Hands `done` back (null for none), and answers the next batch once it
  // is split.
  const Batch* Next(const Batch* done);

 private:
  // The splitter's buffer, full of the batch's lines, goes with them, and
  // the next batch's buffer takes its place; the splitter then reads the
  // next buffer's worth into it.
  void Exchange(std::unique_ptr<char[]>& buffer) override;
  void Run();
  void Split();
  Batch* TakeFree();
  void Publish(Batch* batch);

  LineSplitter lines_;
  std::array<Batch, kBatches> batches_;
  Batch* filling_ = nullptr;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Batch*> free_;
  std::deque<Batch*> split_;
  bool stopping_ = false;
  std::thread thread_;  // last, started once the rest is made
};

}  // namespace ferrovane
