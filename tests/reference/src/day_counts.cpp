#include "reference/DayCounts.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "quorvane/Holidays.h"
#include "reference/Calendar.h"

namespace quorvane::reference {

namespace {

constexpr int kSunday = 0;  // WeekdayIndexOfDay
constexpr int kSaturday = 6;

std::int64_t DayNumberOfChrono(std::chrono::sys_days day) {
  return (day - kSerialOrigin).count();
}

// The day a local rule names in a year, by std::chrono.
std::optional<std::int64_t> RuleDay(const HolidayRule& rule, std::int64_t year) {
  using namespace std::chrono;
  const std::chrono::year y{static_cast<int>(year)};
  switch (rule.form()) {
    case HolidayRule::Form::DayOfMonth: {
      const year_month_day date{y, month{static_cast<unsigned>(rule.month())},
                                day{static_cast<unsigned>(rule.day())}};
      if (!date.ok()) return std::nullopt;  // 29/02 of a common year
      return DayNumberOfChrono(sys_days{date});
    }
    case HolidayRule::Form::NthWeekday: {
      const weekday w{static_cast<unsigned>(rule.weekday()) - 1};  // 1 Sunday -> 0
      const year_month_weekday date{y, month{static_cast<unsigned>(rule.month())},
                                    weekday_indexed{w, static_cast<unsigned>(rule.nth())}};
      return DayNumberOfChrono(sys_days{date} + days{rule.daysAfter()});
    }
    case HolidayRule::Form::AfterEaster: {
      const std::optional<CivilDate> easter = EasterDate(static_cast<std::int32_t>(year));
      if (!easter) return std::nullopt;
      return *DayNumberOf(easter->year, easter->month, easter->day) + rule.daysAfter();
    }
  }
  return std::nullopt;
}

// The listed holidays of one year: the national list's by date, Easter
// Monday and the local rules' days by day number.
class YearOfHolidays {
 public:
  explicit YearOfHolidays(const HolidayCalendar& calendar) : calendar_(calendar) {}

  // Lists the holidays of the year, unless they are listed already.
  void Take(std::int64_t year) {
    if (year_ == year) return;
    year_ = year;
    easterMonday_.reset();
    if (const std::optional<CivilDate> easter = EasterDate(static_cast<std::int32_t>(year))) {
      easterMonday_ = *DayNumberOf(easter->year, easter->month, easter->day) + 1;
    }
    localDays_.clear();
    for (const LocalRule& r : calendar_.Rules()) {
      if (const std::optional<std::int64_t> day = RuleDay(r.rule, year)) localDays_.push_back(*day);
    }
  }

  bool IsListed(std::int64_t dayNumber, const Ymd& date) const {
    if (easterMonday_ && dayNumber == *easterMonday_) return true;
    for (const ListedHoliday& h : FixedHolidays()) {
      if (h.month == date.month && h.day == date.day && date.year >= h.firstYear &&
          date.year <= h.lastYear) {
        return true;
      }
    }
    // A day named twice is one holiday all the same.
    return std::find(localDays_.begin(), localDays_.end(), dayNumber) != localDays_.end();
  }

 private:
  const HolidayCalendar& calendar_;
  std::int64_t year_ = std::numeric_limits<std::int64_t>::min();  // no year yet
  std::optional<std::int64_t> easterMonday_;                      // none outside the valid years
  std::vector<std::int64_t> localDays_;
};

}  // namespace

DayCounts CountHolidaysByVisit(DayNumber firstDay, DayNumber endDay, bool saturdayIsHoliday,
                               const HolidayCalendar& calendar) {
  std::vector<std::int64_t> dates;
  for (const LocalDate& d : calendar.Dates()) dates.push_back(d.day);
  std::sort(dates.begin(), dates.end());

  DayCounts counts;
  YearOfHolidays holidays(calendar);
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
    // The rules hold in the valid years only; a date holds wherever it is.
    bool listed = std::binary_search(dates.begin(), dates.end(), day);
    if (!listed && day >= kFirstValidDay && day <= kLastValidDay) {
      const Ymd date = CivilOfDay(day);
      holidays.Take(date.year);
      listed = holidays.IsListed(day, date);
    }
    if (listed) {
      ++counts.holidays;
    } else {
      ++counts.workingDays;
    }
  }
  return counts;
}

DayCounts CountHolidaysByVisit(DayNumber firstDay, DayNumber endDay, bool saturdayIsHoliday) {
  return CountHolidaysByVisit(firstDay, endDay, saturdayIsHoliday, HolidayCalendar());
}

}  // namespace quorvane::reference
