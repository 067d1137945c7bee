// The day counts found by looking at every day in turn.
#pragma once

#include "quorvane/DayCounts.h"

namespace quorvane::reference {

// The figures of CountHolidays, day by day: each day of firstDay, ...,
// endDay - 1 is a Sunday, a Saturday (which counts as a holiday too when
// saturdayIsHoliday), a holiday of the list or a working day, by its own date
// and weekday from std::chrono. Only the list of fixed holidays and Easter
// come from the engine. Nothing is counted when endDay <= firstDay.
DayCounts CountHolidaysByVisit(DayNumber firstDay, DayNumber endDay, bool saturdayIsHoliday);

}  // namespace quorvane::reference
