/*
 * Turns the system clock's local time, cut to the whole second, into a serial date; a failed
 * conversion or a date MakeDate refuses gives a default SerialDate.
 */
#include "quorvane/Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace quorvane {

SerialDate SystemNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(
      std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return SerialDate();
  return LocalSerialDate({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday}, local.tm_hour,
                         local.tm_min, local.tm_sec);
}

SerialDate LocalSerialDate(CivilDate date, int hours, int minutes, int seconds) {
  const std::optional<SerialDate> day = MakeDate(date.year, date.month, date.day);
  if (!day) return SerialDate();
  // A leap second, 60 in tm_sec, counts as 59, so 23:59:60 stays on its own day.
  return *day + MakeTime(hours, minutes, std::min(seconds, 59));
}

}  // namespace quorvane
