// periodo, periodo-ore and ore: the three modes of "Calcola".
#include "Commands.h"
#include "FieldInput.h"
#include "LocalHolidays.h"
#include "Output.h"
#include "quorvane/CalcCommand.h"

namespace quorvane::cli {

namespace {

bool AnyEmpty(const FieldTexts& fields, int first) {
  return fields[first].empty() || fields[first + 1].empty() || fields[first + 2].empty();
}

// The argument whose fields hold the fault: the start, the end, or both when
// both are incomplete.
std::string FaultyArgument(const CalcInput& input, CalcError error) {
  switch (error) {
    case CalcError::InvalidStartDate:
    case CalcError::InvalidStartYear:
      return "inizio";
    case CalcError::InvalidEndDate:
    case CalcError::InvalidEndYear:
      return "fine";
    case CalcError::IncompleteData: {
      const bool dates = input.mode != CalcMode::TimeOnly;
      const bool times = input.mode != CalcMode::DateOnly;
      const bool start =
          (dates && AnyEmpty(input.dateFields, 0)) || (times && AnyEmpty(input.timeFields, 0));
      const bool end =
          (dates && AnyEmpty(input.dateFields, 3)) || (times && AnyEmpty(input.timeFields, 3));
      if (start && end) return "inizio e fine";
      return start ? "inizio" : "fine";
    }
    case CalcError::None:
      break;
  }
  return {};
}

}  // namespace

CommandOutcome RunPeriodCommand(const Arguments& args, SerialDate now) {
  const CalendarOrFailure holidays = LocalCalendar(args);
  if (!holidays.calendar) return holidays.failure;
  const NowTexts nowTexts = NowTextsOf(now);
  CalcInput input;
  input.now = now;
  input.saturdayIsHoliday = args.saturdayIsHoliday;
  input.holidays = *holidays.calendar;
  const std::string& start = args.positionals.at(0);
  const std::string& end = args.positionals.at(1);
  if (args.command == "periodo") {
    input.mode = CalcMode::DateOnly;
    input.wholeDay = args.wholeDay;
    PutPeriodFields(start, end, false, input, nowTexts);
  } else if (args.command == "periodo-ore") {
    input.mode = CalcMode::DateAndTime;
    PutPeriodFields(start, end, true, input, nowTexts);
  } else {
    input.mode = CalcMode::TimeOnly;
    PutTimeFields(start, input.timeFields, 0, nowTexts);
    PutTimeFields(end, input.timeFields, 3, nowTexts);
  }

  const CalcFigures figures = CalculateFigures(input);
  if (!figures.Ok()) {
    return InputError(CalcErrorMessage(figures.error), FaultyArgument(input, figures.error));
  }
  CommandOutcome printed;
  // What really passed in a "Data+Ora" period, from the time-zone database.
  std::optional<ZoneSpan> zone;
  if (figures.wallClock) zone = SpanOf(OfficialTime(printed.err), figures);
  if (args.json) {
    printed.out = JsonFigures(figures, zone ? &*zone : nullptr);
    return printed;
  }
  printed.out = ReadableFigures(FormatFigures(figures).result);
  if (zone && zone->Noteworthy()) printed.out += ElapsedLine(*zone) + '\n';
  return printed;
}

}  // namespace quorvane::cli
