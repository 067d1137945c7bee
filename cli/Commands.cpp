#include "Commands.h"

#include "quorvane/Clock.h"

namespace quorvane::cli {

CommandOutcome InputError(std::string_view message) {
  CommandOutcome outcome;
  outcome.exitCode = kExitInputError;
  outcome.err.assign(message);
  outcome.err += '\n';
  return outcome;
}

CommandOutcome UsageError(std::string_view command, std::string_view reason) {
  CommandOutcome outcome;
  outcome.exitCode = kExitUsageError;
  outcome.err = "quorvane-calc: ";
  outcome.err += reason;
  outcome.err += '\n';
  outcome.err += UsageTextOf(command);
  return outcome;
}

CommandOutcome RunCommand(const Arguments& args) {
  const std::string& c = args.command;
  if (c == "date" || c == "datetime" || c == "time") return RunPeriodCommand(args, SystemNow());
  if (c == "easter") return RunEasterCommand(args);
  if (c == "add") return RunAddCommand(args);
  if (c == "addtime") return RunAddTimeCommand(args);
  if (c == "workday") return RunWorkdayCommand(args);
  return UsageError(c, "comando sconosciuto '" + c + "'");
}

}  // namespace quorvane::cli
