#include "quorvane/DayCounts.h"

#include "holiday_tables.h"

namespace quorvane {

namespace {

constexpr int kSunday = 0;  // detail::WeekdayIndex
constexpr int kSaturday = 6;

// A multiple of 7 that lifts every 32-bit day number above zero, so that
// weekdays come from plain division.
constexpr std::int64_t kWeekLift = std::int64_t{7} << 29;

// The days in [a, b) falling on the weekday (0 Sunday ... 6 Saturday).
constexpr std::int64_t CountWeekday(std::int64_t a, std::int64_t b, int weekdayIndex) {
  // Days on weekday w are those congruent to w + 1 mod 7 (day 1 was a Sunday).
  const std::int64_t r = weekdayIndex + 1 - kWeekLift;
  return (b - 1 - r) / 7 - (a - 1 - r) / 7;
}

DayCounts Count(DayNumber firstDay, DayNumber endDay, bool saturdayIsHoliday,
                const HolidayCalendar::Tables& tables) {
  if (endDay <= firstDay) return {};
  const std::int64_t a = firstDay;
  const std::int64_t b = endDay;  // exclusive
  const std::int64_t n = b - a;
  const std::int64_t sundays = CountWeekday(a, b, kSunday);
  const std::int64_t saturdays = CountWeekday(a, b, kSaturday);
  const std::int64_t holidays = tables.Holidays(a, b, saturdayIsHoliday);

  DayCounts counts;
  counts.sundays = static_cast<std::int32_t>(sundays);
  counts.saturdays = static_cast<std::int32_t>(saturdays);
  counts.holidays = static_cast<std::int32_t>(holidays);
  counts.workingDays =
      static_cast<std::int32_t>(n - sundays - holidays - (saturdayIsHoliday ? saturdays : 0));
  return counts;
}

}  // namespace

DayCounts CountHolidays(DayNumber firstDay, DayNumber endDay, bool saturdayIsHoliday,
                        const HolidayCalendar& calendar) {
  return Count(firstDay, endDay, saturdayIsHoliday, calendar.tables());
}

DayCounts CountHolidays(DayNumber firstDay, DayNumber endDay, bool saturdayIsHoliday) {
  return Count(firstDay, endDay, saturdayIsHoliday,
               HolidayCalendar::Tables::National(NationalHolidays::TodaysList));
}

}  // namespace quorvane
