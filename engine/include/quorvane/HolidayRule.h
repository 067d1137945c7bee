// When a yearly local holiday falls, in one of four written forms:
//
//   "29/06"       the same day every year                     (Roma)
//   "1:mar:05"    the first Tuesday of May                     (Asti)
//   "2:dom:05+4"  four days after the second Sunday of May     (Carbonia: 13/05/2027)
//   "pasqua+50"   fifty days after Easter Sunday, Whit Monday  (Bolzano: 17/05/2027)
//
// Weekdays are written lun mar mer gio ven sab dom. Every rule names one day
// of each year, within that year; only "29/02" skips the common years.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "quorvane/Outcome.h"
#include "quorvane/SerialDate.h"

namespace quorvane {

class HolidayRule {
 public:
  enum class Form {
    DayOfMonth,   // dd/mm
    NthWeekday,   // N:gg:mm, N:gg:mm+K
    AfterEaster,  // pasqua+K
  };

  // Each gives nullopt for a rule that does not name one day of every year:
  // a day the month never has (31/04), a month outside 1-12, N outside 1-4,
  // or K days that would carry the day into the next year.
  static std::optional<HolidayRule> DayOfMonth(int day, int month);
  static std::optional<HolidayRule> NthWeekday(int n, Weekday weekday, int month,
                                               int daysAfter = 0);
  static std::optional<HolidayRule> AfterEaster(int daysAfter);

  constexpr Form form() const { return form_; }
  constexpr int month() const { return month_; }          // DayOfMonth, NthWeekday: 1-12
  constexpr int day() const { return day_; }              // DayOfMonth: 1-31
  constexpr int nth() const { return nth_; }              // NthWeekday: 1-4
  constexpr Weekday weekday() const { return weekday_; }  // NthWeekday
  constexpr int daysAfter() const { return daysAfter_; }  // NthWeekday, AfterEaster: K, from 0

  // The rule as it is written: "29/06", "1:mar:05", "2:dom:05+4", "pasqua+50".
  std::string Text() const;

  friend bool operator==(const HolidayRule&, const HolidayRule&) = default;

 private:
  constexpr HolidayRule() = default;

  Form form_ = Form::DayOfMonth;
  int month_ = 1;
  int day_ = 1;
  int nth_ = 1;
  Weekday weekday_ = Weekday::Sunday;
  int daysAfter_ = 0;
};

// The day the rule names in a year of the valid years; nullopt for 29/02 in a
// common year and for years outside 100-9999.
//   DayOfRuleIn(*ReadHolidayRule("2:dom:05+4"), 2027) -> 13/05/2027
std::optional<DayNumber> DayOfRuleIn(const HolidayRule& rule, int year);

// A rule read from its written form, or the reason it is not one, in Italian,
// naming the text: "la regola '31/04' indica un giorno che non esiste".
// Blanks around the text and the case of letters do not matter; day, month
// and N take one or two digits.
Outcome<HolidayRule> ReadHolidayRule(std::string_view text);

// The written forms of a rule, each with an example, in the order every
// description of them follows: the reader's refusals, the window's hint and
// the command line's help all take them from here.
struct RuleForm {
  std::string_view form;     // "N:gg:mm+K"
  std::string_view example;  // "2:dom:05+4"
};
inline constexpr std::array<RuleForm, 4> kRuleForms = {{
    {"gg/mm", "29/06"},
    {"N:gg:mm", "1:mar:05"},
    {"N:gg:mm+K", "2:dom:05+4"},
    {"pasqua+K", "pasqua+50"},
}};

// The forms in a list, `lastJoin` before the last one:
//   RuleFormsText()           -> "gg/mm, N:gg:mm, N:gg:mm+K, pasqua+K"
//   RuleFormsText(" oppure ") -> "gg/mm, N:gg:mm, N:gg:mm+K oppure pasqua+K"
std::string RuleFormsText(std::string_view lastJoin = ", ");

// The weekdays as rules write them, Monday first:
//   RuleWeekdaysText(" ", " ")   -> "lun mar mer gio ven sab dom"
//   RuleWeekdaysText(", ", " o ") -> "lun, mar, mer, gio, ven, sab o dom"
std::string RuleWeekdaysText(std::string_view join, std::string_view lastJoin);

}  // namespace quorvane
