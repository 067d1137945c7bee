// The standard streams as scripts and shells leave them: closed before the
// tool starts (<&-, >&-), and a terminal that both the rows and the progress
// would go to.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "RunTool.h"
#include "Streams.h"

namespace quorvane::cli {
namespace {

using testing::Joined;
using testing::RunOptions;
using testing::RunTool;
using testing::TempFile;
using testing::ToolRun;

// A stream closed at start is reported by its own name with status 3, with
// any number of threads, and no file the tool opens is taken for it: the
// input file is not named as the place the rows could not go to, and the
// pipeline's own descriptors are not read as the input (which waited forever).
TEST(ClosedStreams, AreNamedAndEndTheCommandWithStatusThree) {
  const TempFile periods("01/01/2009,02/01/2009\n");
  const TempFile days("24/12\n");
  const std::string cannotRead =
      std::string("quorvane-calc: impossibile leggere lo standard input: ") + std::strerror(EBADF) +
      "\n";
  const std::string cannotWrite =
      std::string("quorvane-calc: impossibile scrivere i risultati sullo standard output: ") +
      std::strerror(EBADF) + "\n";
  const struct {
    std::vector<std::string> args;
    bool closeInput;
    bool closeOutput;
    std::string err;
  } cases[] = {
      {{"batch"}, true, false, cannotRead},
      {{"batch", "-", "--paralleli", "1"}, true, false, cannotRead},
      {{"batch", "--paralleli", "2"}, true, false, cannotRead},
      {{"batch", "--paralleli", "16"}, true, false, cannotRead},
      {{"batch", "--json", "--paralleli", "4"}, true, false, cannotRead},
      {{"batch", periods.path()}, false, true, cannotWrite},
      {{"batch", periods.path(), "--paralleli", "1"}, false, true, cannotWrite},
      {{"batch", periods.path(), "--paralleli", "16"}, false, true, cannotWrite},
      {{"batch", periods.path(), "--festivi", days.path()}, true, true, cannotWrite},
      {{"periodo", "01/01/2009", "02/01/2009", "--festivi", "-"}, true, false, cannotRead},
      {{"pasqua", "2009"}, false, true, cannotWrite},
      {{"periodo", "01/01/2009", "02/01/2009", "--festivi", days.path()}, false, true, cannotWrite},
      {{"--versione"}, true, true, cannotWrite},
  };
  for (const auto& c : cases) {
    RunOptions options;
    options.closeInput = c.closeInput;
    options.closeOutput = c.closeOutput;
    const ToolRun run = RunTool(c.args, options);
    EXPECT_EQ(run.signal, 0) << Joined(c.args) << "ended by a signal";
    EXPECT_EQ(run.exitCode, 3) << Joined(c.args);
    EXPECT_EQ(run.err, c.err) << Joined(c.args);
  }
  // A closed input the command does not read changes nothing.
  RunOptions closedInput;
  closedInput.closeInput = true;
  const ToolRun fromFile = RunTool({"batch", periods.path()}, closedInput);
  EXPECT_EQ(fromFile.exitCode, 0) << fromFile.err;
  EXPECT_EQ(fromFile.out.substr(fromFile.out.find('\n') + 1),
            "1,01/01/2009,02/01/2009,0,0,1,1,0,0,0,0,1,\n");
}

// The percentage read is drawn on a terminal, for a file of known size, and
// not on the terminal the rows themselves go to.
TEST(Progress, IsDrawnOnlyWhereTheRowsAreNot) {
  int master = -1, terminal = -1, otherMaster = -1, otherTerminal = -1;
  ASSERT_EQ(openpty(&master, &terminal, nullptr, nullptr, nullptr), 0);
  ASSERT_EQ(openpty(&otherMaster, &otherTerminal, nullptr, nullptr, nullptr), 0);
  const TempFile periods("01/01/2009,02/01/2009\n");
  const TempFile empty("");
  const TempFile rowsFile("");
  const int file = open(periods.path().c_str(), O_RDONLY);
  const int nothing = open(empty.path().c_str(), O_RDONLY);
  const int rows = open(rowsFile.path().c_str(), O_WRONLY);
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const struct {
    const char* what;
    int in, out, err;
    bool drawn;
  } cases[] = {
      {"rows to a file, progress to a terminal", file, rows, terminal, true},
      {"rows and progress to two terminals", file, otherTerminal, terminal, true},
      {"rows and progress to the same terminal", file, terminal, terminal, false},
      {"progress to a file", file, terminal, rows, false},
      {"input from a pipe", pipeEnds[0], rows, terminal, false},
      {"an empty file", nothing, rows, terminal, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ProgressTotal(c.in, c.out, c.err).has_value(), c.drawn) << c.what;
  }
  EXPECT_EQ(ProgressTotal(file, rows, terminal), std::uint64_t{22});
  for (const int fd : {master, terminal, otherMaster, otherTerminal, file, nothing, rows,
                       pipeEnds[0], pipeEnds[1]}) {
    close(fd);
  }
}

// What the built batch draws on a terminal that is its standard error, with
// the rows going to a file or to that same terminal.
std::string DrawnOnTheTerminal(const std::vector<std::string>& args, bool rowsToTheTerminal) {
  int master = -1, terminal = -1;
  if (openpty(&master, &terminal, nullptr, nullptr, nullptr) != 0) return "no terminal";
  const TempFile rows("");
  const pid_t child = fork();
  if (child == 0) {
    const int out = rowsToTheTerminal ? terminal : open(rows.path().c_str(), O_WRONLY);
    dup2(out, 1);
    dup2(terminal, 2);
    std::vector<std::string> command = testing::ToolCommand(QUORVANE_CALC_PATH, args);
    std::vector<char*> argv;
    for (std::string& arg : command) argv.push_back(arg.data());
    argv.push_back(nullptr);
    alarm(60);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  close(terminal);
  std::string drawn;
  char block[4096];
  for (;;) {
    const ssize_t got = read(master, block, sizeof block);
    if (got <= 0) break;  // EIO once the tool, the last holder of the terminal, is gone
    drawn.append(block, static_cast<std::size_t>(got));
  }
  waitpid(child, nullptr, 0);
  close(master);
  return drawn;
}

TEST(Progress, TheBuiltBatchDrawsItOnlyWhereItHelps) {
  const TempFile periods("01/01/2009,02/01/2009\n");
  const std::string progress = "quorvane-calc: batch 100%";
  EXPECT_NE(DrawnOnTheTerminal({"batch", periods.path()}, false).find(progress), std::string::npos);
  EXPECT_EQ(DrawnOnTheTerminal({"batch", periods.path(), "--silenzioso"}, false), "");
  const std::string shared = DrawnOnTheTerminal({"batch", periods.path()}, true);
  EXPECT_EQ(shared.find(progress), std::string::npos) << shared;
  EXPECT_NE(shared.find("1,01/01/2009,02/01/2009,0,0,1,1,0,0,0,0,1,"), std::string::npos) << shared;
}

}  // namespace
}  // namespace quorvane::cli
