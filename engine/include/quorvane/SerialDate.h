// Dates and times as serial day numbers, and the calendar arithmetic on them.
//
// A SerialDate counts days from 30 December 1899 at midnight; its fraction is
// the time of day. The scale is continuous on both sides of day 0, so a date
// plus a time of day is that date at that time whatever the year:
//
//   SerialDate(0.25)   -> 30/12/1899 06:00:00
//   SerialDate(-1.25)  -> 28/12/1899 18:00:00   (day -2, then 0.75 of a day)
//   *MakeDate(2009, 4, 12) -> SerialDate(39915)
//
// Valid years are 100 to 9999; operations that would leave them fail with
// std::nullopt. Nothing here throws.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>

namespace quorvane {

inline constexpr int kMinYear = 100;
inline constexpr int kMaxYear = 9999;
inline constexpr double kSecondsPerDay = 86400.0;

class SerialDate {
 public:
  constexpr SerialDate() = default;
  constexpr explicit SerialDate(double days) : days_(days) {}

  constexpr double Days() const { return days_; }

  friend constexpr auto operator<=>(SerialDate, SerialDate) = default;
  friend constexpr SerialDate operator+(SerialDate d, double days) {
    return SerialDate(d.days_ + days);
  }
  friend constexpr SerialDate operator-(SerialDate d, double days) {
    return SerialDate(d.days_ - days);
  }
  friend constexpr double operator-(SerialDate a, SerialDate b) { return a.days_ - b.days_; }

 private:
  double days_ = 0.0;
};

// The whole day number of a date at midnight; the holiday tests and day counts
// work on these. Day 0 is 30 December 1899, earlier days are negative.
using DayNumber = std::int32_t;

// Weekday numbering as the calendar functions take it: 1 Sunday ... 7 Saturday.
enum class Weekday : int {
  Sunday = 1,
  Monday = 2,
  Tuesday = 3,
  Wednesday = 4,
  Thursday = 5,
  Friday = 6,
  Saturday = 7
};

// A weekday in the two numberings asked of it: the windows' and the calendar
// functions', 1 Sunday ... 7 Saturday, and ISO 8601's, 1 Monday ... 7 Sunday.
//   SundayFirstNumber(Weekday::Saturday) -> 7    IsoNumber(Weekday::Saturday) -> 6
//   IsoNumber(Weekday::Sunday) -> 7              WeekdayOfNumber(1) -> Sunday
constexpr int SundayFirstNumber(Weekday day) {
  return static_cast<int>(day);
}
constexpr int IsoNumber(Weekday day) {
  return day == Weekday::Sunday ? 7 : static_cast<int>(day) - 1;
}
// The weekday of a number counted from Sunday; nullopt outside 1..7.
constexpr std::optional<Weekday> WeekdayOfNumber(int sundayFirst) {
  if (sundayFirst < 1 || sundayFirst > 7) return std::nullopt;
  return static_cast<Weekday>(sundayFirst);
}

struct CivilDate {
  int year = 0;   // [100, 9999] once valid
  int month = 0;  // [1, 12]
  int day = 0;    // [1, 31]
  friend constexpr bool operator==(const CivilDate&, const CivilDate&) = default;
};

// Builds a date from a year, month and day that may be out of range:
//   MakeDate(2009, 13, 1) -> 01/01/2010      MakeDate(2009, 3, 0) -> 28/02/2009
//   MakeDate(9, 1, 1)     -> 01/01/2009      MakeDate(45, 1, 1)   -> 01/01/1945
// Years 0-29 mean 2000-2029 and 30-99 mean 1930-1999. Fails outside the valid years.
std::optional<SerialDate> MakeDate(int year, int month, int day);

// (h*3600 + n*60 + s) / 86400 days; may exceed a day or be negative.
constexpr double MakeTime(int hours, int minutes, int seconds) {
  return (hours * 3600.0 + minutes * 60.0 + seconds) / kSecondsPerDay;
}

// The parts of any serial value; the time of day is first taken to the nearest
// second (23:59:59.6 counts as midnight of the next day).
int YearOf(SerialDate d);
int MonthOf(SerialDate d);
int DayOf(SerialDate d);
int HourOf(SerialDate d);
int MinuteOf(SerialDate d);
int SecondOf(SerialDate d);
CivilDate CivilOf(SerialDate d);

// 1..7 counted from firstDay: WeekdayOf(Monday 5/1/2009, Weekday::Monday) == 1.
int WeekdayOf(SerialDate d, Weekday firstDay = Weekday::Sunday);

// The date part alone: Today(now) is now at midnight.
SerialDate Today(SerialDate now);

enum class IntervalUnit {
  Year,     // "yyyy"
  Quarter,  // "q"
  Month,    // "m"
  Day,      // "d" (and "y", day of year, in DiffInterval)
  Week,     // "ww"
  Hour,     // "h"
  Minute,   // "n"
  Second    // "s"
};

// "d", "y", "ww", "m", "q", "yyyy", "h", "n", "s"; nullopt for anything else.
std::optional<IntervalUnit> ParseIntervalUnit(const char* code);

// Adds n units to d. Days and weeks are 7*n whole days; months and quarters
// (3*n months) keep the time of day and cut the day to the target month:
//   AddInterval(Month, 1, 31/01/2009) -> 28/02/2009
//   AddInterval(Quarter, 1, 30/11/2009) -> 28/02/2010
// Hours, minutes and seconds are linear for any n. Fails outside the valid years.
std::optional<SerialDate> AddInterval(IntervalUnit unit, std::int64_t n, SerialDate d);

// d2 minus d1. Day: whole days between the two dates, times ignored.
// Second: whole seconds, each value first taken to the nearest second.
// Week: the days falling on firstDay after d1's date up to and including d2's
// date, negative when d2 is earlier:
//   DiffInterval(Week, Sunday 04/01/2009, Monday 05/01/2009, Monday) -> 1
// Month, Quarter, Year: calendar boundaries crossed. Hour, Minute: hour and
// minute boundaries crossed, each value first taken to the nearest second.
std::int64_t DiffInterval(IntervalUnit unit, SerialDate d1, SerialDate d2,
                          Weekday firstDay = Weekday::Sunday);

// The unit's part of d: Quarter 1..4, Month 1..12, Year, Day (of month),
// Week (week of year, 1 January in week 1), Hour, Minute, Second.
int PartOf(IntervalUnit unit, SerialDate d, Weekday firstDay = Weekday::Sunday);

}  // namespace quorvane
