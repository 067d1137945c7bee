// Hours, minutes and seconds between two moments, and their totals.
//
//   10:00:00 to 11:00:00 -> 1 h 0 min 0 s; totals 1, 60, 3600
//   01/01/2009 08:00:00 to 03/01/2009 16:00:00 -> 8 h 0 min 0 s; totals 56, 3360, 201600
#pragma once

#include <cstdint>
#include <optional>

#include "quorvane/SerialDate.h"

namespace quorvane {

struct TimeInterval {
  std::int16_t hours = 0;    // [0, 23], whole days left out
  std::int16_t minutes = 0;  // [0, 59]
  std::int16_t seconds = 0;  // [0, 59]
  std::int64_t totalHours = 0;
  std::int64_t totalMinutes = 0;
  std::int64_t totalSeconds = 0;
};

// The interval from start to end. When nextDayEnd is given and end is strictly
// earlier than start, nextDayEnd replaces end (the time-only rule that an end
// time earlier than the start belongs to the next day). The figures do not
// depend on the direction: 11:00:00 to 10:00:00 without nextDayEnd is 1 hour.
TimeInterval CalcTimeInterval(SerialDate start, SerialDate end,
                              std::optional<SerialDate> nextDayEnd = std::nullopt);

}  // namespace quorvane
