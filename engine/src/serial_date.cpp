/*
 * Does calendar arithmetic on serial dates, which count days in a double with the time of day as a
 * fraction. Readings take one of two paths: calendar parts come from the whole day number, clock
 * parts from the value rounded to seconds. Steps run the other way, adding to the serial value and
 * returning nothing when the day reached is not valid. The functions keep no state between calls,
 * so they can be called in any order.
 */
#include "quorvane/SerialDate.h"

#include <algorithm>
#include <cstring>

#include "civil.h"

namespace quorvane {

using detail::FloorDiv;
using detail::FloorMod;

namespace {

// Beyond this many units no result can stay inside the valid years; refusing
// early keeps the arithmetic below far from overflow.
constexpr std::int64_t kMaxStepDays = 4'000'000;
// Also bounds a count of years or quarters before AddInterval multiplies it.
constexpr std::int64_t kMaxStepMonths = 200'000;
constexpr double kMaxStepSeconds = 4.0e11;

std::optional<SerialDate> IfValid(SerialDate d) {
  if (!detail::IsValidDay(detail::DayNumberOf(d))) return std::nullopt;
  return d;
}

// Moves by calendar months and cuts the day to the target month's length. 31 January 2023 plus 1
// gives total 24277, so year 2023, month 2, day min(31, 28) = 28.
std::optional<SerialDate> AddMonths(std::int64_t months, SerialDate d) {
  if (months > kMaxStepMonths || months < -kMaxStepMonths) return std::nullopt;
  const std::int64_t day = detail::DayNumberOf(d);
  const detail::Civil c = detail::CivilFromSerialDay(day);
  const std::int64_t total = c.year * 12 + (c.month - 1) + months;
  // Floor division keeps the month in [1, 12] even when a long step back makes total negative.
  const std::int64_t year = FloorDiv(total, 12);
  const int month = static_cast<int>(FloorMod(total, 12)) + 1;
  const int dayOfMonth = std::min(c.day, detail::DaysInMonth(year, month));
  const std::int64_t target = detail::SerialDayFromCivil(year, month, dayOfMonth);
  // Shifting by whole days keeps the time of day exactly as it was.
  return IfValid(SerialDate(d.Days() + static_cast<double>(target - day)));
}

std::optional<SerialDate> AddSeconds(std::int64_t n, std::int64_t unitSeconds, SerialDate d) {
  // Multiplied as doubles, because the product of a huge n could overflow an integer before the
  // limit is tested.
  const double seconds = static_cast<double>(n) * static_cast<double>(unitSeconds);
  if (seconds > kMaxStepSeconds || seconds < -kMaxStepSeconds) return std::nullopt;
  return IfValid(SerialDate(d.Days() + seconds / kSecondsPerDay));
}

std::optional<SerialDate> AddDays(std::int64_t n, SerialDate d) {
  if (n > kMaxStepDays || n < -kMaxStepDays) return std::nullopt;
  return IfValid(SerialDate(d.Days() + static_cast<double>(n)));
}

}  // namespace

// Month and day may lie outside their usual ranges and carry over, unlike in
// detail::DateOfNumbers, which refuses them. Month 14 of 2023 becomes February 2024, and day 0 of
// March 2023 becomes 28 February.
std::optional<SerialDate> MakeDate(int year, int month, int day) {
  std::int64_t y = detail::FullYear(year);
  // Widened before subtracting, so the smallest int cannot overflow.
  const std::int64_t m0 = static_cast<std::int64_t>(month) - 1;
  y += FloorDiv(m0, 12);
  const int m = static_cast<int>(FloorMod(m0, 12)) + 1;
  const std::int64_t serial = detail::SerialDayFromCivil(y, m, 1) + day - 1;
  if (!detail::IsValidDay(serial)) return std::nullopt;
  return SerialDate(static_cast<double>(serial));
}

CivilDate CivilOf(SerialDate d) {
  const detail::Civil c = detail::CivilFromSerialDay(detail::DayNumberOf(d));
  return {static_cast<int>(c.year), c.month, c.day};
}

int YearOf(SerialDate d) {
  return CivilOf(d).year;
}
int MonthOf(SerialDate d) {
  return CivilOf(d).month;
}
int DayOf(SerialDate d) {
  return CivilOf(d).day;
}

// All three clock readings start from the same rounded seconds, so they agree with each other:
// 3661 gives 1, 1 and 1. FloorMod keeps them non-negative for negative serials.
int HourOf(SerialDate d) {
  return static_cast<int>(FloorMod(detail::RoundedSeconds(d), detail::kSecondsPerDayInt) / 3600);
}

int MinuteOf(SerialDate d) {
  return static_cast<int>(FloorMod(detail::RoundedSeconds(d), 3600) / 60);
}

int SecondOf(SerialDate d) {
  return static_cast<int>(FloorMod(detail::RoundedSeconds(d), 60));
}

int WeekdayOf(SerialDate d, Weekday firstDay) {
  const int sundayBased = detail::WeekdayIndex(detail::DayNumberOf(d)) + 1;  // [1, 7]
  const int shift = sundayBased - static_cast<int>(firstDay);
  // Adding 7 first keeps % from giving a negative remainder: sundayBased 1 with firstDay 2 gives
  // shift -1, then 6 % 7 + 1 = 7.
  if (shift >= -6 && shift <= 6) return (shift + 7) % 7 + 1;  // every named weekday
  return static_cast<int>(FloorMod(shift, 7)) + 1;
}

SerialDate Today(SerialDate now) {
  return SerialDate(static_cast<double>(detail::DayNumberOf(now)));
}

// The match is exact and case-sensitive; null or an unlisted code gives nullopt.
std::optional<IntervalUnit> ParseIntervalUnit(const char* code) {
  if (code == nullptr) return std::nullopt;
  struct Row {
    const char* code;
    IntervalUnit unit;
  };
  static constexpr Row kRows[] = {
      {"yyyy", IntervalUnit::Year}, {"q", IntervalUnit::Quarter}, {"m", IntervalUnit::Month},
      {"d", IntervalUnit::Day},     {"y", IntervalUnit::Day},     {"ww", IntervalUnit::Week},
      {"h", IntervalUnit::Hour},    {"n", IntervalUnit::Minute},  {"s", IntervalUnit::Second},
  };
  for (const Row& row : kRows) {
    if (std::strcmp(row.code, code) == 0) return row.unit;
  }
  return std::nullopt;
}

std::optional<SerialDate> AddInterval(IntervalUnit unit, std::int64_t n, SerialDate d) {
  switch (unit) {
    case IntervalUnit::Year:
      // This only protects the multiplication; AddMonths tests the product again, so 16,667 years
      // (200,004 months) are refused there.
      if (n > kMaxStepMonths || n < -kMaxStepMonths) return std::nullopt;
      return AddMonths(n * 12, d);
    case IntervalUnit::Quarter:
      if (n > kMaxStepMonths || n < -kMaxStepMonths) return std::nullopt;
      return AddMonths(n * 3, d);
    case IntervalUnit::Month:
      return AddMonths(n, d);
    case IntervalUnit::Day:
      return AddDays(n, d);
    case IntervalUnit::Week:
      if (n > kMaxStepDays || n < -kMaxStepDays) return std::nullopt;
      return AddDays(n * 7, d);
    case IntervalUnit::Hour:
      return AddSeconds(n, 3600, d);
    case IntervalUnit::Minute:
      return AddSeconds(n, 60, d);
    case IntervalUnit::Second:
      return AddSeconds(n, 1, d);
  }
  return std::nullopt;
}

// Counts unit boundaries crossed from d1 to d2, not full units elapsed, and is negative when d2
// falls in an earlier unit.
std::int64_t DiffInterval(IntervalUnit unit, SerialDate d1, SerialDate d2, Weekday firstDay) {
  switch (unit) {
    case IntervalUnit::Day:
      return detail::DayNumberOf(d2) - detail::DayNumberOf(d1);
    case IntervalUnit::Week: {
      const int w = static_cast<int>(firstDay);
      return detail::WeekdaysUpTo(detail::DayNumberOf(d2), w) -
             detail::WeekdaysUpTo(detail::DayNumberOf(d1), w);
    }
    case IntervalUnit::Second:
      return detail::RoundedSeconds(d2) - detail::RoundedSeconds(d1);
    case IntervalUnit::Minute:
      // Each end is floored before subtracting, so 10:00:59 to 10:01:00 counts as one minute.
      return FloorDiv(detail::RoundedSeconds(d2), 60) - FloorDiv(detail::RoundedSeconds(d1), 60);
    case IntervalUnit::Hour:
      return FloorDiv(detail::RoundedSeconds(d2), 3600) -
             FloorDiv(detail::RoundedSeconds(d1), 3600);
    case IntervalUnit::Month: {
      const CivilDate a = CivilOf(d1), b = CivilOf(d2);
      // December 2023 to January 2024 gives 24289 - 24288 = 1, whatever the days.
      return (std::int64_t{b.year} * 12 + b.month) - (std::int64_t{a.year} * 12 + a.month);
    }
    case IntervalUnit::Quarter: {
      const CivilDate a = CivilOf(d1), b = CivilOf(d2);
      return (std::int64_t{b.year} * 4 + (b.month - 1) / 3) -
             (std::int64_t{a.year} * 4 + (a.month - 1) / 3);
    }
    case IntervalUnit::Year:
      return std::int64_t{YearOf(d2)} - YearOf(d1);
  }
  return 0;
}

int PartOf(IntervalUnit unit, SerialDate d, Weekday firstDay) {
  const CivilDate c = CivilOf(d);
  switch (unit) {
    case IntervalUnit::Year:
      return c.year;
    case IntervalUnit::Quarter:
      return (c.month - 1) / 3 + 1;
    case IntervalUnit::Month:
      return c.month;
    case IntervalUnit::Day:
      return c.day;
    case IntervalUnit::Week: {
      // Week 1 is the one holding 1 January, however short, and the number rises at each later
      // firstDay.
      const SerialDate jan1(static_cast<double>(detail::SerialDayFromCivil(c.year, 1, 1)));
      return static_cast<int>(DiffInterval(IntervalUnit::Week, jan1, d, firstDay)) + 1;
    }
    case IntervalUnit::Hour:
      return HourOf(d);
    case IntervalUnit::Minute:
      return MinuteOf(d);
    case IntervalUnit::Second:
      return SecondOf(d);
  }
  return 0;
}

}  // namespace quorvane
