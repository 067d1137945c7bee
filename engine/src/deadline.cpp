#include "quorvane/Deadline.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "civil.h"
#include "quorvane/Format.h"
#include "quorvane/Patroni.h"

namespace quorvane {

namespace {

constexpr std::int64_t DayOf(const CivilDate& date) {
  return detail::SerialDayFromCivil(date.year, date.month, date.day);
}

constexpr std::int64_t kFirstDay = DayOf(kDeadlineFirstDay);
constexpr std::int64_t kLastDay = detail::SerialDayFromCivil(kDeadlineLastYear, 12, 31);
constexpr std::int64_t kSaturdayRuleFromDay = DayOf(kSaturdayRuleFrom);
constexpr std::int64_t kSaturdayRuleForPendingFromDay = DayOf(kSaturdayRuleForPendingFrom);

constexpr int kSaturdayIndex = 6;  // WeekdayIndex: 0 Sunday ... 6 Saturday

constexpr bool InRange(std::int64_t day) {
  return day >= kFirstDay && day <= kLastDay;
}

// No longer amount of a unit can end inside the days taken: such an amount
// is refused before any arithmetic, so none overflows.
constexpr std::int64_t kRangeDays = kLastDay - kFirstDay;
constexpr std::int64_t kRangeMonths = (kDeadlineLastYear - kDeadlineFirstDay.year + 1) * 12;

// The summer suspension by the law of each summer, one row per regime: a new
// law is a new row. The period runs from 1 August to the row's last day.
struct SuspensionEra {
  int firstYear;
  int lastYear;
  SuspensionKind kind;
  int lastMonth;  // of the period's last day; 0 for None
  int lastDay;
};
constexpr SuspensionEra kSuspensionEras[] = {
    // No statute suspended terms: they ran through the summer.
    {kDeadlineFirstDay.year, 1964, SuspensionKind::None, 0, 0},
    // L. 818/1965 suspended terms in the holiday period, but its period is not
    // known: 1 August to 15 September is as far as it may have reached.
    {1965, 1969, SuspensionKind::Unknown, 9, 15},
    // L. 742/1969, in force 06/11/1969, after that year's period.
    {1970, 2014, SuspensionKind::Known, 9, 15},
    // D.L. 132/2014, conv. L. 162/2014, "a decorrere dall'anno 2015".
    {2015, kDeadlineLastYear, SuspensionKind::Known, 8, 31},
};

struct UnitName {
  TermUnit unit;
  std::string_view plural;
  std::string_view singular;
};
constexpr UnitName kUnitNames[] = {
    {TermUnit::Days, "giorni", "giorno"},
    {TermUnit::Months, "mesi", "mese"},
    {TermUnit::Years, "anni", "anno"},
};

// The texts of the steps. {from} and {to} are the step's dates, {period} the
// suspension's days, {days} its length, {reached} the end it carries the
// count to, {reason} the days a move passes over, {name} a local day's name.
struct StepPattern {
  DeadlineStepKind kind;
  bool backward;  // the pattern of a backward term; forward patterns serve both otherwise
  std::string_view text;
};
constexpr StepPattern kStepPatterns[] = {
    {DeadlineStepKind::StartAfterSuspension, false,
     "{from} cade nella sospensione feriale: il termine decorre dal {to}"},
    {DeadlineStepKind::StartBeforeSuspension, true,
     "{from} cade nella sospensione feriale: il termine si conta a ritroso dal {to}"},
    {DeadlineStepKind::NaturalEnd, false, "termine naturale {to}"},
    {DeadlineStepKind::Suspension, false, "sospensione feriale {period}: +{days} giorni"},
    {DeadlineStepKind::Suspension, true,
     "sospensione feriale {period}: {days} giorni non contati, termine anticipato al {reached}"},
    {DeadlineStepKind::MovedLater, false, "{reason}: prorogato al {to}"},
    {DeadlineStepKind::MovedEarlier, true, "{reason}: anticipato al {to}"},
    {DeadlineStepKind::SaturdayRuleNotInForce, false,
     "{from} è sabato: la regola del sabato vale dal 01/03/2006"},
    {DeadlineStepKind::SaturdayRuleForNewProceedings, false,
     "vale per i procedimenti iniziati dopo il 01/03/2006 (legge 263/2005); per quelli già "
     "pendenti dal 04/07/2009 (legge 69/2009, art. 58)"},
    {DeadlineStepKind::MovedIntoSuspension, false,
     "{from} cade nella sospensione feriale: la giurisprudenza non ha deciso se il termine "
     "prorogato slitti alla fine della sospensione ({to}); per prudenza vale il {from}"},
    {DeadlineStepKind::PatronDayOnRequest, false,
     "la {name} ({day}) non proroga i termini processuali (Cass. 17079/2007): contata su "
     "richiesta"},
    {DeadlineStepKind::OwnDaysOnRequest, false,
     "i giorni di riposo propri non prorogano i termini processuali: contati su richiesta"},
};

struct ErrorMessage {
  DeadlineError error;
  std::string_view text;
};
constexpr ErrorMessage kErrorMessages[] = {
    {DeadlineError::StartOutOfRange,
     "la data di partenza deve cadere dal 01/06/1949 (entrata in vigore della legge 260/1949 "
     "sulle festività) al 31/12/2100"},
    {DeadlineError::AmountNotPositive,
     "la durata del termine deve essere un numero intero maggiore di zero"},
    {DeadlineError::AmountNegative, "la durata del termine non può essere negativa"},
    {DeadlineError::EndOutOfRange,
     "la scadenza cade fuori dal periodo dal 01/06/1949 al 31/12/2100"},
    {DeadlineError::SuspensionNotKnown,
     "il termine tocca il periodo dal 01/08 al 15/09 di un anno dal 1965 al 1969, la cui "
     "sospensione feriale (legge 818/1965) ha un periodo non noto"},
};

// "14/09/2025", or "14/09" without the year, as every date of the program is
// written.
std::string DateText(std::int64_t day, bool withYear = true) {
  return FormatValue(SerialDate(static_cast<double>(day)), withYear ? "dd/mm/yyyy" : "dd/mm");
}

int YearOfDay(std::int64_t day) {
  return static_cast<int>(detail::CivilFromSerialDay(day).year);
}

bool IsSaturday(std::int64_t day) {
  return detail::WeekdayIndex(day) == kSaturdayIndex;
}

bool IsSuspended(std::int64_t day, const SummerSuspension& s) {
  return s.kind == SuspensionKind::Known && day >= s.first && day <= s.last;
}

void Replace(std::string& text, std::string_view field, const std::string& value) {
  for (std::size_t at = text.find(field); at != std::string::npos;
       at = text.find(field, at + value.size())) {
    text.replace(at, field.size(), value);
  }
}

// The pattern of a step's text, the backward one where the kind has its own.
std::string Pattern(DeadlineStepKind kind, bool backward) {
  const StepPattern* found = nullptr;
  for (const StepPattern& p : kStepPatterns) {
    if (p.kind == kind && (found == nullptr || p.backward == backward)) found = &p;
  }
  return found != nullptr ? std::string(found->text) : std::string();
}

DeadlineOutcome Refused(DeadlineError error) {
  return Failed(error);
}

DeadlineStep Step(DeadlineStepKind kind, std::int64_t from, std::int64_t to,
                  std::int64_t days = 0) {
  return {kind, static_cast<DayNumber>(from), static_cast<DayNumber>(to), days, {}, 0};
}

// The days a deadline counts against: the national holidays by law, and the
// local days asked for, told apart, for the steps that name them.
class DaysOff {
 public:
  DaysOff(const DeadlineRequest& request, const HolidayCalendar& localDays)
      : saturdayRule_(request.saturdayRule) {
    bool inRome = request.actInRome;
    std::vector<LocalRule> rules;
    for (const LocalRule& rule : localDays.Rules()) {
      const PatronHoliday* patron = PatronOf(rule);
      if (patron != nullptr && patron->comune == "Roma") {
        inRome = true;  // Rome's own rule, by its law: no patron day of custom
      } else if (patron != nullptr) {
        patrons_.push_back({rule, patron->festa});
      } else {
        ownRules_.push_back(rule);
      }
      if (patron == nullptr || patron->comune != "Roma") rules.push_back(rule);
    }
    const std::span<const LocalDate> dates = localDays.Dates();
    ownDates_.assign(dates.begin(), dates.end());
    const NationalHolidays list = inRome ? NationalHolidays::ByLawInRome : NationalHolidays::ByLaw;
    national_ = HolidayCalendar(list);
    all_ = HolidayCalendar(std::move(rules), ownDates_, list);
  }

