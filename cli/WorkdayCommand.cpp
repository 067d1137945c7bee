// workday DATE N: the deadline N working days away.
#include <charconv>
#include <limits>

#include "Commands.h"
#include "FieldInput.h"
#include "Output.h"
#include "Workday.h"
#include "quorvane/CalcCommand.h"
#include "quorvane/Messages.h"
#include "quorvane/TextConversions.h"

namespace quorvane::cli {

namespace {

// The years the entry fields and the date check let through.
constexpr int kFirstYear = 1000;
constexpr int kLastYear = 2100;

DayNumber DayNumberOf(int year, int month, int day) {
  return static_cast<DayNumber>(MakeDate(year, month, day)->Days());
}

// A whole number of any size; one beyond 64 bits is kept at the nearest end,
// which lies beyond the allowed years all the same.
std::optional<std::int64_t> ParseCount(std::string_view text) {
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    if (text.starts_with('-')) return std::nullopt;
  }
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (end != text.data() + text.size() || text.empty()) return std::nullopt;
  if (error == std::errc::result_out_of_range) {
    return text.front() == '-' ? std::numeric_limits<std::int64_t>::min()
                               : std::numeric_limits<std::int64_t>::max();
  }
  if (error != std::errc()) return std::nullopt;
  return value;
}

}  // namespace

CommandOutcome RunWorkdayCommand(const Arguments& args, SerialDate now) {
  const std::string_view dateName = ArgumentName(args.command, 0);
  const std::string_view countText = TrimBlanks(args.positionals.at(1));
  const std::optional<std::int64_t> count = ParseCount(countText);
  if (!count) {
    return UsageError(args.command, "N deve essere un numero intero di giorni lavorativi, non '" +
                                        std::string(countText) + "'");
  }

  // The date goes through the start date's fields and the date check; the end
  // date's fields get the same texts so that only the start is reported.
  FieldTexts fields;
  PutDateFields(args.positionals.at(0), fields, 0, NowTextsOf(now));
  for (int i = 0; i < 3; ++i) {
    if (fields[i].empty()) return InputError(kIncompleteDataMessage, dateName);
    fields[i + 3] = fields[i];
  }
  if (const CalcError error = ValidateDates(fields); error != CalcError::None) {
    return InputError(CalcErrorMessage(error), dateName);
  }

  const DayNumber from =
      DayNumberOf(*ToInteger(fields[2]), *ToInteger(fields[1]), *ToInteger(fields[0]));
  const std::optional<DayNumber> reached =
      StepWorkingDays(from, *count, args.saturdayIsHoliday, DayNumberOf(kFirstYear, 1, 1),
                      DayNumberOf(kLastYear, 12, 31));
  if (!reached) {
    return InputError("la data raggiunta cade fuori dagli anni da 1000 a 2100",
                      ArgumentName(args.command, 1));
  }
  return {kExitOk, DateResultText(CivilOf(SerialDate(*reached)), args.iso, args.json), {}};
}

}  // namespace quorvane::cli
