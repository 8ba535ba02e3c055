#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "conversion/convert_netlist.h"
#include "platform/byte_stream.h"

namespace ferrovane {

// How the target file is written.
enum class TargetWriting {
  // Created, or emptied, before the conversion; it keeps every line written,
  // also when the conversion stops or fails (Process Netlist). What was
  // written reaches the file before each question, so a write failure (a
  // full disk) ends the conversion before the user answers again.
  InPlace,
  // Changed only when the conversion completed and the result is kept: the
  // whole result is written into a temporary file first, then renamed into
  // place, or copied into the target where a rename would change what it is
  // (hard links, owner, folder). A target its user may not write is refused
  // with "File access denied" before anything is converted.
  OnCompletion,
};

// A netlist file by its name, or a stream the caller holds (standard input
// or output), with the name that messages show for it.
struct NetlistSource {
  std::string name;
  ByteSource* stream = nullptr;
};
struct NetlistTarget {
  std::string name;
  ByteSink* stream = nullptr;
};

struct NetlistFileConversion {
  NetlistSource source;
  NetlistTarget target;
  TargetWriting writing = TargetWriting::InPlace;
  ConversionOptions options;
  // With OnCompletion: asked once the conversion completed, before the target
  // is touched; false leaves the target as it was.
  std::function<bool()> keepResult;
  // Told the path of a temporary file while it exists, so that an interrupt
  // can remove it.
  std::function<void(const std::string&)> temporaryFile;
};

// Raised when the source and the target are the same file: writing the
// target would destroy the source before it is read.
class SameFileError : public std::runtime_error {
 public:
  SameFileError()
      : std::runtime_error("The output net list is the source net list; choose another file") {}
};

// Opens the source, opens or prepares the target, converts, and closes both
// whatever happened; the first failure is raised after both are closed.
ConversionResult ConvertNetlistFiles(const NetlistFileConversion& conversion,
                                     FootprintChooser& chooser, SourceDiagnostics& diagnostics);

}  // namespace ferrovane
