#include "cli/convert_command.h"

#include <iostream>
#include <memory>

#include "cli/cli_chooser.h"
#include "cli/exit_status.h"
#include "cli/footprint_map.h"
#include "cli/interrupt_cleanup.h"
#include "platform/file.h"
#include "platform/file_system.h"
#include "platform/io_error.h"
#include "platform/replacing_file.h"
#include "platform/text_reader.h"
#include "platform/text_writer.h"

namespace ferrovane::cli {

namespace {

constexpr std::string_view kStandardStream = "-";

// Where the converted netlist goes. A regular file, or one not there yet, is
// written beside itself and put in place only when the conversion completed;
// a device or a pipe, and standard output, are written straight.
class TargetFile {
 public:
  explicit TargetFile(const std::string& name) {
    if (name == kStandardStream) {
      direct_ = File::StandardOutput();
      return;
    }
    const std::string path = FollowLinks(name);
    if (KindOf(path) == PathKind::Other) {
      direct_ = File::CreateForWriting(path);
      return;
    }
    replacing_ = std::make_unique<ReplacingFile>(path);
    cleanup_ = std::make_unique<InterruptCleanup>(replacing_->temporaryPath());
  }

  File& file() { return replacing_ ? replacing_->file() : direct_; }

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
  std::unique_ptr<InterruptCleanup> cleanup_;
};

File OpenSource(const std::string& name) {
  return name == kStandardStream ? File::StandardInput() : File::OpenForReading(name);
}

CliChooser::Settings ChooserSettings(const ConvertArguments& arguments, const FootprintMap* map) {
  CliChooser::Settings settings{map, arguments.footprint};
  // Standard input can answer only when it is a terminal and not the source.
  const bool canAsk = arguments.source != kStandardStream && File::StandardInput().IsTerminal();
  if (canAsk) {
    settings.answers = &std::cin;
    settings.prompts = &std::cerr;
  }
  return settings;
}

}  // namespace

int RunConvert(const ConvertArguments& arguments) {
  std::string current = arguments.source;
  try {
    std::optional<FootprintMap> map;
    if (arguments.mapFile) {
      current = *arguments.mapFile;
      map = FootprintMap::Read(*arguments.mapFile);
    }
    if (arguments.source != kStandardStream && arguments.target != kStandardStream &&
        SameFile(arguments.source, arguments.target)) {
      ReportFileFailure(arguments.target, "is the same file as the source; nothing was written");
      return kExitFailed;
    }
    current = arguments.source;
    File source = OpenSource(arguments.source);
    current = arguments.target;
    TargetFile target(arguments.target);

    TextReader lines(source);
    TextWriter writer(target.file());
    CliChooser chooser(ChooserSettings(arguments, map ? &*map : nullptr));
    const ConversionResult result = ConvertNetlist(lines, writer, arguments.options, chooser);
    if (result == ConversionResult::Stopped) {
      ReportFailure("conversion stopped: " + chooser.stopReason());
      return kExitFailed;
    }
    writer.Flush();
    target.Commit();
    source.Close();
    return kExitCompleted;
  } catch (const IoError& error) {
    ReportFileFailure(error.fileName().empty() ? current : error.fileName(), error.what());
  } catch (const MapFileError& error) {
    ReportFailure(error.what());
  }
  return kExitFailed;
}

}  // namespace ferrovane::cli
