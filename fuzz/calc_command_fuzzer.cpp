// The calculation command with any field texts, in every mode, with both
// ticks and any clock reading. The input is fourteen lines:
//
//   options           first character: the mode ('0' Ora, '1' Data+Ora, '2' Data);
//                     'w' ticks the whole-day option, 's' counts Saturdays as holidays
//   6 date fields     start day, month, year; end day, month, year
//   6 time fields     start hours, minutes, seconds; end hours, minutes, seconds
//   now               the clock reading as a number of days (default 15/06/2009 10:30);
//                     only its date matters, and only in the Ora mode
//
// Checked: the outcome is the message a plain model of the checks expects, or
// a result whose slots are those of the mode, whose texts are their figures in
// the slot's pattern, whose figures satisfy the period invariants, and which
// equals a model of the calculation built on integer seconds and std::chrono;
// the texts are FormatFigures of the figures CalculateFigures gives, and the
// date check agrees with the joined-text reference.
#include <algorithm>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "quorvane/CalcCommand.h"
#include "quorvane/DayCounts.h"
#include "quorvane/Messages.h"
#include "quorvane/TextConversions.h"
#include "reference/DateChecks.h"
#include "reference/DayCounts.h"
#include "reference/TextReadings.h"

using namespace quorvane;
using namespace quorvane::fuzz;
using namespace quorvane::reference;

