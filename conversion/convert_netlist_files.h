#pragma once

#include <string>
#include <vector>

#include "conversion/convert_netlist.h"
#include "platform/byte_stream.h"
#include "platform/file_error.h"

namespace ferrovane {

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
  ConversionOptions options;
  // Read the source once for the pins each part uses before the first
  // question, and tell each question its part's pins. Only a file is read
  // twice: a stream's questions carry no pins.
  bool readPinsFirst = false;
  // The entries of the libraries read, for the footprint check (see
  // ConvertNetlist); null for none read, and no check.
  const std::vector<FootprintEntry>* library = nullptr;
  // What SameFileError says when the target is the source.
  std::string sameFileMessage = "is the same file as the source";
};

// Raised when the source and the target are the same file: writing the
// target would destroy the source before it is read. It names the target.
class SameFileError : public FileError {
 public:
  SameFileError(std::string target, const std::string& message)
      : FileError(std::move(target), 0, message) {}
};

// Raises SameFileError, with `message`, when the target is the source by a
// link or a hard link; streams are never the same file.
void RefuseSameFile(const NetlistSource& source, const NetlistTarget& target,
                    const std::string& message);

// The desktop program's conversion (Process Netlist): opens the source,
// converts into a file that replaces the target (ReplacingFile), and closes
// both whatever happened; the first failure is raised after both are
// closed. The target stays as it was until the conversion ends; then it
// keeps every line written, also when the conversion stopped or failed.
// What was written reaches the file before each question, so a write
// failure (a full disk) ends the conversion before the user answers again.
// A source read first for its pins is opened, read whole and closed before
// the target's file is made.
ConversionResult ConvertNetlistFiles(const NetlistFileConversion& conversion,
                                     FootprintChooser& chooser, SourceDiagnostics& diagnostics);

}  // namespace ferrovane
