// The check of a date typed into three fields, which the calculation and
// ReadTypedDate share (not part of the interface).
#pragma once

#include <optional>
#include <string_view>

#include "date_reading.h"
#include "quorvane/SerialDate.h"
#include "quorvane/TextConversions.h"

namespace quorvane::detail {

enum class TypedDateCheck { Passed, NotADate, YearTooLow };

// One date's check, and the date itself when it came out of the check; for
// parts with blanks the check passes without it, and the caller reads the
// date with MakeDate of each part's ToInteger.
struct CheckedTypedDate {
  TypedDateCheck result = TypedDateCheck::Passed;
  std::optional<SerialDate> date;
};

// The text day + "/" + month + "/" + year must be a date by ParseDate's rule,
// and the year text a number of at least lowestYear (0: no such test). The
// parts are read where they lie; plain digits, as typed, are read once, for
// ParseDate, ToDouble and ToInteger all take them as their plain values.
// Inline: the command-line batch checks millions of dates.
inline CheckedTypedDate CheckTypedDate(std::string_view day, std::string_view month,
                                       std::string_view year, int lowestYear) {
  const int d = PlainDigits(day);
  const int m = PlainDigits(month);
  const int y = PlainDigits(year);
  if (d >= 0 && m >= 0 && y >= 0) {
    const std::optional<SerialDate> date = DateOfNumbers(d, m, y);
    if (!date) return {TypedDateCheck::NotADate, std::nullopt};
    if (y < lowestYear) return {TypedDateCheck::YearTooLow, std::nullopt};
    return {TypedDateCheck::Passed, date};
  }
  if (!DateOfParts(day, month, year)) return {TypedDateCheck::NotADate, std::nullopt};
  if (lowestYear > 0) {
    const std::optional<double> value = ToDouble(year);
    if (!value || *value < lowestYear) return {TypedDateCheck::YearTooLow, std::nullopt};
  }
  return {};
}

// MakeDate of the ToInteger of each part, for parts that passed the check
// with blanks in them, which may still be no numbers.
inline std::optional<SerialDate> DateOfIntegers(std::string_view day, std::string_view month,
                                                std::string_view year) {
  const std::optional<std::int16_t> d = ToInteger(day);
  const std::optional<std::int16_t> m = ToInteger(month);
  const std::optional<std::int16_t> y = ToInteger(year);
  if (!d || !m || !y) return std::nullopt;
  return MakeDate(*y, *m, *d);
}

}  // namespace quorvane::detail
