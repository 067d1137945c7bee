// Runs the built quorvane-calc as a script would: arguments, standard input,
// and what comes back on standard output, standard error and the exit status.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace quorvane::cli::testing {

struct ToolRun {
  int exitCode = -1;  // -1 when the tool did not exit by itself
  int signal = 0;     // the signal that ended it, if one did
  std::string out;
  std::string err;
};

struct RunOptions {
  std::string input;
  std::string outputPath;    // standard output goes here instead of being captured
  bool closeInput = false;   // start with standard input closed, as after <&-
  bool closeOutput = false;  // start with standard output closed, as after >&-
};

// Which tool runs, and what the environment holds for that run alone.
struct ToolSetting {
  std::string program;  // another copy of the tool; empty: the built one
  std::vector<std::pair<std::string, std::string>> environment;
};

// The command that starts program with args: the program itself, or, built for
// another machine, the emulator that runs it (scripts/cross-s390x).
std::vector<std::string> ToolCommand(const std::string& program,
                                     const std::vector<std::string>& args);

ToolRun RunTool(const std::vector<std::string>& args, const RunOptions& options,
                const ToolSetting& setting = {});
ToolRun RunTool(const std::vector<std::string>& args, const std::string& input = {});

// The arguments on one line, to say which case of a table failed.
std::string Joined(const std::vector<std::string>& args);

// Expects the run of args refused as a usage error: exit status 2, nothing on
// standard output, "quorvane-calc: " and the reason on the first line of
// standard error, and after it a line that begins with usage.
void ExpectUsageError(const ToolRun& run, const std::vector<std::string>& args,
                      const std::string& reason, const std::string& usage);

// A file in the temporary folder holding content, removed by the destructor.
class TempFile {
 public:
  explicit TempFile(const std::string& content);
  ~TempFile();
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace quorvane::cli::testing
