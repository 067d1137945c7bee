#include "quorvane/Deadline.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "civil.h"
#include "quorvane/Format.h"

namespace quorvane {

namespace {

constexpr std::int64_t kFirstDay = detail::SerialDayFromCivil(kDeadlineFirstYear, 1, 1);
constexpr std::int64_t kLastDay = detail::SerialDayFromCivil(kDeadlineLastYear, 12, 31);
constexpr std::int64_t kSaturdayRuleFromDay = detail::SerialDayFromCivil(
    kSaturdayRuleFrom.year, kSaturdayRuleFrom.month, kSaturdayRuleFrom.day);

constexpr int kSaturdayIndex = 6;  // WeekdayIndex: 0 Sunday ... 6 Saturday

constexpr bool InRange(std::int64_t day) {
  return day >= kFirstDay && day <= kLastDay;
}

// No longer amount of a unit can end inside the years taken: such an amount
// is refused before any arithmetic, so none overflows.
constexpr std::int64_t kRangeDays = kLastDay - kFirstDay;
constexpr std::int64_t kRangeMonths = (kDeadlineLastYear - kDeadlineFirstYear + 1) * 12;

struct UnitName {
  TermUnit unit;
  std::string_view name;
};
constexpr UnitName kUnitNames[] = {
    {TermUnit::Days, "giorni"},
    {TermUnit::Months, "mesi"},
    {TermUnit::Years, "anni"},
};

// The texts of the steps. {from} and {to} are the step's dates, {period} the
// suspension's days, {days} its length, {reason} why a day is off.
struct StepPattern {
  DeadlineStepKind kind;
  std::string_view text;
};
constexpr StepPattern kStepPatterns[] = {
    {DeadlineStepKind::StartAfterSuspension,
     "{from} cade nella sospensione feriale: il termine decorre dal {to}"},
    {DeadlineStepKind::StartBeforeSuspension,
     "{from} cade nella sospensione feriale: il termine si conta a ritroso dal {to}"},
    {DeadlineStepKind::Suspension, "sospensione feriale {period}: +{days} giorni"},
    {DeadlineStepKind::NaturalEnd, "termine naturale {to}"},
    {DeadlineStepKind::MovedLater, "{from} è {reason}: prorogato al {to}"},
    {DeadlineStepKind::MovedEarlier, "{from} è {reason}: anticipato al {to}"},
    {DeadlineStepKind::SaturdayRuleNotInForce,
     "{from} è sabato: la regola del sabato vale dal 01/03/2006"},
};

struct ErrorMessage {
  DeadlineError error;
  std::string_view text;
};
constexpr ErrorMessage kErrorMessages[] = {
    {DeadlineError::StartOutOfRange, "la data di partenza deve cadere negli anni da 1000 a 2100"},
    {DeadlineError::AmountNotPositive,
     "la durata del termine deve essere un numero intero maggiore di zero"},
    {DeadlineError::EndOutOfRange, "la scadenza cade fuori dagli anni da 1000 a 2100"},
};

// "14/09/2025", or "14/09" without the year, as every date of the program is
// written.
std::string DateText(DayNumber day, bool withYear = true) {
  return FormatValue(SerialDate(day), withYear ? "dd/mm/yyyy" : "dd/mm");
}

int YearOfDay(std::int64_t day) {
  return static_cast<int>(detail::CivilFromSerialDay(day).year);
}

bool IsSaturday(std::int64_t day) {
  return detail::WeekdayIndex(day) == kSaturdayIndex;
}

// A day on which no term may end: a holiday, a Sunday, or a Saturday once
// the Saturday rule holds and is asked for.
bool IsDayOff(DayNumber day, bool saturdayRule, const HolidayCalendar& calendar) {
  return IsHoliday(day, calendar) ||
         (saturdayRule && IsSaturday(day) && day >= kSaturdayRuleFromDay);
}

// Why the day is off: "festivo (Natale, festa patronale di …)", "domenica", "sabato".
std::string DayOffReason(DayNumber day, const HolidayCalendar& calendar) {
  if (std::string words = HolidayWords(day, calendar); !words.empty()) return words;
  return detail::WeekdayIndex(day) == 0 ? "domenica" : "sabato";
}

void Replace(std::string& text, std::string_view field, const std::string& value) {
  const std::size_t at = text.find(field);
  if (at != std::string::npos) text.replace(at, field.size(), value);
}

std::string StepText(const DeadlineStep& step, bool suspensionYears,
                     const HolidayCalendar& calendar) {
  const auto pattern = std::find_if(std::begin(kStepPatterns), std::end(kStepPatterns),
                                    [&](const StepPattern& p) { return p.kind == step.kind; });
  std::string text(pattern->text);
  Replace(text, "{from}", DateText(step.from));
  Replace(text, "{to}", DateText(step.to));
  Replace(text, "{period}", DateText(step.from, false) + "–" + DateText(step.to, suspensionYears));
  Replace(text, "{days}", std::to_string(step.days));
  if (text.find("{reason}") != std::string::npos) {
    Replace(text, "{reason}", DayOffReason(step.from, calendar));
  }
  return text;
}

DeadlineOutcome Refused(DeadlineError error) {
  return {std::nullopt, error};
}

DeadlineStep Step(DeadlineStepKind kind, std::int64_t from, std::int64_t to,
                  std::int64_t days = 0) {
  return {kind, static_cast<DayNumber>(from), static_cast<DayNumber>(to), days, {}};
}

bool IsSuspended(std::int64_t day, const SummerSuspension& s) {
  return day >= s.first && day <= s.last;
}

// The end of the count on the calendar alone, or nullopt when it leaves the
// years taken. start is in range and amount in [1, the unit's range].
std::optional<std::int64_t> PlainEnd(std::int64_t start, std::int64_t amount, TermUnit unit,
                                     int sign) {
  if (unit == TermUnit::Days) return start + sign * amount;
  const std::int64_t months = unit == TermUnit::Years ? amount * 12 : amount;
  const std::optional<SerialDate> end =
      AddInterval(IntervalUnit::Month, sign * months, SerialDate(static_cast<double>(start)));
  if (!end) return std::nullopt;
  return static_cast<std::int64_t>(end->Days());
}

}  // namespace

std::string_view TermUnitName(TermUnit unit) {
  for (const UnitName& u : kUnitNames) {
    if (u.unit == unit) return u.name;
  }
  return {};
}

std::optional<TermUnit> ParseTermUnit(std::string_view name) {
  for (const UnitName& u : kUnitNames) {
    if (std::equal(name.begin(), name.end(), u.name.begin(), u.name.end(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) == b;
        })) {
      return u.unit;
    }
  }
  return std::nullopt;
}

