#include "reference/Deadlines.h"

#include <algorithm>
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
  // A range of one day, so the count is 0 or 1; passing false lets a Saturday that is also a
  // holiday be found.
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

// What a walk of either unit goes by: its direction, its switches, the
// holidays and the days it may stand on.
struct Walk {
  int step;
  bool suspension;
  bool saturdayRule;
  HolidayCalendar calendar;

  bool Suspended(std::int64_t day) const { return suspension && IsSuspended(day); }

  // In range, and in no summer of unknown rules.
  bool Allowed(std::int64_t day) const {
    return day >= *DayNumberOf(1949, 6, 1) && day <= *DayNumberOf(2100, 12, 31) &&
           !(suspension && InUnknownSummer(day));
  }

  // From `day`, the day on which `count` days not suspended have passed, then
  // off the days off; nullopt where a day stood on is not allowed.
  std::optional<DayNumber> CountAndMove(std::int64_t day, std::int64_t count) const {
    if (!Allowed(day)) return std::nullopt;
    for (std::int64_t counted = 0; counted < count;) {
      day += step;
      if (!Allowed(day)) return std::nullopt;
      if (!Suspended(day)) ++counted;
    }
    while (IsDayOff(day, saturdayRule, calendar)) {
      day += step;
      if (!Allowed(day)) return std::nullopt;
    }
    return static_cast<DayNumber>(day);
  }
};

Walk WalkOf(bool backward, bool suspension, bool saturdayRule, bool inRome,
            const HolidayCalendar& localDays) {
  return {backward ? -1 : 1, suspension, saturdayRule, LawCalendar(inRome, localDays)};
}

// The same day `months` later (earlier when negative), or the last day of a
// shorter month.
std::optional<std::int64_t> MonthsLater(std::int64_t day, std::int64_t months) {
  const Ymd date = CivilOfDay(day);
  const std::int64_t index = date.year * 12 + (date.month - 1) + months;
  if (index < 0) return std::nullopt;
  const std::int64_t year = index / 12;
  const int month = static_cast<int>(index % 12) + 1;
  if (year > 9999) return std::nullopt;
  return DayNumberOf(year, month, std::min(date.day, MonthLength(year, month)));
}

}  // namespace

std::optional<DayNumber> DaysDeadlineByWalk(DayNumber start, std::int64_t days, bool backward,
                                            bool suspension, bool saturdayRule, bool inRome,
                                            const HolidayCalendar& localDays) {
  return WalkOf(backward, suspension, saturdayRule, inRome, localDays).CountAndMove(start, days);
}

std::optional<DayNumber> MonthsDeadlineByWalk(DayNumber start, std::int64_t months, bool backward,
                                              bool suspension, bool saturdayRule, bool inRome,
                                              const HolidayCalendar& localDays) {
  const Walk walk = WalkOf(backward, suspension, saturdayRule, inRome, localDays);
  if (!walk.Allowed(start)) return std::nullopt;
  std::int64_t from = start;
  if (!backward) {
    std::int64_t first = start + 1;
    while (walk.Suspended(first)) ++first;
    if (first != start + 1 || walk.Suspended(start)) from = first;
  } else {
    while (walk.Suspended(from) && walk.Suspended(from - 1)) --from;
  }
  const std::optional<std::int64_t> end = MonthsLater(from, walk.step * months);
  if (!end) return std::nullopt;
  return walk.CountAndMove(from, (*end - from) * walk.step);
}

}  // namespace quorvane::reference
