// batch between two pipes, as in `yes ... | quorvane-calc batch | head -1`:
// the input never ends, the reader takes one line and goes. The batch must
// stop at its first refused write instead of reading on, with SIGPIPE ignored
// (as some launchers and services leave it) or not.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "RunTool.h"

namespace quorvane::cli {
namespace {

// Far longer than the batch needs to notice; only a tool that keeps reading
// an endless input reaches it.
constexpr auto kGuard = std::chrono::seconds(30);

struct Ended {
  bool byItself = false;
  int status = 0;
};

// Waits for the child up to the guard; kills it if it is still running.
Ended WaitWithGuard(pid_t child) {
  const auto deadline = std::chrono::steady_clock::now() + kGuard;
  Ended ended;
  while (std::chrono::steady_clock::now() < deadline) {
    if (waitpid(child, &ended.status, WNOHANG) == child) {
      ended.byItself = true;
      return ended;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(child, SIGKILL);
  waitpid(child, &ended.status, 0);
  return ended;
}

// Writes periods into fd until a write fails.
[[noreturn]] void Generate(int fd) {
  std::string block;
  for (int i = 0; i < 4096; ++i) block += "01/01/2009,02/01/2009\n";
  for (;;) {
    if (write(fd, block.data(), block.size()) < 0) _exit(0);
  }
}

// The tool on the given descriptors, SIGPIPE ignored or not, its messages to
// errPath; --jobs as given, or left to the default when empty.
pid_t StartTool(int in, int out, const std::string& errPath, bool sigpipeIgnored,
                const std::string& jobs, const std::vector<int>& toClose) {
  const pid_t tool = fork();
  if (tool == 0) {
    // An ignored signal stays ignored across exec, as under `trap "" PIPE`.
    signal(SIGPIPE, sigpipeIgnored ? SIG_IGN : SIG_DFL);
    const int errFd = open(errPath.c_str(), O_WRONLY | O_TRUNC);
    dup2(in, 0);
    dup2(out, 1);
    dup2(errFd, 2);
    close(errFd);
    for (int fd : toClose) close(fd);
    setenv("LC_ALL", "C", 1);  // the reason as strerror gives it here
    std::vector<std::string> command = testing::ToolCommand(QUORVANE_CALC_PATH, {"batch"});
    if (!jobs.empty()) command.insert(command.end(), {"--paralleli", jobs});
    std::vector<char*> argv;
    for (std::string& a : command) argv.push_back(a.data());
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  return tool;
}

std::string ReadFile(const std::string& path) {
  std::ifstream text(path);
  return std::string((std::istreambuf_iterator<char>(text)), std::istreambuf_iterator<char>());
}

// How the tool ends once its reader has gone: quietly by the signal, or, with
// SIGPIPE ignored, with status 3 and the reason.
void ExpectStoppedByTheClosedPipe(const Ended& ended, const std::string& message, bool ignored,
                                  const std::string& what) {
  ASSERT_TRUE(ended.byItself) << "the batch kept on after its reader had gone, " << what;
  if (ignored) {
    ASSERT_TRUE(WIFEXITED(ended.status)) << what;
    EXPECT_EQ(WEXITSTATUS(ended.status), 3) << what;
    EXPECT_EQ(message, std::string("quorvane-calc: impossibile scrivere i risultati sullo "
                                   "standard output: ") +
                           std::strerror(EPIPE) + "\n")
        << what;
  } else {
    // The system ends a pipeline's writer quietly, as with every tool.
    ASSERT_TRUE(WIFSIGNALED(ended.status)) << what;
    EXPECT_EQ(WTERMSIG(ended.status), SIGPIPE) << what;
    EXPECT_EQ(message, "") << what;
  }
}

const char* const kJobs[] = {"", "1", "2", "16"};

std::string CaseName(const char* jobs, bool ignored) {
  return std::string("--jobs '") + jobs + "'" +
         (ignored ? ", SIGPIPE ignored" : ", SIGPIPE as by default");
}

TEST(Pipes, AReaderThatStopsEarlyEndsTheBatch) {
  for (const char* jobs : kJobs) {
    for (const bool ignored : {true, false}) {
      const std::string what = CaseName(jobs, ignored);
      int input[2], output[2];
      ASSERT_EQ(pipe(input), 0);
      ASSERT_EQ(pipe(output), 0);
      const testing::TempFile err("");

      const pid_t generator = fork();
      if (generator == 0) {
        signal(SIGPIPE, SIG_IGN);
        close(input[0]);
        close(output[0]);
        close(output[1]);
        Generate(input[1]);
      }
      const pid_t tool = StartTool(input[0], output[1], err.path(), ignored, jobs,
                                   {input[0], input[1], output[0], output[1]});
      close(input[0]);
      close(input[1]);
      close(output[1]);

      // The reader: the header line, then it goes.
      std::string first;
      char c = 0;
      while (read(output[0], &c, 1) == 1 && c != '\n') first += c;
      close(output[0]);
      EXPECT_EQ(first.rfind("line,start,end,Years", 0), 0u) << first;

      const Ended ended = WaitWithGuard(tool);
      kill(generator, SIGKILL);
      waitpid(generator, nullptr, 0);
      ExpectStoppedByTheClosedPipe(ended, ReadFile(err.path()), ignored, what);
    }
  }
}

// An input that pauses and never ends, and a reader gone before the first
// row: the refused write ends the batch while it waits for more input.
TEST(Pipes, AClosedOutputEndsTheBatchWhileTheInputPauses) {
  for (const char* jobs : kJobs) {
    for (const bool ignored : {true, false}) {
      const std::string what = CaseName(jobs, ignored);
      int input[2], output[2];
      ASSERT_EQ(pipe(input), 0);
      ASSERT_EQ(pipe(output), 0);
      close(output[0]);
      const std::string lines = "01/01/2009,02/01/2009\n01/01/2009,03/01/2009\n";
      ASSERT_EQ(write(input[1], lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
      const testing::TempFile err("");
      const pid_t tool = StartTool(input[0], output[1], err.path(), ignored, jobs,
                                   {input[0], input[1], output[1]});
      close(input[0]);
      close(output[1]);
      // input[1] stays open: the input has paused, not ended.
      const Ended ended = WaitWithGuard(tool);
      close(input[1]);
      ExpectStoppedByTheClosedPipe(ended, ReadFile(err.path()), ignored, what);
    }
  }
}

// Into a pipe the rows leave as the very pages they were written in: a reader
// that takes them in odd pieces and pauses, so that several pipes' worth
// wait at once, must still read exactly what one thread writes to a file.
TEST(Pipes, ASlowReaderGetsTheBytesOfOneThread) {
  std::mt19937 random(2019);
  std::uniform_int_distribution<int> day(1, 31), month(1, 12), year(1000, 2100);
  std::string lines;
  for (int i = 0; i < 200000; ++i) {
    char line[40];
    std::snprintf(line, sizeof line, "%02d/%02d/%04d,%02d/%02d/%04d\n", day(random), month(random),
                  year(random), day(random), month(random), year(random));
    lines += line;
  }
  const testing::TempFile input(lines);
  const testing::ToolRun reference = testing::RunTool({"batch", "--paralleli", "1"}, lines);
  ASSERT_GT(reference.out.size(), std::size_t{8} << 20);
  for (const char* jobs : {"2", "16"}) {
    int output[2];
    ASSERT_EQ(pipe(output), 0);
    const int in = open(input.path().c_str(), O_RDONLY);
    ASSERT_GE(in, 0);
    const testing::TempFile err("");
    const pid_t tool =
        StartTool(in, output[1], err.path(), false, jobs, {in, output[0], output[1]});
    close(in);
    close(output[1]);
    std::string got;
    char piece[7001];
    for (int reads = 1;; ++reads) {
      const ssize_t n = read(output[0], piece, sizeof piece);
      if (n <= 0) break;
      got.append(piece, static_cast<std::size_t>(n));
      if (reads % 400 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    close(output[0]);
    const Ended ended = WaitWithGuard(tool);
    ASSERT_TRUE(ended.byItself) << jobs;
    EXPECT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == reference.exitCode) << jobs;
    EXPECT_TRUE(got == reference.out) << "--jobs " << jobs;
  }
}

}  // namespace
}  // namespace quorvane::cli
