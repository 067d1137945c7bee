#include "reference/Deadlines.h"

#include <vector>

#include "quorvane/Patroni.h"
#include "reference/Calendar.h"
#include "reference/DayCounts.h"

namespace quorvane::reference {

namespace {

bool IsSuspended(std::int64_t day) {
  const Ymd date = CivilOfDay(day);
  if (date.year >= 2015) return date.month == 8;
  if (date.year >= 1970) return date.month == 8 || (date.month == 9 && date.day <= 15);
  return false;
}

bool InUnknownSummer(std::int64_t day) {
  const Ymd date = CivilOfDay(day);
  return date.year >= 1965 && date.year <= 1969 &&
         (date.month == 8 || (date.month == 9 && date.day <= 15));
}

bool IsDayOff(std::int64_t day, bool saturdayRule, const HolidayCalendar& calendar) {
  const int weekday = WeekdayIndexOfDay(day);
  if (weekday == 0) return true;
  if (saturdayRule && weekday == 6 && day >= *DayNumberOf(2006, 3, 1)) return true;
  const auto d = static_cast<DayNumber>(day);
  return CountHolidaysByVisit(d, d + 1, false, calendar).holidays == 1;
}

// The law's holidays, in Rome or not, and the local days but Roma's patron.
HolidayCalendar LawCalendar(bool inRome, const HolidayCalendar& localDays) {
  const std::vector<LocalRule> roma = PatronRules("Roma");
  std::vector<LocalRule> rules;
  for (const LocalRule& rule : localDays.Rules()) {
    if (rule == roma.front()) {
      inRome = true;
    } else {
      rules.push_back(rule);
    }
  }
  const std::span<const LocalDate> dates = localDays.Dates();
  return HolidayCalendar(std::move(rules), {dates.begin(), dates.end()},
                         inRome ? NationalHolidays::ByLawInRome : NationalHolidays::ByLaw);
}

}  // namespace

std::optional<DayNumber> DaysDeadlineByWalk(DayNumber start, std::int64_t days, bool backward,
                                            bool suspension, bool saturdayRule, bool inRome,
                                            const HolidayCalendar& localDays) {
  const std::int64_t first = *DayNumberOf(1949, 6, 1);
  const std::int64_t last = *DayNumberOf(2100, 12, 31);
  const HolidayCalendar calendar = LawCalendar(inRome, localDays);
  const int step = backward ? -1 : 1;
  std::int64_t day = start;
  // A day the walk may stand on: in range, and in no summer of unknown rules.
  const auto allowed = [&](std::int64_t d) {
    return d >= first && d <= last && !(suspension && InUnknownSummer(d));
  };
  if (!allowed(day)) return std::nullopt;
  for (std::int64_t counted = 0; counted < days;) {
    day += step;
    if (!allowed(day)) return std::nullopt;
    if (!(suspension && IsSuspended(day))) ++counted;
  }
  while (IsDayOff(day, saturdayRule, calendar)) {
    day += step;
    if (!allowed(day)) return std::nullopt;
  }
  return static_cast<DayNumber>(day);
}

}  // namespace quorvane::reference
