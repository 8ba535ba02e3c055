#include "conversion/convert_netlist_files.h"

#include <exception>

#include "conversion/pin_usage.h"
#include "platform/file.h"
#include "platform/file_system.h"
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

// The source file, or the caller's stream.
class SourceFile {
 public:
  explicit SourceFile(const NetlistSource& source) {
    if (!source.stream) file_ = File::OpenForReading(source.name);
    bytes_ = source.stream ? source.stream : &file_;
  }
  TextReader Lines(const std::string& name) {
    return file_.descriptor() < 0 ? TextReader(*bytes_, TextReader::kInPlaceBufferSize, name)
                                  : LinesOf(file_, name);
  }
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

// Tells each question the pins its part uses, as read before the first.
class TellingPins final : public FootprintChooser {
 public:
  TellingPins(const PinUsage& usage, FootprintChooser& next) : usage_(usage), next_(next) {}

  std::optional<std::string> ChooseFootprint(const FootprintQuestion& question) override {
    pins_.clear();
    for (const PinUse& use : usage_.PinsOf(question.designator)) pins_.push_back(use.pin);
    FootprintQuestion told = question;
    told.pins = &pins_;
    return next_.ChooseFootprint(told);
  }

 private:
  const PinUsage& usage_;
  FootprintChooser& next_;
  std::vector<std::string> pins_;  // the question's, until the next
};

PinUsage ReadPinsOf(const std::string& fileName) {
  File file = File::OpenForReading(fileName);
  TextReader lines = LinesOf(file, fileName);
  PinUsage usage = ReadPinUsage(lines);
  file.Close();
  return usage;
}

// Converts into `bytes`, handing each answered block to them before the
// next question; the first failure is kept in `failure`, and the source is
// closed whatever happened.
ConversionResult ConvertInto(const NetlistFileConversion& conversion, SourceFile& source,
                             ByteSink& bytes, FootprintChooser& chooser,
                             SourceDiagnostics& diagnostics, std::exception_ptr& failure) {
  ConversionResult result = ConversionResult::Stopped;
  {
    TextReader lines = source.Lines(conversion.source.name);
    TextWriter writer(bytes);
    WritingThrough asking(writer, chooser);
    Attempt(failure, [&] {
      result = ConvertNetlist(lines, writer, conversion.options, asking, diagnostics,
                              conversion.library);
    });
    Attempt(failure, [&] { writer.Flush(); });
  }
  Attempt(failure, [&] { source.Close(); });
  return result;
}

ConversionResult Convert(const NetlistFileConversion& conversion, FootprintChooser& chooser,
                         SourceDiagnostics& diagnostics) {
  SourceFile source(conversion.source);
  std::exception_ptr failure;
  ConversionResult result = ConversionResult::Stopped;
  if (conversion.target.stream) {
    result =
        ConvertInto(conversion, source, *conversion.target.stream, chooser, diagnostics, failure);
  } else {
    // The target stays as it was while the user is asked: whatever ends the
    // program meanwhile leaves it whole. It takes what was written once the
    // conversion ends, however it ended. If it cannot be made, the source
    // is released on the way out.
    ReplacingFile target = ReplacingFile::ForTarget(conversion.target.name);
    result = ConvertInto(conversion, source, target.bytes(), chooser, diagnostics, failure);
    Attempt(failure, [&] { target.Commit(); });
  }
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
  if (!conversion.readPinsFirst || conversion.source.stream)
    return Convert(conversion, chooser, diagnostics);
  const PinUsage usage = ReadPinsOf(conversion.source.name);
  TellingPins telling(usage, chooser);
  return Convert(conversion, telling, diagnostics);
}

}  // namespace ferrovane
