#include "LocalHolidays.h"

#include <fcntl.h>
#include <sys/stat.h>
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

constexpr std::string_view kStandardInput = "-";

CalendarOrFailure Failed(CommandOutcome failure) {
  return {std::nullopt, {}, std::move(failure)};
}

CommandOutcome FileFailure(std::string what, int error) {
  CommandOutcome failure;
  failure.exitCode = kExitIoError;
  failure.err = SystemError(what, error);
  return failure;
}

// How messages name a list's source, after "in" and as a subject.
struct SourceNames {
  std::string in;    // "nel file 'chiusure.txt'", "nello standard input"
  std::string what;  // "il file 'chiusure.txt'", "lo standard input"
};

SourceNames NamesOf(const std::string& path) {
  if (path == kStandardInput) return {"nello standard input", "lo standard input"};
  return {"nel file '" + path + "'", "il file '" + path + "'"};
}

// Reads the whole file, or standard input for "-", into content; the failure
// that stops the command, if any.
std::optional<CommandOutcome> ReadWholeFile(const std::string& path, std::string& content) {
  const SourceNames names = NamesOf(path);
  const bool standardInput = path == kStandardInput;
  const int fd = standardInput ? 0 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return FileFailure("impossibile aprire " + names.what, errno);
  char block[1 << 14];
  int error = 0;
  bool tooLarge = false;
  for (;;) {
    const ReadResult got = ReadSome(fd, block, sizeof block);
    if (got.error != 0) {
      error = got.error;
      break;
    }
    if (got.bytes == 0) break;
    content.append(block, got.bytes);
    if (content.size() > kMaxDaysOffFileSize) {
      tooLarge = true;
      break;
    }
  }
  if (!standardInput) ::close(fd);
  if (tooLarge) return InputError(DaysOffTooLargeMessage(names.what));
  if (error != 0) return FileFailure("impossibile leggere " + names.what, error);
  return std::nullopt;
}

}  // namespace

bool NamesStandardInput(const std::string& path) {
  if (path == kStandardInput) return true;
  struct stat input {
  }, file{};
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
  std::vector<LocalRule> rules;
  std::vector<LocalDate> dates;
  for (const std::string& name : args.patrons) {
    Outcome<std::vector<LocalRule>> patron = LookUpPatron(name);
    if (!patron) return Failed(UsageError(args.command, patron.Error()));
    for (LocalRule& rule : *patron) rules.push_back(std::move(rule));
  }
  std::string warnings;
  for (const std::string& path : args.daysOff) {
    std::string content;
    if (std::optional<CommandOutcome> failure = ReadWholeFile(path, content))
      return Failed(std::move(*failure));
    DaysOffReading reading = ReadDaysOff(content);
    const std::string in = NamesOf(path).in;
    if (!reading.Ok()) {
      return Failed(InputError(DaysOffLineMessage(in, reading.Error().line, reading.Error().text)));
    }
    for (const DaysOffNote& note : reading->notes) {
      warnings += Warning(DaysOffLineMessage(in, note.line, note.text));
    }
    for (LocalRule& rule : reading->rules) rules.push_back(std::move(rule));
    for (LocalDate& date : reading->dates) dates.push_back(std::move(date));
  }
  const NationalHolidays national =
      args.lawOfEachYear ? NationalHolidays::ByLaw : NationalHolidays::TodaysList;
  return {HolidayCalendar(std::move(rules), std::move(dates), national), std::move(warnings), {}};
}

}  // namespace quorvane::cli
