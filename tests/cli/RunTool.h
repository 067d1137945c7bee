// Runs the built quorvane-calc as a script would: arguments, standard input,
// and what comes back on standard output, standard error and the exit status.
#pragma once

#include <string>
#include <vector>

namespace quorvane::cli::testing {

struct ToolRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

ToolRun RunTool(const std::vector<std::string>& args, const std::string& input = {});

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
