#include "quorvane/TimeInterval.h"

#include <cmath>

namespace quorvane {

TimeInterval CalcTimeInterval(SerialDate start, SerialDate end,
                              std::optional<SerialDate> nextDayEnd) {
  if (nextDayEnd && end < start) end = *nextDayEnd;

  // HourOf and its companions take the difference to the nearest second
  // first, so an hour that floating point leaves a hair short is still 1:00:00.
  // The length of the interval does not depend on its direction.
  const SerialDate d(std::fabs(end - start));
  TimeInterval t;
  t.hours = static_cast<std::int16_t>(HourOf(d));
  t.minutes = static_cast<std::int16_t>(MinuteOf(d));
  t.seconds = static_cast<std::int16_t>(SecondOf(d));
  const std::int64_t seconds = DiffInterval(IntervalUnit::Second, end, start);
  t.totalSeconds = seconds < 0 ? -seconds : seconds;
  t.totalMinutes = t.totalSeconds / 60;
  t.totalHours = t.totalMinutes / 60;
  return t;
}

}  // namespace quorvane
