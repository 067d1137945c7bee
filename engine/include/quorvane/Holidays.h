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

// A holiday of a national list, observed in the years [firstYear, lastYear].
// month 0 marks a day that follows Easter: day is then the days after Easter
// Sunday (1 for Easter Monday, 39 for the Ascension, 60 for Corpus Domini).
struct ListedHoliday {
  int month;
  int day;
  int firstYear;
  int lastYear;
  const char* name;
};

// Which national holidays a calendar holds.
enum class NationalHolidays {
  // Today's list in every year, a holiday a later law added from its first
  // year (4 October from 2026): the figures the program has always given.
  TodaysList,
  // The holidays in force in each year, as the laws from 1 June 1949 set them
  // (HolidaysByLaw); the years before take the list of 1949.
  ByLaw,
  // The same, with the day the law makes a holiday for the comune di Roma
  // alone (29 June from 1986): for the deadlines of acts done in Rome.
  ByLawInRome,
};

// The first year of the holidays by law: L. 260/1949, in force from 1 June
// 1949. No list is known for what came before, so those years take its own.
inline constexpr int kHolidaysByLawFromYear = 1949;

// A holiday as the laws set it: one row for each run of years in which the
// day was a holiday, with the years as the law gives them (1949 for the first
// list), so that a new law is one new row or one changed year.
struct LawHoliday {
  ListedHoliday holiday;
  bool romeOnly;  // a holiday of the comune di Roma alone
};

// Every row, in the order of the calendar year.
std::span<const LawHoliday> HolidaysByLaw();

// The fixed holidays of today's list, one row each; Easter Monday is computed.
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
