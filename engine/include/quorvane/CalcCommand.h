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
#include "quorvane/Format.h"
#include "quorvane/SerialDate.h"

namespace quorvane {

// The index of the selected mode option.
enum class CalcMode { TimeOnly = 0, DateAndTime = 1, DateOnly = 2 };

// The figures in slot order: lblDati(0..5), then lblTotali(0..8).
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
  SerialDate now;  // one clock reading serves the whole calculation
};

struct CalcResult {
  std::array<std::optional<std::int64_t>, kFigureCount> values;  // filled slots only
  std::array<std::string, kFigureCount> texts;                   // pattern text of filled slots
  std::optional<std::string> weekdayStart;                       // date modes only: "Lunedì", ...
  std::optional<std::string> weekdayEnd;

  bool IsFilled(Figure f) const { return values[static_cast<int>(f)].has_value(); }
  std::int64_t Value(Figure f) const { return values[static_cast<int>(f)].value_or(0); }
  const std::string& Text(Figure f) const { return texts[static_cast<int>(f)]; }
};

struct CalcOutcome {
  std::optional<std::string> message;  // set when the input was refused
  CalcResult result;                   // meaningful only without a message
  bool Ok() const { return !message.has_value(); }
};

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
// calculation itself, which RunCalculation formats and which the batch of the
// command-line tool writes as it is.
struct CalcFigures {
  CalcError error = CalcError::None;
  std::array<std::optional<std::int64_t>, kFigureCount> values;  // filled slots only
  // Date modes: WeekdayOf each typed date, 1 Sunday ... 7 Saturday (DayName
  // gives its name); 0 in TimeOnly and on error.
  int weekdayStart = 0;
  int weekdayEnd = 0;

  bool Ok() const { return error == CalcError::None; }
  bool IsFilled(Figure f) const { return values[static_cast<int>(f)].has_value(); }
  std::int64_t Value(Figure f) const { return values[static_cast<int>(f)].value_or(0); }
};

// The calculation of the input's mode, as RunCalculation describes it, without
// building any string or allocating: fit for millions of periods.
CalcFigures CalculateFigures(const CalcInput& input, BusyIndicator* busy = nullptr);

// The exact message of an error, CR LF included; empty for CalcError::None.
std::string CalcErrorMessage(CalcError error);

// Runs the calculation of the input's mode. The locale gives the thousands
// separator of the "0,0" pattern; busy is told about long date periods.
// Checks, in order: the mode's fields are filled (kIncompleteDataMessage), the
// dates are valid (ValidateDates). A time field that is not a number counts as
// empty, as the entry field would have wiped it.
CalcOutcome RunCalculation(const CalcInput& input, const FormatLocale& locale = ItalianLocale(),
                           BusyIndicator* busy = nullptr);

// True when every field the mode uses holds text.
bool AreFieldsFilled(CalcMode mode, const FieldTexts& dateFields, const FieldTexts& timeFields);

// The message of the first date that fails (start, then end), or nullopt.
// Each date's check joins day + "/" + month + "/" + year and asks IsDateText,
// then reads the year text (below 1000 or not a number fails).
std::optional<std::string> ValidateDates(const FieldTexts& dateFields);

// The same checks with the same outcome, the pieces read where they lie:
// CalcError::None when both dates pass. This is what the calculation uses.
CalcError CheckDates(const FieldTexts& dateFields);

// 1 "Domenica" ... 7 "Sabato"; any other number gives empty text.
std::string DayName(int weekday);

}  // namespace quorvane
