// lavorativi DATA N: the deadline N working days away.
#include "Commands.h"
#include "DateArgument.h"
#include "FieldInput.h"
#include "LocalHolidays.h"
#include "Output.h"
#include "quorvane/Workdays.h"

namespace quorvane::cli {

CommandOutcome RunWorkdayCommand(const Arguments& args, SerialDate now) {
  // N is checked before the calendar is built, so a malformed count fails without reading any
  // days-off file, standard input included.
  const std::string_view countText = TrimBlanks(args.positionals.at(1));
  const std::optional<std::int64_t> count = ParseCount(countText);
  if (!count) {
    return UsageError(args.command, "N deve essere un numero intero di giorni lavorativi, non '" +
                                        std::string(countText) + "'");
  }
  const CalendarOrFailure holidays = LocalCalendar(args);
  if (!holidays.calendar) return holidays.failure;
  const DayOrFailure from = ReadDateArgument(args, 0, now);
  // The date is read after the calendar, so its error still carries the calendar's warnings.
  if (!from.day) return AfterWarnings(holidays.warnings, from.failure);

  // The search is bounded by 1 January of kFirstDateYear and 31 December of kLastDateYear; no day
  // reached within them comes back empty.
  const std::optional<DayNumber> reached =
      StepWorkingDays(*from.day, *count, args.saturdayIsHoliday, DayNumberOf(kFirstDateYear, 1, 1),
                      DayNumberOf(kLastDateYear, 12, 31), *holidays.calendar);
  if (!reached) {
    // The error names argument 1, the count, rather than the starting date, which was already
    // accepted.
    return AfterWarnings(holidays.warnings,
                         InputError(kReachedDayOutOfRangeMessage, ArgumentName(args.command, 1)));
  }
  return AfterWarnings(
      holidays.warnings,
      {kExitOk, DateResultText(CivilOf(SerialDate(*reached)), args.iso, args.json), {}});
}

}  // namespace quorvane::cli
