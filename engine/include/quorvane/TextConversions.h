// Reading numbers and dates from the texts users type.
//
//   IsNumericText(" 12 ") -> true        IsNumericText("") -> false
//   ToInteger("2.5") -> 2                ToInteger("3.5") -> 4   (half to even)
//   ToInteger("40000") -> nullopt        (beyond 16 bits)
//   ParseDate("12/4/2009") -> 39915      ParseDate("1/ 3 / 2009") -> 01/03/2009
//   IsDateText("31/02/2009") -> false    (no such day)
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "quorvane/SerialDate.h"

namespace quorvane {

// Optional blanks, an optional sign, digits with an optional decimal part
// (point or comma), an optional exponent, optional blanks. Empty text is not
// a number.
bool IsNumericText(std::string_view text);

// The value of numeric text; nullopt otherwise.
std::optional<double> ToDouble(std::string_view text);

// 16-bit and 32-bit integers, rounded half to even; nullopt on empty or
// non-numeric text and on overflow.
std::optional<std::int16_t> ToInteger(std::string_view text);
std::optional<std::int16_t> ToInteger(double value);
std::optional<std::int32_t> ToLong(std::string_view text);
std::optional<std::int32_t> ToLong(double value);
std::optional<std::int32_t> ToLong(SerialDate value);

// Day/month/year, day first, blanks ignored, separated by "/". Two-digit years
// follow MakeDate. Fails on anything that is not a real date of the valid years.
std::optional<SerialDate> ParseDate(std::string_view text);

// True when the text is a real date by ParseDate (no 31 February).
bool IsDateText(std::string_view text);

// The date ParseDate gives for parts that read as these numbers: years 0-29
// mean 2000-2029 and 30-99 mean 1930-1999, and the day must exist.
//   DateOfNumbers(29, 2, 8) -> 29/02/2008     DateOfNumbers(31, 4, 2009) -> nullopt
std::optional<SerialDate> DateOfNumbers(int day, int month, int typedYear);

// ParseDate(day + "/" + month + "/" + year) and IsDateText of it, without
// joining the texts.
std::optional<SerialDate> ParseDate(std::string_view day, std::string_view month,
                                    std::string_view year);
bool IsDateText(std::string_view day, std::string_view month, std::string_view year);

}  // namespace quorvane
