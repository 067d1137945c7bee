#include "quorvane/DayCounts.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "civil.h"
#include "quorvane/Holidays.h"

namespace quorvane {

namespace {

constexpr int kSunday = 0;  // detail::WeekdayIndex
constexpr int kSaturday = 6;

// Days before the first of each month in a common year.
constexpr int kDaysBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

constexpr int DayOfYearIndex(int month, int day, bool leap) {  // [0, 365]
  return kDaysBeforeMonth[month - 1] + ((leap && month > 2) ? 1 : 0) + day - 1;
}

// A listed holiday on a Sunday is counted as a Sunday, on a Saturday as a
// Saturday only while Saturdays count as holidays.
constexpr bool AddsToHolidays(int weekdayIndex, bool saturdayIsHoliday) {
  return weekdayIndex != kSunday && !(saturdayIsHoliday && weekdayIndex == kSaturday);
}

// The days in [a, b) falling on the weekday (0 Sunday ... 6 Saturday).
std::int64_t CountWeekday(std::int64_t a, std::int64_t b, int weekdayIndex) {
  // Days on weekday w are those congruent to w + 1 mod 7 (day 1 was a Sunday).
  const int r = weekdayIndex + 1;
  return detail::FloorDiv(b - 1 - r, 7) - detail::FloorDiv(a - 1 - r, 7);
}

struct MonthDay {
  int month;
  int day;
};

MonthDay EasterMondayOf(const CivilDate& easterSunday) {
  // Easter Sunday lies in 22 March .. 25 April, so only 31 March rolls over.
  if (easterSunday.month == 3 && easterSunday.day == 31) return {4, 1};
  return {easterSunday.month, easterSunday.day + 1};
}

// The fixed holidays in force over a stretch of years in which no row of the
// list starts or ends, with their counts for a whole year precomputed by
// leap year and weekday of 1 January.
class HolidayProfile {
 public:
  HolidayProfile(int year, bool saturdayIsHoliday) : saturdayIsHoliday_(saturdayIsHoliday) {
    validUntil_ = std::numeric_limits<int>::max();
    for (const ListedHoliday& h : FixedHolidays()) {
      if (year >= h.firstYear && year <= h.lastYear) {
        rows_.push_back({h.month, h.day});
        if (h.lastYear < std::numeric_limits<int>::max()) {
          validUntil_ = std::min(validUntil_, h.lastYear + 1);
        }
      } else if (h.firstYear > year) {
        validUntil_ = std::min(validUntil_, h.firstYear);
      }
    }
    for (int leap = 0; leap < 2; ++leap) {
      for (int jan1 = 0; jan1 < 7; ++jan1) {
        int count = 0;
        for (const MonthDay& row : rows_) {
          if (!ExistsIn(row, leap == 1)) continue;
          const int weekday = (jan1 + DayOfYearIndex(row.month, row.day, leap == 1)) % 7;
          if (AddsToHolidays(weekday, saturdayIsHoliday)) ++count;
        }
        wholeYear_[leap][jan1] = count;
      }
    }
  }

  // The first year the profile no longer describes.
  int ValidUntil() const { return validUntil_; }

  // The listed holidays of a year that lies wholly inside the counted days.
  int WholeYear(bool leap, int jan1Weekday) const { return wholeYear_[leap ? 1 : 0][jan1Weekday]; }

  // The listed holidays of the year starting on day jan1 that lie in [a, b).
  int PartOfYear(std::int64_t jan1, bool leap, std::int64_t a, std::int64_t b) const {
    int count = 0;
    for (const MonthDay& row : rows_) {
      if (!ExistsIn(row, leap)) continue;
      const std::int64_t day = jan1 + DayOfYearIndex(row.month, row.day, leap);
      if (day >= a && day < b && AddsToHolidays(detail::WeekdayIndex(day), saturdayIsHoliday_)) {
        ++count;
      }
    }
    return count;
  }

  // True when Easter Monday falls on a fixed holiday (25 April, as in 2011):
  // the day is one holiday, already counted by its row.
  bool IsFixed(MonthDay md) const {
    return std::any_of(rows_.begin(), rows_.end(), [md](const MonthDay& row) {
      return row.month == md.month && row.day == md.day;
    });
  }

