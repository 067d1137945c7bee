// periodo, periodo-ore and ore: the three modes of "Calcola".
#include "Commands.h"
#include "FieldInput.h"
#include "InputCause.h"
#include "LocalHolidays.h"
#include "Output.h"
#include "quorvane/CalcCommand.h"

namespace quorvane::cli {

// The calendar comes first, so a bad patron or days-off file is reported before any fault in the
// period itself. Once there is a calendar, each way out passes its warnings through AfterWarnings,
// errors included.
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
    // Start and end share one array of time fields: the start is put from index 0, the end from
    // index 3.
    PutTimeFields(start, input.timeFields, 0, nowTexts);
    PutTimeFields(end, input.timeFields, 3, nowTexts);
  }

  const FiguresOutcome figures = CalculateFigures(input);
  if (!figures.Ok()) {
    return AfterWarnings(holidays.warnings,
                         InputError(CalcErrorMessage(figures.Error()),
                                    FaultOf(input, figures.Error(), start, end, nowTexts)));
  }
  CommandOutcome printed;
  // What really passed in a "Data+Ora" period, from the time-zone database.
  std::optional<ZoneSpan> zone;
  // OfficialTime is handed printed.err, so whatever it writes there leaves with the results;
  // printed must therefore exist before this call.
  if (figures->wallClock) zone = SpanOf(OfficialTime(printed.err), *figures);
  if (args.json) {
    // With wallClock set and no zone, the elapsed members are printed as null; without wallClock
    // they are left out.
    printed.out = JsonFigures(*figures, zone ? &*zone : nullptr);
    return AfterWarnings(holidays.warnings, std::move(printed));
  }
  printed.out = ReadableFigures(*FormatFigures(figures));
  // The readable form adds the elapsed line only for a noteworthy span, unlike the JSON.
  if (zone && zone->Noteworthy()) printed.out += ElapsedLine(*zone) + '\n';
  return AfterWarnings(holidays.warnings, std::move(printed));
}

}  // namespace quorvane::cli
