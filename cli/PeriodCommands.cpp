// date, datetime and time: the three modes of "Calcola".
#include "Commands.h"
#include "FieldInput.h"
#include "Output.h"
#include "quorvane/CalcCommand.h"

namespace quorvane::cli {

CommandOutcome RunPeriodCommand(const Arguments& args, SerialDate now) {
  CalcInput input;
  input.now = now;
  input.saturdayIsHoliday = args.saturdayIsHoliday;
  const std::string& start = args.positionals.at(0);
  const std::string& end = args.positionals.at(1);
  if (args.command == "date") {
    input.mode = CalcMode::DateOnly;
    input.wholeDay = args.wholeDay;
    PutPeriodFields(start, end, false, input);
  } else if (args.command == "datetime") {
    input.mode = CalcMode::DateAndTime;
    PutPeriodFields(start, end, true, input);
  } else {
    input.mode = CalcMode::TimeOnly;
    PutTimeFields(start, input.timeFields, 0);
    PutTimeFields(end, input.timeFields, 3);
  }

  const CalcOutcome outcome = FormatFigures(CalculateFigures(input));
  if (!outcome.Ok()) return InputError(*outcome.message);
  CommandOutcome printed;
  printed.out = args.json ? JsonFigures(outcome.result) : ReadableFigures(outcome.result);
  return printed;
}

}  // namespace quorvane::cli
