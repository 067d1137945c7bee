#include "quorvane/TextConversions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "civil.h"
#include "date_reading.h"

namespace quorvane {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Rewrites "[sign] digits [(.|,) digits] [e [sign] digits]" as text that
// std::from_chars reads; empty when the text has another shape.
std::string NormalisedNumber(std::string_view text) {
  std::string out;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') out += '-';
    ++i;
  }
  int mantissaDigits = 0;
  while (i < text.size() && IsDigit(text[i])) {
    out += text[i++];
    ++mantissaDigits;
  }
  if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
    out += '.';
    ++i;
    while (i < text.size() && IsDigit(text[i])) {
      out += text[i++];
      ++mantissaDigits;
    }
  }
  if (mantissaDigits == 0) return {};
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    out += 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) out += text[i++];
    int exponentDigits = 0;
    while (i < text.size() && IsDigit(text[i])) {
      out += text[i++];
      ++exponentDigits;
    }
    if (exponentDigits == 0) return {};
  }
  if (i != text.size()) return {};
  return out;
}

// The power of ten of the first significant digit of text that NormalisedNumber
// wrote ("-0.05e3" gives 1), the exponent saturated far beyond a double's range.
// Only called for text whose value is not zero.
long long LeadingPowerOfTen(std::string_view number) {
  if (!number.empty() && number.front() == '-') number.remove_prefix(1);
  const std::size_t e = number.find('e');
  long long exponent = 0;
  if (e != std::string_view::npos) {
    std::string_view digits = number.substr(e + 1);
    const bool negative = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
      digits.remove_prefix(1);
    for (char c : digits) exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000LL);
    if (negative) exponent = -exponent;
    number = number.substr(0, e);
  }
  const std::size_t point = std::min(number.find('.'), number.size());
  const std::size_t first = number.find_first_not_of("0.");
  const long long lead = first < point ? static_cast<long long>(point - first) - 1
                                       : -static_cast<long long>(first - point);
  return lead + exponent;
}

double RoundHalfToEven(double v) {
  const double below = std::floor(v);
  const double fraction = v - below;
  if (fraction < 0.5) return below;
  if (fraction > 0.5) return below + 1.0;
  return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

template <typename Int>
std::optional<Int> RoundToInt(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const double r = RoundHalfToEven(value);
  if (r < static_cast<double>(std::numeric_limits<Int>::min()) ||
      r > static_cast<double>(std::numeric_limits<Int>::max())) {
    return std::nullopt;
  }
  return static_cast<Int>(r);
}

// A part of a date: digits only once the blanks are left out, leading zeros
// aside at most nine of them (so the value fits an int).
std::optional<int> DigitField(std::string_view text) {
  // Digits alone, as typed fields hold them, are read at once.
  if (const int plain = detail::PlainDigits(text); plain >= 0) return plain;
  char significant[9];
  std::size_t count = 0;
  bool anyDigit = false;
  for (const char c : text) {
    if (IsBlank(c)) continue;
    if (!IsDigit(c)) return std::nullopt;
    anyDigit = true;
    if (count == 0 && c == '0') continue;
    if (count == sizeof significant) return std::nullopt;
    significant[count++] = c;
  }
  if (!anyDigit) return std::nullopt;
  if (count == 0) return 0;
  return detail::PlainDigits(std::string_view(significant, count));  // [1, 999999999]
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string_view TakeLine(std::string_view& text) {
  // A plain scan: find_first_of would look each byte up in the set of two.
  std::size_t end = 0;
  while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(end);
  if (text.starts_with("\r\n")) {
    text.remove_prefix(2);
  } else if (!text.empty()) {
    text.remove_prefix(1);
  }
  return line;
}

std::optional<double> ToDouble(std::string_view text) {
  const std::string number = NormalisedNumber(TrimBlanks(text));
  if (number.empty()) return std::nullopt;
  double value = 0.0;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (end != number.data() + number.size()) return std::nullopt;
  // from_chars refuses both ends of the range alike. A number too small for a
  // double is still a number, the zero a double rounds it to; only one too
  // large for a double is no number.
  if (ec == std::errc::result_out_of_range && LeadingPowerOfTen(number) < 0) {
    return number.front() == '-' ? -0.0 : 0.0;
  }
  if (ec != std::errc{} || !std::isfinite(value)) return std::nullopt;
  return value;
}

bool IsNumericText(std::string_view text) {
  return ToDouble(text).has_value();
}

std::optional<std::int16_t> ToInteger(double value) {
  return RoundToInt<std::int16_t>(value);
}

std::optional<std::int16_t> ToInteger(std::string_view text) {
  const std::optional<double> v = ToDouble(text);
  if (!v) return std::nullopt;
  return ToInteger(*v);
}

std::optional<std::int32_t> ToLong(double value) {
  // A whole number in range is itself; dates at midnight are.
  if (value >= -2147483648.0 && value <= 2147483647.0) {
    const auto whole = static_cast<std::int32_t>(value);
    if (static_cast<double>(whole) == value) return whole;
  }
  return RoundToInt<std::int32_t>(value);
}

std::optional<std::int32_t> ToLong(std::string_view text) {
  const std::optional<double> v = ToDouble(text);
  if (!v) return std::nullopt;
  return ToLong(*v);
}

std::optional<std::int32_t> ToLong(SerialDate value) {
  return ToLong(value.Days());
}

std::optional<SerialDate> ParseDate(std::string_view text) {
  // Blanks count nowhere, so each part can be read where it lies, between the
  // slashes, without a copy of the text that leaves them out.
  const std::size_t first = text.find('/');
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t second = text.find('/', first + 1);
  if (second == std::string_view::npos || text.find('/', second + 1) != std::string_view::npos) {
    return std::nullopt;
  }
  return detail::DateOfParts(text.substr(0, first), text.substr(first + 1, second - first - 1),
                             text.substr(second + 1));
}

std::optional<SerialDate> detail::DateOfNumbers(int day, int month, int typedYear) {
  const std::int64_t year = FullYear(typedYear);
  if (year < kMinYear || year > kMaxYear || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month)) {
    return std::nullopt;
  }
  return SerialDate(static_cast<double>(SerialDayFromCivil(year, month, day)));
}

std::optional<SerialDate> detail::DateOfParts(std::string_view dayText, std::string_view monthText,
                                              std::string_view yearText) {
  const std::optional<int> day = DigitField(dayText);
  const std::optional<int> month = DigitField(monthText);
  const std::optional<int> typedYear = DigitField(yearText);
  if (!day || !month || !typedYear) return std::nullopt;
  return DateOfNumbers(*day, *month, *typedYear);
}

}  // namespace quorvane
