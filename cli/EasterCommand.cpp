// pasqua ANNO: Easter Sunday of a year the window's date fields take.
#include "Commands.h"
#include "FieldInput.h"
#include "Output.h"
#include "quorvane/Holidays.h"
#include "quorvane/Messages.h"
#include "quorvane/TextConversions.h"

namespace quorvane::cli {

CommandOutcome RunEasterCommand(const Arguments& args) {
  // The year is typed as into a year field; what the field would wipe (a
  // year over 2100, a non-digit, five digits) and what the date check refuses
  // (a year below 1000) share one message naming the years that are taken.
  const std::string_view typed = TrimBlanks(args.positionals.at(0));
  std::string yearText;
  PutFieldText(EntryField::Year, typed, yearText);
  const std::optional<std::int16_t> year = ToInteger(yearText);
  if (yearText.empty() || !year || *year < kFirstEntryYear || *year > kLastEntryYear) {
    return InputError(EasterYearMessage(typed), ArgumentName(args.command, 0));
  }
  return {kExitOk, DateResultText(*EasterDate(*year), args.iso, args.json), {}};
}

}  // namespace quorvane::cli
