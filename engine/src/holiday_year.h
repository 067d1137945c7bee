// Where the holidays of a year fall, from the few facts that decide it (not
// part of the interface): whether the year is leap, the weekday of 1 January
// and the day of Easter Sunday. Days of a year are indices, 0 being 1 January.
#pragma once

#include <cstdint>
#include <optional>

#include "quorvane/HolidayRule.h"

namespace quorvane::detail {

// Days before the first of each month in a common year.
inline constexpr int kDaysBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

constexpr int DayOfYearIndex(int month, int day, bool leap) {  // [0, 365] for real dates
  return kDaysBeforeMonth[month - 1] + ((leap && month > 2) ? 1 : 0) + day - 1;
}

constexpr int YearLength(bool leap) {
  return leap ? 366 : 365;
}

// A holiday on a Sunday is counted as a Sunday, on a Saturday as a Saturday
// only while Saturdays count as holidays. Weekdays: 0 Sunday ... 6 Saturday.
constexpr bool AddsToHolidays(int weekdayIndex, bool saturdayIsHoliday) {
  return weekdayIndex != 0 && !(saturdayIsHoliday && weekdayIndex == 6);
}

inline constexpr int kLatestEasterIndex = DayOfYearIndex(4, 25, false);  // 114; 115 when leap

// Easter Sunday of a year, by the anonymous Gregorian algorithm (Meeus, Jones,
// Butcher). For years from 1 on every intermediate value is non-negative, so
// unsigned arithmetic gives the algorithm's results.
struct MonthDay {
  int month;  // 3 or 4
  int day;
};
constexpr MonthDay EasterMonthDay(unsigned y) {
  const unsigned a = y % 19;
  const unsigned b = y / 100;
  const unsigned c = y % 100;
  const unsigned d = b / 4;
  const unsigned e = b % 4;
  const unsigned f = (b + 8) / 25;
  const unsigned g = (b - f + 1) / 3;
  const unsigned h = (19 * a + b - d - g + 15) % 30;  // [0, 29]
  const unsigned i = c / 4;
  const unsigned k = c % 4;
  const unsigned l = (32 + 2 * e + 2 * i - h - k) % 7;  // [0, 6]; 32 + 2e + 2i > h + k
  const unsigned m = (a + 11 * h + 22 * l) / 451;
  const unsigned n = h + l + 114 - 7 * m;
  return {static_cast<int>(n / 31), static_cast<int>(n % 31 + 1)};
}

struct YearShape {
  bool leap;
  int jan1Weekday;  // 0 Sunday ... 6 Saturday
  int easterIndex;  // day index of Easter Sunday
};

// The day index a rule names in a year of this shape; nullopt only for 29/02
// in a common year. The rule's checks keep every other index inside the year.
constexpr std::optional<int> DayIndexOfRule(const HolidayRule& rule, const YearShape& year) {
  switch (rule.form()) {
    case HolidayRule::Form::DayOfMonth:
      if (rule.month() == 2 && rule.day() == 29 && !year.leap) return std::nullopt;
      return DayOfYearIndex(rule.month(), rule.day(), year.leap);
    case HolidayRule::Form::NthWeekday: {
      const int first = DayOfYearIndex(rule.month(), 1, year.leap);
      const int weekday = static_cast<int>(rule.weekday()) - 1;
      const int firstWeekday = (year.jan1Weekday + first) % 7;
      return first + (weekday - firstWeekday + 7) % 7 + 7 * (rule.nth() - 1) + rule.daysAfter();
    }
    case HolidayRule::Form::AfterEaster:
      return year.easterIndex + rule.daysAfter();
  }
  return std::nullopt;
}

}  // namespace quorvane::detail
