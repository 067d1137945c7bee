// Calendar arithmetic shared by the engine's sources (not part of the interface).
//
// Day numbers are serial: day 0 is 30/12/1899, on the proleptic Gregorian
// calendar, continuous in both directions. The conversions are Hinnant's
// days_from_civil / civil_from_days shifted by the 25569 days from 30/12/1899
// to 01/01/1970, in 64-bit so that no year an int can hold overflows.
// Each direction is written once; the engine tests pin both to std::chrono
// over every day of the valid years.
#pragma once

#include <cmath>
#include <cstdint>

#include "quorvane/SerialDate.h"

namespace quorvane::detail {

constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  const std::int64_t r = a % b;
  // A remainder of the divisor's opposite sign means the quotient was rounded up.
  return (r != 0 && ((r < 0) != (b < 0))) ? q - 1 : q;
}

constexpr std::int64_t FloorMod(std::int64_t a, std::int64_t b) {
  return a - FloorDiv(a, b) * b;
}

constexpr bool IsLeapYear(std::int64_t y) {
  // y % 100 != 0 || y % 400 == 0, for multiples of 4: 25 and 16 are cheaper tests.
  return (y & 3) == 0 && (y % 25 != 0 || (y & 15) == 0);
}
static_assert(IsLeapYear(2000) && !IsLeapYear(1900) && IsLeapYear(2008) && !IsLeapYear(2009) &&
              IsLeapYear(-4) && !IsLeapYear(-100) && IsLeapYear(-400));

inline constexpr int kMonthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr int DaysInMonth(std::int64_t y, int m) {
  return m == 2 && IsLeapYear(y) ? 29 : kMonthLengths[m - 1];
}

inline constexpr std::int64_t kUnixEpochSerial = 25569;  // 01/01/1970

// Typed years 0-29 mean 2000-2029 and 30-99 mean 1930-1999; other years are
// themselves.
constexpr std::int64_t FullYear(std::int64_t typedYear) {
  if (typedYear >= 0 && typedYear <= 29) return typedYear + 2000;
  if (typedYear >= 30 && typedYear <= 99) return typedYear + 1900;
  return typedYear;
}

// Whole 400-year eras added before the arithmetic below and taken off after
// it. They keep every value non-negative, where division rounds down as the
// calendar needs, for any year an int can hold with a month carried into it
// (MakeDate's roll-over) and for every day of those years. Only the era needs
// 64 bits; what lies within an era is done in 32.
inline constexpr std::int64_t kLiftEras = std::int64_t{1} << 23;  // 3.4e9 years
inline constexpr std::int64_t kDaysPerEra = 146097;

// month in [1, 12]; other days of the month than [1, 31] are taken linearly.
constexpr std::int64_t SerialDayFromCivil(std::int64_t y, int m, int d) {
  y -= m <= 2;
  const auto lifted = static_cast<std::uint64_t>(y + kLiftEras * 400);
  const std::uint64_t era = lifted / 400;
  const auto yoe = static_cast<std::uint32_t>(lifted - era * 400);                       // [0, 399]
  const auto doy = static_cast<std::uint32_t>((153 * (m > 2 ? m - 3 : m + 9) + 2) / 5);  // [0, 365]
  const std::uint32_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;  // [0, 146096]
  return static_cast<std::int64_t>(era * kDaysPerEra + doe) - kLiftEras * kDaysPerEra - 719468 +
         kUnixEpochSerial + d - 1;
}

struct Civil {
  std::int64_t year;
  int month;  // [1, 12]
  int day;    // [1, 31]
};

constexpr Civil CivilFromSerialDay(std::int64_t serial) {
  // Days from 1 March of year 0, lifted.
  const auto z =
      static_cast<std::uint64_t>(serial - kUnixEpochSerial + 719468 + kLiftEras * kDaysPerEra);
  const std::uint64_t era = z / kDaysPerEra;
  const auto doe = static_cast<std::uint32_t>(z - era * kDaysPerEra);               // [0, 146096]
  const std::uint32_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
  const std::uint32_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);                // [0, 365]
  const std::uint32_t mp = (5 * doy + 2) / 153;                                     // [0, 11]
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);                     // [1, 31]
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);                        // [1, 12]
  return {static_cast<std::int64_t>(era * 400 + yoe) - kLiftEras * 400 + (m <= 2), m, d};
}