  // A day on which no term may end: a holiday, a Sunday, or a Saturday once
  // the Saturday rule holds and is asked for.
  bool IsOff(std::int64_t day) const {
    return IsHoliday(static_cast<DayNumber>(day), all_) || IsRuleSaturday(day);
  }

  bool IsRuleSaturday(std::int64_t day) const {
    return saturdayRule_ && IsSaturday(day) && day >= kSaturdayRuleFromDay;
  }

  // A holiday by law, whatever its weekday.
  bool IsLawHoliday(std::int64_t day) const {
    return IsListedHoliday(static_cast<DayNumber>(day), national_);
  }

  // Why the day is off: "festivo (Natale)", "domenica", "sabato", "festa
  // patronale di Milano (Sant'Ambrogio)", "giorno di riposo (chiusura)". The
  // law's reasons come first: a local day on a Sunday is a Sunday.
  std::string Reason(std::int64_t day) const {
    const auto d = static_cast<DayNumber>(day);
    if (std::string words = HolidayWords(d, national_); !words.empty()) return words;
    if (detail::WeekdayIndex(day) == 0) return "domenica";
    if (IsRuleSaturday(day)) return "sabato";
    std::string reason;
    const auto add = [&reason](const std::string& part) {
      if (reason.find(part) != std::string::npos) return;
      if (!reason.empty()) reason += ", ";
      reason += part;
    };
    const int year = YearOfDay(day);
    for (const Patron& p : patrons_) {
      if (DayOfRuleIn(p.rule.rule, year) == d) add(p.rule.name + " (" + std::string(p.feast) + ")");
    }
    for (const LocalRule& r : ownRules_) {
      if (DayOfRuleIn(r.rule, year) == d) add(OwnDay(r.name));
    }
    for (const LocalDate& date : ownDates_) {
      if (date.day == d) add(OwnDay(date.name));
    }
    return reason;
  }

