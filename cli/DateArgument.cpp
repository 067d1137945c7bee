#include "DateArgument.h"

#include <charconv>
#include <limits>

#include "FieldInput.h"
#include "InputCause.h"
#include "quorvane/CalcCommand.h"
#include "quorvane/Messages.h"
#include "quorvane/TextConversions.h"

namespace quorvane::cli {

DayNumber DayNumberOf(int year, int month, int day) {
  return static_cast<DayNumber>(MakeDate(year, month, day)->Days());
}

DayOrFailure ReadDateArgument(const Arguments& args, std::size_t index, SerialDate now) {
  const std::string_view name = ArgumentName(args.command, index);
  // The date goes through the start date's fields and the date check; the end
  // date's fields get the same texts so that only the start is reported.
  const std::string& typed = args.positionals.at(index);
  const NowTexts nowTexts = NowTextsOf(now);
  // The argument's name, and what is wrong with it when that is known.
  const auto fault = [&] { return ArgumentFault(name, DateCause(typed, nowTexts)); };
  FieldTexts fields;
  PutDateFields(typed, fields, 0, nowTexts);
  for (int i = 0; i < 3; ++i) {
    if (fields[i].empty()) return {std::nullopt, InputError(kIncompleteDataMessage, fault())};
    fields[i + 3] = fields[i];
  }
  if (const CalcError error = ValidateDates(fields); error != CalcError::None) {
    return {std::nullopt, InputError(CalcErrorMessage(error), fault())};
  }
  return {DayNumberOf(*ToInteger(fields[2]), *ToInteger(fields[1]), *ToInteger(fields[0])), {}};
}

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

}  // namespace quorvane::cli
