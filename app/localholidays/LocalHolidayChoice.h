// The local holidays a user has chosen, as the dialog shows them and the
// settings keep them, and the calendar they make.
//
//   {.comune = "Roma"}                      -> national days and 29/06, "festa patronale di Roma"
//   {.ownPatronDay = "16/08"}               -> national days and 16/08, "festa patronale"
//   {.daysOff = {"14/08/2027 # ponte"}}     -> national days and 14/08/2027, "ponte"
//   {}                                      -> the national days alone
//
// The patron is either a comune of the table or a day of the user's own,
// never both. Each further day off is one line of the days-off format
// (DaysOff.h): a date or a yearly rule, its comment being its name.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "quorvane/HolidayCalendar.h"

namespace quorvane {

struct LocalHolidayChoice {
  QString comune{};        // a comune of the patron table; empty for none
  QString ownPatronDay{};  // a rule of HolidayRule.h ("16/08"); empty for none
  QStringList daysOff{};   // "24/12", "14/08/2027 # ponte di Ferragosto"

  bool IsEmpty() const { return comune.isEmpty() && ownPatronDay.isEmpty() && daysOff.isEmpty(); }
  friend bool operator==(const LocalHolidayChoice&, const LocalHolidayChoice&) = default;
};

// The calendar of a choice, or why the choice makes none, in Italian.
struct ChoiceCalendar {
  std::optional<HolidayCalendar> calendar;
  QString error;
};
ChoiceCalendar CalendarOf(const LocalHolidayChoice& choice);

// A line of the days-off format that holds exactly one day, as the list
// keeps it ("24/12 # vigilia"), or why it is no such line.
struct DayOffLine {
  QString line;  // empty when refused
  QString error;
};
DayOffLine ReadDayOffLine(const QString& text);

// The days of a reading of the days-off format, one line each, in the order
// of the lines of each kind: the yearly ones first, then the dates.
QStringList DayOffLines(std::span<const LocalRule> rules, std::span<const LocalDate> dates);

// The local days of a calendar as a sentence names them, each with its day,
// or empty text when it has none:
//   "la festa patronale di Roma (29/06) e ponte di Ferragosto (14/08/2027)"
// Past a handful of dates the rest are counted, not named.
QString LocalDaysPhrase(const HolidayCalendar& calendar);

}  // namespace quorvane
