#include "Commands.h"

#include "Diagnostics.h"

namespace quorvane::cli {

CommandOutcome InputError(std::string_view message, std::string_view argument) {
  CommandOutcome outcome;
  outcome.exitCode = kExitInputError;
  outcome.err = Diagnostic(message, argument);
  return outcome;
}

CommandOutcome UsageError(std::string_view command, std::string_view reason) {
  CommandOutcome outcome;
  outcome.exitCode = kExitUsageError;
  outcome.err = Diagnostic(reason) + UsageTextOf(command);
  return outcome;
}

CommandOutcome RunCommand(const Arguments& args, SerialDate now) {
  const std::string& c = args.command;
  if (c == "date" || c == "datetime" || c == "time") return RunPeriodCommand(args, now);
  if (c == "easter") return RunEasterCommand(args);
  if (c == "add") return RunAddCommand(args, now);
  if (c == "addtime") return RunAddTimeCommand(args, now);
  if (c == "workday") return RunWorkdayCommand(args, now);
  if (c == "scadenza") return RunDeadlineCommand(args, now);
  if (c == "patroni") return RunPatroniCommand(args);
  return UsageError(c, "comando sconosciuto '" + c + "'");
}

}  // namespace quorvane::cli
