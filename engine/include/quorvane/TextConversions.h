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
// The one reading of a date from text: the calculation's date check reads the
// three fields by the same rule, where they lie, without joining them.
std::optional<SerialDate> ParseDate(std::string_view text);

// True when the text is a real date by ParseDate (no 31 February).
inline bool IsDateText(std::string_view text) {
  return ParseDate(text).has_value();
}

// Text without the blanks (spaces and tabs) around it; the one trimming of
// every reader of typed or written text.
//   TrimBlanks(" \t29/06 ") -> "29/06"
std::string_view TrimBlanks(std::string_view text);

// The first line of the text, taken off it with its end: CR LF, LF or CR
// alone, as files of every system and the window's messages end their lines.
// The one line splitter of the engine's readers of text.
//   text "24/12\r\n01/11" -> "24/12", and text is then "01/11"
std::string_view TakeLine(std::string_view& text);

namespace detail {

// The value of one to nine ASCII digits and nothing else, the texts that the
// entry fields' key filter lets in; -1 for any other text. For such text
// IsNumericText is true and ToDouble gives this very value. The one reader of
// plain digits: the field rules, the date check and ParseDate's parts start
// with it. Inline and without an optional, since the command-line batch reads
// millions of fields with it.
constexpr int PlainDigits(std::string_view text) {
  if (text.empty() || text.size() > 9) return -1;
  int value = 0;
  for (const char c : text) {
    const unsigned digit = static_cast<unsigned char>(c) - unsigned{'0'};
    if (digit > 9) return -1;
    value = value * 10 + static_cast<int>(digit);
  }
  return value;
}

}  // namespace detail

}  // namespace quorvane
