#include "conversion/convert_netlist_files.h"

#include <exception>

#include "platform/file.h"
#include "platform/file_system.h"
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
    TextReader lines(source.bytes(), 64 * 1024, conversion.source.name);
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

}  // namespace

void RefuseSameFile(const NetlistSource& source, const NetlistTarget& target,
                    const std::string& message) {
  if (!source.stream && !target.stream && SameFile(source.name, target.name))
    throw SameFileError(target.name, message);
}

ConversionResult ConvertNetlistFiles(const NetlistFileConversion& conversion,
                                     FootprintChooser& chooser, SourceDiagnostics& diagnostics) {
  RefuseSameFile(conversion.source, conversion.target, conversion.sameFileMessage);
  return ConvertInPlace(conversion, chooser, diagnostics);
}

}  // namespace ferrovane
