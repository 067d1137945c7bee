// The commands of quorvane-calc. Each takes the parsed command line and gives
// what to print and the exit status; only batch streams, since its input and
// output may be larger than memory.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "Arguments.h"
#include "quorvane/SerialDate.h"

namespace quorvane::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitInputError = 1;  // the system's message is on standard error
inline constexpr int kExitUsageError = 2;  // a short usage text is on standard error

struct CommandOutcome {
  int exitCode = kExitOk;
  std::string out;  // for standard output
  std::string err;  // for standard error
};

// An input error: the message exactly as the window shows it, on its own line.
CommandOutcome InputError(std::string_view message);

// A usage error: the reason, then the usage of the command.
CommandOutcome UsageError(std::string_view command, std::string_view reason);

// date, datetime and time; now is the one clock reading of the calculation.
CommandOutcome RunPeriodCommand(const Arguments& args, SerialDate now);

CommandOutcome RunEasterCommand(const Arguments& args);
CommandOutcome RunAddCommand(const Arguments& args);
CommandOutcome RunAddTimeCommand(const Arguments& args);
CommandOutcome RunWorkdayCommand(const Arguments& args);

// Reads periods from in (the FILE named by the arguments, or standard input
// when there is none) and writes CSV to out; err gets the progress and the
// reason when the file cannot be read.
int RunBatchCommand(const Arguments& args, std::FILE* standardInput, std::FILE* out,
                    std::FILE* err);

// Dispatches to the command named by the arguments.
CommandOutcome RunCommand(const Arguments& args);

}  // namespace quorvane::cli