  // The warnings of the local days counted on request, the deadline's year
  // giving the day of a patron's rule.
  void AddWarnings(std::vector<DeadlineStep>& steps, std::int64_t deadline) const {
    const int year = YearOfDay(deadline);
    for (const Patron& p : patrons_) {
      const std::optional<DayNumber> day = DayOfRuleIn(p.rule.rule, year);
      DeadlineStep step =
          Step(DeadlineStepKind::PatronDayOnRequest, day.value_or(0), day.value_or(0));
      step.text = Pattern(DeadlineStepKind::PatronDayOnRequest, false);
      Replace(step.text, "{name}", p.rule.name);
      Replace(step.text, "{day}", day ? DateText(*day, false) : p.rule.rule.Text());
      steps.push_back(std::move(step));
    }
    if (!ownRules_.empty() || !ownDates_.empty()) {
      DeadlineStep step = Step(DeadlineStepKind::OwnDaysOnRequest, 0, 0);
      step.text = Pattern(DeadlineStepKind::OwnDaysOnRequest, false);
      steps.push_back(std::move(step));
    }
  }

 private:
  struct Patron {
    LocalRule rule;
    std::string_view feast;
  };

  static std::string OwnDay(const std::string& name) {
    return name.empty() ? "giorno di riposo" : "giorno di riposo (" + name + ")";
  }

