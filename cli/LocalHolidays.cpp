/*
 * Builds the holiday calendar a command counts with from its patron names and days-off files, and
 * tells which of those files are really standard input. LocalCalendar looks up the patrons first,
 * then reads the files in the order given, and the first failure ends it with no calendar and no
 * warnings. Otherwise the rules, the day lists and the choice of national holidays go together to
 * the engine's own LocalCalendar.
 */
#include "LocalHolidays.h"

#include <sys/stat.h>

#include <optional>
#include <string>
#include <vector>

#include "Diagnostics.h"
#include "quorvane/DaysOff.h"
#include "quorvane/Patroni.h"

namespace quorvane::cli {

namespace {

constexpr std::string_view kStandardInput = "-";

CalendarOrFailure Failed(CommandOutcome failure) {
  return {std::nullopt, {}, std::move(failure)};
}

// The failure of a --festivi that gives no days off, as the command says it.
CommandOutcome FileFailure(const DaysOffFileFault& fault) {
  // A refused content is an input error and needs only its message; the other kinds come from the
  // system and carry its error number, with kExitIoError as the exit status.
  if (fault.kind == DaysOffFileFault::Kind::Refused) return InputError(fault.message);
  const char* verb = fault.kind == DaysOffFileFault::Kind::NotOpened ? "impossibile aprire "
                                                                     : "impossibile leggere ";
  CommandOutcome failure;
  failure.exitCode = kExitIoError;
  failure.err = SystemError(verb + fault.message, fault.systemError);
  return failure;
}

}  // namespace

bool NamesStandardInput(const std::string& path) {
  if (path == kStandardInput) return true;
  struct stat input {
  }, file{};
  // Device and inode together identify a file, and stat follows links, so a path that leads to
  // descriptor 0 by another name still matches. A path that cannot be examined counts as not
  // standard input.
  return ::fstat(0, &input) == 0 && ::stat(path.c_str(), &file) == 0 &&
         file.st_dev == input.st_dev && file.st_ino == input.st_ino;
}

bool DaysOffReadStandardInput(const Arguments& args) {
  for (const std::string& path : args.daysOff) {
    if (NamesStandardInput(path)) return true;
  }
  return false;
}

CalendarOrFailure LocalCalendar(const Arguments& args) {
  std::vector<LocalRule> patron;
  for (const std::string& name : args.patrons) {
    Outcome<std::vector<LocalRule>> rules = LookUpPatron(name);
    if (!rules) return Failed(UsageError(args.command, rules.Error()));
    for (LocalRule& rule : *rules) patron.push_back(std::move(rule));
  }
  std::string warnings;
  std::vector<DaysOff> lists;
  for (const std::string& path : args.daysOff) {
    // Only "-" takes the standard input reader; a path such as /dev/stdin is opened like any other
    // file.
    DaysOffFileReading file =
        path == kStandardInput ? ReadDaysOffStandardInput() : ReadDaysOffFile(path);
    if (!file) return Failed(FileFailure(file.Error()));
    for (const std::string& note : file->notes) warnings += Warning(note);
    lists.push_back(std::move(file->days));
  }
  const NationalHolidays national =
      args.lawOfEachYear ? NationalHolidays::ByLaw : NationalHolidays::TodaysList;
  return {quorvane::LocalCalendar(std::move(patron), std::move(lists), national),
          std::move(warnings),
          {}};
}

}  // namespace quorvane::cli
