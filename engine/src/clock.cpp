#include "quorvane/Clock.h"

#include <algorithm>
#include <ctime>

namespace quorvane {

SerialDate SystemNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return SerialDate();
  const std::optional<SerialDate> date =
      MakeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  if (!date) return SerialDate();
  // A leap second reads as the last second of its minute.
  return *date + MakeTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59));
}

}  // namespace quorvane
