// Working days, Saturdays, Sundays and holidays in a run of days.
#pragma once

#include <cstdint>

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

// Counts the days firstDay, firstDay + 1, ..., endDay - 1. No day is counted
// when endDay <= firstDay. Closed form: weekdays by arithmetic, holidays from
// tables of the valid years built on the first call (safe from any thread);
// the cost does not grow with the period and nothing is allocated per call.
DayCounts CountHolidays(DayNumber firstDay, DayNumber endDay, bool saturdayIsHoliday);

}  // namespace quorvane
