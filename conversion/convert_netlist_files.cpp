#include "conversion/convert_netlist_files.h"

#include <exception>
#include <memory>

#include "platform/file.h"
#include "platform/file_system.h"
#include "platform/io_error.h"
#include "platform/replacement.h"
#include "platform/replacing_file.h"
#include "platform/text_reader.h"
#include "platform/text_writer.h"

namespace ferrovane {

namespace {

// Runs a step, keeping its failure only when none came before it.
template <class Step>
void Attempt(std::exception_ptr& failure, Step step) {
  try {
    step();
  } catch (...) {
    if (!failure) failure = std::current_exception();
  }
}

void RefuseSameFile(const NetlistFileConversion& conversion) {
  if (!conversion.source.stream && !conversion.target.stream &&
      SameFile(conversion.source.name, conversion.target.name))
    throw SameFileError();
}

// The source file, or the caller's stream.
class SourceFile {
 public:
  explicit SourceFile(const NetlistSource& source) {
    if (!source.stream) file_ = File::OpenForReading(source.name);
    bytes_ = source.stream ? source.stream : &file_;
  }
  ByteSource& bytes() { return *bytes_; }
  void Close() { file_.Close(); }

 private:
  File file_;
  ByteSource* bytes_;
};

// Hands what was written to the file before the chooser is asked: the
// component blocks answered so far are then in the file, or their write
// failure ends the conversion before the next answer.
class WritingThrough final : public FootprintChooser {
 public:
  WritingThrough(TextWriter& writer, FootprintChooser& next) : writer_(writer), next_(next) {}

  std::optional<std::string> ChooseFootprint(const FootprintQuestion& question) override {
    writer_.Flush();
    return next_.ChooseFootprint(question);
  }

 private:
  TextWriter& writer_;
  FootprintChooser& next_;
};

ConversionResult ConvertInPlace(const NetlistFileConversion& conversion, FootprintChooser& chooser,
                                SourceDiagnostics& diagnostics) {
  SourceFile source(conversion.source);
  // If the target cannot be created, the source is released on the way out.
  File file;
  if (!conversion.target.stream) file = File::CreateForWriting(conversion.target.name);
  ByteSink& bytes = conversion.target.stream ? *conversion.target.stream : file;
  std::exception_ptr failure;
  ConversionResult result = ConversionResult::Stopped;
  {
    TextReader lines(source.bytes());
    TextWriter writer(bytes);
    WritingThrough asking(writer, chooser);
    Attempt(failure, [&] {
      result = ConvertNetlist(lines, writer, conversion.options, asking, diagnostics);
    });
    Attempt(failure, [&] { writer.Flush(); });
  }
  Attempt(failure, [&] { source.Close(); });
  Attempt(failure, [&] { file.Close(); });
  if (failure) std::rethrow_exception(failure);
  return result;
}

// Where a result written on completion goes until it is kept: a temporary
// file, or the target itself where that is a device or a pipe.
class PendingTarget {
 public:
  explicit PendingTarget(const NetlistTarget& target) {
    if (target.stream) {
      replacing_ = std::make_unique<ReplacingFile>(*target.stream, target.name);
      return;
    }
    const std::string path = FollowLinks(target.name);
    switch (HowToReplace(path)) {
      case Replacement::Denied:
        throw IoError(io_code::kFileAccessDenied, target.name);
      case Replacement::Direct:
        direct_ = File::CreateForWriting(path);
        return;
      case Replacement::CopyInPlace:
        replacing_ = std::make_unique<ReplacingFile>(path, ReplacingFile::Way::Copy);
        return;
      case Replacement::Create:
      case Replacement::Rename:
        replacing_ = std::make_unique<ReplacingFile>(path);
        return;
    }
  }

  ByteSink& bytes() { return replacing_ ? static_cast<ByteSink&>(replacing_->file()) : direct_; }
  const ReplacingFile* replacing() const { return replacing_.get(); }

  void Commit() {
    if (replacing_) {
      replacing_->Commit();
    } else {
      direct_.Close();
    }
  }

 private:
  File direct_;
  std::unique_ptr<ReplacingFile> replacing_;
};

ConversionResult ConvertOnCompletion(const NetlistFileConversion& conversion,
                                     FootprintChooser& chooser, SourceDiagnostics& diagnostics) {
  SourceFile source(conversion.source);
  PendingTarget target(conversion.target);
  if (target.replacing() && conversion.temporaryFile)
    conversion.temporaryFile(target.replacing()->temporaryPath());
  TextReader lines(source.bytes());
  TextWriter writer(target.bytes());
  const ConversionResult result =
      ConvertNetlist(lines, writer, conversion.options, chooser, diagnostics);
  if (result == ConversionResult::Stopped) return result;
  writer.Flush();
  if (!conversion.keepResult || conversion.keepResult()) target.Commit();
  source.Close();
  return result;
}

}  // namespace

ConversionResult ConvertNetlistFiles(const NetlistFileConversion& conversion,
                                     FootprintChooser& chooser, SourceDiagnostics& diagnostics) {
  RefuseSameFile(conversion);
  return conversion.writing == TargetWriting::InPlace
             ? ConvertInPlace(conversion, chooser, diagnostics)
             : ConvertOnCompletion(conversion, chooser, diagnostics);
}

}  // namespace ferrovane
