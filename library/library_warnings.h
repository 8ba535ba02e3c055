#pragma once

#include <string>

namespace ferrovane {

// A footprint of a library that is listed, but without a drawing: its
// records could not be read whole.
struct LibraryWarning {
  std::string footprint;  // the name as the index holds it
  std::string message;    // says what is wrong, naming the footprint
};

// Where the reader tells about such footprints: ferrovane-cli's standard
// error, the desktop program's information box after Read Library. Reports
// come only from a read that completes.
class LibraryWarnings {
 public:
  virtual ~LibraryWarnings() = default;
  virtual void Report(const LibraryWarning& warning) = 0;
};

class NoLibraryWarnings final : public LibraryWarnings {
 public:
  void Report(const LibraryWarning&) override {}
};

}  // namespace ferrovane
