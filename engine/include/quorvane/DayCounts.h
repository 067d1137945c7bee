// Working days, Saturdays, Sundays and holidays in a run of days.
#pragma once

#include <cstdint>

#include "quorvane/HolidayCalendar.h"
#include "quorvane/SerialDate.h"

namespace quorvane {

struct DayCounts {
  std::int32_t workingDays = 0;
  std::int32_t saturdays = 0;
  std::int32_t sundays = 0;
  std::int32_t holidays = 0;  // listed holidays that are not Sundays (nor Saturdays when
                              // Saturdays count as holidays)
  friend constexpr bool operator==(const DayCounts&, const DayCounts&) = default;
};

// Counts the days firstDay, firstDay + 1, ..., endDay - 1 against the
// holidays of the calendar. No day is counted when endDay <= firstDay.
// Closed form: weekdays by arithmetic, holidays from the calendar's tables;
// the cost does not grow with the period, and nothing is allocated once the
// years reached have their tables.
//   2027, national:  304 working days, 9 holidays
//   2027, with Roma: 303 working days, 10 holidays (29/06/2027 is a Tuesday)
DayCounts CountHolidays(DayNumber firstDay, DayNumber endDay, bool saturdayIsHoliday,
                        const HolidayCalendar& calendar);

// The same against the national holidays alone.
DayCounts CountHolidays(DayNumber firstDay, DayNumber endDay, bool saturdayIsHoliday);

}  // namespace quorvane
