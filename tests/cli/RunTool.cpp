/*
 * Runs a command-line tool in a child process and gathers what it wrote and how it ended. Standard
 * input, output and error are files rather than pipes, so a large output cannot block the tool
 * while the parent waits for it. The parent reads the files back only after the child has ended,
 * and the temporary ones are removed when the run returns.
 */
#include "RunTool.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quorvane::cli::testing {

namespace {

std::string MakeTempPath() {
  const char* dir = std::getenv("TMPDIR");
  std::string pattern = std::string(dir && *dir ? dir : "/tmp") + "/quorvane-cli-XXXXXX";
  // mkstemp writes the chosen name over the X's in pattern and creates the file, which stays
  // behind to hold the name.
  const int fd = mkstemp(pattern.data());
  if (fd < 0) throw std::runtime_error("mkstemp failed");
  close(fd);
  return pattern;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TempFile::TempFile(const std::string& content) : path_(MakeTempPath()) {
  // The unnamed stream is flushed and closed at the end of the statement, so the content can be
  // read once the constructor returns.
  std::ofstream(path_, std::ios::binary) << content;
}

TempFile::~TempFile() {
  std::remove(path_.c_str());
}

std::vector<std::string> ToolCommand(const std::string& program,
                                     const std::vector<std::string>& args) {
  std::vector<std::string> command;
  // The emulator is found on PATH, as ctest finds it.
  if (const std::string emulator = QUORVANE_TOOL_EMULATOR; !emulator.empty())
    command.push_back(emulator);
  command.push_back(program);
  command.insert(command.end(), args.begin(), args.end());
  return command;
}

ToolRun RunTool(const std::vector<std::string>& args, const RunOptions& options,
                const ToolSetting& setting) {
  const TempFile in(options.input);
  const TempFile out("");
  const TempFile err("");
  const std::string& outPath = options.outputPath.empty() ? out.path() : options.outputPath;
  std::vector<std::string> command =
      ToolCommand(setting.program.empty() ? QUORVANE_CALC_PATH : setting.program, args);
  // These pointers lead into the strings of command, which must not change before execvp; the null
  // ends the list.
  std::vector<char*> argv;
  for (std::string& a : command) argv.push_back(a.data());
  argv.push_back(nullptr);

  const pid_t child = fork();
  if (child == 0) {
    const int inFd = open(in.path().c_str(), O_RDONLY);
    // Without O_CREAT an output path has to exist already, or the child ends with 126.
    const int outFd = open(outPath.c_str(), O_WRONLY | O_TRUNC);
    const int errFd = open(err.path().c_str(), O_WRONLY | O_TRUNC);
    if (inFd < 0 || outFd < 0 || errFd < 0) _exit(126);
    dup2(inFd, 0);
    dup2(outFd, 1);
    dup2(errFd, 2);
    for (const int fd : {inFd, outFd, errFd}) {
      // Had open returned 0, 1 or 2, closing it would close a stream just set up.
      if (fd > 2) close(fd);
    }
    // Closed only now, because the dup2 calls above would open them again.
    if (options.closeInput) close(0);
    if (options.closeOutput) close(1);
    // A tool that hangs is ended, and the run reports the signal, rather
    // than holding up the whole suite.
    alarm(60);
    // The system's reasons in the messages as strerror gives them here.
    setenv("LC_ALL", "C", 1);
    // Set last, so a setting may replace LC_ALL too; the parent's environment is untouched.
    for (const auto& [name, value] : setting.environment) setenv(name.c_str(), value.c_str(), 1);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  ToolRun run;
  int status = 0;
  if (child > 0 && waitpid(child, &status, 0) == child) {
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  }
  if (options.outputPath.empty()) run.out = ReadAll(out.path());
  run.err = ReadAll(err.path());
  return run;
}

ToolRun RunTool(const std::vector<std::string>& args, const std::string& input) {
  return RunTool(args, RunOptions{input, {}});
}

std::string Joined(const std::vector<std::string>& args) {
  std::string text;
  for (const std::string& a : args) text += a + " ";
  return text;
}

void ExpectUsageError(const ToolRun& run, const std::vector<std::string>& args,
                      const std::string& reason, const std::string& usage) {
  EXPECT_EQ(run.exitCode, 2) << Joined(args);
  // With no newline at all, npos + 1 wraps to 0 and the empty text fails the comparison.
  EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1), "quorvane-calc: " + reason + "\n")
      << Joined(args);
  EXPECT_NE(run.err.find("\n" + usage), std::string::npos) << Joined(args) << run.err;
  EXPECT_EQ(run.out, "") << Joined(args);
}

}  // namespace quorvane::cli::testing
