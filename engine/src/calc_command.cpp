#include "quorvane/CalcCommand.h"

#include <utility>

#include "quorvane/Messages.h"
#include "quorvane/TextConversions.h"
#include "quorvane/TimeInterval.h"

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

class ResultWriter {
 public:
  explicit ResultWriter(const FormatLocale& locale) : locale_(locale) {}

  void Set(Figure figure, std::int64_t value) {
    const int i = static_cast<int>(figure);
    result_.values[i] = value;
    result_.texts[i] = FormatValue(static_cast<double>(value), kSlots[i].pattern, locale_);
  }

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

  void SetWeekdays(SerialDate start, SerialDate end) {
    result_.weekdayStart = DayName(WeekdayOf(start, Weekday::Sunday));
    result_.weekdayEnd = DayName(WeekdayOf(end, Weekday::Sunday));
  }

  CalcOutcome Done() { return {std::nullopt, std::move(result_)}; }

 private:
  const FormatLocale& locale_;
  CalcResult result_;
};

CalcOutcome Refused(std::string message) {
  return {std::move(message), {}};
}

CalcOutcome Incomplete() {
  return Refused(std::string(kIncompleteDataMessage));
}

// MakeTime of three fields (offset 0 for the start, 3 for the end). A field
// that is not a number is one the window would have wiped as it was typed.
std::optional<double> TimeOf(const FieldTexts& fields, int offset) {
  const std::optional<std::int16_t> h = ToInteger(fields[offset]);
  const std::optional<std::int16_t> n = ToInteger(fields[offset + 1]);
  const std::optional<std::int16_t> s = ToInteger(fields[offset + 2]);
  if (!h || !n || !s) return std::nullopt;
  return MakeTime(*h, *n, *s);
}

// The date of three fields (day, month, year from offset), already validated.
std::optional<SerialDate> DateOf(const FieldTexts& fields, int offset) {
  const std::optional<std::int16_t> d = ToInteger(fields[offset]);
  const std::optional<std::int16_t> m = ToInteger(fields[offset + 1]);
  const std::optional<std::int16_t> y = ToInteger(fields[offset + 2]);
  if (!d || !m || !y) return std::nullopt;
  return MakeDate(*y, *m, *d);
}

std::optional<std::string> ValidateDate(const FieldTexts& fields, int offset,
                                        std::string_view boxName) {
  const std::string text = fields[offset] + "/" + fields[offset + 1] + "/" + fields[offset + 2];
  if (!IsDateText(text)) return InvalidDateMessage(boxName);
  const std::optional<double> year = ToDouble(fields[offset + 2]);
  if (!year || *year < 1000) return InvalidYearMessage(boxName);
  return std::nullopt;
}

CalcOutcome RunTimeOnly(const CalcInput& in, const FormatLocale& locale) {
  const std::optional<double> startTime = TimeOf(in.timeFields, 0);
  const std::optional<double> endTime = TimeOf(in.timeFields, 3);
  if (!startTime || !endTime) return Incomplete();
  // One today for both times and for the next-day rule, so a calculation that
  // straddles midnight cannot mix two dates.
  const SerialDate today = Today(in.now);
  const SerialDate start = today + *startTime;
  const SerialDate end = today + *endTime;
  const SerialDate nextDayEnd = today + 1.0 + *endTime;
  ResultWriter out(locale);
  out.SetTimeInterval(CalcTimeInterval(start, end, nextDayEnd));
  return out.Done();
}

CalcOutcome RunDateAndTime(const CalcInput& in, const FormatLocale& locale, BusyIndicator* busy) {
  // An unreadable time field counts as empty, so it belongs to the fill check,
  // which comes before the dates are examined.
  std::optional<double> tStart = TimeOf(in.timeFields, 0);
  std::optional<double> tEnd = TimeOf(in.timeFields, 3);
  if (!tStart || !tEnd) return Incomplete();
  if (std::optional<std::string> message = ValidateDates(in.dateFields)) {
    return Refused(std::move(*message));
  }
  const std::optional<SerialDate> startDate = DateOf(in.dateFields, 0);
  const std::optional<SerialDate> endDate = DateOf(in.dateFields, 3);
  if (!startDate) return Refused(InvalidDateMessage(kStartDateBox));
  if (!endDate) return Refused(InvalidDateMessage(kEndDateBox));
  SerialDate start = *startDate + *tStart;
  SerialDate end = *endDate + *tEnd;

  ResultWriter out(locale);
  out.SetWeekdays(start, end);  // before the ordering: each name stays with its date
  if (start > end) {
    std::swap(start, end);
    std::swap(tStart, tEnd);
  }
  out.SetTimeInterval(CalcTimeInterval(start, end));

  // The date figures count whole days: an end time earlier than the start
  // time leaves the last day incomplete, and a period that crosses noon from
  // morning to afternoon must not round its end into the next day.
  if (*tStart > *tEnd) end = end - 1.0;
  if (*tStart < 0.5 && *tEnd > 0.5) end = end - 0.5;
  out.SetDatePeriod(CalcDatePeriod(start, end, in.saturdayIsHoliday, busy));
  return out.Done();
}

CalcOutcome RunDateOnly(const CalcInput& in, const FormatLocale& locale, BusyIndicator* busy) {
  if (std::optional<std::string> message = ValidateDates(in.dateFields)) {
    return Refused(std::move(*message));
  }
  const std::optional<SerialDate> startDate = DateOf(in.dateFields, 0);
  const std::optional<SerialDate> endDate = DateOf(in.dateFields, 3);
  if (!startDate) return Refused(InvalidDateMessage(kStartDateBox));
  if (!endDate) return Refused(InvalidDateMessage(kEndDateBox));
  SerialDate start = *startDate;
  SerialDate end = *endDate;

  ResultWriter out(locale);
  out.SetWeekdays(start, end);
  if (start > end) std::swap(start, end);
  // After the ordering, so the whole day always extends the later date.
  if (in.wholeDay) end = end + 1.0;
  out.SetDatePeriod(CalcDatePeriod(start, end, in.saturdayIsHoliday, busy));
  return out.Done();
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

std::optional<std::string> ValidateDates(const FieldTexts& dateFields) {
  if (std::optional<std::string> message = ValidateDate(dateFields, 0, kStartDateBox)) {
    return message;
  }
  return ValidateDate(dateFields, 3, kEndDateBox);
}

std::string DayName(int weekday) {
  static constexpr const char* kNames[] = {"Domenica", "Lunedì",  "Martedì", "Mercoledì",
                                           "Giovedì",  "Venerdì", "Sabato"};
  if (weekday < 1 || weekday > 7) return {};
  return kNames[weekday - 1];
}

CalcOutcome RunCalculation(const CalcInput& input, const FormatLocale& locale,
                           BusyIndicator* busy) {
  if (!AreFieldsFilled(input.mode, input.dateFields, input.timeFields)) return Incomplete();
  switch (input.mode) {
    case CalcMode::TimeOnly:
      return RunTimeOnly(input, locale);
    case CalcMode::DateAndTime:
      return RunDateAndTime(input, locale, busy);
    case CalcMode::DateOnly:
      return RunDateOnly(input, locale, busy);
  }
  return Incomplete();
}

}  // namespace quorvane