inline constexpr std::int64_t kFirstValidDay = SerialDayFromCivil(kMinYear, 1, 1);
inline constexpr std::int64_t kLastValidDay = SerialDayFromCivil(kMaxYear, 12, 31);
static_assert(SerialDayFromCivil(1899, 12, 30) == 0);
static_assert(SerialDayFromCivil(2009, 4, 12) == 39915);

constexpr bool IsValidDay(std::int64_t serial) {
  return serial >= kFirstValidDay && serial <= kLastValidDay;
}

// Values this far out are no date at all; clamping them keeps the integer
// conversions below defined for NaN and infinities as well.
inline constexpr double kSerialClamp = 1.0e9;

// std::llround for |x| < 2^53, inline: every date operation rounds this way,
// several times, and the library call costs more than the rest of it.
constexpr std::int64_t RoundHalfAwayFromZero(double x) {
  const auto whole = static_cast<std::int64_t>(x);         // toward zero
  const double fraction = x - static_cast<double>(whole);  // exact: |fraction| < 1
  return whole + (fraction >= 0.5 ? 1 : 0) - (fraction <= -0.5 ? 1 : 0);
}

// The value taken to the nearest whole second, in seconds from 30/12/1899 00:00:00.
inline std::int64_t RoundedSeconds(SerialDate d) {
  double v = d.Days();
  if (!(v >= -kSerialClamp)) {  // NaN too
    v = std::isnan(v) ? 0.0 : -kSerialClamp;
  } else if (v > kSerialClamp) {
    v = kSerialClamp;
  }
  return RoundHalfAwayFromZero(v * kSecondsPerDay);
}

inline constexpr std::int64_t kSecondsPerDayInt = 86400;

// The day a value falls on once its time is taken to the nearest second.
inline std::int64_t DayNumberOf(SerialDate d) {
  // A date at midnight is its own day number; most values are.
  const double v = d.Days();
  if (v >= -kSerialClamp && v <= kSerialClamp) {
    const auto whole = static_cast<std::int64_t>(v);
    if (static_cast<double>(whole) == v) return whole;
  }
  return FloorDiv(RoundedSeconds(d), kSecondsPerDayInt);
}

// The days on `weekday` (1 Sunday ... 7 Saturday) up to and including `day`,
// counted from an arbitrary origin: differences of it count the days in between.
constexpr std::int64_t WeekdaysUpTo(std::int64_t day, int weekday) {
  // Day 1 was a Sunday, so days on weekday w are those congruent to w mod 7.
  return FloorDiv(day - weekday, 7);
}

// 0 Sunday ... 6 Saturday; day 0 was a Saturday.
constexpr int WeekdayIndex(std::int64_t serialDay) {
  // A multiple of 7 lifts every day of any date above zero, for plain division.
  constexpr std::int64_t kLift = std::int64_t{7} << 40;
  if (serialDay > -kLift && serialDay < kLift) return static_cast<int>((serialDay + 6 + kLift) % 7);
  return static_cast<int>(FloorMod(serialDay + 6, 7));
}

static_assert(WeekdayIndex(0) == 6 && WeekdayIndex(39915) == 0 && WeekdayIndex(-1) == 5);
static_assert(CivilFromSerialDay(-657434).year == 100 && CivilFromSerialDay(-657434).day == 1);
static_assert(SerialDayFromCivil(100, 1, 1) == -657434 && SerialDayFromCivil(-1, 3, 1) < 0);
// The ends of the years MakeDate can be asked for, and of the day numbers.
static_assert(CivilFromSerialDay(SerialDayFromCivil(-2147483648LL - 178956971, 1, 1)).year ==
              -2147483648LL - 178956971);
static_assert(CivilFromSerialDay(SerialDayFromCivil(2147483647LL + 178956970, 12, 31)).day == 31);
static_assert(CivilFromSerialDay(-2147483648LL).month >= 1 &&
              CivilFromSerialDay(2147483647LL).month <= 12);

}  // namespace quorvane::detail
