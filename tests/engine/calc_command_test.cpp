/*
 * Checks the whole period calculation, from typed field texts to the figures shown, in its three
 * modes: dates, dates with times, and times alone. The helpers build an input from short texts,
 * run it through the numeric stage and then the formatting stage, and flatten the outcome into one
 * line, so that a case is just a name, an input and an expected line. Other tests call single
 * steps directly, such as the field checks, the numbers before formatting, the table of figure
 * slots and the busy signal. Several compare two routes to the same answer on random input with
 * fixed seeds.
 */
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <vector>

#include "TestDates.h"
#include "quorvane/CalcCommand.h"
#include "quorvane/Patroni.h"
#include "quorvane/TextConversions.h"
#include "reference/DateChecks.h"

namespace quorvane {
namespace {

using testing::DateTime;
using testing::DayText;

// "dd/mm/yyyy" or "hh:mm:ss" into three field texts; "" leaves them empty.
void Split(std::string_view text, char separator, FieldTexts& fields, int offset) {
  // Three fields are written whatever the text holds. Once no separator is left, the rest of the
  // text goes into the current field and the remaining ones become empty, so "03/01/" gives "03",
  // "01" and "". This is how the cases below leave a field blank. Offset 0 is the start, 3 the
  // end.
  for (int i = 0; i < 3; ++i) {
    const std::size_t cut = text.find(separator);
    fields[offset + i] = std::string(text.substr(0, cut));
    text = cut == std::string_view::npos ? std::string_view() : text.substr(cut + 1);
  }
}

CalcInput DateOnly(std::string_view start, std::string_view end, bool wholeDay = false,
                   bool saturdays = false) {
  CalcInput in;
  in.mode = CalcMode::DateOnly;
  Split(start, '/', in.dateFields, 0);
  Split(end, '/', in.dateFields, 3);
  in.wholeDay = wholeDay;
  in.saturdayIsHoliday = saturdays;
  // A fixed moment instead of the real clock, so the result cannot depend on the day the tests
  // run.
  in.now = DateTime(2009, 6, 15, 10, 30, 0);
  return in;
}

CalcInput DateAndTime(std::string_view start, std::string_view end, bool saturdays = false) {
  CalcInput in;
  in.mode = CalcMode::DateAndTime;
  // The first blank divides the date from the time, and each text must have one. Without it, find
  // gives npos, npos + 1 wraps to 0, and the whole text would be split both as a date and as a
  // time. In "03/01/ 16:00:00" the blank comes right after the slash, which leaves the year empty.
  Split(start.substr(0, start.find(' ')), '/', in.dateFields, 0);
  Split(start.substr(start.find(' ') + 1), ':', in.timeFields, 0);
  Split(end.substr(0, end.find(' ')), '/', in.dateFields, 3);
  Split(end.substr(end.find(' ') + 1), ':', in.timeFields, 3);
  in.saturdayIsHoliday = saturdays;
  in.now = DateTime(2009, 6, 15, 10, 30, 0);
  return in;
}

// The moment is a parameter here and not a constant, because this mode has no typed dates and one
// test varies the current date to show that the figures do not move with it.
CalcInput TimeOnly(std::string_view start, std::string_view end, SerialDate now) {
  CalcInput in;
  in.mode = CalcMode::TimeOnly;
  Split(start, ':', in.timeFields, 0);
  Split(end, ':', in.timeFields, 3);
  in.now = now;
  return in;
}

// The filled slots as the window shows them, in slot order, with the weekday
// names; or the message.
std::string Summary(const CalcOutcome& outcome) {
  // A refusal becomes text too, with a prefix that no line of figures has, so accepted and refused
  // inputs can share one table.
  if (!outcome.Ok()) return "message: " + outcome.Error();
  std::ostringstream out;
  const CalcResult& r = *outcome;
  for (const FigureSlot& slot : FigureSlots()) {
    if (r.IsFilled(slot.figure)) {
      // Nothing has been written yet while tellp is 0, so the blank goes before every figure
      // except the first one filled, whichever slot that is.
      out << (out.tellp() > 0 ? " " : "") << slot.name << "=" << r.Text(slot.figure);
    } else {
      // An unfilled slot is left out of the line, so the line alone could not show a stray text in
      // it; this check does.
      EXPECT_EQ(r.Text(slot.figure), "") << slot.name;
    }
  }
  // The weekdays come as a pair or not at all. The next line relies on it: it tests only the
  // start's and then dereferences both.
  EXPECT_EQ(r.weekdayStart.has_value(), r.weekdayEnd.has_value());
  if (r.weekdayStart) out << " | " << *r.weekdayStart << " -> " << *r.weekdayEnd;
  return out.str();
}

// The calculation with its texts, as the window and the command line take it.
CalcOutcome Calculate(const CalcInput& input, const FormatLocale& locale = ItalianLocale(),
                      BusyIndicator* busy = nullptr) {
  // The first stage yields numbers or an error, the second turns either into texts. The busy
  // indicator goes to the first stage only, and the locale to the second only.
  return FormatFigures(CalculateFigures(input, busy), locale);
}

struct Case {
  const char* name;
  CalcInput input;
  const char* expected;
};

void RunCases(const std::vector<Case>& cases) {
  // The left side is a std::string, so the comparison is by content, and a failed case does not
  // stop the ones after it.
  for (const Case& c : cases) EXPECT_EQ(Summary(Calculate(c.input)), c.expected) << c.name;
}

TEST(Calculation, DateOnly) {
  // The end date is left out of the counts unless the whole-day flag is set: 2005 gives 364 days,
  // or 365 with it. Working days, Sundays and holidays add up to the total, 303 + 52 + 9 = 364,
  // because Saturdays are then among the working days. With Saturdays as holidays they join the
  // sum, 252 + 52 + 52 + 8 = 364, and a feast on a Saturday, such as 01/01/2005, moves out of
  // Holidays. A feast on a Sunday, such as 01/11/2009, counts only as a Sunday.
  RunCases({
      {"a year less a day", DateOnly("01/01/2005", "31/12/2005"),
       "Years=00 Months=11 Days=30 TotalDays=364 Weeks=52 WorkingDays=303 Saturdays=52 "
       "Sundays=52 Holidays=09 | Sabato -> Sabato"},
      {"Saturdays as holidays", DateOnly("01/01/2005", "31/12/2005", false, true),
       "Years=00 Months=11 Days=30 TotalDays=364 Weeks=52 WorkingDays=252 Saturdays=52 "
       "Sundays=52 Holidays=08 | Sabato -> Sabato"},
      {"whole day", DateOnly("01/01/2005", "31/12/2005", true),
       "Years=01 Months=00 Days=00 TotalDays=365 Weeks=52 WorkingDays=304 Saturdays=53 "
       "Sundays=52 Holidays=09 | Sabato -> Sabato"},
      {"whole day reversed", DateOnly("31/12/2005", "01/01/2005", true),
       "Years=01 Months=00 Days=00 TotalDays=365 Weeks=52 WorkingDays=304 Saturdays=53 "
       "Sundays=52 Holidays=09 | Sabato -> Sabato"},
      {"2009 whole", DateOnly("01/01/2009", "31/12/2009", true),
       "Years=01 Months=00 Days=00 TotalDays=365 Weeks=52 WorkingDays=303 Saturdays=52 "
       "Sundays=52 Holidays=10 | Giovedì -> Giovedì"},
      {"2009 whole, Saturdays", DateOnly("01/01/2009", "31/12/2009", true, true),
       "Years=01 Months=00 Days=00 TotalDays=365 Weeks=52 WorkingDays=254 Saturdays=52 "
       "Sundays=52 Holidays=07 | Giovedì -> Giovedì"},
      {"January borrowed", DateOnly("15/01/2009", "10/03/2009"),
       "Years=00 Months=01 Days=26 TotalDays=54 Weeks=08 WorkingDays=46 Saturdays=08 "
       "Sundays=08 Holidays=00 | Giovedì -> Martedì"},
      {"reversed keeps the names", DateOnly("10/03/2009", "15/01/2009"),
       "Years=00 Months=01 Days=26 TotalDays=54 Weeks=08 WorkingDays=46 Saturdays=08 "
       "Sundays=08 Holidays=00 | Martedì -> Giovedì"},
      {"November of the end's year borrowed", DateOnly("15/11/2008", "10/02/2009"),
       "Years=00 Months=02 Days=25 TotalDays=87 Weeks=13 WorkingDays=69 Saturdays=13 "
       "Sundays=13 Holidays=05 | Sabato -> Martedì"},
      {"February 2010 borrowed", DateOnly("20/03/2009", "10/03/2010"),
       "Years=00 Months=11 Days=18 TotalDays=355 Weeks=51 WorkingDays=294 Saturdays=51 "
       "Sundays=51 Holidays=10 | Venerdì -> Mercoledì"},
      {"29 February", DateOnly("29/02/2008", "28/02/2009"),
       "Years=00 Months=11 Days=30 TotalDays=365 Weeks=52 WorkingDays=302 Saturdays=52 "
       "Sundays=52 Holidays=11 | Venerdì -> Sabato"},
      {"over New Year", DateOnly("31/12/2008", "01/01/2009"),
       "Years=00 Months=00 Days=01 TotalDays=01 Weeks=00 WorkingDays=01 Saturdays=00 "
       "Sundays=00 Holidays=00 | Mercoledì -> Giovedì"},
      {"Sunday to Monday", DateOnly("04/01/2009", "05/01/2009"),
       "Years=00 Months=00 Days=01 TotalDays=01 Weeks=01 WorkingDays=00 Saturdays=00 "
       "Sundays=01 Holidays=00 | Domenica -> Lunedì"},
      {"Monday to Sunday", DateOnly("05/01/2009", "11/01/2009"),
       "Years=00 Months=00 Days=06 TotalDays=06 Weeks=00 WorkingDays=05 Saturdays=01 "
       "Sundays=00 Holidays=01 | Lunedì -> Domenica"},
      {"same date", DateOnly("05/03/2009", "05/03/2009"),
       "Years=00 Months=00 Days=00 TotalDays=00 Weeks=00 WorkingDays=00 Saturdays=00 "
       "Sundays=00 Holidays=00 | Giovedì -> Giovedì"},
      {"same date, whole day", DateOnly("05/03/2009", "05/03/2009", true),
       "Years=00 Months=00 Days=01 TotalDays=01 Weeks=00 WorkingDays=01 Saturdays=00 "
       "Sundays=00 Holidays=00 | Giovedì -> Giovedì"},
      {"a century", DateOnly("01/01/1900", "01/01/2000"),
       "Years=100 Months=00 Days=00 TotalDays=36.524 Weeks=5.217 WorkingDays=30.350 "
       "Saturdays=5.217 Sundays=5.217 Holidays=957 | Lunedì -> Sabato"},
      {"4 October 2027", DateOnly("01/10/2027", "08/10/2027"),
       "Years=00 Months=00 Days=07 TotalDays=07 Weeks=01 WorkingDays=05 Saturdays=01 "
       "Sundays=01 Holidays=01 | Venerdì -> Venerdì"},
  });
}

// Equal months borrow February of the end's year; where it is too short for
// the start's day, the start's day is cut to it and the days are the end's day.
TEST(Calculation, EqualMonthsNeverGiveNegativeDays) {
  // The cut applies only where borrowing would leave a negative number. From 31/03/2008 to
  // 01/03/2009, 1 - 31 + 28 is -2, so the start's day becomes 28 and the result is 1 - 28 + 28 =
  // 1. From 29/03/2009 to 01/03/2010, 1 - 29 + 28 is already 0 and stays 0, even though 29 exceeds
  // February's 28 days. In the leap year 2012 the same line falls between 1 - 31 + 29 = -1 and 2 -
  // 31 + 29 = 0.
  RunCases({
      {"31/03 to 01/03", DateOnly("31/03/2008", "01/03/2009"),
       "Years=00 Months=11 Days=01 TotalDays=335 Weeks=47 WorkingDays=278 Saturdays=48 "
       "Sundays=47 Holidays=10 | Lunedì -> Domenica"},
      {"30/03 to 01/03", DateOnly("30/03/2009", "01/03/2010"),
       "Years=00 Months=11 Days=01 TotalDays=336 Weeks=48 WorkingDays=278 Saturdays=48 "
       "Sundays=48 Holidays=10 | Lunedì -> Lunedì"},
      {"29/03 to 01/03 is not cut", DateOnly("29/03/2009", "01/03/2010"),
       "Years=00 Months=11 Days=00 TotalDays=337 Weeks=49 WorkingDays=278 Saturdays=48 "
       "Sundays=49 Holidays=10 | Domenica -> Lunedì"},
      {"leap February, cut", DateOnly("31/03/2011", "01/03/2012"),
       "Years=00 Months=11 Days=01 TotalDays=336 Weeks=48 WorkingDays=281 Saturdays=48 "
       "Sundays=48 Holidays=07 | Giovedì -> Giovedì"},
      {"leap February, not cut", DateOnly("31/03/2011", "02/03/2012"),
       "Years=00 Months=11 Days=00 TotalDays=337 Weeks=48 WorkingDays=282 Saturdays=48 "
       "Sundays=48 Holidays=07 | Giovedì -> Venerdì"},
  });
}

TEST(Calculation, DateAndTime) {
  // The day counts round each moment to a whole day. From 1 January 14:00 to 3 January 16:00 the
  // ends become 2 and 4 January, so Friday 2 and Saturday 3 are counted. With a morning start the
  // ends would be 1 and 4, and the half-day shift brings the end back to 3. From evening to
  // morning the ends are 2 and 3, and the one-day shift leaves an empty range: WorkingDays is 0
  // although TotalDays is 1. The 1850 and 1899 cases repeat earlier spans and must give the same
  // figures.
  RunCases({
      {"morning to afternoon", DateAndTime("01/01/2009 08:00:00", "03/01/2009 16:00:00"),
       "Years=00 Months=00 Days=02 Hours=08 Minutes=00 Seconds=00 TotalDays=02 Weeks=00 "
       "WorkingDays=01 Saturdays=00 Sundays=00 Holidays=01 TotalHours=56 TotalMinutes=3.360 "
       "TotalSeconds=201.600 | Giovedì -> Sabato"},
      {"reversed", DateAndTime("03/01/2009 16:00:00", "01/01/2009 08:00:00"),
       "Years=00 Months=00 Days=02 Hours=08 Minutes=00 Seconds=00 TotalDays=02 Weeks=00 "
       "WorkingDays=01 Saturdays=00 Sundays=00 Holidays=01 TotalHours=56 TotalMinutes=3.360 "
       "TotalSeconds=201.600 | Sabato -> Giovedì"},
      {"afternoon to afternoon", DateAndTime("01/01/2009 14:00:00", "03/01/2009 16:00:00"),
       "Years=00 Months=00 Days=02 Hours=02 Minutes=00 Seconds=00 TotalDays=02 Weeks=00 "
       "WorkingDays=02 Saturdays=01 Sundays=00 Holidays=00 TotalHours=50 TotalMinutes=3.000 "
       "TotalSeconds=180.000 | Giovedì -> Sabato"},
      {"evening to morning", DateAndTime("01/01/2009 20:00:00", "03/01/2009 08:00:00"),
       "Years=00 Months=00 Days=01 Hours=12 Minutes=00 Seconds=00 TotalDays=01 Weeks=00 "
       "WorkingDays=00 Saturdays=00 Sundays=00 Holidays=00 TotalHours=36 TotalMinutes=2.160 "
       "TotalSeconds=129.600 | Giovedì -> Sabato"},
      // The times follow the swap: were they left in typing order, the half-day
      // shift would apply instead of the one-day shift.
      {"evening to morning reversed", DateAndTime("03/01/2009 08:00:00", "01/01/2009 20:00:00"),
       "Years=00 Months=00 Days=01 Hours=12 Minutes=00 Seconds=00 TotalDays=01 Weeks=00 "
       "WorkingDays=00 Saturdays=00 Sundays=00 Holidays=00 TotalHours=36 TotalMinutes=2.160 "
       "TotalSeconds=129.600 | Sabato -> Giovedì"},
      // The one-day shift puts the end before the start: nothing is counted.
      {"twelve hours over midnight", DateAndTime("01/01/2009 20:00:00", "02/01/2009 08:00:00"),
       "Years=00 Months=00 Days=00 Hours=12 Minutes=00 Seconds=00 TotalDays=00 Weeks=00 "
       "WorkingDays=00 Saturdays=00 Sundays=00 Holidays=00 TotalHours=12 TotalMinutes=720 "
       "TotalSeconds=43.200 | Giovedì -> Venerdì"},
      // Exactly noon shifts nothing; the ends round half to even (01/01 and 03/01).
      {"noon to noon", DateAndTime("01/01/2009 12:00:00", "02/01/2009 12:00:00"),
       "Years=00 Months=00 Days=01 Hours=00 Minutes=00 Seconds=00 TotalDays=01 Weeks=00 "
       "WorkingDays=01 Saturdays=00 Sundays=00 Holidays=01 TotalHours=24 TotalMinutes=1.440 "
       "TotalSeconds=86.400 | Giovedì -> Venerdì"},
      {"nine years", DateAndTime("01/01/2000 00:00:00", "01/01/2009 00:00:00"),
       "Years=09 Months=00 Days=00 Hours=00 Minutes=00 Seconds=00 TotalDays=3.288 Weeks=470 "
       "WorkingDays=2.729 Saturdays=470 Sundays=470 Holidays=89 TotalHours=78.912 "
       "TotalMinutes=4.734.720 TotalSeconds=284.083.200 | Sabato -> Giovedì"},
      {"before 1900", DateAndTime("01/01/1850 08:00:00", "03/01/1850 16:00:00"),
       "Years=00 Months=00 Days=02 Hours=08 Minutes=00 Seconds=00 TotalDays=02 Weeks=00 "
       "WorkingDays=01 Saturdays=00 Sundays=00 Holidays=01 TotalHours=56 TotalMinutes=3.360 "
       "TotalSeconds=201.600 | Martedì -> Giovedì"},
      {"across 30/12/1899", DateAndTime("29/12/1899 20:00:00", "31/12/1899 08:00:00"),
       "Years=00 Months=00 Days=01 Hours=12 Minutes=00 Seconds=00 TotalDays=01 Weeks=00 "
       "WorkingDays=00 Saturdays=00 Sundays=00 Holidays=00 TotalHours=36 TotalMinutes=2.160 "
       "TotalSeconds=129.600 | Venerdì -> Domenica"},
      {"over a century", DateAndTime("01/01/1000 00:00:00", "31/12/2100 23:59:59"),
       "Years=1.100 Months=11 Days=30 Hours=23 Minutes=59 Seconds=59 TotalDays=402.131 "
       "Weeks=57.447 WorkingDays=334.093 Saturdays=57.447 Sundays=57.447 Holidays=10.591 "
       "TotalHours=9.651.167 TotalMinutes=579.070.079 TotalSeconds=34.744.204.799 "
       "| Mercoledì -> Venerdì"},
  });
}

TEST(Calculation, WholeDayIsIgnoredWithTimes) {
  CalcInput in = DateAndTime("01/01/2009 08:00:00", "03/01/2009 16:00:00");
  // The expected text comes from the same input without the flag, so this test keeps holding if
  // the figures of that period are ever changed on purpose.
  const std::string without = Summary(Calculate(in));
  in.wholeDay = true;
  EXPECT_EQ(Summary(Calculate(in)), without);
}

TEST(Calculation, TimeOnly) {
  const SerialDate now = DateTime(2009, 6, 15, 10, 30, 0);
  // An end earlier than the start belongs to the next day: 22:00:00 to 02:00:00 is four hours, and
  // 10:00:00 to 09:59:59 is one second less than a day. Equal times give zero and not 24 hours.
  // Only the hour, minute and second slots and their totals are filled, and no weekday names
  // follow.
  RunCases({
      {"into the next day", TimeOnly("22:00:00", "02:00:00", now),
       "Hours=04 Minutes=00 Seconds=00 TotalHours=04 TotalMinutes=240 TotalSeconds=14.400"},
      {"a second short of a day", TimeOnly("10:00:00", "09:59:59", now),
       "Hours=23 Minutes=59 Seconds=59 TotalHours=23 TotalMinutes=1.439 TotalSeconds=86.399"},
      {"the whole day", TimeOnly("00:00:00", "23:59:59", now),
       "Hours=23 Minutes=59 Seconds=59 TotalHours=23 TotalMinutes=1.439 TotalSeconds=86.399"},
      {"equal times", TimeOnly("10:00:00", "10:00:00", now),
       "Hours=00 Minutes=00 Seconds=00 TotalHours=00 TotalMinutes=00 TotalSeconds=00"},
      {"one hour exactly", TimeOnly("10:00:00", "11:00:00", now),
       "Hours=01 Minutes=00 Seconds=00 TotalHours=01 TotalMinutes=60 TotalSeconds=3.600"},
  });
}

// One clock reading serves start, end and the next-day rule, so no "today"
// (month end, year end, leap day, just before midnight) changes the figures.
TEST(Calculation, TimeOnlyReadsTheClockOnce) {
  // At 23:59:59 a second reading of the clock could already fall on the next day and add 24 hours
  // to the result. The other moments make the day after today a leap day, a new month or a new
  // year, or put today before 1900.
  const SerialDate nows[] = {
      DateTime(2009, 12, 31, 23, 59, 59), DateTime(2008, 2, 28, 23, 59, 59),
      DateTime(2008, 2, 29, 0, 0, 0),     DateTime(2009, 3, 31, 12, 0, 0),
      DateTime(1850, 6, 1, 23, 59, 59),
  };
  for (const SerialDate now : nows) {
    EXPECT_EQ(Summary(Calculate(TimeOnly("22:00:00", "02:00:00", now))),
              "Hours=04 Minutes=00 Seconds=00 TotalHours=04 TotalMinutes=240 TotalSeconds=14.400")
        << testing::DateTimeText(now);
  }
}

// These constants include the prefix that Summary adds, and they are compared character for
// character: the blanks around the first line and the \r\n breaks are part of what must stay the
// same.
constexpr const char* kIncomplete =
    "message:       - Impossibile eseguire il calcolo: dati incompleti -  \r\n"
    "Verificare di aver inserito le date e/o le ore dove richiesto\r\n"
    "e riprovare.";
constexpr const char* kStartDate =
    "message: Nella casella 'Data inizio' è stata immessa una data non valida!\r\n"
    "Verificare i dati e riprovare.";
constexpr const char* kEndDate =
    "message: Nella casella 'Data fine' è stata immessa una data non valida!\r\n"
    "Verificare i dati e riprovare.";
constexpr const char* kStartYear =
    "message: Nella casella 'Data inizio' è stata immesso un anno non valido!\r\n"
    "Verificare i dati e riprovare.";
constexpr const char* kEndYear =
    "message: Nella casella 'Data fine' è stata immesso un anno non valido!\r\n"
    "Verificare i dati e riprovare.";

TEST(Calculation, RefusesIncompleteOrInvalidInput) {
  const SerialDate now = DateTime(2009, 6, 15, 10, 30, 0);
  // 31/02 would be refused in either mode that reads dates. The case built from this input expects
  // figures, which shows that the date fields are passed over entirely when only times are asked
  // for.
  CalcInput timeWithDates = TimeOnly("10:00:00", "11:00:00", now);
  timeWithDates.dateFields = {"31", "02", "2009", "", "", ""};  // not read in this mode
  // The cases pin down the order of the checks. Empty fields and unreadable times come first, then
  // the start's date and year, then the end's. So 00/01/2009 with an empty end year is reported as
  // incomplete, and start year 0999 is reported before the impossible 31/04. A year below 1000
  // still makes a date; it is refused only by the later year check, with a message of its own.
  RunCases({
      {"time field empty", TimeOnly("10::00", "11:00:00", now), kIncomplete},
      {"time field not a number", TimeOnly("10:00:00", "1x:00:00", now), kIncomplete},
      {"date and time, time empty", DateAndTime("01/01/2009 08:00:00", "03/01/2009 16:00:"),
       kIncomplete},
      {"date and time, date empty", DateAndTime("01/01/2009 08:00:00", "03/01/ 16:00:00"),
       kIncomplete},
      {"fill check first", DateOnly("00/01/2009", "03/01/"), kIncomplete},
      {"day 00", DateOnly("00/03/2009", "05/03/2009"), kStartDate},
      {"month 00", DateOnly("05/00/2009", "05/03/2009"), kStartDate},
      {"31 April", DateOnly("31/04/2009", "05/03/2009"), kStartDate},
      {"29 February 2009", DateOnly("05/03/2009", "29/02/2009"), kEndDate},
      {"both dates wrong", DateOnly("31/04/2009", "31/06/2009"), kStartDate},
      {"year 0999", DateOnly("05/03/0999", "05/03/2009"), kStartYear},
      {"two-digit year", DateOnly("05/03/2009", "05/03/99"), kEndYear},
      {"start year before end date", DateOnly("05/03/0999", "31/04/2009"), kStartYear},
      {"end date with times", DateAndTime("01/01/2009 08:00:00", "32/01/2009 16:00:00"), kEndDate},
      {"unreadable time before an invalid year",
       DateAndTime("01/01/0999 00:00:00", "01/01/2009 I0:00:00"), kIncomplete},
      {"time beyond 16 bits before an invalid date",
       DateAndTime("31/04/2009 99999:00:00", "01/01/2009 00:00:00"), kIncomplete},
      {"time mode ignores the dates", timeWithDates,
       "Hours=01 Minutes=00 Seconds=00 TotalHours=01 TotalMinutes=60 TotalSeconds=3.600"},
  });
}

TEST(CheckTypedDates, RefusesAsTheFieldsRefuseTheTypedDates) {
  // A year below 0 or above 2100 counts as incomplete data, while one from 0 to 999 is an invalid
  // year. The first kind wins wherever it stands: 999 with an end in 2101 is incomplete, although
  // the start is also out of range. Of two years below 1000, the start's is reported. The 29
  // February of years 0 and 28 exists, so those cases fail by their year alone.
  const struct {
    CivilDate start, end;
    CalcError error;
  } cases[] = {
      {{1000, 1, 1}, {2100, 12, 31}, CalcError::None},
      {{2009, 3, 5}, {2101, 1, 1}, CalcError::IncompleteData},
      {{10000, 1, 1}, {2009, 1, 1}, CalcError::IncompleteData},
      {{-1, 12, 31}, {2009, 1, 1}, CalcError::IncompleteData},
      {{999, 12, 31}, {2009, 1, 1}, CalcError::InvalidStartYear},
      {{2009, 1, 1}, {28, 2, 29}, CalcError::InvalidEndYear},
      {{0, 2, 29}, {2009, 1, 1}, CalcError::InvalidStartYear},
      {{999, 12, 31}, {2101, 1, 1}, CalcError::IncompleteData},
      {{999, 12, 31}, {500, 1, 1}, CalcError::InvalidStartYear},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CheckTypedDates(c.start, c.end), c.error)
        << c.start.year << "-" << c.start.month << "-" << c.start.day << " to " << c.end.year;
  }
}

TEST(DateOnlyDayCounts, AreTheCountsOfTheWholeFigures) {
  // Patron rules and one extra closing day, so that the two routes are also compared on a calendar
  // that differs from the default one.
  const HolidayCalendar roma(PatronRules("Roma"), {{testing::Day(2027, 6, 28), "chiusura"}});
  std::mt19937 random(31);
  std::uniform_int_distribution<DayNumber> day(testing::Day(1000, 1, 1),
                                               testing::Day(2100, 12, 31));
  std::uniform_int_distribution<DayNumber> shift(-800, 800);
  for (int i = 0; i < 4000; ++i) {
    const DayNumber a = day(random);
    // Half of the pairs lie within 800 days of each other, where a mistake at either end weighs
    // most. The shift may be negative, so reversed pairs occur, and it may carry the second date a
    // little outside the years drawn from.
    const DayNumber b = i % 2 == 0 ? day(random) : a + shift(random);
    // The divisors 2, 3, 5 and 7 share no factor, so every combination of distance, flags and
    // calendar turns up within 210 rounds.
    const bool wholeDay = i % 3 == 0, saturdays = i % 5 == 0;
    // The default calendar in the other branch is a temporary, so the whole expression yields one
    // too; binding it to a const reference keeps it alive until the round ends.
    const HolidayCalendar& calendar = i % 7 == 0 ? roma : HolidayCalendar();
    const CalcFigures figures =
        DateOnlyFigures(SerialDate(a), SerialDate(b), wholeDay, saturdays, calendar);
    const DayCounts counts = DateOnlyDayCounts(a, b, wholeDay, saturdays, calendar);
    // The fields are filled by position: working days, Saturdays, Sundays, holidays. The casts are
    // there because braces refuse to narrow the figures' 64-bit values.
    const DayCounts expected{static_cast<std::int32_t>(figures.Value(Figure::WorkingDays)),
                             static_cast<std::int32_t>(figures.Value(Figure::Saturdays)),
                             static_cast<std::int32_t>(figures.Value(Figure::Sundays)),
                             static_cast<std::int32_t>(figures.Value(Figure::Holidays))};
    EXPECT_EQ(counts, expected) << DayText(a) << " " << DayText(b) << " " << wholeDay;
  }
}

TEST(AreFieldsFilled, ChecksTheFieldsOfTheMode) {
  const FieldTexts full = {"1", "2", "3", "4", "5", "6"};
  // The gap is at index 4, the middle field of the end. The same array serves as dates or as
  // times, and the first array passed is the dates. Each mode must notice a gap in the fields it
  // reads and overlook one in those it does not.
  const FieldTexts holed = {"1", "2", "3", "4", "", "6"};
  EXPECT_TRUE(AreFieldsFilled(CalcMode::TimeOnly, holed, full));
  EXPECT_FALSE(AreFieldsFilled(CalcMode::TimeOnly, full, holed));
  EXPECT_TRUE(AreFieldsFilled(CalcMode::DateOnly, full, holed));
  EXPECT_FALSE(AreFieldsFilled(CalcMode::DateOnly, holed, full));
  EXPECT_TRUE(AreFieldsFilled(CalcMode::DateAndTime, full, full));
  EXPECT_FALSE(AreFieldsFilled(CalcMode::DateAndTime, full, holed));
  EXPECT_FALSE(AreFieldsFilled(CalcMode::DateAndTime, holed, full));
}

TEST(ValidateDates, ReportsTheFirstFailure) {
  EXPECT_EQ(ValidateDates({"05", "03", "2009", "06", "03", "2009"}), CalcError::None);
  // "999" makes a valid date on 5 March, so the failure reported is the year's. The prefix is put
  // in front because the constants carry it.
  EXPECT_EQ("message: " + CalcErrorMessage(ValidateDates({"5", "3", "999", "06", "03", "2009"})),
            kStartYear);
  EXPECT_EQ("message: " + CalcErrorMessage(ValidateDates({"05", "03", "2009", "31", "09", "2009"})),
            kEndDate);
}

// The calculation's checks read the parts where they lie; their outcome is
// the one of the joined texts, message for message.
TEST(ValidateDates, AgreesWithTheJoinedTexts) {
  std::mt19937 random(12042009);
  int passed = 0;
  for (int i = 0; i < 30000; ++i) {
    FieldTexts fields;
    for (std::string& field : fields) field = testing::RandomDatePart(random);
    // Now and then a good start date, so that the end date is examined too.
    if (i % 3 == 0) fields = {"15", "06", "2009", fields[3], fields[4], fields[5]};
    // No message from the reference becomes an empty text, which matches the empty message that
    // CalcError::None has.
    const std::string expected = reference::ValidateDatesByText(fields).value_or("");
    const CalcError error = ValidateDates(fields);
    // An assertion, so the first disagreement ends the test and prints the six fields that caused
    // it, instead of reporting up to 30,000 similar failures.
    ASSERT_EQ(CalcErrorMessage(error), expected)
        << fields[0] << "|" << fields[1] << "|" << fields[2] << "|" << fields[3] << "|" << fields[4]
        << "|" << fields[5];
    passed += error == CalcError::None ? 1 : 0;
  }
  // Two checks that refuse everything would agree as well. Requiring more than 100 accepted inputs
  // proves that the comparison reaches the accepting side.
  EXPECT_GT(passed, 100);
}

// The start date's three parts, read where they lie, make a date exactly when
// the text joined from them does, whatever they hold.
TEST(ValidateDates, ReadsThePartsAsTheJoinedText) {
  const auto partsAccepted = [](const std::string& day, const std::string& month,
                                const std::string& year) {
    // The end date is fixed and valid, so InvalidStartDate can only come from the three parts
    // under test. Any other outcome counts as accepted, including InvalidStartYear: the parts then
    // do make a date, only one outside the allowed years.
    return ValidateDates({day, month, year, "15", "06", "2009"}) != CalcError::InvalidStartDate;
  };
  std::mt19937 random(25042011);
  int accepted = 0;
  for (int i = 0; i < 50000; ++i) {
    const std::string day = testing::RandomDatePart(random);
    const std::string month = testing::RandomDatePart(random);
    const std::string year = testing::RandomDatePart(random);
    const std::string joined = day + "/" + month + "/" + year;
    const bool expected = IsDateText(joined);
    ASSERT_EQ(partsAccepted(day, month, year), expected) << '"' << joined << '"';
    accepted += expected ? 1 : 0;
  }
  EXPECT_GT(accepted, 1000);  // the inputs reach the accepting side too
  // Slashes inside a part move the borders between the parts: "5", "3/2009" and "" join to
  // "5/3/2009/", and so do "5/3", "2009" and "". Others carry blanks, a tab or many leading zeros.
  // No expected value is written down, since the joined text decides it.
  const struct {
    const char* day;
    const char* month;
    const char* year;
  } cases[] = {
      {"5", "3/2009", ""},  {"5/3", "2009", ""},  {"", "5/3", "2009"},  {" 05", "03 ", "20 09"},
      {"\t1", "1", "0029"}, {"31", "04", "2009"}, {"29", "02", "2008"}, {"0000000001", "1", "1"},
  };
  for (const auto& c : cases) {
    const std::string joined = std::string(c.day) + "/" + c.month + "/" + c.year;
    EXPECT_EQ(partsAccepted(c.day, c.month, c.year), IsDateText(joined)) << '"' << joined << '"';
  }
}

// The numbers alone: which slots each mode fills, the weekday numbers of the
// typed dates, and the reason for a refusal.
TEST(CalculateFigures, FillsTheModesSlotsWithNumbers) {
  const SerialDate now = DateTime(2009, 6, 15, 10, 30, 0);
  using F = Figure;
  // Weekdays are numbered from 1 for Sunday to 7 for Saturday, so 5 is Thursday, and 0 stands for
  // none, as in time mode or after a refusal. The first case is typed in reverse; both of its
  // dates are Saturdays.
  const struct {
    const char* name;
    CalcInput input;
    CalcError error;
    std::vector<std::pair<Figure, std::int64_t>> figures;  // every filled slot
    int weekdayStart, weekdayEnd;
  } cases[] = {
      {"date",
       DateOnly("31/12/2005", "01/01/2005"),
       CalcError::None,
       {{F::Years, 0},
        {F::Months, 11},
        {F::Days, 30},
        {F::TotalDays, 364},
        {F::Weeks, 52},
        {F::WorkingDays, 303},
        {F::Saturdays, 52},
        {F::Sundays, 52},
        {F::Holidays, 9}},
       7,
       7},
      {"date and time",
       DateAndTime("01/01/2009 20:00:00", "03/01/2009 08:00:00"),
       CalcError::None,
       {{F::Years, 0},
        {F::Months, 0},
        {F::Days, 1},
        {F::Hours, 12},
        {F::Minutes, 0},
        {F::Seconds, 0},
        {F::TotalDays, 1},
        {F::Weeks, 0},
        {F::WorkingDays, 0},
        {F::Saturdays, 0},
        {F::Sundays, 0},
        {F::Holidays, 0},
        {F::TotalHours, 36},
        {F::TotalMinutes, 2160},
        {F::TotalSeconds, 129600}},
       5,
       7},
      {"time",
       TimeOnly("22:00:00", "02:00:30", now),
       CalcError::None,
       {{F::Hours, 4},
        {F::Minutes, 0},
        {F::Seconds, 30},
        {F::TotalHours, 4},
        {F::TotalMinutes, 240},
        {F::TotalSeconds, 14430}},
       0,
       0},
      {"incomplete", DateOnly("05/03/2009", "05//2009"), CalcError::IncompleteData, {}, 0, 0},
      {"start date", DateOnly("31/04/2009", "05/03/2009"), CalcError::InvalidStartDate, {}, 0, 0},
      {"end date", DateOnly("05/03/2009", "29/02/2009"), CalcError::InvalidEndDate, {}, 0, 0},
      {"start year", DateOnly("05/03/0999", "31/04/2009"), CalcError::InvalidStartYear, {}, 0, 0},
      {"end year", DateOnly("05/03/2009", "05/03/99"), CalcError::InvalidEndYear, {}, 0, 0},
      {"unreadable time",
       DateAndTime("01/01/2009 1x:00:00", "01/01/2009 00:00:00"),
       CalcError::IncompleteData,
       {},
       0,
       0},
  };
  for (const auto& c : cases) {
    const FiguresOutcome outcome = CalculateFigures(c.input);
    EXPECT_EQ(outcome.Ok() ? CalcError::None : outcome.Error(), c.error) << c.name;
    // Fails if an outcome holds figures and yet reports an error, or is refused with
    // CalcError::None, which the line above alone would let through.
    EXPECT_EQ(outcome.Ok(), c.error == CalcError::None) << c.name;
    // A refused calculation has no figures, as an empty record has none.
    const CalcFigures figures = outcome.Optional().value_or(CalcFigures{});
    // The slots start out empty and only the listed ones receive a value. The loop then visits
    // every slot, so a figure filled by mistake fails just like a missing one. A zero and an empty
    // slot are different things here: Years is 0 in the first case but has no value in time mode.
    std::array<std::optional<std::int64_t>, kFigureCount> expected;
    for (const auto& [figure, value] : c.figures) expected[static_cast<int>(figure)] = value;
    for (const FigureSlot& slot : FigureSlots()) {
      EXPECT_EQ(figures.values[static_cast<int>(slot.figure)],
                expected[static_cast<int>(slot.figure)])
          << c.name << ": " << slot.name;
    }
    // The numbers 0 in the table must convert to the same empty weekday that a calculation without
    // dates leaves behind.
    EXPECT_EQ(figures.weekdayStart, WeekdayOfNumber(c.weekdayStart)) << c.name;
    EXPECT_EQ(figures.weekdayEnd, WeekdayOfNumber(c.weekdayEnd)) << c.name;
  }
  // The comparison with the reference messages above depends on this: no error must give an empty
  // text.
  EXPECT_EQ(CalcErrorMessage(CalcError::None), "");
  EXPECT_EQ("message: " + CalcErrorMessage(CalcError::IncompleteData), kIncomplete);
}

TEST(DayName, NamesTheWeekdaysFromSunday) {
  // The index is the weekday number. The entries at 0 and 8, and the call with -1 below, show that
  // a number outside 1 to 7 gives an empty name.
  const char* const names[] = {"",        "Domenica", "Lunedì", "Martedì", "Mercoledì",
                               "Giovedì", "Venerdì",  "Sabato", ""};
  for (int i = 0; i <= 8; ++i) EXPECT_EQ(DayName(i), names[i]) << i;
  EXPECT_EQ(DayName(-1), "");
}

TEST(FigureSlots, AreInSlotOrderWithTheirCaptionsAndPatterns) {
  std::string all;
  for (const FigureSlot& s : FigureSlots()) {
    all += std::string(s.name) + ":" + s.caption + ":" + s.pattern + " ";
    // Compares addresses: the lookup must return the very entry of the table and not an equal one.
    // The loop variable has to stay a reference for this, as a copy would have an address of its
    // own.
    EXPECT_EQ(&SlotOf(s.figure), &s);
  }
  // The order matters beyond this test, because Summary prints the figures in it and the expected
  // lines above follow it. The pattern 0,0 shows at least two digits and groups thousands, so 9
  // appears as 09 and 36524 as 36.524.
  EXPECT_EQ(all,
            "Years:anni:0,0 Months:mesi:00 Days:giorni:00 Hours:ore:0,0 Minutes:minuti:0,0 "
            "Seconds:secondi:0,0 TotalDays:giorni:0,0 Weeks:settimane:0,0 "
            "WorkingDays:lavorativi:0,0 Saturdays:sabati:0,0 Sundays:domeniche:0,0 "
            "Holidays:festivi:0,0 TotalHours:totale ore:0,0 TotalMinutes:totale minuti:0,0 "
            "TotalSeconds:totale secondi:0,0 ");
}

class RecordingBusy : public BusyIndicator {
 public:
  // Every call is logged in order, so repeated and unpaired calls can be seen, which a single flag
  // would hide.
  void SetBusy(bool busy) override { calls += busy ? "on " : "off "; }
  std::string calls;
};

TEST(Calculation, ShowsBusyForLongPeriodsOnly) {
  // A hundred years switch the signal on and off again. Fifty years send only the "off", so an
  // indicator must put up with being switched off without having been on. A refused input sends
  // nothing, since it fails before the counting starts.
  RecordingBusy longPeriod, shortPeriod, refused;
  EXPECT_TRUE(Calculate(DateOnly("01/01/1900", "01/01/2000"), ItalianLocale(), &longPeriod).Ok());
  EXPECT_TRUE(Calculate(DateOnly("01/01/1900", "01/01/1950"), ItalianLocale(), &shortPeriod).Ok());
  EXPECT_FALSE(Calculate(DateOnly("00/01/1900", "01/01/2000"), ItalianLocale(), &refused).Ok());
  EXPECT_EQ(longPeriod.calls, "on off ");
  EXPECT_EQ(shortPeriod.calls, "off ");
  EXPECT_EQ(refused.calls, "");
}

TEST(Calculation, GroupsWithTheLocaleSeparator) {
  // Only this copy of the locale is altered. The separator changes the text, 36,524 instead of
  // 36.524, while the number behind it stays 36524, because the figures are computed before any
  // locale is applied.
  FormatLocale english = ItalianLocale();
  english.thousandsSeparator = ",";
  const CalcOutcome o = Calculate(DateOnly("01/01/1900", "01/01/2000"), english);
  EXPECT_EQ(o->Text(Figure::TotalDays), "36,524");
  EXPECT_EQ(o->Value(Figure::TotalDays), 36524);
}

}  // namespace
}  // namespace quorvane
