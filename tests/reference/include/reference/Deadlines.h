// Deadlines of terms found by walking the calendar one day at a time.
#pragma once

#include <cstdint>
#include <optional>

#include "quorvane/HolidayCalendar.h"

namespace quorvane::reference {

// Starting from `start`, each day after it (before it, when backward) counts,
// unless the suspension is on and the day lies in August from 2015 on, or
// from 1 August to 15 September from 1970 to 2014; the day on which `days`
// have counted is the natural end. While it is a Sunday, a Saturday from
// 01/03/2006 on under the Saturday rule, or a holiday by the law of its year
// or a local day of localDays as CountHolidaysByVisit finds them, the next
// day (the day before) is taken. Roma's patron day among the local days is
// Rome's law instead, as inRome is. nullopt when the start or any day
// reached lies outside 01/06/1949 to 31/12/2100, or, with the suspension on,
// when the start or a day walked over lies from 1 August to 15 September of
// 1965 to 1969. Dates by std::chrono; days >= 1.
std::optional<DayNumber> DaysDeadlineByWalk(DayNumber start, std::int64_t days, bool backward,
                                            bool suspension, bool saturdayRule, bool inRome,
                                            const HolidayCalendar& localDays);

// A term of `months` (12 a year), walked as DaysDeadlineByWalk walks, with
// the same days off, range and refusals. Forward, the running begins on the
// first day after `start` that is not suspended; when that is not the day
// after `start`, or `start` itself is suspended, that day counts and is the
// day the months are counted from, else `start` is. Backward, a hearing
// inside the suspension is taken back to its first day, which is not
// counted. The months are added on the calendar, the day cut to the last of
// a shorter month; the days from there to that end are then walked as
// counted days, the suspended days skipped, so that each suspension crossed
// adds its days at the end.
std::optional<DayNumber> MonthsDeadlineByWalk(DayNumber start, std::int64_t months, bool backward,
                                              bool suspension, bool saturdayRule, bool inRome,
                                              const HolidayCalendar& localDays);

}  // namespace quorvane::reference