  bool saturdayRule_;
  HolidayCalendar national_;
  HolidayCalendar all_;
  std::vector<Patron> patrons_;
  std::vector<LocalRule> ownRules_;
  std::vector<LocalDate> ownDates_;
};

// "05/12/2015 è sabato, 06/12 domenica, 07/12 festa patronale di Milano
// (Sant'Ambrogio), 08/12 festivo (Immacolata Concezione)": each day a move
// passes over, the first with its year.
std::string MoveReasons(std::int64_t from, std::int64_t to, int sign, const DaysOff& off) {
  std::string text = DateText(from) + " è " + off.Reason(from);
  for (std::int64_t day = from + sign; day != to; day += sign) {
    text += ", " + DateText(day, false) + " " + off.Reason(day);
  }
  return text;
}

std::string StepText(const DeadlineStep& step, bool backward, bool suspensionYears) {
  std::string text = Pattern(step.kind, backward);
  Replace(text, "{period}", DateText(step.from, false) + "–" + DateText(step.to, suspensionYears));
  Replace(text, "{from}", DateText(step.from));
  Replace(text, "{to}", DateText(step.to));
  Replace(text, "{days}", std::to_string(step.days));
  Replace(text, "{reached}", DateText(step.reached));
  return text;
}

// The end of the count on the calendar alone, or nullopt when it leaves the
// days taken. start is in range and amount in [1, the unit's range].
std::optional<std::int64_t> PlainEnd(std::int64_t start, std::int64_t amount, TermUnit unit,
                                     int sign) {
  if (unit == TermUnit::Days) return start + sign * amount;
  const std::int64_t months = unit == TermUnit::Years ? amount * 12 : amount;
  const std::optional<SerialDate> end =
      AddInterval(IntervalUnit::Month, sign * months, SerialDate(static_cast<double>(start)));
  if (!end) return std::nullopt;
  return static_cast<std::int64_t>(end->Days());
}

// True when the days from a to b, both included, touch a summer whose
// suspension is not known.
bool TouchesUnknownSuspension(std::int64_t a, std::int64_t b) {
  if (a > b) std::swap(a, b);
  for (int year = YearOfDay(a); year <= YearOfDay(b); ++year) {
    const SummerSuspension s = SummerSuspensionOf(year);
    if (s.kind == SuspensionKind::Unknown && s.first <= b && s.last >= a) return true;
  }
  return false;
}

}  // namespace

std::string_view TermUnitName(TermUnit unit) {
  for (const UnitName& u : kUnitNames) {
    if (u.unit == unit) return u.plural;
  }
  return {};
}

std::optional<TermUnit> ParseTermUnit(std::string_view name) {
  const auto same = [name](std::string_view known) {
    return std::equal(name.begin(), name.end(), known.begin(), known.end(), [](char a, char b) {
      return std::tolower(static_cast<unsigned char>(a)) == b;
    });
  };
  for (const UnitName& u : kUnitNames) {
    if (same(u.plural) || same(u.singular)) return u.unit;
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
  for (const SuspensionEra& era : kSuspensionEras) {
    if (year < era.firstYear || year > era.lastYear || era.kind == SuspensionKind::None) continue;
    const std::int64_t first = detail::SerialDayFromCivil(year, 8, 1);
    const std::int64_t last = detail::SerialDayFromCivil(year, era.lastMonth, era.lastDay);
    const int days = era.kind == SuspensionKind::Known ? static_cast<int>(last - first + 1) : 0;
    return {era.kind, static_cast<DayNumber>(first), static_cast<DayNumber>(last), days};
  }
  return {};
}

std::string_view DeadlineErrorMessage(DeadlineError error) {
  for (const ErrorMessage& m : kErrorMessages) {
    if (m.error == error) return m.text;
  }
  return {};
}

DeadlineOutcome ComputeDeadline(const DeadlineRequest& request, const HolidayCalendar& localDays) {
  if (!InRange(request.start)) return Refused(DeadlineError::StartOutOfRange);
  if (request.amount < 0) return Refused(DeadlineError::AmountNegative);
  if (request.amount == 0) return Refused(DeadlineError::AmountNotPositive);
  const std::int64_t longest = request.unit == TermUnit::Days     ? kRangeDays
                               : request.unit == TermUnit::Months ? kRangeMonths
                                                                  : kRangeMonths / 12;
  if (request.amount > longest) return Refused(DeadlineError::EndOutOfRange);

  const bool forward = request.direction == TermDirection::Forward;
  const int sign = forward ? 1 : -1;
  std::vector<DeadlineStep> steps;

  // Where the count runs from. Forward, the running begins on the day after
  // the start; when that day is suspended, or the start itself is (a
  // decision filed during the period), the term begins on the day after the
  // suspension, which is counted: a term in days then runs from the day
  // before it, one in months from that day itself, ending on the day that
  // matches it. Backward, a hearing inside it is counted back from the
  // suspension's first day.
  std::int64_t start = request.start;
  std::int64_t from = start;  // the day a count of the unit starts at
  if (request.summerSuspension) {
    const SummerSuspension s = SummerSuspensionOf(YearOfDay(start));
    // The day after 31/12 lies in another year, but no suspension holds 1 January.
    if (forward && (IsSuspended(start, s) || IsSuspended(start + 1, s))) {
      const std::int64_t suspendedDay = IsSuspended(start, s) ? start : start + 1;
      steps.push_back(Step(DeadlineStepKind::StartAfterSuspension, suspendedDay, s.last + 1));
      start = s.last;
      from = request.unit == TermUnit::Days ? s.last : s.last + 1;
    } else if (!forward && IsSuspended(start, s) && start != s.first) {
      steps.push_back(Step(DeadlineStepKind::StartBeforeSuspension, start, s.first));
      start = from = s.first;
    }
  }

  // The suspensions only carry the end further out, so an end already out of
  // range stays out.
  std::optional<std::int64_t> end = PlainEnd(from, request.amount, request.unit, sign);
  if (!end || !InRange(*end)) return Refused(DeadlineError::EndOutOfRange);
  steps.push_back(Step(DeadlineStepKind::NaturalEnd, *end, *end));

  // Every summer from the start's on that the end reaches adds its length;
  // the start lies outside each of them, on the near side or past it.
  int suspensions = 0;
  if (request.summerSuspension) {
    for (int year = YearOfDay(start); year >= kDeadlineFirstDay.year && year <= kDeadlineLastYear;
         year += sign) {
      const SummerSuspension s = SummerSuspensionOf(year);
      if (s.kind != SuspensionKind::Known) continue;
      const std::int64_t nearSide = forward ? s.first : s.last;
      if (forward ? nearSide > *end : nearSide < *end) break;
      const bool ahead = forward ? s.last > start : s.first < start;
      if (!ahead) continue;
      *end += sign * std::int64_t{s.days};
      DeadlineStep step = Step(DeadlineStepKind::Suspension, s.first, s.last, s.days);
      step.reached = static_cast<DayNumber>(*end);
      steps.push_back(step);
      ++suspensions;
      if (!InRange(*end)) return Refused(DeadlineError::EndOutOfRange);
    }
  }

  const DaysOff off(request, localDays);
  const std::int64_t reached = *end;
  std::int64_t day = reached;
  bool pendingSaturday = false;  // a Saturday passed over while the rule was new
  while (off.IsOff(day)) {
    if (off.IsRuleSaturday(day) && day < kSaturdayRuleForPendingFromDay && !off.IsLawHoliday(day)) {
      pendingSaturday = true;
    }
    day += sign;
    if (!InRange(day)) return Refused(DeadlineError::EndOutOfRange);
  }
  if (request.summerSuspension && TouchesUnknownSuspension(request.start, day)) {
    return Refused(DeadlineError::SuspensionNotKnown);
  }

  if (day != reached) {
    DeadlineStep step =
        Step(forward ? DeadlineStepKind::MovedLater : DeadlineStepKind::MovedEarlier, reached, day);
    step.text = StepText(step, !forward, false);
    Replace(step.text, "{reason}", MoveReasons(reached, day, sign, off));
    steps.push_back(std::move(step));
  } else if (request.saturdayRule && IsSaturday(reached)) {
    steps.push_back(Step(DeadlineStepKind::SaturdayRuleNotInForce, reached, reached));
  }
  if (pendingSaturday) {
    steps.push_back(Step(DeadlineStepKind::SaturdayRuleForNewProceedings, day, day));
  }
  // The open point: a forward move that ends inside the suspension. The
  // earlier date stands; the step gives the later one, where the suspension's
  // end and the days off after it would carry the term.
  if (forward && day != reached && request.summerSuspension) {
    const SummerSuspension s = SummerSuspensionOf(YearOfDay(day));
    if (IsSuspended(day, s)) {
      std::int64_t later = s.last + 1;
      while (off.IsOff(later) && InRange(later + 1)) ++later;
      steps.push_back(Step(DeadlineStepKind::MovedIntoSuspension, day, later));
    }
  }

  for (DeadlineStep& step : steps) {
    if (step.text.empty()) step.text = StepText(step, !forward, suspensions > 1);
  }
  off.AddWarnings(steps, day);
  return Deadline{static_cast<DayNumber>(day), std::move(steps)};
}

}  // namespace quorvane
