// Deadlines of terms in days found by walking the calendar one day at a time.
#pragma once

#include <cstdint>
#include <optional>

#include "quorvane/HolidayCalendar.h"

namespace quorvane::reference {

// Starting from `start`, each day after it (before it, when backward) counts,
// unless the suspension is on and the day lies in August or, before 2015, in
// 1-15 September; the day on which `days` have counted is the natural end.
// While it is a Sunday, a holiday of the calendar as CountHolidaysByVisit
// finds them, or a Saturday from 01/03/2006 on under the Saturday rule, the
// next day (the day before) is taken. nullopt when the walk leaves the years
// 1000-2100. Dates by std::chrono; days >= 1.
std::optional<DayNumber> DaysDeadlineByWalk(DayNumber start, std::int64_t days, bool backward,
                                            bool suspension, bool saturdayRule,
                                            const HolidayCalendar& calendar);

}  // namespace quorvane::reference
