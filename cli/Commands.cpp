/*
 * Turns a parsed command line into one CommandOutcome by matching the command's name, and builds
 * the outcomes that refusals share. Nothing is printed here: text and exit status travel back in
 * the outcome. The reading of now is handed down unchanged, so a call works from a single instant.
 */
#include "Commands.h"

#include "Diagnostics.h"
#include "ZoneModuleLoader.h"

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
  // Diagnostic ends its text with a line feed, so the usage starts on its own line.
  outcome.err = Diagnostic(reason) + UsageTextOf(command);
  return outcome;
}

const WallClockZone* OfficialTime(std::string& warning) {
  const LoadedZone& italy = ModuleItalianTime();
  // On success warning keeps what it held; on failure it is overwritten, not appended to, and the
  // null zone is returned.
  if (!italy.zone)
    warning = Diagnostic(std::string("ore effettive non calcolate: ") + italy.reason);
  return italy.zone;
}

CommandOutcome AfterWarnings(std::string_view warnings, CommandOutcome outcome) {
  // Only err changes; the exit code stays, so a warning alone never makes a command fail.
  outcome.err.insert(0, warnings);
  return outcome;
}

CommandOutcome RunCommand(const Arguments& args, SerialDate now) {
  const std::string& c = args.command;
  if (c == "periodo" || c == "periodo-ore" || c == "ore") return RunPeriodCommand(args, now);
  if (c == "pasqua") return RunEasterCommand(args);
  if (c == "somma") return RunAddCommand(args, now);
  if (c == "somma-ore") return RunAddTimeCommand(args, now);
  if (c == "lavorativi") return RunWorkdayCommand(args, now);
  if (c == "scadenza") return RunDeadlineCommand(args, now);
  if (c == "patroni") return RunPatroniCommand(args);
  // "batch" has no branch above, so it would end here as an unknown command with exit status 2;
  // callers must handle it first.
  return UsageError(c, "comando sconosciuto '" + c + "'");
}

}  // namespace quorvane::cli
