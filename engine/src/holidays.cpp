/*
 * Tests single days against the fixed rows and computes Easter from the year; the day tests take
 * Easter Monday from the caller, as the day after EasterSunday.
 */
#include "quorvane/Holidays.h"

#include "civil.h"
#include "holiday_year.h"
#include "national_list.h"

namespace quorvane {

std::span<const LawHoliday> HolidaysByLaw() {
  return detail::kHolidaysByLaw;
}

std::span<const ListedHoliday> FixedHolidays() {
  return detail::kFixedHolidays.Rows();
}

std::optional<CivilDate> EasterDate(std::int32_t year) {
  // Must precede the cast, which would wrap a negative year.
  if (year < kMinYear || year > kMaxYear) return std::nullopt;
  const detail::MonthDay easter = detail::EasterMonthDay(static_cast<unsigned>(year));
  return CivilDate{year, easter.month, easter.day};
}

DayNumber EasterSunday(std::int32_t year) {
  const std::optional<CivilDate> easter = EasterDate(year);
  // Zero means no date, so check it before adding days.
  if (!easter) return 0;
  return static_cast<DayNumber>(
      detail::SerialDayFromCivil(easter->year, easter->month, easter->day));
}

bool IsListedHoliday(DayNumber day, DayNumber easterMonday) {
  const detail::Civil c = detail::CivilFromSerialDay(day);
  // Easter Monday can fall in either month: Easter on 31 March 2024 puts it on 1 April.
  if ((c.month == 3 || c.month == 4) && day == easterMonday) return true;
  for (const ListedHoliday& h : FixedHolidays()) {
    if (h.month == c.month && h.day == c.day && detail::InForce(h, static_cast<int>(c.year))) {
      return true;
    }
  }
  return false;
}

bool IsHoliday(DayNumber day, DayNumber easterMonday) {
  // Sundays return before the rows are scanned.
  return detail::WeekdayIndex(day) == 0 || IsListedHoliday(day, easterMonday);
}

}  // namespace quorvane
