// What the fuzz targets share: failing loudly on a broken property, cutting
// the input into fields, and an independent calendar to check the engine by.
//
// The reference calendar is std::chrono's, not the engine's own arithmetic,
// so a target that compares the two catches a slip in either.
#pragma once

#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::fuzz {

// A property that does not hold is a finding: name it, then stop so that
// libFuzzer keeps the input as a crash artifact.
[[noreturn]] inline void Fail(const char* property, const char* file, int line) {
  std::fprintf(stderr, "\n==== property failed at %s:%d\n==== %s\n", file, line, property);
  std::fflush(stderr);
  __builtin_trap();
}

#define FUZZ_CHECK(condition) \
  ((condition) ? (void)0 : ::quorvane::fuzz::Fail(#condition, __FILE__, __LINE__))

// The number at the front of text, after blanks and line breaks, taken off
// it; 0 where there is none.
inline std::int64_t ReadNumber(std::string_view& text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\n')) text.remove_prefix(1);
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return ec == std::errc{} ? value : 0;
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return std::string_view(reinterpret_cast<const char*>(data), size);
}

// The input cut at '\n' into exactly `count` fields: missing ones are empty
// and the last one takes the rest, line breaks included.
inline std::vector<std::string_view> SplitFields(std::string_view text, std::size_t count) {
  std::vector<std::string_view> fields;
  while (fields.size() + 1 < count) {
    const std::size_t cut = text.find('\n');
    if (cut == std::string_view::npos) break;
    fields.push_back(text.substr(0, cut));
    text.remove_prefix(cut + 1);
  }
  fields.push_back(text);
  fields.resize(count);
  return fields;
}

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

constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

constexpr std::int64_t FloorMod(std::int64_t a, std::int64_t b) {
  const std::int64_t r = a % b;  // never overflows, unlike a - FloorDiv(a, b) * b
  return (r != 0 && ((r < 0) != (b < 0))) ? r + b : r;
}

// a / b rounded to the nearest whole number, an exact half to the even one.
constexpr std::int64_t RoundHalfEvenDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = FloorDiv(a, b);
  const std::int64_t twice = 2 * (a - q * b);
  if (twice < b) return q;
  if (twice > b) return q + 1;
  return q % 2 == 0 ? q : q + 1;
}

inline constexpr std::int64_t kDaySeconds = 86400;

// ---- Reference calendar (std::chrono) --------------------------------------

struct Ymd {
  std::int64_t year;
  int month;
  int day;
};

inline constexpr std::chrono::sys_days kSerialOrigin =
    std::chrono::sys_days{std::chrono::year{1899} / std::chrono::December / 30};

// The day number (days from 30/12/1899) of a real date, or nullopt.
inline std::optional<std::int64_t> DayNumberOf(std::int64_t year, std::int64_t month,
                                               std::int64_t day) {
  using namespace std::chrono;
  if (year < -30000 || year > 30000 || month < 1 || month > 12 || day < 1 || day > 31) {
    return std::nullopt;
  }
  const year_month_day ymd{std::chrono::year{static_cast<int>(year)},
                           std::chrono::month{static_cast<unsigned>(month)},
                           std::chrono::day{static_cast<unsigned>(day)}};
  if (!ymd.ok()) return std::nullopt;
  return (sys_days{ymd} - kSerialOrigin).count();
}

inline Ymd CivilOfDay(std::int64_t dayNumber) {
  using namespace std::chrono;
  const year_month_day ymd{kSerialOrigin + days{dayNumber}};
  return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

inline int MonthLength(std::int64_t year, int month) {
  using namespace std::chrono;
  const year_month_day_last last{std::chrono::year{static_cast<int>(year)},
                                 month_day_last{std::chrono::month{static_cast<unsigned>(month)}}};
  return static_cast<int>(static_cast<unsigned>(last.day()));
}

// 0 Sunday ... 6 Saturday.
inline int WeekdayIndexOfDay(std::int64_t dayNumber) {
  using namespace std::chrono;
  return static_cast<int>(weekday{kSerialOrigin + days{dayNumber}}.c_encoding());
}

// Day numbers of the valid years 100 to 9999.
inline constexpr std::int64_t kFirstValidDay = -657434;  // 01/01/0100
inline constexpr std::int64_t kLastValidDay = 2958465;   // 31/12/9999

// ---- Reference texts -------------------------------------------------------

// Digits of |value| with at least `width` of them, grouped by three with
// `separator` when it is not empty; a minus sign in front of negatives.
inline std::string PaddedDigits(std::int64_t value, std::size_t width, std::string_view separator) {
  const bool negative = value < 0;
  std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
    magnitude /= 10;
  } while (magnitude > 0);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && !separator.empty() && (digits.size() - i) % 3 == 0) out += separator;
    out += digits[i];
  }
  return negative && value != 0 ? "-" + out : out;
}

}  // namespace quorvane::fuzz
