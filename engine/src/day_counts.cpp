#include "quorvane/DayCounts.h"

#include "holiday_tables.h"

namespace quorvane {

namespace {

// A multiple of 7 that lifts every 32-bit day number above zero, so that
// weekdays come from plain division.
constexpr std::uint64_t kWeekLift = std::uint64_t{7} << 29;

DayCounts Count(DayNumber firstDay, DayNumber endDay, bool saturdayIsHoliday,
                const HolidayCalendar::Tables& tables) {
  if (endDay <= firstDay) return {};
  const std::int64_t a = firstDay;
  const std::int64_t b = endDay;  // exclusive
  const std::int64_t n = b - a;
  // Whole weeks hold one Saturday and one Sunday each; the days left over,
  // from the first day's weekday on, at most one of each.
  const auto weeks = static_cast<std::int64_t>(static_cast<std::uint64_t>(n) / 7);
  const std::int64_t rest = n - weeks * 7;
  const auto weekday =  // 0 Sunday ... 6 Saturday; day 0 was a Saturday
      static_cast<std::int64_t>((static_cast<std::uint64_t>(a) + kWeekLift + 6) % 7);
  const std::int64_t toSunday = weekday == 0 ? 0 : 7 - weekday;
  const std::int64_t toSaturday = 6 - weekday;
  const std::int64_t sundays = weeks + (toSunday < rest ? 1 : 0);
  const std::int64_t saturdays = weeks + (toSaturday < rest ? 1 : 0);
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
