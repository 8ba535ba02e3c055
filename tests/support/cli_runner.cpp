/*
 * Runs the command-line program as a child process and collects its exit status, standard output
 * and standard error. Both versions of RunCli send the two outputs to files in a temporary
 * directory, wait for the child to end, then read the files back. Windows starts the process
 * directly with inherited handles; elsewhere a shell does the redirection. `arguments` goes into
 * the command line as it is, so callers put values with spaces or special characters through Quote
 * first.
 */
#include "support/cli_runner.h"

#include "support/test_files.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>

#include <cstdlib>
#endif

namespace ferrovane::test {

std::string CliProgram() { return FERROVANE_CLI; }

#ifdef _WIN32

namespace {

// Takes the text as UTF-8, whatever the system's code page.
std::wstring Wide(const std::string& text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end())).wstring();
}

// A file handle the child inherits as one of its standard streams.
class InheritedFile {
 public:
  // Reading needs an existing file, while writing creates or empties it. The TRUE in the
  // attributes makes the handle inheritable.
  InheritedFile(const std::string& path, bool write) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    handle_ = ::CreateFileW(Wide(path).c_str(), write ? GENERIC_WRITE : GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                            write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle_ == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot open " + path);
  }
  ~InheritedFile() { ::CloseHandle(handle_); }
  // A copy would close the same handle twice.
  InheritedFile(const InheritedFile&) = delete;
  InheritedFile& operator=(const InheritedFile&) = delete;
  HANDLE handle() const { return handle_; }

 private:
  HANDLE handle_;
};

}  // namespace

// The quoting the C run-time library undoes when it splits the command line:
// backslashes are literal except before a double quote.
std::string Quote(const std::string& text) {
  std::string quoted = "\"";
  std::size_t backslashes = 0;
  for (char c : text) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Before a quote the backslashes are doubled and one more escapes the quote, so one backslash
    // and a quote become three and a quote; before other characters they stay as they are.
    quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    quoted += c;
  }
  // Trailing backslashes are doubled, or the last would escape the closing quote.
  quoted.append(2 * backslashes, '\\');
  return quoted + "\"";
}

CliRun RunCli(const std::string& arguments, const std::string& input, const std::string& wrapper) {
  if (!wrapper.empty()) throw std::logic_error("no wrapper commands on Windows");
  TempDir capture;
  const std::string out = capture.File("out"), err = capture.File("err");
  CliRun run;
  {
    // These handles live only in this block, so the parent has closed its own before the output is
    // read.
    InheritedFile in(input.empty() ? "NUL" : input, false), outFile(out, true), errFile(err, true);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in.handle();
    startup.hStdOutput = outFile.handle();
    startup.hStdError = errFile.handle();
    // CreateProcessW may write into the command line, so it gets a modifiable string.
    std::wstring command = Wide(Quote(FERROVANE_CLI) + " " + arguments);
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                          &startup, &process))
      throw std::runtime_error("cannot start " + std::string(FERROVANE_CLI));
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    ::GetExitCodeProcess(process.hProcess, &status);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    run.status = static_cast<int>(status);
  }
  run.out = ReadBytes(out);
  run.err = ReadBytes(err);
  return run;
}

#else

std::string Quote(const std::string& text) {
  std::string quoted = "'";
  // Nothing can be escaped inside single quotes, so each one closes the string, adds an escaped
  // quote and opens it again.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

CliRun RunCli(const std::string& arguments, const std::string& input, const std::string& wrapper) {
  TempDir capture;
  const std::string out = capture.File("out"), err = capture.File("err");
  // `wrapper` is put directly before the program and must bring its own trailing space.
  const std::string command = wrapper + Quote(FERROVANE_CLI) + " " + arguments + " <" +
                              Quote(input.empty() ? "/dev/null" : input) + " >" + Quote(out) +
                              " 2>" + Quote(err);
  const int raw = std::system(command.c_str());
  CliRun run;
  // The raw value is a wait status, not the exit code; -1 stands for an end other than a normal
  // exit, such as by a signal.
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = ReadBytes(out);
  run.err = ReadBytes(err);
  return run;
}

#endif

}  // namespace ferrovane::test
