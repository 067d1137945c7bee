// FormatValue with any pattern and any value. The value comes as text (first
// line) and the pattern is the rest. Checked:
// - the text overload is the number or the date overload, and a number gives
//   with any pattern what its SerialDate gives;
// - number patterns, which the target writes itself from the pattern's bytes
//   and so knows what each asks for: only a sign, digits and the locale's
//   separators come out; the integer digits are the value's, rounded to the
//   places shown, padded to the zero placeholders and grouped by three exactly
//   when the pattern has a comma; the decimals are as many as the pattern's
//   places; the minus sign shows exactly when a negative value shows a digit
//   that is not zero; ungrouped texts read back to themselves; the program's
//   own patterns give the reference digits of whole numbers;
// - date patterns give the reference calendar's parts; a pattern with nothing
//   for a date pattern to replace, behind a character no number pattern holds,
//   is copied; and no pattern with a date letter blows the text up.
#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "quorvane/Format.h"
#include "quorvane/TextConversions.h"
#include "reference/TextReadings.h"

using namespace quorvane;
using namespace quorvane::fuzz;
using namespace quorvane::reference;

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// A letter that a date pattern replaces (any case).
bool HasDateLetter(std::string_view pattern) {
  for (char c : pattern) {
    if (std::string_view("dmyhnsqw").find(Lower(c)) != std::string_view::npos) return true;
  }
  return false;
}

// Nothing in it that a date pattern replaces or that quotes a literal.
bool IsPlainLiteral(std::string_view pattern) {
  return !HasDateLetter(pattern) && pattern.find_first_of("\\\"") == std::string_view::npos;
}

// A number pattern and what it asks for.
struct NumberPattern {
  std::string text;
  int zeros = 0;         // '0' before the point: the fewest integer digits shown
  int decimals = 0;      // '0' or '#' after the point: the places shown
  bool grouped = false;  // a ',' before the point: thousands grouped
};

// A number pattern written from the bytes of seed: '#' and '0' placeholders,
// perhaps a ',' among them, perhaps a '.' and places after it.
NumberPattern WriteNumberPattern(std::string_view seed) {
  const auto byte = [&seed](std::size_t i) {
    return i < seed.size() ? static_cast<unsigned>(static_cast<unsigned char>(seed[i])) : 0u;
  };
  const unsigned shape = byte(0);
  NumberPattern p;
  const auto hashes = static_cast<std::size_t>(shape & 3u);
  p.zeros = static_cast<int>((shape >> 2) & 7u);
  p.grouped = (shape & 0x20u) != 0;
  const bool point = (shape & 0x40u) != 0;
  p.text = std::string(hashes, '#') + std::string(static_cast<std::size_t>(p.zeros), '0');
  if (p.grouped) p.text.insert(byte(1) % (p.text.size() + 1), 1, ',');
  if (point) {
    p.decimals = static_cast<int>(byte(2) % 8);
    p.text += '.';
    for (int i = 0; i < p.decimals; ++i) p.text += ((byte(3) >> i) & 1u) != 0 ? '#' : '0';
  }
  if (p.text.empty()) p.text = "#";  // the empty pattern is no number pattern
  return p;
}

// Digits with the separator before each group of three from the right.
std::string GroupedByThree(const std::string& digits, char separator) {
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
    out += digits[i];
  }
  return out;
}

// The decimal digits of a whole number, none for zero.
std::string WholeDigits(std::uint64_t value) {
  return value == 0 ? std::string() : std::to_string(value);
}

void CheckNumberPattern(double number, const NumberPattern& p) {
  if (!std::isfinite(number)) return;  // neither a number text nor a date reads as one
  const FormatLocale& it = ItalianLocale();
  FUZZ_CHECK(it.thousandsSeparator.size() == 1 && it.decimalSeparator.size() == 1);
  const char thousands = it.thousandsSeparator[0];
  const char decimal = it.decimalSeparator[0];
  const std::string out = FormatValue(number, p.text);
  FUZZ_CHECK(FormatValue(SerialDate(number), p.text) == out);

  // [-] digits, grouped by three with the thousands separator [, decimals]
  for (char c : out) FUZZ_CHECK(IsDigit(c) || c == '-' || c == thousands || c == decimal);
  std::string_view rest = out;
  const bool minus = !rest.empty() && rest.front() == '-';
  if (minus) rest.remove_prefix(1);
  FUZZ_CHECK(rest.find('-') == std::string_view::npos);
  std::string_view fraction;
  const std::size_t point = rest.find(decimal);
  FUZZ_CHECK((point != std::string_view::npos) == (p.decimals > 0));
  if (point != std::string_view::npos) {
    fraction = rest.substr(point + 1);
    rest = rest.substr(0, point);
    FUZZ_CHECK(fraction.size() == static_cast<std::size_t>(p.decimals) && AllDigits(fraction));
  }
  std::string integer;
  for (char c : rest) {
    if (c != thousands) integer += c;
  }
  FUZZ_CHECK(integer.empty() || AllDigits(integer));
  if (!p.grouped) FUZZ_CHECK(integer == rest);
  if (p.grouped) FUZZ_CHECK(rest == GroupedByThree(integer, thousands));
  // Padded to the zeros, and no leading zero beyond them.
  FUZZ_CHECK(integer.size() >= static_cast<std::size_t>(p.zeros));
  if (integer.size() > static_cast<std::size_t>(p.zeros)) FUZZ_CHECK(integer.front() != '0');
  // A minus sign only in front of a digit that is not zero.
  const bool shownNonZero =
      (integer + std::string(fraction)).find_first_not_of('0') != std::string::npos;
  FUZZ_CHECK(minus == (number < 0 && shownNonZero));

  // Whole places: exactly the digits of the value rounded, halves away from zero.
  const double magnitude = std::fabs(number);
  if (p.decimals == 0 && magnitude < 9.0e15) {
    std::string expected = WholeDigits(static_cast<std::uint64_t>(std::round(magnitude)));
    if (expected.size() < static_cast<std::size_t>(p.zeros)) {
      expected.insert(0, static_cast<std::size_t>(p.zeros) - expected.size(), '0');
    }
    FUZZ_CHECK(integer == expected);
  }
  // Decimal places: within half a unit of the last place shown.
  if (magnitude < 1e15 && p.decimals <= 6) {
    const std::string plain = integer + (p.decimals > 0 ? "." + std::string(fraction) : "");
    const double shown = plain.empty() || plain == "." ? 0.0 : std::strtod(plain.c_str(), nullptr);
    const double unit = std::pow(10.0, -p.decimals);
    // The double itself is only so close to the decimal text it came from.
    const double slack = magnitude * 1e-15 + unit * 1e-9;
    FUZZ_CHECK(std::fabs(magnitude - shown) <= unit / 2 + slack);
  }
  // Without grouping the text is a number again, and formats to itself.
  if (!p.grouped && !out.empty() && magnitude < 1e9 && p.decimals <= 6) {
    FUZZ_CHECK(FormatValue(out, p.text) == out);
  }
}

