#include "quorvane/CalcCommand.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "civil.h"
#include "quorvane/FieldRules.h"
#include "quorvane/Messages.h"
#include "quorvane/TextConversions.h"
#include "quorvane/TimeInterval.h"
#include "typed_date.h"

namespace quorvane {

namespace {

constexpr std::array<FigureSlot, kFigureCount> kSlots = {{
    {Figure::Years, "Years", "anni", "0,0"},
    {Figure::Months, "Months", "mesi", "00"},
    {Figure::Days, "Days", "giorni", "00"},
    {Figure::Hours, "Hours", "ore", "0,0"},
    {Figure::Minutes, "Minutes", "minuti", "0,0"},
    {Figure::Seconds, "Seconds", "secondi", "0,0"},
    {Figure::TotalDays, "TotalDays", "giorni", "0,0"},
    {Figure::Weeks, "Weeks", "settimane", "0,0"},
    {Figure::WorkingDays, "WorkingDays", "lavorativi", "0,0"},
    {Figure::Saturdays, "Saturdays", "sabati", "0,0"},
    {Figure::Sundays, "Sundays", "domeniche", "0,0"},
    {Figure::Holidays, "Holidays", "festivi", "0,0"},
    {Figure::TotalHours, "TotalHours", "totale ore", "0,0"},
    {Figure::TotalMinutes, "TotalMinutes", "totale minuti", "0,0"},
    {Figure::TotalSeconds, "TotalSeconds", "totale secondi", "0,0"},
}};

// Fills the figures of a calculation, in no particular order, into the
// record the calculation returns.
class FigureWriter {
 public:
  explicit FigureWriter(CalcFigures& out) : out_(out) {}

  void Set(Figure figure, std::int64_t value) { out_.values[static_cast<int>(figure)] = value; }

  void SetTimeInterval(const TimeInterval& t) {
    Set(Figure::Hours, t.hours);
    Set(Figure::Minutes, t.minutes);
    Set(Figure::Seconds, t.seconds);
    Set(Figure::TotalSeconds, t.totalSeconds);
    Set(Figure::TotalMinutes, t.totalMinutes);
    Set(Figure::TotalHours, t.totalHours);
  }

  void SetDatePeriod(const DatePeriod& p) {
    Set(Figure::Years, p.years);
    Set(Figure::Months, p.months);
    Set(Figure::Days, p.days);
    Set(Figure::TotalDays, p.totalDays);
    Set(Figure::Weeks, p.weeks);
    Set(Figure::Sundays, p.counts.sundays);
    Set(Figure::Saturdays, p.counts.saturdays);
    Set(Figure::Holidays, p.counts.holidays);
    Set(Figure::WorkingDays, p.counts.workingDays);
  }

  // WeekdayOf(start, Sunday) and WeekdayOf(end, Sunday), without the calls.
  void SetWeekdays(SerialDate start, SerialDate end) {
    out_.weekdayStart = static_cast<Weekday>(detail::WeekdayIndex(detail::DayNumberOf(start)) + 1);
    out_.weekdayEnd = static_cast<Weekday>(detail::WeekdayIndex(detail::DayNumberOf(end)) + 1);
  }

