// quorvane-calc: the calculations of Quorvane from the command line.
#include <cstdio>
#include <span>
#include <string>

#include "Arguments.h"
#include "Commands.h"
#include "Diagnostics.h"
#include "Streams.h"
#include "quorvane/Clock.h"

namespace {

using namespace quorvane::cli;

// Writes the results; a failure is reported with the place and the reason.
int WriteResults(const std::string& out, int exitCode) {
  if (const int error = WriteAll(1, out); error != 0) {
    const std::string place = StreamPlace(1, "su ", "sullo standard output");
    const std::string message = SystemError("impossibile scrivere i risultati " + place, error);
    WriteAll(2, message);
    return kExitIoError;
  }
  return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  ReserveStandardDescriptors();
  const ArgumentsOrError parsed =
      ParseArguments(std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1)));
  if (!parsed.arguments) {
    WriteAll(2, Diagnostic(parsed.error) + parsed.usage);
    return kExitUsageError;
  }
  const Arguments& args = *parsed.arguments;
  if (args.version) return WriteResults(VersionText(), kExitOk);
  if (args.help) {
    return WriteResults(args.command.empty() ? HelpText() : HelpTextOf(args.command), kExitOk);
  }

  // One reading of the clock for the whole call: every "oggi" and "adesso",
  // and the day of the time-only mode, mean the same moment.
  const quorvane::SerialDate now = quorvane::SystemNow();
  if (args.command == "batch") return RunBatchCommand(args, now, BatchStreams{});

  const CommandOutcome outcome = RunCommand(args, now);
  WriteAll(2, outcome.err);
  return WriteResults(outcome.out, outcome.exitCode);
}
