// FormatValue with any pattern and any value. The value comes as text (first
// line) and the pattern is the rest. Checked: the text overload is the number
// or the date overload; number patterns give only signed, grouped digits
// close to the value; the program's own patterns give exactly the reference
// digits; date patterns give the reference calendar's parts; a pattern with
// nothing to replace is copied; and no pattern blows the text up.
#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "Reference.h"
#include "quorvane/Format.h"
#include "quorvane/TextConversions.h"

using namespace quorvane;
using namespace quorvane::fuzz;

namespace {

bool IsNumberPattern(std::string_view pattern) {
  if (pattern.empty()) return false;
  for (char c : pattern) {
    if (c != '0' && c != '#' && c != ',' && c != '.') return false;
  }
  return true;
}

// Nothing in it that a date pattern replaces or that quotes a literal.
bool IsPlainLiteral(std::string_view pattern) {
  for (char c : pattern) {
    const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (std::string_view("dmyhnsqw\\\"").find(lower) != std::string_view::npos) return false;
  }
  return true;
}

void CheckNumberPattern(double number, std::string_view pattern, const std::string& out) {
  const FormatLocale& it = ItalianLocale();
  int minDigits = 0, decimals = 0;
  bool grouped = false, afterPoint = false;
  for (char c : pattern) {
    if (c == '.') {
      afterPoint = true;
    } else if (afterPoint) {
      decimals += (c == '0' || c == '#');
    } else {
      minDigits += c == '0';
      grouped = grouped || c == ',';
    }
  }
  if (!std::isfinite(number)) return;

  // [-] digits (grouped by three with the thousands separator) [, decimals]
  std::string_view rest = out;
  if (!rest.empty() && rest.front() == '-') rest.remove_prefix(1);
  std::string_view fraction;
  if (decimals > 0) {
    const std::size_t comma = rest.rfind(it.decimalSeparator);
    FUZZ_CHECK(comma != std::string_view::npos);
    fraction = rest.substr(comma + it.decimalSeparator.size());
    rest = rest.substr(0, comma);
    FUZZ_CHECK(fraction.size() == static_cast<std::size_t>(decimals) && AllDigits(fraction));
  }
  std::string integer;
  for (std::size_t i = 0; i < rest.size();) {
    if (grouped && rest.compare(i, it.thousandsSeparator.size(), it.thousandsSeparator) == 0) {
      i += it.thousandsSeparator.size();
    } else {
      integer += rest[i++];
    }
  }
  FUZZ_CHECK(integer.empty() || AllDigits(integer));
  FUZZ_CHECK(integer.size() >= static_cast<std::size_t>(minDigits));
  if (grouped && !integer.empty()) {
    std::string regrouped;
    for (std::size_t i = 0; i < integer.size(); ++i) {
      if (i > 0 && (integer.size() - i) % 3 == 0) regrouped += it.thousandsSeparator;
      regrouped += integer[i];
    }
    FUZZ_CHECK(regrouped == rest);
  }

  // Close to the number: within half a unit of the last place shown.
  if (std::fabs(number) < 1e15 && decimals <= 6) {
    const std::string plain = integer + (decimals > 0 ? "." + std::string(fraction) : "");
    const double shown = plain.empty() || plain == "." ? 0.0 : std::strtod(plain.c_str(), nullptr);
    const double unit = std::pow(10.0, -decimals);
    // The double itself is only so close to the decimal text it came from.
    const double slack = std::fabs(number) * 1e-15 + unit * 1e-9;
    FUZZ_CHECK(std::fabs(std::fabs(number) - shown) <= unit / 2 + slack);
    // Whole numbers: exactly the nearest, halves away from zero.
    if (decimals == 0) FUZZ_CHECK(shown == std::round(std::fabs(number)));
    if (!out.empty() && out.front() == '-') FUZZ_CHECK(number < 0 && shown > 0);
  }

  // The patterns of the result labels, on the whole numbers they show.
  if (number == std::trunc(number) && std::fabs(number) < 9.0e15) {
    const auto whole = static_cast<std::int64_t>(number);
    if (pattern == "00") FUZZ_CHECK(out == PaddedDigits(whole, 2, ""));
    if (pattern == "0000") FUZZ_CHECK(out == PaddedDigits(whole, 4, ""));
    if (pattern == "0,0") FUZZ_CHECK(out == PaddedDigits(whole, 2, it.thousandsSeparator));
  }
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
  if (IsNumberPattern(pattern)) {
    CheckNumberPattern(value, pattern, out);
  } else if (!pattern.empty()) {
    // No date token writes more than three bytes for each byte of it.
    FUZZ_CHECK(out.size() <= 3 * pattern.size());
    if (IsPlainLiteral(pattern)) FUZZ_CHECK(out == pattern);
  }
  CheckDateParts(SerialDate(value));
  return 0;
}