 private:
  static bool ExistsIn(const MonthDay& row, bool leap) {
    return row.day <= detail::DaysInMonth(leap ? 2000 : 2001, row.month);
  }

  bool saturdayIsHoliday_;
  int validUntil_;
  std::vector<MonthDay> rows_;
  int wholeYear_[2][7] = {};
};

}  // namespace

DayCounts CountHolidays(DayNumber firstDay, DayNumber endDay, bool saturdayIsHoliday) {
  if (endDay <= firstDay) return {};
  const std::int64_t a = firstDay;
  const std::int64_t b = endDay;  // exclusive
  const std::int64_t n = b - a;
  const std::int64_t sundays = CountWeekday(a, b, kSunday);
  const std::int64_t saturdays = CountWeekday(a, b, kSaturday);

  // Holidays exist only in the valid years: the list's rows and Easter are bounded by them.
  const std::int64_t firstYear =
      std::max<std::int64_t>(detail::CivilFromSerialDay(a).year, kMinYear);
  const std::int64_t lastYear =
      std::min<std::int64_t>(detail::CivilFromSerialDay(b - 1).year, kMaxYear);
  std::int64_t holidays = 0;
  if (firstYear <= lastYear) {
    HolidayProfile profile(static_cast<int>(firstYear), saturdayIsHoliday);
    std::int64_t jan1 = detail::SerialDayFromCivil(firstYear, 1, 1);
    for (int year = static_cast<int>(firstYear); year <= lastYear; ++year) {
      if (year >= profile.ValidUntil()) profile = HolidayProfile(year, saturdayIsHoliday);
      const bool leap = detail::IsLeapYear(year);
      const std::int64_t nextJan1 = jan1 + (leap ? 366 : 365);
      const bool whole = a <= jan1 && nextJan1 <= b;
      holidays += whole ? profile.WholeYear(leap, detail::WeekdayIndex(jan1))
                        : profile.PartOfYear(jan1, leap, a, b);
      if (const std::optional<CivilDate> easter = EasterDate(year)) {
        const MonthDay monday = EasterMondayOf(*easter);
        const std::int64_t day = jan1 + DayOfYearIndex(monday.month, monday.day, leap);
        if (day >= a && day < b && !profile.IsFixed(monday) &&
            AddsToHolidays(detail::WeekdayIndex(day), saturdayIsHoliday)) {
          ++holidays;
        }
      }
      jan1 = nextJan1;
    }
  }

  DayCounts counts;
  counts.sundays = static_cast<std::int32_t>(sundays);
  counts.saturdays = static_cast<std::int32_t>(saturdays);
  counts.holidays = static_cast<std::int32_t>(holidays);
  counts.workingDays =
      static_cast<std::int32_t>(n - sundays - holidays - (saturdayIsHoliday ? saturdays : 0));
  return counts;
}

DayCounts CountHolidaysByVisit(DayNumber firstDay, DayNumber endDay, bool saturdayIsHoliday) {
  if (endDay <= firstDay) return {};
  const std::int64_t n = std::int64_t{endDay} - firstDay;
  std::int64_t sundays = 0, saturdays = 0, holidays = 0;
  int year = YearOf(SerialDate(firstDay));
  DayNumber easterMonday = EasterSunday(year) + 1;
  for (std::int64_t i = firstDay; i < endDay; ++i) {
    const SerialDate day(static_cast<double>(i));
    if (YearOf(day) != year) {
      year = YearOf(day);
      easterMonday = EasterSunday(year) + 1;
    }
    const int weekday = WeekdayOf(day, Weekday::Sunday);
    if (weekday == static_cast<int>(Weekday::Sunday)) {
      ++sundays;
      continue;
    }
    if (weekday == static_cast<int>(Weekday::Saturday)) {
      ++saturdays;
      if (saturdayIsHoliday) continue;
    }
    if (IsListedHoliday(static_cast<DayNumber>(i), easterMonday)) ++holidays;
  }
  DayCounts counts;
  counts.sundays = static_cast<std::int32_t>(sundays);
  counts.saturdays = static_cast<std::int32_t>(saturdays);
  counts.holidays = static_cast<std::int32_t>(holidays);
  counts.workingDays =
      static_cast<std::int32_t>(n - sundays - holidays - (saturdayIsHoliday ? saturdays : 0));
  return counts;
}

}  // namespace quorvane
