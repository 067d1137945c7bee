#include "quorvane/DatePeriod.h"

#include <cstdint>

#include "civil.h"
#include "quorvane/TextConversions.h"

namespace quorvane {

namespace {

// Equal months: 0, or 11 when the start's day is later; an earlier start
// month: mE - mS; a later one: 12 - mS + mE; less 1 when the start's day is
// later. All three cases are this one sum taken mod 12, without a branch.
int MonthsBetween(const CivilDate& s, const CivilDate& e) {
  const int less = s.day > e.day ? 1 : 0;
  return (e.month - s.month - less + 12) % 12;
}

// Length of month `month` of `year` (month 0 is December of the year before),
// as DayOf(MakeDate(year, month + 1, 0)) gives it.
int MonthLength(int year, int month) {
  if (month == 0) return 31;
  if (year >= kMinYear && year <= kMaxYear && month <= 12) return detail::DaysInMonth(year, month);
  const std::optional<SerialDate> lastDay = MakeDate(year, month + 1, 0);
  return lastDay ? DayOf(*lastDay) : 31;
}

int DaysBeyondMonths(const CivilDate& s, const CivilDate& e) {
  if (s.day <= e.day) return e.day - s.day;
  if (s.month != e.month) {
    // The borrowed month is the start's month, taken in the end's year.
    return MonthLength(e.year, s.month) - s.day + e.day;
  }
  // Equal months borrow the month before the end's. From 30 or 31 March to
  // 1 or 2 March that month is too short to reach the start's day; the start's
  // day is then cut to its last day, which leaves the end's day of the month.
  const int days = MonthLength(e.year, s.month - 1) - s.day + e.day;
  return days < 0 ? e.day : days;
}

// True when MakeDate(year, start.month, start.day) is a date later than end.
// For a year of the valid years it needs no two-digit rule and no month
// roll-over, only the day's. A flag rather than the optional date, whose two
// parts, stored apart and read back as one, stalled every period.
bool AnniversaryAfter(int year, const CivilDate& start, SerialDate end) {
  if (year < kMinYear || year > kMaxYear) {
    const std::optional<SerialDate> anniversary = MakeDate(year, start.month, start.day);
    return anniversary && *anniversary > end;
  }
  const std::int64_t day = detail::SerialDayFromCivil(year, start.month, 1) + start.day - 1;
  return detail::IsValidDay(day) && SerialDate(static_cast<double>(day)) > end;
}

// ToLong(value) into day, false where it has none: a value at midnight is its
// own day number, as DayNumberOf found; others are rounded as ToLong rounds.
// A flag and an out value rather than an optional: the optional's two parts,
// stored apart and read back as one, stalled every count of a period.
bool RoundedDay(SerialDate value, std::int64_t dayNumber, std::int32_t& day) {
  if (value.Days() == static_cast<double>(dayNumber) && dayNumber >= INT32_MIN &&
      dayNumber <= INT32_MAX) [[likely]] {
    day = static_cast<std::int32_t>(dayNumber);
    return true;
  }
  const std::optional<std::int32_t> rounded = ToLong(value);
  day = rounded.value_or(0);
  return rounded.has_value();
}

// The day counts from start to end, whose day numbers DayNumberOf gave. Each
// end is rounded to the nearest day number, a half to the even one: a time of
// day after noon counts from the next day.
// Written into counts, which keep their zeros without a day, rather than
// returned: the two paths' results, merged through a copy on the stack, were
// read back in one piece where they had been written in two.
void CountsBetween(SerialDate start, std::int64_t startDay, SerialDate end, std::int64_t endDay,
                   bool saturdayIsHoliday, const HolidayCalendar& holidays, DayCounts& counts) {
  std::int32_t firstDay = 0, lastDay = 0;
  if (!RoundedDay(start, startDay, firstDay) || !RoundedDay(end, endDay, lastDay)) return;
  counts = CountHolidays(firstDay, lastDay, saturdayIsHoliday, holidays);
}

CivilDate ToCivilDate(const detail::Civil& c) {
  return {static_cast<int>(c.year), c.month, c.day};
}

}  // namespace

DatePeriod CalcDatePeriod(SerialDate start, SerialDate end, bool saturdayIsHoliday,
                          const HolidayCalendar& holidays, BusyIndicator* busy) {
  // The calendar figures come from the day numbers of the two values, as
  // DiffInterval, CivilOf and WeekdayOf take them; read once here.
  const std::int64_t startDay = detail::DayNumberOf(start);
  const std::int64_t endDay = detail::DayNumberOf(end);

  DatePeriod p;
  const std::int64_t totalDays = startDay - endDay;  // DiffInterval("d", end, start)
  p.totalDays = static_cast<std::int32_t>(totalDays < 0 ? -totalDays : totalDays);
  if (busy != nullptr && p.totalDays > kBusyPointerDays) busy->SetBusy(true);

  const CivilDate s = ToCivilDate(detail::CivilFromSerialDay(startDay));
  const CivilDate e = ToCivilDate(detail::CivilFromSerialDay(endDay));

  int years = e.year - s.year;
  // MakeDate rolls 29 February over to 1 March in a common year.
  if (AnniversaryAfter(e.year, s, end)) --years;
  p.years = static_cast<std::int16_t>(years);
  p.months = static_cast<std::int16_t>(MonthsBetween(s, e));
  p.days = static_cast<std::int16_t>(DaysBeyondMonths(s, e));

  // DiffInterval("ww", end, start, Monday): the Mondays after the earlier date
  // up to and including the later one.
  const int monday = static_cast<int>(Weekday::Monday);
  const std::int64_t weeks =
      detail::WeekdaysUpTo(startDay, monday) - detail::WeekdaysUpTo(endDay, monday);
  p.weeks = static_cast<std::int32_t>(weeks < 0 ? -weeks : weeks);

  CountsBetween(start, startDay, end, endDay, saturdayIsHoliday, holidays, p.counts);

  if (busy != nullptr) busy->SetBusy(false);
  return p;
}

DatePeriod CalcDatePeriod(SerialDate start, SerialDate end, bool saturdayIsHoliday,
                          BusyIndicator* busy) {
  return CalcDatePeriod(start, end, saturdayIsHoliday, HolidayCalendar(), busy);
}

}  // namespace quorvane
