// The commands of quorvane-calc. Each takes the parsed command line and the one
// clock reading of the call, and gives what to print and the exit status; only
// batch streams, since its input and output may be larger than memory.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "Arguments.h"
#include "WallClockZone.h"
#include "quorvane/SerialDate.h"

namespace quorvane::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitInputError = 1;  // the reason is on standard error
inline constexpr int kExitUsageError =
    2;                                  // the reason and a short usage text are on standard error
inline constexpr int kExitIoError = 3;  // a file could not be read or the results written

struct CommandOutcome {
  int exitCode = kExitOk;
  std::string out;  // for standard output
  std::string err;  // for standard error
};

// Refused input: the message (the window's own where it has one) and the
// argument at fault, when known.
CommandOutcome InputError(std::string_view message, std::string_view argument = {});

// A usage error: the reason, then the usage of the command.
CommandOutcome UsageError(std::string_view command, std::string_view reason);

// The official time of Italy, which tells what really passed in a "Data+Ora"
// period; loaded at the first call. Without it, warning gets the message
// that says why those figures are missing.
const WallClockZone* OfficialTime(std::string& warning);

// outcome with warnings (whole lines for standard error) before its own messages.
CommandOutcome AfterWarnings(std::string_view warnings, CommandOutcome outcome);

// periodo, periodo-ore and ore.
CommandOutcome RunPeriodCommand(const Arguments& args, SerialDate now);

CommandOutcome RunEasterCommand(const Arguments& args);                    // pasqua
CommandOutcome RunAddCommand(const Arguments& args, SerialDate now);       // somma
CommandOutcome RunAddTimeCommand(const Arguments& args, SerialDate now);   // somma-ore
CommandOutcome RunWorkdayCommand(const Arguments& args, SerialDate now);   // lavorativi
CommandOutcome RunDeadlineCommand(const Arguments& args, SerialDate now);  // scadenza
CommandOutcome RunPatroniCommand(const Arguments& args);

// The descriptors batch reads and writes, and where its messages go.
struct BatchStreams {
  int in = 0;  // standard input, read when no FILE is named (or "-")
  int out = 1;
  std::FILE* err = stderr;
};

// Reads periods from the FILE of the arguments (or standard input) and writes
// one row per period; err gets the progress and the reason of a failure.
int RunBatchCommand(const Arguments& args, SerialDate now, const BatchStreams& streams);

// Dispatches to the command named by the arguments, batch excepted.
CommandOutcome RunCommand(const Arguments& args, SerialDate now);

}  // namespace quorvane::cli
