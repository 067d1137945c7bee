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
    PutDateFields(start, input.dateFields, 0);
    PutDateFields(end, input.dateFields, 3);
  } else if (args.command == "datetime") {
    input.mode = CalcMode::DateAndTime;
    const DateAndTimeText startParts = SplitDateAndTime(start);
    const DateAndTimeText endParts = SplitDateAndTime(end);
    PutDateFields(startParts.date, input.dateFields, 0);
    PutDateFields(endParts.date, input.dateFields, 3);
    PutTimeFields(startParts.time, input.timeFields, 0);
    PutTimeFields(endParts.time, input.timeFields, 3);
  } else {
    input.mode = CalcMode::TimeOnly;
    PutTimeFields(start, input.timeFields, 0);
    PutTimeFields(end, input.timeFields, 3);
  }

  const CalcOutcome outcome = RunCalculation(input);
  if (!outcome.Ok()) return InputError(*outcome.message);
  CommandOutcome printed;
  printed.out = args.json ? JsonFigures(outcome.result) : ReadableFigures(outcome.result);
  return printed;
}

}  // namespace quorvane::cli
