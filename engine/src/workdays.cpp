#include "quorvane/Workdays.h"

#include "quorvane/DayCounts.h"

namespace quorvane {

// The working days counted from one end grow by at most one a day, so the
// first day on which the count reaches |n| is the answer, and it is itself a
// working day. CountHolidays is closed form, so a binary search over the
// allowed range costs a few dozen counts whatever n is.
std::optional<DayNumber> StepWorkingDays(DayNumber from, std::int64_t n, bool saturdayIsHoliday,
                                         DayNumber firstAllowed, DayNumber lastAllowed,
                                         const HolidayCalendar& holidays) {
  if (n == 0) return from;
  // No stretch holds more working days than days; this also keeps -n in range.
  if (n > std::int64_t{lastAllowed} - from || n < std::int64_t{firstAllowed} - from) {
    return std::nullopt;
  }
  if (n > 0) {
    // Working days in (from, r]: non-decreasing in r.
    auto count = [&](DayNumber r) {
      return CountHolidays(from + 1, r + 1, saturdayIsHoliday, holidays).workingDays;
    };
    if (from >= lastAllowed || count(lastAllowed) < n) return std::nullopt;
    DayNumber low = from + 1, high = lastAllowed;  // count(high) >= n
    while (low < high) {
      const DayNumber mid = low + (high - low) / 2;
      if (count(mid) >= n) {
        high = mid;
      } else {
        low = mid + 1;
      }
    }
    return low;
  }
  // Working days in [r, from): non-increasing in r.
  const std::int64_t wanted = -n;
  auto count = [&](DayNumber r) {
    return CountHolidays(r, from, saturdayIsHoliday, holidays).workingDays;
  };
  if (from <= firstAllowed || count(firstAllowed) < wanted) return std::nullopt;
  DayNumber low = firstAllowed, high = from - 1;  // count(low) >= wanted
  while (low < high) {
    const DayNumber mid = low + (high - low + 1) / 2;
    if (count(mid) >= wanted) {
      low = mid;
    } else {
      high = mid - 1;
    }
  }
  return low;
}

}  // namespace quorvane
