// easter YEAR: Easter Sunday of a year the window's year fields accept.
#include "Commands.h"
#include "FieldInput.h"
#include "Output.h"
#include "quorvane/Format.h"
#include "quorvane/Holidays.h"
#include "quorvane/Messages.h"
#include "quorvane/TextConversions.h"

namespace quorvane::cli {

CommandOutcome RunEasterCommand(const Arguments& args) {
  // The year is read as the start date's year field reads it: what the field
  // wipes is missing data, a year below 1000 is refused by the date check.
  std::string yearText;
  PutFieldText(EntryField::Year, TrimBlanks(args.positionals.at(0)), yearText);
  if (yearText.empty()) return InputError(kIncompleteDataMessage);
  const std::optional<std::int16_t> year = ToInteger(yearText);
  if (!year || *year < 1000) return InputError(InvalidYearMessage(kStartDateBox));

  const DayNumber easter = EasterSunday(*year);
  return {kExitOk, ResultText(FormatValue(SerialDate(easter), "dd/mm/yyyy"), args.json), {}};
}

}  // namespace quorvane::cli
