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

// The rows of the laws' table in force in a year: a year before the first
// law takes the first law's list, and a day of Rome's alone is Rome's.
std::vector<ListedHoliday> RowsByLawIn(std::int64_t year, bool inRome) {
  const std::int64_t lawYear = std::max<std::int64_t>(year, kHolidaysByLawFromYear);
  std::vector<ListedHoliday> rows;
  for (const LawHoliday& row : HolidaysByLaw()) {
    const ListedHoliday& h = row.holiday;
    if ((!row.romeOnly || inRome) && lawYear >= h.firstYear && lawYear <= h.lastYear) {
      rows.push_back(h);
    }
  }
  return rows;
}

// The listed holidays of one year: the national list's by date, the days
// after Easter and the local rules' days by day number.
class YearOfHolidays {
 public:
  explicit YearOfHolidays(const HolidayCalendar& calendar) : calendar_(calendar) {}

  // Lists the holidays of the year, unless they are listed already.
  void Take(std::int64_t year) {
    if (year_ == year) return;
    year_ = year;
    fixed_.clear();
    days_.clear();
    std::optional<std::int64_t> easter;
    if (const std::optional<CivilDate> e = EasterDate(static_cast<std::int32_t>(year))) {
      easter = *DayNumberOf(e->year, e->month, e->day);
    }
    if (calendar_.National() == NationalHolidays::TodaysList) {
      // Today's fixed rows in their years, and Easter Monday.
      for (const ListedHoliday& h : FixedHolidays()) {
        if (year >= h.firstYear && year <= h.lastYear) fixed_.push_back(h);
      }
      if (easter) days_.push_back(*easter + 1);
    } else {
      for (const ListedHoliday& h :
           RowsByLawIn(year, calendar_.National() == NationalHolidays::ByLawInRome)) {
        if (h.month != 0) {
          fixed_.push_back(h);
        } else if (easter) {
          days_.push_back(*easter + h.day);
        }
      }
    }
    for (const LocalRule& r : calendar_.Rules()) {
      if (const std::optional<std::int64_t> day = RuleDay(r.rule, year)) days_.push_back(*day);
    }
  }

  bool IsListed(std::int64_t dayNumber, const Ymd& date) const {
    for (const ListedHoliday& h : fixed_) {
      if (h.month == date.month && h.day == date.day) return true;
    }
    // A day named twice is one holiday all the same.
    return std::find(days_.begin(), days_.end(), dayNumber) != days_.end();
  }

 private:
  const HolidayCalendar& calendar_;
  std::int64_t year_ = std::numeric_limits<std::int64_t>::min();  // no year yet
  std::vector<ListedHoliday> fixed_;  // the national days of fixed date in force
  std::vector<std::int64_t> days_;    // the days after Easter and the local rules' days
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
