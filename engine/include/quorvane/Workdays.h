// Working-day deadlines: the date reached by stepping a number of working days
// from a date, the date itself not counted.
//
//   StepWorkingDays(Friday 02/01/2009, 1)    -> Saturday 03/01/2009
//   the same, Saturdays as holidays          -> Monday 05/01/2009
//   StepWorkingDays(Wednesday 24/12/2008, 1) -> Saturday 27/12/2008 (25 and 26 are holidays)
//   StepWorkingDays(Saturday 03/01/2009, -1) -> Friday 02/01/2009
//   StepWorkingDays(d, 0)                    -> d
//   StepWorkingDays(Monday 28/06/2027, 1), with Roma -> Wednesday 30/06/2027
//
// The working days are those of CountHolidays against the same calendar, and
// the result agrees with it: for n > 0, CountHolidays(d + 1, r + 1).workingDays
// == n and r is a working day; for n < 0, CountHolidays(r, d).workingDays ==
// -n and r is a working day.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "quorvane/HolidayCalendar.h"
#include "quorvane/SerialDate.h"

namespace quorvane {

// Why no day was reached when the steps are bounded by the years of the date
// fields, 1000 to 2100, as the command line and the module for Python bound them.
inline constexpr std::string_view kReachedDayOutOfRangeMessage =
    "la data raggiunta cade fuori dagli anni da 1000 a 2100";

// The day reached, or nullopt when it lies outside [firstAllowed, lastAllowed].
// from must lie in that range.
std::optional<DayNumber> StepWorkingDays(DayNumber from, std::int64_t n, bool saturdayIsHoliday,
                                         DayNumber firstAllowed, DayNumber lastAllowed,
                                         const HolidayCalendar& holidays = HolidayCalendar());

}  // namespace quorvane
