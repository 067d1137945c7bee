// Plain, slow restatements of the engine's readings of text, written apart
// from the engine so that tests and fuzz targets can hold one against the other.
#pragma once

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "reference/Calendar.h"

namespace quorvane::reference {

inline bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

inline std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

inline bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// The value of a run of decimal digits, leading zeros and all; nullopt when
// it is not one or is too large to be any part of a date.
inline std::optional<std::int64_t> DigitValue(std::string_view text) {
  if (!AllDigits(text)) return std::nullopt;
  while (text.size() > 1 && text.front() == '0') text.remove_prefix(1);
  if (text.size() > 12) return std::nullopt;
  std::int64_t value = 0;
  for (char c : text) value = value * 10 + (c - '0');
  return value;
}

// Day/month/year, day first, blanks ignored anywhere: the day number of the
// date, or nullopt when the text is no real date of the years 100 to 9999.
// Typed years 0-29 mean 2000-2029 and 30-99 mean 1930-1999.
inline std::optional<std::int64_t> ReferenceParseDate(std::string_view text) {
  std::string compact;
  for (char c : text) {
    if (!IsBlank(c)) compact += c;
  }
  std::string_view parts[3];
  std::string_view rest = compact;
  for (int i = 0; i < 3; ++i) {
    const std::size_t slash = rest.find('/');
    if ((slash == std::string_view::npos) != (i == 2)) return std::nullopt;
    parts[i] = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
  }
  const std::optional<std::int64_t> day = DigitValue(parts[0]);
  const std::optional<std::int64_t> month = DigitValue(parts[1]);
  std::optional<std::int64_t> year = DigitValue(parts[2]);
  if (!day || !month || !year) return std::nullopt;
  if (*year <= 29) {
    *year += 2000;
  } else if (*year <= 99) {
    *year += 1900;
  }
  if (*year < 100 || *year > 9999) return std::nullopt;
  return DayNumberOf(*year, *month, *day);
}

// Numeric text: blanks around an optional sign, digits with an optional
// decimal part after a point or a comma (at least one digit in all), and an
// optional exponent. Read with strtod in the C locale, which the tests and
// fuzz targets never change. Values too large for a double are no number;
// values too small for one are read as strtod reads them (zero or subnormal).
inline std::optional<double> ReferenceNumber(std::string_view text) {
  text = TrimBlanks(text);
  if (text.empty()) return std::nullopt;
  std::string c_text;
  for (char c : text) {
    const bool allowed = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == ',' ||
                         c == 'e' || c == 'E';
    if (!allowed) return std::nullopt;
    c_text += c == ',' ? '.' : c;
  }
  errno = 0;
  char* end = nullptr;
  const double value = std::strtod(c_text.c_str(), &end);
  if (end != c_text.c_str() + c_text.size()) return std::nullopt;
  if (std::isinf(value)) return std::nullopt;
  return value;
}

// Rounded half to even and range-checked as ToInteger and ToLong promise.
template <typename Int>
std::optional<Int> ReferenceRound(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const double r = std::nearbyint(value);  // the default rounding mode: half to even
  if (r < -2147483648.0 || r > 2147483647.0) return std::nullopt;
  const std::int64_t whole = static_cast<std::int64_t>(r);
  if (whole < INT64_C(-1) << (8 * sizeof(Int) - 1) ||
      whole > (INT64_C(1) << (8 * sizeof(Int) - 1)) - 1) {
    return std::nullopt;
  }
  return static_cast<Int>(whole);
}

}  // namespace quorvane::reference