 private:
  CalcFigures& out_;
};

// ToInteger of a field. For up to four plain digits, what the key filter and
// the field lengths let in, that is their decimal value (at most 9999, no
// rounding, no overflow), read directly.
std::optional<std::int16_t> FieldInteger(std::string_view text) {
  const int value = text.size() <= 4 ? detail::PlainDigits(text) : -1;
  if (value >= 0) return static_cast<std::int16_t>(value);
  return ToInteger(text);
}

// MakeTime of three fields (offset 0 for the start, 3 for the end). A field
// that is not a number is one the window would have wiped as it was typed.
std::optional<double> TimeOf(const FieldTexts& fields, int offset) {
  const std::optional<std::int16_t> h = FieldInteger(fields[offset]);
  const std::optional<std::int16_t> n = FieldInteger(fields[offset + 1]);
  const std::optional<std::int16_t> s = FieldInteger(fields[offset + 2]);
  if (!h || !n || !s) return std::nullopt;
  return MakeTime(*h, *n, *s);
}

// The date of three fields (day, month, year from offset), already validated.
std::optional<SerialDate> DateOf(const FieldTexts& fields, int offset) {
  return detail::DateOfIntegers(fields[offset], fields[offset + 1], fields[offset + 2]);
}

// One date's check (offset 0 for the start, 3 for the end), as its error.
struct CheckedDate {
  CalcError error = CalcError::None;
  std::optional<SerialDate> date;  // when it came out of the check; otherwise DateOf reads it
};

CheckedDate CheckDate(const FieldTexts& fields, int offset, CalcError invalidDate,
                      CalcError invalidYear) {
  const detail::CheckedTypedDate checked = detail::CheckTypedDate(
      fields[offset], fields[offset + 1], fields[offset + 2], kFirstEntryYear);
  switch (checked.result) {
    case detail::TypedDateCheck::NotADate:
      return {invalidDate, std::nullopt};
    case detail::TypedDateCheck::YearTooLow:
      return {invalidYear, std::nullopt};
    case detail::TypedDateCheck::Passed:
      break;
  }
  return {CalcError::None, checked.date};
}

CheckedDate CheckStartDate(const FieldTexts& fields) {
  return CheckDate(fields, 0, CalcError::InvalidStartDate, CalcError::InvalidStartYear);
}

CheckedDate CheckEndDate(const FieldTexts& fields) {
  return CheckDate(fields, 3, CalcError::InvalidEndDate, CalcError::InvalidEndYear);
}

// The two typed dates once they have passed the checks.
struct TypedDates {
  CalcError error = CalcError::None;
  SerialDate start, end;
};

TypedDates ReadDates(const FieldTexts& fields) {
  CheckedDate start = CheckStartDate(fields);
  if (start.error != CalcError::None) return {start.error, {}, {}};
  CheckedDate end = CheckEndDate(fields);
  if (end.error != CalcError::None) return {end.error, {}, {}};
  // Fields with blanks inside passed the date check but may not be numbers.
  if (!start.date) start.date = DateOf(fields, 0);
  if (!end.date) end.date = DateOf(fields, 3);
  if (!start.date) return {CalcError::InvalidStartDate, {}, {}};
  if (!end.date) return {CalcError::InvalidEndDate, {}, {}};
  return {CalcError::None, *start.date, *end.date};
}

// The period the "Data" mode counts between two dates.
struct DateOnlyPeriod {
  SerialDate start, end;
};

DateOnlyPeriod OrderDateOnly(SerialDate start, SerialDate end, bool wholeDay) {
  // Either order is as likely in a batch of periods: ordered by selection.
  const double first = start.Days(), second = end.Days();
  DateOnlyPeriod period{SerialDate(std::min(first, second)), SerialDate(std::max(first, second))};
  // After the ordering, so the whole day always extends the later date.
  if (wholeDay) period.end = period.end + 1.0;
  return period;
}

void FillDateOnly(CalcFigures& figures, SerialDate start, SerialDate end, bool wholeDay,
                  bool saturdayIsHoliday, const HolidayCalendar& holidays, BusyIndicator* busy) {
  FigureWriter out(figures);
  out.SetWeekdays(start, end);
  const DateOnlyPeriod period = OrderDateOnly(start, end, wholeDay);
  out.SetDatePeriod(CalcDatePeriod(period.start, period.end, saturdayIsHoliday, holidays, busy));
}

void FillDateAndTime(CalcFigures& figures, SerialDate startDate, double startTime,
                     SerialDate endDate, double endTime, bool saturdayIsHoliday,
                     const HolidayCalendar& holidays, BusyIndicator* busy) {
  SerialDate start = startDate + startTime;
  SerialDate end = endDate + endTime;

  FigureWriter out(figures);
  out.SetWeekdays(start, end);  // before the ordering: each name stays with its date
  if (start > end) {
    std::swap(start, end);
    std::swap(startTime, endTime);
  }
  out.SetTimeInterval(CalcTimeInterval(start, end));
  figures.wallClock = WallClockPeriod{detail::RoundedSeconds(start), detail::RoundedSeconds(end)};

  // The date figures count whole days: an end time earlier than the start
  // time leaves the last day incomplete, and a period that crosses noon from
  // morning to afternoon must not round its end into the next day.
  if (startTime > endTime) end = end - 1.0;
  if (startTime < 0.5 && endTime > 0.5) end = end - 0.5;
  out.SetDatePeriod(CalcDatePeriod(start, end, saturdayIsHoliday, holidays, busy));
}

// Each mode's calculation. The figures are made only once the fields have
// passed, and in the place the caller receives them: made before the reading,
// their clearing held up the reading of every line of a batch; made apart and
// moved in, they would be copied.
FiguresOutcome RunTimeOnly(const CalcInput& in) {
  const std::optional<double> startTime = TimeOf(in.timeFields, 0);
  const std::optional<double> endTime = TimeOf(in.timeFields, 3);
  if (!startTime || !endTime) return Failed(CalcError::IncompleteData);
  // One today for both times and for the next-day rule, so a calculation that
  // straddles midnight cannot mix two dates.
  const SerialDate today = Today(in.now);
  const SerialDate start = today + *startTime;
  const SerialDate end = today + *endTime;
  const SerialDate nextDayEnd = today + 1.0 + *endTime;
  return FiguresOutcome(std::in_place, [&](CalcFigures& figures) {
    FigureWriter(figures).SetTimeInterval(CalcTimeInterval(start, end, nextDayEnd));
  });
}

FiguresOutcome RunDateAndTime(const CalcInput& in, BusyIndicator* busy) {
  // An unreadable time field counts as empty, so it belongs to the fill check,
  // which comes before the dates are examined.
  const std::optional<double> tStart = TimeOf(in.timeFields, 0);
  const std::optional<double> tEnd = TimeOf(in.timeFields, 3);
  if (!tStart || !tEnd) return Failed(CalcError::IncompleteData);
  const TypedDates dates = ReadDates(in.dateFields);
  if (dates.error != CalcError::None) return Failed(dates.error);
  return FiguresOutcome(std::in_place, [&](CalcFigures& figures) {
    FillDateAndTime(figures, dates.start, *tStart, dates.end, *tEnd, in.saturdayIsHoliday,
                    in.holidays, busy);
  });
}

FiguresOutcome RunDateOnly(const CalcInput& in, BusyIndicator* busy) {
  const TypedDates dates = ReadDates(in.dateFields);
  if (dates.error != CalcError::None) return Failed(dates.error);
  return FiguresOutcome(std::in_place, [&](CalcFigures& figures) {
    FillDateOnly(figures, dates.start, dates.end, in.wholeDay, in.saturdayIsHoliday, in.holidays,
                 busy);
  });
}

// The text a date part takes in its field when typed with the digits given,
// or empty text when the field wipes it.
void TypePart(FieldKind field, std::int64_t value, int digits, std::string& text) {
  text.clear();
  if (value < 0) return;  // the minus sign cannot be typed
  const std::string typed = std::to_string(value);
  if (typed.size() < static_cast<std::size_t>(digits)) text.assign(digits - typed.size(), '0');
  text += typed;
  if (!FieldKeepsText(field, text)) text.clear();
}

}  // namespace

const std::array<FigureSlot, kFigureCount>& FigureSlots() {
  return kSlots;
}

const FigureSlot& SlotOf(Figure figure) {
  return kSlots[static_cast<int>(figure)];
}

bool AreFieldsFilled(CalcMode mode, const FieldTexts& dateFields, const FieldTexts& timeFields) {
  const auto allFilled = [](const FieldTexts& fields) {
    for (const std::string& f : fields) {
      if (f.empty()) return false;
    }
    return true;
  };
  switch (mode) {
    case CalcMode::TimeOnly:
      return allFilled(timeFields);
    case CalcMode::DateAndTime:
      return allFilled(dateFields) && allFilled(timeFields);
    case CalcMode::DateOnly:
      return allFilled(dateFields);
  }
  return false;
}

CalcError ValidateDates(const FieldTexts& dateFields) {
  const CalcError start = CheckStartDate(dateFields).error;
  if (start != CalcError::None) return start;
  return CheckEndDate(dateFields).error;
}

std::string CalcErrorMessage(CalcError error) {
  switch (error) {
    case CalcError::None:
      return {};
    case CalcError::IncompleteData:
      return std::string(kIncompleteDataMessage);
    case CalcError::InvalidStartDate:
      return InvalidDateMessage(kStartDateBox);
    case CalcError::InvalidEndDate:
      return InvalidDateMessage(kEndDateBox);
    case CalcError::InvalidStartYear:
      return InvalidYearMessage(kStartDateBox);
    case CalcError::InvalidEndYear:
      return InvalidYearMessage(kEndDateBox);
  }
  return {};
}

CalcFigures DateOnlyFigures(SerialDate start, SerialDate end, bool wholeDay, bool saturdayIsHoliday,
                            const HolidayCalendar& holidays, BusyIndicator* busy) {
  CalcFigures figures;
  FillDateOnly(figures, start, end, wholeDay, saturdayIsHoliday, holidays, busy);
  return figures;
}

DayCounts DateOnlyDayCounts(DayNumber start, DayNumber end, bool wholeDay, bool saturdayIsHoliday,
                            const HolidayCalendar& holidays) {
  // Dates at midnight are their own day numbers: CalcDatePeriod's rounding
  // of each end leaves them as they are, and OrderDateOnly's order and whole
  // day are those of the day numbers.
  const DayNumber first = std::min(start, end);
  const DayNumber last = std::max(start, end) + (wholeDay ? 1 : 0);
  return CountHolidays(first, last, saturdayIsHoliday, holidays);
}

CalcFigures DateAndTimeFigures(SerialDate startDate, double startTime, SerialDate endDate,
                               double endTime, bool saturdayIsHoliday,
                               const HolidayCalendar& holidays, BusyIndicator* busy) {
  CalcFigures figures;
  FillDateAndTime(figures, startDate, startTime, endDate, endTime, saturdayIsHoliday, holidays,
                  busy);
  return figures;
}

CalcError CheckTypedDates(CivilDate start, CivilDate end) {
  // Nearly every date of a batch: a real date of these years passes every check.
  const auto inEntryYears = [](const CivilDate& d) {
    return d.year >= kFirstEntryYear && d.year <= kLastEntryYear;
  };
  if (inEntryYears(start) && inEntryYears(end)) return CalcError::None;
  FieldTexts fields;
  const CivilDate dates[2] = {start, end};
  for (int i = 0; i < 2; ++i) {
    TypePart(FieldKind::Day, dates[i].day, 2, fields[3 * i]);
    TypePart(FieldKind::Month, dates[i].month, 2, fields[3 * i + 1]);
    TypePart(FieldKind::Year, dates[i].year, 4, fields[3 * i + 2]);
  }
  if (!AreFieldsFilled(CalcMode::DateOnly, fields, {})) return CalcError::IncompleteData;
  return ValidateDates(fields);
}

std::string DayName(Weekday weekday) {
  return DayName(SundayFirstNumber(weekday));
}

std::string DayName(int weekday) {
  static constexpr const char* kNames[] = {"Domenica", "Lunedì",  "Martedì", "Mercoledì",
                                           "Giovedì",  "Venerdì", "Sabato"};
  if (weekday < 1 || weekday > 7) return {};
  return kNames[weekday - 1];
}

FiguresOutcome CalculateFigures(const CalcInput& input, BusyIndicator* busy) {
  if (!AreFieldsFilled(input.mode, input.dateFields, input.timeFields)) {
    return Failed(CalcError::IncompleteData);
  }
  switch (input.mode) {
    case CalcMode::TimeOnly:
      return RunTimeOnly(input);
    case CalcMode::DateAndTime:
      return RunDateAndTime(input, busy);
    case CalcMode::DateOnly:
      return RunDateOnly(input, busy);
  }
  return Failed(CalcError::IncompleteData);
}

CalcOutcome FormatFigures(const FiguresOutcome& outcome, const FormatLocale& locale,
                          const ZoneSpan* zone) {
  if (!outcome.Ok()) return Failed(CalcErrorMessage(outcome.Error()));
  const CalcFigures& figures = *outcome;
  CalcResult result;
  for (int i = 0; i < kFigureCount; ++i) {
    if (!figures.values[i]) continue;
    result.values[i] = figures.values[i];
    result.texts[i] =
        FormatValue(static_cast<double>(*figures.values[i]), kSlots[i].pattern, locale);
  }
  if (figures.weekdayStart && figures.weekdayEnd) {
    result.weekdayStart = DayName(*figures.weekdayStart);
    result.weekdayEnd = DayName(*figures.weekdayEnd);
  }
  if (zone) {
    constexpr ElapsedUnit kUnits[] = {ElapsedUnit::Hours, ElapsedUnit::Minutes,
                                      ElapsedUnit::Seconds};
    for (std::size_t i = 0; i < result.elapsed.size(); ++i)
      result.elapsed[i] = ElapsedSentence(*zone, kUnits[i], locale);
  }
  return result;
}

}  // namespace quorvane
