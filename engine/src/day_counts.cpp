#include "quorvane/DayCounts.h"

#include "holiday_tables.h"

namespace quorvane {

namespace {

// A multiple of 7 that lifts every 32-bit day number above zero, so that
// weekdays come from plain division.
constexpr std::uint64_t kWeekLift = std::uint64_t{7} << 29;

// A Sunday well before the first valid day, and the days after it within
// which x / 7 is (x * kSeventh) >> kSeventhShift: the rounding up of 2^26 / 7
// errs by 3 / (7 * 2^26) for each unit of x, less than a seventh in all below
// 2^26 / 3. Every period of the valid years and far around them lies there,
// so that their weekdays cost two multiplications rather than divisions.
constexpr std::int64_t kSundayBefore =
    detail::kFirstValidDay - detail::WeekdayIndex(detail::kFirstValidDay) - 7 * 100'000;
static_assert(detail::WeekdayIndex(kSundayBefore) == 0);
constexpr std::uint64_t kSeventh = ((std::uint64_t{1} << 26) + 6) / 7;
constexpr int kSeventhShift = 26;
constexpr std::int64_t kSeventhReach = (std::int64_t{1} << 26) / 3 - 7;
static_assert(detail::kLastValidDay - kSundayBefore < kSeventhReach / 2);

constexpr std::int64_t Sevenths(std::int64_t daysFromSunday) {  // within the reach
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(daysFromSunday) * kSeventh) >>
                                   kSeventhShift);
}
static_assert(Sevenths(kSeventhReach - 1) == (kSeventhReach - 1) / 7 && Sevenths(6) == 0 &&
              Sevenths(7) == 1);

struct Weekends {
  std::int64_t saturdays, sundays;
};

Weekends WeekendsBetween(std::int64_t a, std::int64_t b) {  // a < b
  const std::int64_t fromA = a - kSundayBefore, fromB = b - kSundayBefore;
  if (fromA >= 0 && fromB < kSeventhReach) [[likely]] {
    // From that Sunday, the days before x hold (x + 6) / 7 Sundays and x / 7
    // Saturdays.
    return {Sevenths(fromB) - Sevenths(fromA), Sevenths(fromB + 6) - Sevenths(fromA + 6)};
  }
  // Whole weeks hold one Saturday and one Sunday each; the days left over,
  // from the first day's weekday on, at most one of each.
  const std::int64_t n = b - a;
  const auto weeks = static_cast<std::int64_t>(static_cast<std::uint64_t>(n) / 7);
  const std::int64_t rest = n - weeks * 7;
  const auto weekday =  // 0 Sunday ... 6 Saturday; day 0 was a Saturday
      static_cast<std::int64_t>((static_cast<std::uint64_t>(a) + kWeekLift + 6) % 7);
  const std::int64_t toSunday = weekday == 0 ? 0 : 7 - weekday;
  const std::int64_t toSaturday = 6 - weekday;
  return {weeks + (toSaturday < rest ? 1 : 0), weeks + (toSunday < rest ? 1 : 0)};
}

DayCounts Count(DayNumber firstDay, DayNumber endDay, bool saturdayIsHoliday,
                const HolidayCalendar::Tables& tables) {
  if (endDay <= firstDay) return {};
  const std::int64_t a = firstDay;
  const std::int64_t b = endDay;  // exclusive
  const std::int64_t n = b - a;
  const Weekends weekends = WeekendsBetween(a, b);
  const std::int64_t holidays = tables.Holidays(a, b, saturdayIsHoliday);

  DayCounts counts;
  counts.sundays = static_cast<std::int32_t>(weekends.sundays);
  counts.saturdays = static_cast<std::int32_t>(weekends.saturdays);
  counts.holidays = static_cast<std::int32_t>(holidays);
  counts.workingDays = static_cast<std::int32_t>(n - weekends.sundays - holidays -
                                                 (saturdayIsHoliday ? weekends.saturdays : 0));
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
