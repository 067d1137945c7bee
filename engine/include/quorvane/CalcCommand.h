// The calculation behind "Calcola": from the texts of the entry fields to the
// fifteen figures, or to the message that explains why there are none.
//
// The window hands over its field texts, the two ticks and one clock reading,
// and copies what comes back into its labels; the command-line tool does the same.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "quorvane/DatePeriod.h"
#include "quorvane/FieldRules.h"
#include "quorvane/Format.h"
#include "quorvane/HolidayCalendar.h"
#include "quorvane/LegalTime.h"
#include "quorvane/Outcome.h"
#include "quorvane/SerialDate.h"

namespace quorvane {

// The index of the selected mode option.
enum class CalcMode { TimeOnly = 0, DateAndTime = 1, DateOnly = 2 };

// The figures in slot order: the six parts of the period (years to seconds),
// then the nine totals (days to seconds).
enum class Figure {
  Years,
  Months,
  Days,
  Hours,
  Minutes,
  Seconds,
  TotalDays,
  Weeks,
  WorkingDays,
  Saturdays,
  Sundays,
  Holidays,
  TotalHours,
  TotalMinutes,
  TotalSeconds
};
inline constexpr int kFigureCount = 15;

struct FigureSlot {
  Figure figure;
  const char* name;     // "Years", as scripts know it
  const char* caption;  // "anni", as the window shows it
  const char* pattern;  // "0,0" or "00"
};

// One row per figure, in slot order.
const std::array<FigureSlot, kFigureCount>& FigureSlots();
const FigureSlot& SlotOf(Figure figure);

using FieldTexts = std::array<std::string, 6>;

struct CalcInput {
  CalcMode mode = CalcMode::TimeOnly;
  FieldTexts dateFields;  // start day, month, year; end day, month, year
  FieldTexts timeFields;  // start hours, minutes, seconds; end hours, minutes, seconds
  bool wholeDay = false;  // "Calcola la data 'Fine' come giorno intero"; read in DateOnly only
  bool saturdayIsHoliday = false;
  HolidayCalendar holidays;  // the national holidays unless local ones are chosen
  SerialDate now;            // one clock reading serves the whole calculation
};

struct CalcResult {
  std::array<std::optional<std::int64_t>, kFigureCount> values;  // filled slots only
  std::array<std::string, kFigureCount> texts;                   // pattern text of filled slots
  std::optional<std::string> weekdayStart;                       // date modes only: "Lunedì", ...
  std::optional<std::string> weekdayEnd;
  // What really passed, beside TotalHours, TotalMinutes and TotalSeconds in
  // this order, when the official time changed in the period
  // (ElapsedSentence); empty otherwise.
  std::array<std::string, 3> elapsed;

  bool IsFilled(Figure f) const { return values[static_cast<int>(f)].has_value(); }
  std::int64_t Value(Figure f) const { return values[static_cast<int>(f)].value_or(0); }
  const std::string& Text(Figure f) const { return texts[static_cast<int>(f)]; }
};

// The texts of a calculation, or the message that explains why there are none.
using CalcOutcome = Outcome<CalcResult>;

// Why a calculation gave no figures; each has its message (CalcErrorMessage).
enum class CalcError {
  None,
  IncompleteData,    // a field the mode needs is empty (or holds no number)
  InvalidStartDate,  // "Nella casella 'Data inizio' è stata immessa una data non valida!..."
  InvalidEndDate,
  InvalidStartYear,  // "Nella casella 'Data inizio' è stata immesso un anno non valido!..."
  InvalidEndYear,
};

// The figures of a calculation as plain numbers, with no text built: the
// calculation itself, which FormatFigures turns into texts and which the batch
// of the command-line tool writes as it is.
struct CalcFigures {
  std::array<std::optional<std::int64_t>, kFigureCount> values;  // filled slots only
  // Date modes: the weekday of each typed date (DayName gives its name);
  // none in TimeOnly.
  std::optional<Weekday> weekdayStart;
  std::optional<Weekday> weekdayEnd;
  // DateAndTime: the period as the clocks read it, ordered, which the
  // time-zone database reads to tell what really passed (LegalTime.h).
  std::optional<WallClockPeriod> wallClock;

