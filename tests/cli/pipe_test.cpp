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
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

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

TEST(Pipes, AReaderThatStopsEarlyEndsTheBatch) {
  for (const bool ignored : {true, false}) {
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
    const pid_t tool = fork();
    if (tool == 0) {
      // An ignored signal stays ignored across exec, as under `trap "" PIPE`.
      signal(SIGPIPE, ignored ? SIG_IGN : SIG_DFL);
      const int errFd = open(err.path().c_str(), O_WRONLY | O_TRUNC);
      dup2(input[0], 0);
      dup2(output[1], 1);
      dup2(errFd, 2);
      for (int fd : {input[0], input[1], output[0], output[1], errFd}) close(fd);
      setenv("LC_ALL", "C", 1);  // the reason as strerror gives it here
      execl(QUORVANE_CALC_PATH, QUORVANE_CALC_PATH, "batch", static_cast<char*>(nullptr));
      _exit(127);
    }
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
    ASSERT_TRUE(ended.byItself) << "the batch kept reading its input after the reader had gone"
                                << (ignored ? " (SIGPIPE ignored)" : "");
    std::ifstream errText(err.path());
    const std::string message((std::istreambuf_iterator<char>(errText)),
                              std::istreambuf_iterator<char>());
    if (ignored) {
      ASSERT_TRUE(WIFEXITED(ended.status));
      EXPECT_EQ(WEXITSTATUS(ended.status), 3);
      EXPECT_EQ(message, std::string("quorvane-calc: impossibile scrivere i risultati sullo "
                                     "standard output: ") +
                             std::strerror(EPIPE) + "\n");
    } else {
      // The system ends a pipeline's writer quietly, as with every tool.
      ASSERT_TRUE(WIFSIGNALED(ended.status));
      EXPECT_EQ(WTERMSIG(ended.status), SIGPIPE);
      EXPECT_EQ(message, "");
    }
  }
}

}  // namespace
}  // namespace quorvane::cli
