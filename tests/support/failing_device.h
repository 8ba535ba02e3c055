#pragma once

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/byte_stream.h"
#include "platform/io_error.h"

namespace ferrovane::test {

// Devices that fail where a test wants them to, as KeePassXC's FailDevice
// does, so that I/O errors are tested on every system, Windows included.

// Takes the first `capacity` bytes, then fails as a full disk does.
class FailingSink final : public ByteSink {
 public:
  FailingSink(std::size_t capacity, std::string name)
      : capacity_(capacity), name_(std::move(name)) {}

  void WriteAll(const char* data, std::size_t size) override {
    const std::size_t room = capacity_ - bytes_.size();
    bytes_.append(data, std::min(size, room));
    if (size > room) throw IoError(io_code::kDiskFull, name_);
  }
  const std::string& bytes() const { return bytes_; }

 private:
  std::size_t capacity_;
  std::string name_;
  std::string bytes_;
};

// Gives `data`, then fails as a device that cannot be read does (EIO).
class FailingSource final : public ByteSource {
 public:
  FailingSource(std::string_view data, std::string name) : data_(data), name_(std::move(name)) {}

  std::size_t ReadSome(char* buffer, std::size_t size) override {
    if (data_.empty()) throw SystemIoError(EIO, name_);
    const std::size_t count = std::min(size, data_.size());
    std::memcpy(buffer, data_.data(), count);
    data_.remove_prefix(count);
    return count;
  }

 private:
  std::string_view data_;
  std::string name_;
};

}  // namespace ferrovane::test
