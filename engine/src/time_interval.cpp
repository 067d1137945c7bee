#include "quorvane/TimeInterval.h"

#include <cmath>

#include "civil.h"

namespace quorvane {

TimeInterval CalcTimeInterval(SerialDate start, SerialDate end,
                              std::optional<SerialDate> nextDayEnd) {
  if (nextDayEnd && end < start) end = *nextDayEnd;

  // HourOf and its companions take the difference to the nearest second
  // first, so an hour that floating point leaves a hair short is still 1:00:00.
  // The length of the interval does not depend on its direction.
  const SerialDate d(std::fabs(end - start));
  // HourOf, MinuteOf and SecondOf of d, from one rounding of it.
  const std::int64_t ofDay = detail::FloorMod(detail::RoundedSeconds(d), detail::kSecondsPerDayInt);
  TimeInterval t;
  t.hours = static_cast<std::int16_t>(ofDay / 3600);
  t.minutes = static_cast<std::int16_t>(ofDay % 3600 / 60);
  t.seconds = static_cast<std::int16_t>(ofDay % 60);
  // DiffInterval("s", end, start).
  const std::int64_t seconds = detail::RoundedSeconds(start) - detail::RoundedSeconds(end);
  t.totalSeconds = seconds < 0 ? -seconds : seconds;
  t.totalMinutes = t.totalSeconds / 60;
  t.totalHours = t.totalMinutes / 60;
  return t;
}

}  // namespace quorvane
