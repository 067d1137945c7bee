// pasqua ANNO: Easter Sunday of a year the window's date fields take.
#include "Commands.h"
#include "DateArgument.h"
#include "FieldInput.h"
#include "Output.h"
#include "quorvane/Holidays.h"
#include "quorvane/Messages.h"
#include "quorvane/TextConversions.h"

namespace quorvane::cli {

CommandOutcome RunEasterCommand(const Arguments& args) {
  // A year that is not a number is a mistake of the command line, as an N
  // that is not one is; a number is then typed as into a year field: what the
  // field would wipe (a year over 2100, five digits) and what the date check
  // refuses (a year below 1000) share one message naming the years taken.
  const std::string_view typed = TrimBlanks(args.positionals.at(0));
  if (!ParseCount(typed)) {
    return UsageError(args.command,
                      "l'anno deve essere un numero intero, non '" + std::string(typed) + "'");
  }
  std::string yearText;
  PutFieldText(FieldKind::Year, typed, yearText);
  const std::optional<std::int16_t> year = ToInteger(yearText);
  if (yearText.empty() || !year || *year < kFirstEntryYear || *year > kLastEntryYear) {
    return InputError(EasterYearMessage(typed), ArgumentName(args.command, 0));
  }
  return {kExitOk, DateResultText(*EasterDate(*year), args.iso, args.json), {}};
}

}  // namespace quorvane::cli
