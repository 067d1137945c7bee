// The day counts found by looking at every day in turn.
#pragma once

#include "quorvane/DayCounts.h"
#include "quorvane/HolidayCalendar.h"

namespace quorvane::reference {

// The figures of CountHolidays, day by day: each day of firstDay, ...,
// endDay - 1 is a Sunday, a Saturday (which counts as a holiday too when
// saturdayIsHoliday), a holiday of the calendar or a working day, by its own
// date and weekday from std::chrono. The holidays of each year are listed
// afresh: the national days (today's fixed rows and Easter Monday, or the
// rows of the laws' table in force in the year, the first law's in the years
// before it, Rome's own with Rome's list), and the days the local rules
// name, placed by std::chrono (the n-th weekday of a month as
// year_month_weekday gives it); then the calendar's dates. Only the tables of
// national rows and Easter come from the engine, and the rules' fields.
// Nothing is counted when endDay <= firstDay.
DayCounts CountHolidaysByVisit(DayNumber firstDay, DayNumber endDay, bool saturdayIsHoliday,
                               const HolidayCalendar& calendar);

// The same against the national holidays alone.
DayCounts CountHolidaysByVisit(DayNumber firstDay, DayNumber endDay, bool saturdayIsHoliday);

}  // namespace quorvane::reference
