/*
 * Steps through single days, first until enough have counted and then past days off, testing the
 * range after each step. Holidays come from the day-by-day count, not from a second list.
 */
#include "reference/Deadlines.h"

#include "reference/Calendar.h"
#include "reference/DayCounts.h"

namespace quorvane::reference {

namespace {

bool IsSuspended(std::int64_t day) {
  const Ymd date = CivilOfDay(day);
  return date.month == 8 || (date.year < 2015 && date.month == 9 && date.day <= 15);
}

bool IsDayOff(std::int64_t day, bool saturdayRule, const HolidayCalendar& calendar) {
  const int weekday = WeekdayIndexOfDay(day);
  if (weekday == 0) return true;
  if (saturdayRule && weekday == 6 && day >= *DayNumberOf(2006, 3, 1)) return true;
  const auto d = static_cast<DayNumber>(day);
  // A range of one day, so the count is 0 or 1; passing false lets a Saturday that is also a
  // holiday be found.
  return CountHolidaysByVisit(d, d + 1, false, calendar).holidays == 1;
}

}  // namespace

std::optional<DayNumber> DaysDeadlineByWalk(DayNumber start, std::int64_t days, bool backward,
                                            bool suspension, bool saturdayRule,
                                            const HolidayCalendar& calendar) {
  const std::int64_t first = *DayNumberOf(1000, 1, 1);
  const std::int64_t last = *DayNumberOf(2100, 12, 31);
  const int step = backward ? -1 : 1;
  std::int64_t day = start;
  // With suspension, one day forward from 31/07/2014 skips August and 1-15 September and ends on
  // 16/09/2014.
  for (std::int64_t counted = 0; counted < days;) {
    day += step;
    if (day < first || day > last) return std::nullopt;
    if (!(suspension && IsSuspended(day))) ++counted;
  }
  while (IsDayOff(day, saturdayRule, calendar)) {
    day += step;
    if (day < first || day > last) return std::nullopt;
  }
  return static_cast<DayNumber>(day);
}

}  // namespace quorvane::reference