namespace {

constexpr double kDefaultNow = 39979.4375;  // 15/06/2009 10:30:00

constexpr const char* kDayNames[] = {"Domenica", "Lunedì",  "Martedì", "Mercoledì",
                                     "Giovedì",  "Venerdì", "Sabato"};

// The 16-bit value of a field as ToInteger promises it.
std::optional<std::int64_t> FieldValue(std::string_view text) {
  const std::optional<double> number = ReferenceNumber(text);
  if (!number) return std::nullopt;
  const std::optional<std::int16_t> value = ReferenceRound<std::int16_t>(*number);
  if (!value) return std::nullopt;
  return *value;
}

// Seconds of the three time fields from offset, or nullopt when one is no
// 16-bit number (such a field counts as empty).
std::optional<std::int64_t> TimeSeconds(const FieldTexts& fields, int offset) {
  const std::optional<std::int64_t> h = FieldValue(fields[offset]);
  const std::optional<std::int64_t> n = FieldValue(fields[offset + 1]);
  const std::optional<std::int64_t> s = FieldValue(fields[offset + 2]);
  if (!h || !n || !s) return std::nullopt;
  return *h * 3600 + *n * 60 + *s;
}

bool UsesDates(CalcMode mode) {
  return mode != CalcMode::TimeOnly;
}
bool UsesTimes(CalcMode mode) {
  return mode != CalcMode::DateOnly;
}

// What the model expects before any figure: a message, or the two typed dates.
struct Checked {
  std::optional<std::string> message;
  std::int64_t startDay = 0, endDay = 0;    // date modes
  std::int64_t startTime = 0, endTime = 0;  // seconds of the time fields
  bool timesInRange = true;                 // each time field as the window allows
};

std::optional<std::string> DateMessage(const FieldTexts& f, int offset, std::string_view box) {
  const std::string text = f[offset] + "/" + f[offset + 1] + "/" + f[offset + 2];
  if (!ReferenceParseDate(text)) return InvalidDateMessage(box);
  const std::optional<double> year = ReferenceNumber(f[offset + 2]);
  if (!year || *year < 1000) return InvalidYearMessage(box);
  return std::nullopt;
}

Checked Check(const CalcInput& in) {
  Checked c;
  bool filled = true;
  if (UsesDates(in.mode)) {
    for (const std::string& f : in.dateFields) filled = filled && !f.empty();
  }
  std::optional<std::int64_t> tS, tE;
  if (UsesTimes(in.mode)) {
    tS = TimeSeconds(in.timeFields, 0);
    tE = TimeSeconds(in.timeFields, 3);
    filled = filled && tS && tE;
  }
  if (!filled) {
    c.message = std::string(kIncompleteDataMessage);
    return c;
  }
  if (UsesTimes(in.mode)) {
    c.startTime = *tS;
    c.endTime = *tE;
    for (int i = 0; i < 6; ++i) {
      const std::int64_t v = *FieldValue(in.timeFields[i]);
      c.timesInRange = c.timesInRange && v >= 0 && v <= (i % 3 == 0 ? 23 : 59);
    }
  }
  if (!UsesDates(in.mode)) return c;

  if ((c.message = DateMessage(in.dateFields, 0, kStartDateBox))) return c;
  if ((c.message = DateMessage(in.dateFields, 3, kEndDateBox))) return c;
  // Validated dates built from the fields by ToInteger; a field that the
  // date text reads but ToInteger does not (blanks inside) is no date.
  for (int offset : {0, 3}) {
    const std::optional<std::int64_t> d = FieldValue(in.dateFields[offset]);
    const std::optional<std::int64_t> m = FieldValue(in.dateFields[offset + 1]);
    const std::optional<std::int64_t> y = FieldValue(in.dateFields[offset + 2]);
    const std::optional<std::int64_t> day = d && m && y ? DayNumberOf(*y, *m, *d) : std::nullopt;
    if (!day) {
      c.message = InvalidDateMessage(offset == 0 ? kStartDateBox : kEndDateBox);
      return c;
    }
    (offset == 0 ? c.startDay : c.endDay) = *day;
  }
  return c;
}

struct Figures {
  std::int64_t v[kFigureCount] = {};
};

std::int64_t Mondays(std::int64_t dayNumber) {
  return FloorDiv(dayNumber - 2, 7);  // day 2, 01/01/1900, was a Monday
}

void TimeFigures(std::int64_t seconds, Figures& f) {
  const std::int64_t a = seconds < 0 ? -seconds : seconds;
  f.v[int(Figure::Hours)] = a % kDaySeconds / 3600;
  f.v[int(Figure::Minutes)] = a % 3600 / 60;
  f.v[int(Figure::Seconds)] = a % 60;
  f.v[int(Figure::TotalSeconds)] = a;
  f.v[int(Figure::TotalMinutes)] = a / 60;
  f.v[int(Figure::TotalHours)] = a / 3600;
}

// Years, months and days as the period rule states them, the start's day cut
// to the borrowed month where that month is too short to reach it.
void PeriodFigures(std::int64_t startSec, std::int64_t endSec, Figures& f) {
  const Ymd s = CivilOfDay(FloorDiv(startSec, kDaySeconds));
  const Ymd e = CivilOfDay(FloorDiv(endSec, kDaySeconds));
  std::int64_t years = e.year - s.year;
  const std::int64_t anniversary = *DayNumberOf(e.year, s.month, 1) + s.day - 1;
  if (anniversary * kDaySeconds > endSec) --years;
  const int less = s.day > e.day ? 1 : 0;
  int months = 0;
  if (s.month == e.month) {
    months = less ? 11 : 0;
  } else if (s.month < e.month) {
    months = e.month - s.month - less;
  } else {
    months = 12 - s.month + e.month - less;
  }
  int days = e.day - s.day;
  if (s.day > e.day) {
    if (s.month != e.month) {
      days = MonthLength(e.year, s.month) - s.day + e.day;
    } else {
      const int before = s.month == 1 ? 31 : MonthLength(e.year, s.month - 1);
      days = before - s.day + e.day;
      if (days < 0) days = e.day;
    }
  }
  f.v[int(Figure::Years)] = years;
  f.v[int(Figure::Months)] = months;
  f.v[int(Figure::Days)] = days;
}

void CheckInvariants(const CalcInput& in, const CalcResult& r) {
  const FormatLocale& it = ItalianLocale();
  for (const FigureSlot& slot : FigureSlots()) {
    const bool dateSlot = slot.figure == Figure::Years || slot.figure == Figure::Months ||
                          slot.figure == Figure::Days ||
                          (slot.figure >= Figure::TotalDays && slot.figure <= Figure::Holidays);
    const bool wanted = dateSlot ? UsesDates(in.mode) : UsesTimes(in.mode);
    FUZZ_CHECK(r.IsFilled(slot.figure) == wanted);
    if (!wanted) {
      FUZZ_CHECK(r.Text(slot.figure).empty());
      continue;
    }
    const std::int64_t v = r.Value(slot.figure);
    FUZZ_CHECK(r.Text(slot.figure) == FormatValue(static_cast<double>(v), slot.pattern));
    const bool grouped = std::string_view(slot.pattern) == "0,0";
    FUZZ_CHECK(r.Text(slot.figure) == PaddedDigits(v, 2, grouped ? it.thousandsSeparator : ""));
  }
  FUZZ_CHECK(r.weekdayStart.has_value() == UsesDates(in.mode));
  FUZZ_CHECK(r.weekdayEnd.has_value() == UsesDates(in.mode));

  if (UsesTimes(in.mode)) {
    const std::int64_t h = r.Value(Figure::Hours), n = r.Value(Figure::Minutes),
                       s = r.Value(Figure::Seconds), total = r.Value(Figure::TotalSeconds);
    FUZZ_CHECK(h >= 0 && h <= 23 && n >= 0 && n <= 59 && s >= 0 && s <= 59);
    FUZZ_CHECK(total >= 0);
    FUZZ_CHECK(r.Value(Figure::TotalMinutes) == total / 60);
    FUZZ_CHECK(r.Value(Figure::TotalHours) == r.Value(Figure::TotalMinutes) / 60);
    FUZZ_CHECK(h * 3600 + n * 60 + s == total % kDaySeconds);
  }
  if (UsesDates(in.mode)) {
    const std::int64_t totalDays = r.Value(Figure::TotalDays), weeks = r.Value(Figure::Weeks);
    FUZZ_CHECK(r.Value(Figure::Months) >= 0 && r.Value(Figure::Months) <= 11);
    FUZZ_CHECK(r.Value(Figure::Days) >= 0 && r.Value(Figure::Days) <= 30);
    FUZZ_CHECK(totalDays >= 0);
    FUZZ_CHECK(weeks == totalDays / 7 || weeks == totalDays / 7 + 1);
    const std::int64_t working = r.Value(Figure::WorkingDays),
                       saturdays = r.Value(Figure::Saturdays), sundays = r.Value(Figure::Sundays),
                       holidays = r.Value(Figure::Holidays);
    FUZZ_CHECK(working >= 0 && saturdays >= 0 && sundays >= 0 && holidays >= 0);
    const std::int64_t counted =
        working + sundays + holidays + (in.saturdayIsHoliday ? saturdays : 0);
    if (in.mode == CalcMode::DateOnly) FUZZ_CHECK(counted == totalDays);
    FUZZ_CHECK(counted <= totalDays + 1);
    FUZZ_CHECK(saturdays <= counted / 7 + 1 && saturdays >= counted / 7);
    FUZZ_CHECK(sundays <= counted / 7 + 1 && sundays >= counted / 7);
  }
}

void CheckAgainstModel(const CalcInput& in, const Checked& c, const CalcResult& r) {
  Figures f;
  if (in.mode == CalcMode::TimeOnly) {
    // An end before the start belongs to the next day.
    TimeFigures(
        c.endTime >= c.startTime ? c.endTime - c.startTime : kDaySeconds + c.endTime - c.startTime,
        f);
    for (Figure x : {Figure::Hours, Figure::Minutes, Figure::Seconds, Figure::TotalHours,
                     Figure::TotalMinutes, Figure::TotalSeconds}) {
      FUZZ_CHECK(r.Value(x) == f.v[int(x)]);
    }
    return;
  }

  std::int64_t startSec = c.startDay * kDaySeconds + c.startTime;
  std::int64_t endSec = c.endDay * kDaySeconds + c.endTime;
  FUZZ_CHECK(*r.weekdayStart == kDayNames[WeekdayIndexOfDay(FloorDiv(startSec, kDaySeconds))]);
  FUZZ_CHECK(*r.weekdayEnd == kDayNames[WeekdayIndexOfDay(FloorDiv(endSec, kDaySeconds))]);
  std::int64_t tS = c.startTime, tE = c.endTime;
  // Equal moments typed with times beyond a day leave the order open.
  if (startSec == endSec && tS != tE) return;
  if (startSec > endSec) {
    std::swap(startSec, endSec);
    std::swap(tS, tE);
  }
  if (in.mode == CalcMode::DateAndTime) {
    TimeFigures(endSec - startSec, f);
    for (Figure x : {Figure::Hours, Figure::Minutes, Figure::Seconds, Figure::TotalHours,
                     Figure::TotalMinutes, Figure::TotalSeconds}) {
      FUZZ_CHECK(r.Value(x) == f.v[int(x)]);
    }
    if (tS > tE) endSec -= kDaySeconds;
    if (tS < kDaySeconds / 2 && tE > kDaySeconds / 2) endSec -= kDaySeconds / 2;
  } else if (in.wholeDay) {
    endSec += kDaySeconds;
  }

  const std::int64_t sDay = FloorDiv(startSec, kDaySeconds);
  const std::int64_t eDay = FloorDiv(endSec, kDaySeconds);
  FUZZ_CHECK(r.Value(Figure::TotalDays) == (eDay > sDay ? eDay - sDay : sDay - eDay));
  const std::int64_t weeks = Mondays(eDay) - Mondays(sDay);
  FUZZ_CHECK(r.Value(Figure::Weeks) == (weeks < 0 ? -weeks : weeks));

  const Ymd s = CivilOfDay(sDay), e = CivilOfDay(eDay);
  if (s.year >= 100 && e.year <= 9999) {
    PeriodFigures(startSec, endSec, f);
    FUZZ_CHECK(r.Value(Figure::Years) == f.v[int(Figure::Years)]);
    FUZZ_CHECK(r.Value(Figure::Months) == f.v[int(Figure::Months)]);
    FUZZ_CHECK(r.Value(Figure::Days) == f.v[int(Figure::Days)]);
    if (c.timesInRange) FUZZ_CHECK(r.Value(Figure::Years) >= 0);
  }

  // The counted days: each end rounded to a whole day, a half to the even one.
  const std::int64_t first = RoundHalfEvenDiv(startSec, kDaySeconds);
  const std::int64_t last = RoundHalfEvenDiv(endSec, kDaySeconds);
  const std::int64_t counted = std::max<std::int64_t>(0, last - first);
  const std::int64_t sum = r.Value(Figure::WorkingDays) + r.Value(Figure::Sundays) +
                           r.Value(Figure::Holidays) +
                           (in.saturdayIsHoliday ? r.Value(Figure::Saturdays) : 0);
  FUZZ_CHECK(sum == counted);
  if (counted <= 3000) {
    const DayCounts visit = CountHolidaysByVisit(
        static_cast<DayNumber>(first), static_cast<DayNumber>(last), in.saturdayIsHoliday);
    FUZZ_CHECK(r.Value(Figure::WorkingDays) == visit.workingDays);
    FUZZ_CHECK(r.Value(Figure::Saturdays) == visit.saturdays);
    FUZZ_CHECK(r.Value(Figure::Sundays) == visit.sundays);
    FUZZ_CHECK(r.Value(Figure::Holidays) == visit.holidays);
  }
}

// The same calculation with start and end typed the other way round.
CalcInput Swapped(const CalcInput& in) {
  CalcInput out = in;
  for (int i = 0; i < 3; ++i) {
    std::swap(out.dateFields[i], out.dateFields[i + 3]);
    std::swap(out.timeFields[i], out.timeFields[i + 3]);
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> lines = SplitFields(AsText(data, size), 14);
  CalcInput in;
  const std::string_view options = lines[0];
  in.mode = static_cast<CalcMode>(options.empty() ? 0 : static_cast<unsigned char>(options[0]) % 3);
  in.wholeDay = options.find('w') != std::string_view::npos;
  in.saturdayIsHoliday = options.find('s') != std::string_view::npos;
  for (int i = 0; i < 6; ++i) {
    in.dateFields[i] = std::string(lines[1 + i]);
    in.timeFields[i] = std::string(lines[7 + i]);
  }
  in.now = SerialDate(ToDouble(lines[13]).value_or(kDefaultNow));

  const FiguresOutcome figures = CalculateFigures(in);
  const CalcOutcome outcome = FormatFigures(figures);
  const Checked expected = Check(in);
  FUZZ_CHECK((outcome ? std::nullopt : std::optional(outcome.Error())) == expected.message);

  // The texts are those of the figures, which the batch writes as they are.
  FUZZ_CHECK(figures.Ok() == outcome.Ok());
  FUZZ_CHECK(CalcErrorMessage(figures ? CalcError::None : figures.Error()) ==
             (outcome ? std::string() : outcome.Error()));
  FUZZ_CHECK(CalcErrorMessage(ValidateDates(in.dateFields)) ==
             ValidateDatesByText(in.dateFields).value_or(""));
  if (!outcome.Ok()) return 0;
  FUZZ_CHECK(figures->values == outcome->values);
  FUZZ_CHECK((figures->weekdayStart ? DayName(*figures->weekdayStart) : "") ==
             outcome->weekdayStart.value_or(""));
  FUZZ_CHECK((figures->weekdayEnd ? DayName(*figures->weekdayEnd) : "") ==
             outcome->weekdayEnd.value_or(""));

  // A clock beyond the valid years (no real clock reads one) must not crash
  // the calculation, but what it gives is not specified.
  const double now = in.now.Days();
  if (in.mode == CalcMode::TimeOnly && !(now >= kFirstValidDay && now < kLastValidDay)) return 0;

  CheckInvariants(in, *outcome);
  CheckAgainstModel(in, expected, *outcome);

  if (UsesDates(in.mode) && (expected.startDay * kDaySeconds + expected.startTime !=
                             expected.endDay * kDaySeconds + expected.endTime)) {
    const CalcOutcome swapped = FormatFigures(CalculateFigures(Swapped(in)));
    FUZZ_CHECK(swapped.Ok());
    FUZZ_CHECK(swapped->values == outcome->values);
    FUZZ_CHECK(swapped->weekdayStart == outcome->weekdayEnd);
  }
  return 0;
}
