#include "reference/DayCounts.h"

#include <cstdint>
#include <optional>

#include "quorvane/Holidays.h"
#include "reference/Calendar.h"

namespace quorvane::reference {

namespace {

constexpr int kSunday = 0;  // WeekdayIndexOfDay
constexpr int kSaturday = 6;

// The listed holidays of one year, looked up by date.
class YearOfHolidays {
 public:
  explicit YearOfHolidays(std::int64_t year) : year_(year) {
    if (const std::optional<CivilDate> easter = EasterDate(static_cast<std::int32_t>(year))) {
      easterMonday_ = *DayNumberOf(easter->year, easter->month, easter->day) + 1;
    }
  }

  std::int64_t Year() const { return year_; }

  bool IsListed(std::int64_t dayNumber, const Ymd& date) const {
    if (easterMonday_ && dayNumber == *easterMonday_) return true;
    for (const ListedHoliday& h : FixedHolidays()) {
      if (h.month == date.month && h.day == date.day && date.year >= h.firstYear &&
          date.year <= h.lastYear) {
        return true;
      }
    }
    return false;
  }

 private:
  std::int64_t year_;
  std::optional<std::int64_t> easterMonday_;  // none outside the valid years
};

}  // namespace

DayCounts CountHolidaysByVisit(DayNumber firstDay, DayNumber endDay, bool saturdayIsHoliday) {
  DayCounts counts;
  std::optional<YearOfHolidays> holidays;
  for (std::int64_t day = firstDay; day < endDay; ++day) {
    const int weekday = WeekdayIndexOfDay(day);
    if (weekday == kSunday) {
      ++counts.sundays;
      continue;
    }
    if (weekday == kSaturday) {
      ++counts.saturdays;
      if (saturdayIsHoliday) continue;
    }
    // The list holds days of the valid years only.
    bool listed = false;
    if (day >= kFirstValidDay && day <= kLastValidDay) {
      const Ymd date = CivilOfDay(day);
      if (!holidays || holidays->Year() != date.year) holidays.emplace(date.year);
      listed = holidays->IsListed(day, date);
    }
    if (listed) {
      ++counts.holidays;
    } else {
      ++counts.workingDays;
    }
  }
  return counts;
}

}  // namespace quorvane::reference
