// Turning numbers and dates into text with a pattern.
//
// Number patterns:
//   FormatValue(7, "00") -> "07"          FormatValue(2009, "0000") -> "2009"
//   FormatValue(14400, "0,0") -> "14.400" FormatValue(4, "0,0") -> "04"
// Date patterns (names from the locale; "mm" after "hh" or before "ss" is minutes):
//   FormatValue(05/01/2009 09:05:07, " dddd  dd mmm yyyy") -> " lunedì  05 gen 2009"
//   FormatValue(05/01/2009 09:05:07, "hh.mm.ss") -> "09.05.07"
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "quorvane/SerialDate.h"

namespace quorvane {

// The names and separators FormatValue uses. All texts are UTF-8.
struct FormatLocale {
  std::array<std::string, 12> monthShort;  // January first
  std::array<std::string, 12> monthLong;
  std::array<std::string, 7> weekdayShort;  // Sunday first
  std::array<std::string, 7> weekdayLong;
  std::string thousandsSeparator;
  std::string decimalSeparator;
};

// "gen" ... "dic", "domenica" ... "sabato", "." for thousands, "," for decimals.
const FormatLocale& ItalianLocale();

// A number with a number pattern ("0", "00", "0000", "0,0", "#,##0", ...);
// a date pattern applied to a number reads it as a SerialDate.
std::string FormatValue(double number, std::string_view pattern,
                        const FormatLocale& locale = ItalianLocale());

// A date with a date pattern ("dd", "dddd", "mmm", "yy", "yyyy", "hh", "mm", "ss", ...);
// other characters are copied.
std::string FormatValue(SerialDate date, std::string_view pattern,
                        const FormatLocale& locale = ItalianLocale());

// Numeric text counts as its number; other text is read as a date by ParseDate.
// nullopt when the text is neither.
std::optional<std::string> FormatValue(std::string_view text, std::string_view pattern,
                                       const FormatLocale& locale = ItalianLocale());

}  // namespace quorvane
