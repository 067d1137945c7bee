// Deadlines of terms in days found by walking the calendar one day at a time.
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

}  // namespace quorvane::reference