std::string UnknownTermUnitMessage(std::string_view typed) {
  std::string text = "unità non valida '";
  text += typed;
  text += "' (giorni, mesi oppure anni)";
  return text;
}

SummerSuspension SummerSuspensionOf(int year) {
  const bool isShort = year >= kShortSuspensionFromYear;
  const std::int64_t first = detail::SerialDayFromCivil(year, 8, 1);
  const std::int64_t last =
      isShort ? detail::SerialDayFromCivil(year, 8, 31) : detail::SerialDayFromCivil(year, 9, 15);
  return {static_cast<DayNumber>(first), static_cast<DayNumber>(last),
          static_cast<int>(last - first + 1)};
}

std::string_view DeadlineErrorMessage(DeadlineError error) {
  for (const ErrorMessage& m : kErrorMessages) {
    if (m.error == error) return m.text;
  }
  return {};
}

DeadlineOutcome ComputeDeadline(const DeadlineRequest& request, const HolidayCalendar& calendar) {
  if (!InRange(request.start)) return Refused(DeadlineError::StartOutOfRange);
  if (request.amount < 1) return Refused(DeadlineError::AmountNotPositive);
  const std::int64_t longest = request.unit == TermUnit::Days     ? kRangeDays
                               : request.unit == TermUnit::Months ? kRangeMonths
                                                                  : kRangeMonths / 12;
  if (request.amount > longest) return Refused(DeadlineError::EndOutOfRange);

  const bool forward = request.direction == TermDirection::Forward;
  const int sign = forward ? 1 : -1;
  std::vector<DeadlineStep> steps;

  // The day the count runs from: out of the suspension, to its far end.
  std::int64_t start = request.start;
  if (request.summerSuspension) {
    const SummerSuspension s = SummerSuspensionOf(YearOfDay(start));
    const std::int64_t edge = forward ? s.last : s.first;
    if (IsSuspended(start, s) && start != edge) {
      steps.push_back(Step(forward ? DeadlineStepKind::StartAfterSuspension
                                   : DeadlineStepKind::StartBeforeSuspension,
                           start, edge));
      start = edge;
    }
  }

  // The suspensions only carry the end further out, so an end already out of
  // range stays out.
  std::optional<std::int64_t> end = PlainEnd(start, request.amount, request.unit, sign);
  if (!end || !InRange(*end)) return Refused(DeadlineError::EndOutOfRange);

  // Every summer from the start's on that the end reaches adds its length;
  // the start lies outside each of them, on the near side or past it.
  int suspensions = 0;
  if (request.summerSuspension) {
    for (int year = YearOfDay(start);; year += sign) {
      const SummerSuspension s = SummerSuspensionOf(year);
      const std::int64_t nearSide = forward ? s.first : s.last;
      if (forward ? nearSide > *end : nearSide < *end) break;
      const bool ahead = forward ? s.last > start : s.first < start;
      if (!ahead) continue;
      *end += sign * std::int64_t{s.days};
      steps.push_back(Step(DeadlineStepKind::Suspension, s.first, s.last, s.days));
      ++suspensions;
      if (!InRange(*end)) return Refused(DeadlineError::EndOutOfRange);
    }
  }
  const auto natural = static_cast<DayNumber>(*end);
  // The day reached leads the steps; what carried the count there follows.
  steps.insert(steps.begin(), Step(DeadlineStepKind::NaturalEnd, natural, natural));

  std::int64_t day = natural;
  while (IsDayOff(static_cast<DayNumber>(day), request.saturdayRule, calendar)) {
    day += sign;
    if (!InRange(day)) return Refused(DeadlineError::EndOutOfRange);
  }
  if (day != natural) {
    steps.push_back(Step(forward ? DeadlineStepKind::MovedLater : DeadlineStepKind::MovedEarlier,
                         natural, day));
  } else if (request.saturdayRule && IsSaturday(natural)) {
    steps.push_back(Step(DeadlineStepKind::SaturdayRuleNotInForce, natural, natural));
  }

  for (DeadlineStep& step : steps) step.text = StepText(step, suspensions > 1, calendar);
  return {Deadline{static_cast<DayNumber>(day), std::move(steps)}, DeadlineError::None};
}

}  // namespace quorvane
