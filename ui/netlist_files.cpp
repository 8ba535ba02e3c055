#include "ui/netlist_files.h"

#include <exception>

#include "platform/file.h"
#include "platform/text_reader.h"
#include "platform/text_writer.h"

namespace ferrovane::ui {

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

}  // namespace

ConversionResult ConvertNetlistFiles(const std::string& source, const std::string& target,
                                     const ConversionOptions& options,
                                     FootprintChooser& chooser) {
  File sourceFile = File::OpenForReading(source);
  // If the target cannot be created, the source is released on the way out.
  File targetFile = File::CreateForWriting(target);
  std::exception_ptr failure;
  ConversionResult result = ConversionResult::Stopped;
  {
    TextReader lines(sourceFile);
    TextWriter writer(targetFile);
    Attempt(failure, [&] { result = ConvertNetlist(lines, writer, options, chooser); });
    Attempt(failure, [&] { writer.Flush(); });
  }
  Attempt(failure, [&] { sourceFile.Close(); });
  Attempt(failure, [&] { targetFile.Close(); });
  if (failure) std::rethrow_exception(failure);
  return result;
}

}  // namespace ferrovane::ui
