#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ferrovane {

// Where the text reader takes its bytes from. ReadSome answers 0 at the end
// of the data and raises IoError when reading fails.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual std::size_t ReadSome(char* buffer, std::size_t size) = 0;
};

// Where the text writer puts its bytes. WriteAll writes everything or raises
// IoError.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual void WriteAll(const char* data, std::size_t size) = 0;
};

// Bytes held in memory, for tests, benchmarks and fuzzing.
class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(std::string_view data) : data_(data) {}
  std::size_t ReadSome(char* buffer, std::size_t size) override;

 private:
  std::string_view data_;
};

class MemorySink final : public ByteSink {
 public:
  void WriteAll(const char* data, std::size_t size) override { bytes_.append(data, size); }
  const std::string& bytes() const noexcept { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace ferrovane
