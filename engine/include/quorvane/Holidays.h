// Easter and the Italian public holidays.
//
//   EasterSunday(2009) -> 39915 (12/04/2009)     EasterSunday(1000) -> 30/03/1000
//   IsListedHoliday(24/03/2008, EasterSunday(2008) + 1) -> true  (Easter Monday in March)
//   IsHoliday(any Sunday, ...) -> true
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "quorvane/SerialDate.h"

namespace quorvane {

// A fixed holiday of the list, observed in the years [firstYear, lastYear].
struct ListedHoliday {
  int month;
  int day;
  int firstYear;
  int lastYear;
  const char* name;
};

// The fixed holidays, one row each; Easter Monday is computed.
std::span<const ListedHoliday> FixedHolidays();

// Day number of Easter Sunday (anonymous Gregorian algorithm, for every year),
// or 0 when the year does not fit 16 bits or is outside the valid years.
DayNumber EasterSunday(std::int32_t year);

// The same Easter Sunday as a calendar date: EasterDate(2008) -> 23/03/2008;
// nullopt where EasterSunday gives 0.
std::optional<CivilDate> EasterDate(std::int32_t year);

// True when day is on the holiday list. easterMonday is the day number of
// Easter Monday of the day's year; it is only compared with days of March and April.
bool IsListedHoliday(DayNumber day, DayNumber easterMonday);

// True for every Sunday and for the listed holidays (the calendar's test).
bool IsHoliday(DayNumber day, DayNumber easterMonday);

}  // namespace quorvane
