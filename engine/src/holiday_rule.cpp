/*
 * Reads, checks, writes and evaluates the rules that place a holiday in a year: a fixed day of a
 * month, the n-th weekday of a month plus some days, or some days after Easter. ReadHolidayRule
 * picks a reader by the marks in the text; the reader takes the pieces off the front and hands the
 * numbers to a HolidayRule factory. The factories hold the bounds and return nullopt outside them,
 * which the readers turn into an Italian message. DayOfRuleIn then gives a rule's serial day in
 * one year.
 */
#include "quorvane/HolidayRule.h"

#include <array>
#include <cstdio>
#include <span>

#include "civil.h"
#include "holiday_year.h"
#include "quorvane/Holidays.h"
#include "quorvane/TextConversions.h"

namespace quorvane {

namespace {

// The weekdays as the rules write them, in the order of Weekday (Sunday first).
constexpr std::array<std::string_view, 7> kWeekdayNames = {"dom", "lun", "mar", "mer",
                                                           "gio", "ven", "sab"};

// The longest any month can be, 29 for February: 29/02 is a day of the leap years.
int LongestMonth(int month) {
  // 2000 is a leap year. The month must already be known to lie in 1 to 12.
  return detail::DaysInMonth(2000, month);
}

// Only ASCII letters change, whatever the locale; all other bytes pass through.
std::string Lowercase(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// A number of 1 to maxDigits plain digits taken from the front of text.
std::optional<int> TakeNumber(std::string_view& text, std::size_t maxDigits) {
  // The scan may run one digit past maxDigits, so that a longer number is refused and not cut
  // short: with maxDigits 2, "123" stops at n = 3 and fails. A failure leaves text as it was.
  std::size_t n = 0;
  while (n < text.size() && n <= maxDigits && text[n] >= '0' && text[n] <= '9') ++n;
  if (n == 0 || n > maxDigits) return std::nullopt;
  const int value = detail::PlainDigits(text.substr(0, n));
  text.remove_prefix(n);
  return value;
}

// Takes the character only when it matches, so a caller can also use it to try an optional part.
bool TakeChar(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

std::string TwoDigits(int value) {
  char out[8];
  std::snprintf(out, sizeof out, "%02d", value);
  return out;
}

// The texts one after the other, `join` between them and `lastJoin` before
// the last.
std::string Listed(std::span<const std::string_view> texts, std::string_view join,
                   std::string_view lastJoin) {
  std::string out;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // With two texts only lastJoin is used, since the second is already the last.
    if (i > 0) out += i + 1 == texts.size() ? lastJoin : join;
    out += texts[i];
  }
  return out;
}

// Why a rule is refused, each said once.
enum class Fault { Shape, Month, Day, Weekday, Nth, PastYearEnd };

std::string FaultText(std::string_view rule, Fault fault) {
  std::string text = "regola '";
  text += rule;
  text += "': ";
  switch (fault) {
    case Fault::Shape:
      return text + "si scrive " + RuleFormsText(" oppure ");
    case Fault::Month:
      return text + "il mese va da 1 a 12";
    case Fault::Day:
      return text + "quel mese non ha un giorno così";
    case Fault::Weekday:
      return text + "il giorno della settimana si scrive " + RuleWeekdaysText(", ", " o ");
    case Fault::Nth:
      return text + "N va da 1 a 4";
    case Fault::PastYearEnd:
      return text + "K porta il giorno oltre la fine dell'anno";
  }
  return text;
}

Outcome<HolidayRule> Refused(std::string_view rule, Fault fault) {
  return Failed(FaultText(rule, fault));
}

// The readers consume text, the lowercase copy, and keep original for the message. Shape is tested
// before values, so "31/13" is told about its month and "31/04" about its day.
Outcome<HolidayRule> ReadDayOfMonth(std::string_view original, std::string_view text) {
  const std::optional<int> day = TakeNumber(text, 2);
  if (!day || !TakeChar(text, '/')) return Refused(original, Fault::Shape);
  const std::optional<int> month = TakeNumber(text, 2);
  if (!month || !text.empty()) return Refused(original, Fault::Shape);
  if (*month < 1 || *month > 12) return Refused(original, Fault::Month);
  const std::optional<HolidayRule> rule = HolidayRule::DayOfMonth(*day, *month);
  if (!rule) return Refused(original, Fault::Day);
  return *rule;
}

Outcome<HolidayRule> ReadAfterEaster(std::string_view original, std::string_view text) {
  // "pasqua" alone is refused here: Easter Sunday itself is written "pasqua+0".
  if (!TakeChar(text, '+')) return Refused(original, Fault::Shape);
  const std::optional<int> days = TakeNumber(text, 3);
  if (!days || !text.empty()) return Refused(original, Fault::Shape);
  const std::optional<HolidayRule> rule = HolidayRule::AfterEaster(*days);
  if (!rule) return Refused(original, Fault::PastYearEnd);
  return *rule;
}

Outcome<HolidayRule> ReadNthWeekday(std::string_view original, std::string_view text) {
  // Two digits are taken although N stops at 4, so that "12:lun:05" is told about N and not about
  // the shape.
  const std::optional<int> n = TakeNumber(text, 2);
  // The length test must come before the name is cut off: remove_prefix(3) on a shorter view is
  // undefined.
  if (!n || !TakeChar(text, ':') || text.size() < 3) return Refused(original, Fault::Shape);
  const std::string_view name = text.substr(0, 3);
  text.remove_prefix(3);
  if (!TakeChar(text, ':')) return Refused(original, Fault::Shape);
  const std::optional<int> month = TakeNumber(text, 2);
  if (!month) return Refused(original, Fault::Shape);
  int daysAfter = 0;
  // The days after are optional, but a '+' without digits behind it is a fault of shape.
  if (TakeChar(text, '+')) {
    const std::optional<int> k = TakeNumber(text, 3);
    if (!k) return Refused(original, Fault::Shape);
    daysAfter = *k;
  }
  if (!text.empty()) return Refused(original, Fault::Shape);

  int weekday = 0;
  while (weekday < 7 && kWeekdayNames[static_cast<std::size_t>(weekday)] != name) ++weekday;
  if (weekday == 7) return Refused(original, Fault::Weekday);
  if (*month < 1 || *month > 12) return Refused(original, Fault::Month);
  if (*n < 1 || *n > 4) return Refused(original, Fault::Nth);
  // Weekday counts from 1 and the table from 0, hence the + 1. Every other bound was tested above,
  // so a refusal here can only mean that the days after leave the year.
  const std::optional<HolidayRule> rule =
      HolidayRule::NthWeekday(*n, static_cast<Weekday>(weekday + 1), *month, daysAfter);
  if (!rule) return Refused(original, Fault::PastYearEnd);
  return *rule;
}

}  // namespace

std::optional<HolidayRule> HolidayRule::DayOfMonth(int day, int month) {
  // The month is tested first because LongestMonth needs a valid one. 29/02 is accepted, 30/02 is
  // not.
  if (month < 1 || month > 12 || day < 1 || day > LongestMonth(month)) return std::nullopt;
  HolidayRule rule;
  rule.form_ = Form::DayOfMonth;
  rule.month_ = month;
  rule.day_ = day;
  return rule;
}

std::optional<HolidayRule> HolidayRule::NthWeekday(int n, Weekday weekday, int month,
                                                   int daysAfter) {
  const int w = static_cast<int>(weekday);
  if (n < 1 || n > 4 || w < 1 || w > 7 || month < 1 || month > 12 || daysAfter < 0) {
    return std::nullopt;
  }
  // The n-th weekday of a month is at the latest its (7n)-th day; from there
  // the days after must stay in the year, counted in a common year, where
  // the year ends soonest after that day.
  const int latest = detail::DayOfYearIndex(month, 7 * n, false);
  // For the fourth weekday of December the latest day is the 28th, index 361 of 0 to 364, so 3
  // days after are accepted and 4 are refused.
  if (daysAfter > detail::YearLength(false) - 1 - latest) return std::nullopt;
  HolidayRule rule;
  rule.form_ = Form::NthWeekday;
  rule.month_ = month;
  rule.nth_ = n;
  rule.weekday_ = weekday;
  rule.daysAfter_ = daysAfter;
  return rule;
}

// The limit is 250: 25 April is day 115 of a common year, and 365 - 115 = 250. A leap year moves
// both ends by one and leaves the same room.
std::optional<HolidayRule> HolidayRule::AfterEaster(int daysAfter) {
  // Easter Sunday falls on 25 April at the latest.
  if (daysAfter < 0 || daysAfter > detail::YearLength(false) - 1 - detail::kLatestEasterIndex) {
    return std::nullopt;
  }
  HolidayRule rule;
  rule.form_ = Form::AfterEaster;
  rule.daysAfter_ = daysAfter;
  return rule;
}

// Writes the one normal form, which ReadHolidayRule reads back to the same rule: "1:LUN:5+0" comes
// out as "1:lun:05".
std::string HolidayRule::Text() const {
  switch (form_) {
    case Form::DayOfMonth:
      return TwoDigits(day_) + "/" + TwoDigits(month_);
    case Form::NthWeekday: {
      std::string text = std::to_string(nth_);
      text += ':';
      text += kWeekdayNames[static_cast<std::size_t>(weekday_) - 1];
      text += ':';
      text += TwoDigits(month_);
      if (daysAfter_ > 0) {
        text += '+';
        text += std::to_string(daysAfter_);
      }
      return text;
    }
    case Form::AfterEaster: {
      std::string text = "pasqua+";
      text += std::to_string(daysAfter_);
      return text;
    }
  }
  return {};
}

std::string RuleFormsText(std::string_view lastJoin) {
  std::array<std::string_view, kRuleForms.size()> forms{};
  for (std::size_t i = 0; i < forms.size(); ++i) forms[i] = kRuleForms[i].form;
  return Listed(forms, ", ", lastJoin);
}

std::string RuleWeekdaysText(std::string_view join, std::string_view lastJoin) {
  // Sunday, first in the table, is written last.
  std::array<std::string_view, 7> mondayFirst{};
  // Index 0 takes entry 1, "lun", and index 6 wraps round to entry 0, "dom".
  for (std::size_t i = 0; i < mondayFirst.size(); ++i) mondayFirst[i] = kWeekdayNames[(i + 1) % 7];
  return Listed(mondayFirst, join, lastJoin);
}

std::optional<DayNumber> DayOfRuleIn(const HolidayRule& rule, int year) {
  // Easter is worked out for every form, not only for the rules that follow it: the year's shape
  // carries it, and its absence also rejects the year.
  const std::optional<CivilDate> easter = EasterDate(year);
  if (!easter) return std::nullopt;  // outside the valid years
  const bool leap = detail::IsLeapYear(year);
  const std::int64_t jan1 = detail::SerialDayFromCivil(year, 1, 1);
  const detail::YearShape shape{leap, detail::WeekdayIndex(jan1),
                                detail::DayOfYearIndex(easter->month, easter->day, leap)};
  // The rule is resolved to an index counted from 1 January, which is 0, so adding it to jan1
  // gives the serial day. A rule without a day in this year stays nullopt.
  const std::optional<int> index = detail::DayIndexOfRule(rule, shape);
  if (!index) return std::nullopt;
  return static_cast<DayNumber>(jan1 + *index);
}

Outcome<HolidayRule> ReadHolidayRule(std::string_view text) {
  const std::string_view trimmed = TrimBlanks(text);
  // This copy must outlive the readers, which work on a view of it; messages quote the trimmed
  // text with its own capitals. Blanks inside the rule are not removed, so "1 /5" is refused.
  const std::string lower = Lowercase(trimmed);
  const std::string_view rule = lower;
  if (rule.find('/') != std::string_view::npos) return ReadDayOfMonth(trimmed, rule);
  // 6 is the length of "pasqua"; the reader gets the rest, such as "+1".
  if (rule.starts_with("pasqua")) return ReadAfterEaster(trimmed, rule.substr(6));
  if (rule.find(':') != std::string_view::npos) return ReadNthWeekday(trimmed, rule);
  return Refused(trimmed, Fault::Shape);
}

}  // namespace quorvane