// The patterns of the result labels and of the date fields, on whole numbers.
void CheckProgramPatterns(double number) {
  if (number != std::trunc(number) || !(std::fabs(number) < 9.0e15)) return;
  const auto whole = static_cast<std::int64_t>(number);
  const std::string& thousands = ItalianLocale().thousandsSeparator;
  FUZZ_CHECK(FormatValue(number, "00") == PaddedDigits(whole, 2, ""));
  FUZZ_CHECK(FormatValue(number, "0000") == PaddedDigits(whole, 4, ""));
  FUZZ_CHECK(FormatValue(number, "0,0") == PaddedDigits(whole, 2, thousands));
  FUZZ_CHECK(FormatValue(number, "#,##0") == PaddedDigits(whole, 1, thousands));
}

// The parts of a date of the valid years, against the reference calendar.
void CheckDateParts(SerialDate date) {
  const double days = date.Days();
  if (!(days > kFirstValidDay && days < kLastValidDay)) return;
  const std::int64_t seconds = std::llround(days * kDaySeconds);
  const std::int64_t day = FloorDiv(seconds, kDaySeconds);
  const std::int64_t time = FloorMod(seconds, kDaySeconds);
  const Ymd c = CivilOfDay(day);
  const FormatLocale& it = ItalianLocale();
  const std::string expected =
      PaddedDigits(c.day, 2, "") + "/" + PaddedDigits(c.month, 2, "") + "/" +
      PaddedDigits(c.year, 4, "") + " " + PaddedDigits(time / 3600, 2, "") + ":" +
      PaddedDigits(time / 60 % 60, 2, "") + ":" + PaddedDigits(time % 60, 2, "");
  FUZZ_CHECK(FormatValue(date, "dd/mm/yyyy hh:mm:ss") == expected);
  FUZZ_CHECK(FormatValue(date, "dddd") == it.weekdayLong[WeekdayIndexOfDay(day)]);
  FUZZ_CHECK(FormatValue(date, "mmm") == it.monthShort[c.month - 1]);
  FUZZ_CHECK(FormatValue(date, "yy") == PaddedDigits(c.year % 100, 2, ""));
  FUZZ_CHECK(FormatValue(date, "q") == std::to_string((c.month - 1) / 3 + 1));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> parts = SplitFields(AsText(data, size), 2);
  const std::string_view valueText = parts[0];
  const std::string_view pattern = parts[1];

  const std::optional<double> number = ToDouble(valueText);
  const std::optional<SerialDate> date = ParseDate(valueText);
  const std::optional<std::string> fromText = FormatValue(valueText, pattern);
  if (number) {
    FUZZ_CHECK(fromText == FormatValue(*number, pattern));
  } else if (date) {
    FUZZ_CHECK(fromText == FormatValue(*date, pattern));
  } else {
    FUZZ_CHECK(!fromText);
    return 0;
  }

  const double value = number ? *number : date->Days();
  const std::string out = FormatValue(value, pattern);
  FUZZ_CHECK(out == FormatValue(SerialDate(value), pattern));
  // No date token writes more than three bytes for each byte of it.
  if (HasDateLetter(pattern)) FUZZ_CHECK(out.size() <= 3 * pattern.size());
  if (IsPlainLiteral(pattern)) {
    const std::string literal = "|" + std::string(pattern);
    FUZZ_CHECK(FormatValue(value, literal) == literal);
  }
  CheckNumberPattern(value, WriteNumberPattern(pattern));
  CheckProgramPatterns(value);
  CheckDateParts(SerialDate(value));
  return 0;
}