  bool IsFilled(Figure f) const { return values[static_cast<int>(f)].has_value(); }
  std::int64_t Value(Figure f) const { return values[static_cast<int>(f)].value_or(0); }
};

// The figures of a calculation, or why there are none (never CalcError::None).
using FiguresOutcome = Outcome<CalcFigures, CalcError>;

// Runs the calculation of the input's mode, without building any string or
// allocating: fit for millions of periods. Busy is told about long date
// periods. Checks, in order: the mode's fields are filled (IncompleteData),
// the dates are valid (ValidateDates). A time field that is not a number
// counts as empty, as the entry field would have wiped it.
FiguresOutcome CalculateFigures(const CalcInput& input, BusyIndicator* busy = nullptr);

// What the window and the command line show of a calculation: each filled
// slot's figure in its slot's pattern (the locale gives the thousands
// separator of "0,0"), the weekday names of the typed dates, or the message
// of the error. The window and the tool both take
//   FormatFigures(CalculateFigures(input, busy), locale).
// With the database's answer for the figures' wallClock period, the result
// also says what really passed (CalcResult::elapsed).
CalcOutcome FormatFigures(const FiguresOutcome& figures,
                          const FormatLocale& locale = ItalianLocale(),
                          const ZoneSpan* zone = nullptr);

// The exact message of an error, CR LF included; empty for CalcError::None.
std::string CalcErrorMessage(CalcError error);

// True when every field the mode uses holds text.
bool AreFieldsFilled(CalcMode mode, const FieldTexts& dateFields, const FieldTexts& timeFields);

// The first date that fails (start, then end), or CalcError::None when both
// pass. Each date's check: the text day + "/" + month + "/" + year must be a
// date by ParseDate's rule (IsDateText), and the year text a number of at
// least 1000. The parts are read where they lie, without joining the texts.
//   ValidateDates({"31", "04", "2009", "01", "05", "2009"}) -> InvalidStartDate
//   ValidateDates({"05", "03", "2009", "05", "03", "99"})   -> InvalidEndYear
CalcError ValidateDates(const FieldTexts& dateFields);

// The figures of the "Data" mode for two dates that have passed the checks,
// at midnight, in either order: what CalculateFigures gives once it has read
// them from the fields. The module for Python calls it with dates that never
// were texts.
CalcFigures DateOnlyFigures(SerialDate start, SerialDate end, bool wholeDay, bool saturdayIsHoliday,
                            const HolidayCalendar& holidays, BusyIndicator* busy = nullptr);

// The day counts of DateOnlyFigures alone (WorkingDays, Saturdays, Sundays,
// Holidays) for the days of two checked dates, at the cost of the counts: for
// a caller that wants no other figure.
DayCounts DateOnlyDayCounts(DayNumber start, DayNumber end, bool wholeDay, bool saturdayIsHoliday,
                            const HolidayCalendar& holidays);

// The figures of the "Data+Ora" mode for two checked dates at midnight and
// the times of day added to them (MakeTime), as CalculateFigures gives them.
CalcFigures DateAndTimeFigures(SerialDate startDate, double startTime, SerialDate endDate,
                               double endTime, bool saturdayIsHoliday,
                               const HolidayCalendar& holidays, BusyIndicator* busy = nullptr);

// The refusal "Calcola" gives for two real calendar dates typed into the date
// fields with four-digit years (2009-03-05 as "05", "03", "2009"), as a batch
// of ISO dates types them: CalcError::None for the years 1000 to 2100; a year
// the year field wipes (beyond 2100, below 0, more than four digits) leaves
// the data incomplete; a year below 1000 is refused by the date check as an
// invalid year (a two-digit reading, "0028" as 2028, is leap when the year
// is). The fill check comes first, then the start, then the end.
//   CheckTypedDates({2009, 3, 5}, {2101, 1, 1})  -> IncompleteData
//   CheckTypedDates({999, 12, 31}, {2009, 1, 1}) -> InvalidStartYear
CalcError CheckTypedDates(CivilDate start, CivilDate end);

// 1 "Domenica" ... 7 "Sabato"; any other number gives empty text.
std::string DayName(int weekday);
std::string DayName(Weekday weekday);

}  // namespace quorvane
