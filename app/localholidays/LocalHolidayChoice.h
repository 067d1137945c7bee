// The local holidays a user has chosen, as the dialog shows them and the
// settings keep them, and the calendar they make.
//
//   {.comune = "Roma"}                      -> national days and 29/06, "festa patronale di Roma"
//   {.ownPatronDay = "16/08"}               -> national days and 16/08, "festa patronale"
//   {.daysOff = {"14/08/2027 # ponte"}}     -> national days and 14/08/2027, "ponte"
//   {}                                      -> the national days alone
//   {.holidaysByLaw = true}                 -> the national days in force in each year
//
// The patron is either a comune of the table or a day of the user's own,
// never both. Each further day off is one line of the days-off format
// (DaysOff.h): a date or a yearly rule, its comment being its name. The
// national days are today's list in every year unless holidaysByLaw asks for
// those in force in each year, by the laws from 1949 (quorvane/Holidays.h).
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "quorvane/DaysOff.h"
#include "quorvane/HolidayCalendar.h"

namespace quorvane {

// The most days off a choice holds, and the most characters their list
// takes in the settings (one a line): far beyond any office's closures, and
// little enough to be read back at every start without holding it up.
inline constexpr qsizetype kMaxDaysOff = 100000;
inline constexpr qsizetype kMaxDaysOffText = qsizetype{4} << 20;  // 4 MiB of text

// What the holidays' balloon and the copied summary add while the national
// days are those in force in each year.
inline constexpr const char* kHolidaysByLawPhrase =
    "festività nazionali secondo la legge di ogni anno (dal 1949)";

struct LocalHolidayChoice {
  QString comune{};            // a comune of the patron table; empty for none
  QString ownPatronDay{};      // a rule of HolidayRule.h ("16/08"); empty for none
  QStringList daysOff{};       // "24/12", "14/08/2027 # ponte di Ferragosto"
  bool holidaysByLaw = false;  // the national days in force in each year, not today's list

  // No local days, whichever the national list.
  bool IsEmpty() const { return comune.isEmpty() && ownPatronDay.isEmpty() && daysOff.isEmpty(); }
  friend bool operator==(const LocalHolidayChoice&, const LocalHolidayChoice&) = default;
};

// The calendar of a choice, or why the choice makes none, in Italian.
struct ChoiceCalendar {
  std::optional<HolidayCalendar> calendar;
  QString error;
};
ChoiceCalendar CalendarOf(const LocalHolidayChoice& choice);
// The same, its days off read already (ReadDaysOff of the list's lines).
ChoiceCalendar CalendarOf(const LocalHolidayChoice& choice, DaysOffReading days);

// The characters the list of days off takes in the settings, one a line.
qsizetype DaysOffTextLength(const QStringList& daysOff);

// Text as a message quotes it: every character that would not show, or
// would turn the words around it (a control, a direction mark), written as
// its code ("\x1b", "\u202e").
QString Printable(const QString& text);
// The same for a value that may hold anything, however long: its first 60
// characters as Printable writes them, "…" after them when there are more.
QString Excerpt(const QString& text);
// An error the engine gave about this text, which it quotes whole; for a
// text its quote would not show as it is, "'<excerpt>' non è un giorno valido".
QString ErrorQuoting(const std::string& error, const QString& text);

// A line of the days-off format that holds exactly one day, as the list
// keeps it ("24/12 # vigilia"), or why it is no such line.
struct DayOffLine {
  QString line;  // empty when refused
  QString error;
  QString note{};  // for a day kept that no count reaches: why (DaysOff.h)
};
DayOffLine ReadDayOffLine(const QString& text);

// What an import says of the days it took that no count reaches, naming the
// first few lines ("I giorni sono stati importati.\nRiga 3: la data ...");
// empty when there are none.
QString ImportNotes(std::span<const DaysOffNote> notes);

// The days of a reading of the days-off format, one line each, in the order
// of the lines of each kind: the yearly ones first, then the dates.
QStringList DayOffLines(std::span<const LocalRule> rules, std::span<const LocalDate> dates);

// The local days of a calendar as a sentence names them, each with its day,
// or empty text when it has none:
//   "la festa patronale di Roma (29/06) e ponte di Ferragosto (14/08/2027)"
// Past a handful of dates, or twenty yearly days, the rest are counted, not
// named.
QString LocalDaysPhrase(const HolidayCalendar& calendar);

}  // namespace quorvane
