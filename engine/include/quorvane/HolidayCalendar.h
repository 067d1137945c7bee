// The holidays a count runs against: the national list (Holidays.h) and, on
// top of it, local days, such as a comune's patron saint or an office's own
// closures.
//
//   HolidayCalendar roma({{*ReadHolidayRule("29/06"), "festa patronale di Roma"}}, {});
//   CountHolidays(01/01/2027, 01/01/2028, false, roma).holidays   -> 10 (9 without Roma)
//   IsHoliday(29/06/2027, roma)                                   -> true
//   HolidayNames(29/06/2027, roma)                                -> {"festa patronale di Roma"}
//
// The national holidays are today's list unless the calendar is made with
// another (Holidays.h): those in force in each year, by the laws from 1949.
//
//   HolidayCalendar byLaw(NationalHolidays::ByLaw);
//   IsListedHoliday(19/03/1976, byLaw)   -> true  (San Giuseppe, until 1976)
//   IsListedHoliday(06/01/1980, byLaw)   -> false (no Epifania from 1978 to 1985)
//
// A local day counts as the same day on the national list would: on a Sunday
// it is a Sunday, on a Saturday a Saturday (and a holiday unless Saturdays are
// holidays already), and a day that is already a holiday, or named twice, is
// one holiday. A default calendar holds today's national list alone, and every
// figure counted against it is the figure of that list.
//
// A calendar is a value: copies are cheap and share what has been worked out.
// It never changes once made, so any number of threads may count against one
// calendar at once. What a count looks up is worked out on first use, year
// by year, so that a count pays only for the years it reaches.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "quorvane/HolidayRule.h"
#include "quorvane/Holidays.h"
#include "quorvane/SerialDate.h"

namespace quorvane {

// A yearly local holiday and the name it is shown by.
struct LocalRule {
  HolidayRule rule;
  std::string name;  // "festa patronale di Roma"
  friend bool operator==(const LocalRule&, const LocalRule&) = default;
};

// A local holiday on one date only (a bridge day, a closure).
struct LocalDate {
  DayNumber day = 0;
  std::string name;  // may be empty
  friend bool operator==(const LocalDate&, const LocalDate&) = default;
};

class HolidayCalendar {
 public:
  // Today's national holidays alone.
  HolidayCalendar();
  // The national holidays of a list alone.
  explicit HolidayCalendar(NationalHolidays national);
  // The national holidays and these local ones. The dates are kept in order
  // of day, a date given twice once with its first name.
  HolidayCalendar(std::vector<LocalRule> rules, std::vector<LocalDate> dates,
                  NationalHolidays national = NationalHolidays::TodaysList);

  NationalHolidays National() const;
  std::span<const LocalRule> Rules() const;
  std::span<const LocalDate> Dates() const;  // ascending, one per day
  bool HasLocalDays() const { return !Rules().empty() || !Dates().empty(); }

  // Equal when they hold the same national list and the same local days in
  // the same order.
  friend bool operator==(const HolidayCalendar& a, const HolidayCalendar& b);

  class Tables;  // what the counts look up (engine only)
  const Tables& tables() const { return *tables_; }

 private:
  std::shared_ptr<const Tables> tables_;
};

// True when the day is a holiday of the calendar, the national list's or a
// local one, whatever its weekday; Sundays as such are not on it.
bool IsListedHoliday(DayNumber day, const HolidayCalendar& calendar);

// True for every Sunday and every listed holiday of the calendar: the test
// of the perpetual calendar.
bool IsHoliday(DayNumber day, const HolidayCalendar& calendar);

// The names of the holidays on a day, the national one first and then the
// local ones in the calendar's order, each once; empty when the day is not
// listed. Easter Monday is "Lunedì dell'Angelo"; a date given without a
// name has no name here. The national names are those of the calendar's list.
//   HolidayNames(25/12/2027, national) -> {"Natale"}
std::vector<std::string> HolidayNames(DayNumber day, const HolidayCalendar& calendar);

// A listed holiday in words, with its names where it has any; empty text for
// any other day.
//   HolidayWords(25/12/2027, national) -> "festivo (Natale)"
std::string HolidayWords(DayNumber day, const HolidayCalendar& calendar);

}  // namespace quorvane
