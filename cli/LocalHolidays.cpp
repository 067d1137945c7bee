#include "LocalHolidays.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "Diagnostics.h"
#include "Streams.h"
#include "quorvane/DaysOff.h"
#include "quorvane/Patroni.h"

namespace quorvane::cli {

namespace {

CalendarOrFailure Failed(CommandOutcome failure) {
  return {std::nullopt, std::move(failure)};
}

CommandOutcome FileFailure(std::string what, int error) {
  CommandOutcome failure;
  failure.exitCode = kExitIoError;
  failure.err = SystemError(what, error);
  return failure;
}

// Reads the whole file into content; the failure that stops the command, if any.
std::optional<CommandOutcome> ReadWholeFile(const std::string& path, std::string& content) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return FileFailure("impossibile aprire il file '" + path + "'", errno);
  char block[1 << 14];
  int error = 0;
  for (;;) {
    const ReadResult got = ReadSome(fd, block, sizeof block);
    if (got.error != 0) {
      error = got.error;
      break;
    }
    if (got.bytes == 0) break;
    content.append(block, got.bytes);
    if (content.size() > kMaxDaysOffFileSize) {
      ::close(fd);
      return InputError(DaysOffFileTooLargeMessage(path));
    }
  }
  ::close(fd);
  if (error != 0) return FileFailure("impossibile leggere il file '" + path + "'", error);
  return std::nullopt;
}

}  // namespace

CalendarOrFailure LocalCalendar(const Arguments& args) {
  std::vector<LocalRule> rules;
  std::vector<LocalDate> dates;
  if (args.patron) {
    PatronLookup patron = LookUpPatron(*args.patron);
    if (!patron.Ok()) return Failed(UsageError(args.command, patron.error));
    rules = std::move(patron.rules);
  }
  if (args.daysOff) {
    std::string content;
    if (std::optional<CommandOutcome> failure = ReadWholeFile(*args.daysOff, content))
      return Failed(std::move(*failure));
    DaysOffReading reading = ReadDaysOff(content);
    if (!reading.Ok()) {
      return Failed(InputError(DaysOffFileError(*args.daysOff, reading)));
    }
    for (LocalRule& rule : reading.rules) rules.push_back(std::move(rule));
    dates = std::move(reading.dates);
  }
  const NationalHolidays national =
      args.lawOfEachYear ? NationalHolidays::ByLaw : NationalHolidays::TodaysList;
  return {HolidayCalendar(std::move(rules), std::move(dates), national), {}};
}

}  // namespace quorvane::cli
