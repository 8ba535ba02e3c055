#include "platform/text_reader.h"

#include <exception>
#include <utility>

#include "platform/file.h"
#include "platform/processors.h"

namespace ferrovane {

TextReader::TextReader(ByteSource& bytes, std::size_t bufferSize, std::string name,
                       Reading reading) {
  if (reading == Reading::Ahead) {
    ahead_ = std::make_unique<ReadAhead>(bytes, bufferSize, std::move(name));
  } else {
    inPlace_.emplace(bytes, bufferSize, std::move(name));
  }
}

TextReader::~TextReader() = default;

TextReader LinesOf(File& file, std::string name) {
  if (file.IsRegular() && UseHelperThreads())
    return TextReader(file, ReadAhead::kBufferSize, std::move(name), TextReader::Reading::Ahead);
  return TextReader(file, TextReader::kInPlaceBufferSize, std::move(name));
}

bool TextReader::ReadAheadBatch(std::string_view& line) {
  for (;;) {
    if (ended_) return false;
    // Looked at only after the batch's lines are taken, so lines before a failure are still given;
    // ended_ makes later calls answer false.
    if (batch_ && batch_->failure) {
      ended_ = true;
      std::rethrow_exception(batch_->failure);
    }
    if (batch_ && batch_->last) {
      ended_ = true;
      return false;
    }
    batch_ = ahead_->Next(batch_);
    aheadLine_ = batch_->lines.data();
    aheadLines_ = aheadLine_ + batch_->lines.size();
    // An empty batch goes round again, so its failure or end is seen.
    if (aheadLine_ != aheadLines_) return ReadLine(line);
  }
}

}  // namespace ferrovane
