// The typed fields of the windows as data: which kinds of field there are,
// how long each is, what each keeps of a text put into it, when it is full,
// how it is padded, and how three of them are read as a date. The windows,
// the command line's typing of values and the soak test all ask here.
//
// Every change of a field's text, typed, pasted or set by the program, is
// tested at once; a text the rules refuse is wiped (the window beeps). The
// tests, in the order the windows apply them:
//
//   1. the text must be numeric by IsNumericText (the empty text is not);
//   2. it must convert by ToInteger (16 bits, half to even);
//   3. the value must not exceed the field's bound: day 31, month 12,
//      year 2100 (2300 in the calculator's year box), hours 23, minutes 59,
//      seconds 59; the calculator's minutes and seconds to add have none;
//   4. a day or month of the main window must not be the text "00" (hours,
//      minutes and seconds may; the calculator's date boxes keep it too and
//      leave it to their "=").
//
// There is no lower bound: a year below 1000 and a day 0 stay in their fields
// and are refused later, when the fields are read as a date.
//
//   ApplyTyped(Day, "29")    -> kept, full      ApplyTyped(Day, "35")    -> wiped
//   ApplyTyped(Day, "00")    -> wiped           ApplyTyped(Day, "0")     -> kept
//   ApplyTyped(Month, "13")  -> wiped           ApplyTyped(BoxDay, "00") -> kept, full
//   ApplyTyped(Year, "2100") -> kept, full      ApplyTyped(Year, "2101") -> wiped
//   ApplyTyped(BoxYear, "2300") -> kept, full   ApplyTyped(Year, "210")  -> kept
//   ApplyTyped(Hours, "00")  -> kept, full      ApplyTyped(Seconds, "0059") -> kept
//   ApplyTyped(Minutes, "")  -> wiped           ApplyTyped(Minutes, "5a") -> wiped
//
// The key filter that lets only digits be typed and the maximum length are not
// part of the change rules: pasted text can bring anything, and the rules
// above are what then decides.
#pragma once

#include <iterator>
#include <string>
#include <string_view>

#include "quorvane/Outcome.h"
#include "quorvane/SerialDate.h"
#include "quorvane/TextConversions.h"

namespace quorvane {

// The kinds of typed field. The main window's date fields are a Day, a Month
// and a Year for the start and again for the end, its time fields Hours,
// Minutes and Seconds twice; the deadline window's date is a Day, a Month and
// a Year as well. The calculator's date boxes are BoxDay, BoxMonth, BoxYear;
// its time boxes BoxHours, BoxMinutes, BoxSeconds for the running time and
// BoxHours, StepMinutes, StepSeconds (LongStep... in the extended format)
// for the time to add or subtract. The calculator's amount box is a
// DayAmount, WeekAmount, MonthAmount or QuarterAmount by the unit chosen,
// and the deadline window's length of the term a TermLength: counts, not
// parts of a date or a time, whose rows give only their length (no bound,
// never full, never padded); what they hold, the calculator's "=" and the
// deadline window check.
enum class FieldKind {
  Day,
  Month,
  Year,
  Hours,
  Minutes,
  Seconds,
  BoxDay,
  BoxMonth,
  BoxYear,
  BoxHours,
  BoxMinutes,
  BoxSeconds,
  StepMinutes,
  StepSeconds,
  LongStepMinutes,
  LongStepSeconds,
  DayAmount,
  WeekAmount,
  MonthAmount,
  QuarterAmount,
  TermLength,
};

// The kinds of each window's fields, in the order of their indexes: the main
// window's six date fields and six time fields, start then end (the deadline
// window's date is the first three); the calculator's three date boxes and
// its six time boxes in the normal and in the extended format.
inline constexpr FieldKind kDateFieldKinds[6] = {FieldKind::Day, FieldKind::Month, FieldKind::Year,
                                                 FieldKind::Day, FieldKind::Month, FieldKind::Year};
inline constexpr FieldKind kTimeFieldKinds[6] = {FieldKind::Hours,   FieldKind::Minutes,
                                                 FieldKind::Seconds, FieldKind::Hours,
                                                 FieldKind::Minutes, FieldKind::Seconds};
inline constexpr FieldKind kBoxDateKinds[3] = {FieldKind::BoxDay, FieldKind::BoxMonth,
                                               FieldKind::BoxYear};
inline constexpr FieldKind kBoxTimeKinds[6] = {FieldKind::BoxHours,    FieldKind::BoxMinutes,
                                               FieldKind::BoxSeconds,  FieldKind::BoxHours,
                                               FieldKind::StepMinutes, FieldKind::StepSeconds};
inline constexpr FieldKind kLongBoxTimeKinds[6] = {
    FieldKind::BoxHours, FieldKind::BoxMinutes,      FieldKind::BoxSeconds,
    FieldKind::BoxHours, FieldKind::LongStepMinutes, FieldKind::LongStepSeconds};

// One kind's row of the data.
struct FieldKindRule {
  FieldKind kind;
  int upperBound;          // the highest value kept; kNoBound for none
  bool refusesDoubleZero;  // "00" is no day and no month of the main window
  int maxLength;           // the longest text typing puts in
  int fullLength;          // a text this long moves the focus on; 0: none does
  // When a one-digit text gets its leading zero ("7" -> "07"): as the field
  // loses the focus, and as the field after it gains the focus.
  bool padsOnLeaving;
  bool padsWhenNextEntered;
  int lowestRead;  // the lowest value ReadTypedDate takes of it (the year's 1000); 0 for none
};

inline constexpr int kNoBound = 32767;

// The first year the main window's date fields and their check let through,
// and the last one.
inline constexpr int kFirstEntryYear = 1000;
inline constexpr int kLastEntryYear = 2100;

namespace detail {

// Indexed by FieldKind.
inline constexpr FieldKindRule kFieldKindRules[] = {
    {FieldKind::Day, 31, true, 2, 2, false, true, 0},
    {FieldKind::Month, 12, true, 2, 2, true, true, 0},
    {FieldKind::Year, kLastEntryYear, false, 4, 4, true, false, kFirstEntryYear},
    {FieldKind::Hours, 23, false, 2, 2, true, false, 0},
    {FieldKind::Minutes, 59, false, 2, 2, true, false, 0},
    // Four may be typed or pasted ("0059"), but two already move on.
    {FieldKind::Seconds, 59, false, 4, 2, true, false, 0},
    {FieldKind::BoxDay, 31, false, 2, 2, true, false, 0},
    {FieldKind::BoxMonth, 12, false, 2, 2, true, false, 0},
    {FieldKind::BoxYear, 2300, false, 4, 4, false, false, 0},
    {FieldKind::BoxHours, 23, false, 2, 2, false, false, 0},
    {FieldKind::BoxMinutes, 59, false, 2, 2, false, false, 0},
    {FieldKind::BoxSeconds, 59, false, 2, 2, false, false, 0},
    // Minutes and seconds to add take any amount their length allows: 75 is 1 h 15 min.
    {FieldKind::StepMinutes, kNoBound, false, 2, 2, false, false, 0},
    {FieldKind::StepSeconds, kNoBound, false, 2, 2, false, false, 0},
    {FieldKind::LongStepMinutes, kNoBound, false, 3, 3, false, false, 0},
    {FieldKind::LongStepSeconds, kNoBound, false, 3, 3, false, false, 0},
    // Up to 9999 days, 999 weeks or months, 99 quarters; a term of 99999.
    {FieldKind::DayAmount, kNoBound, false, 4, 0, false, false, 0},
    {FieldKind::WeekAmount, kNoBound, false, 3, 0, false, false, 0},
    {FieldKind::MonthAmount, kNoBound, false, 3, 0, false, false, 0},
    {FieldKind::QuarterAmount, kNoBound, false, 2, 0, false, false, 0},
    {FieldKind::TermLength, kNoBound, false, 5, 0, false, false, 0},
};

constexpr bool RowsInKindOrder() {
  for (int i = 0; i < static_cast<int>(std::size(kFieldKindRules)); ++i)
    if (static_cast<int>(kFieldKindRules[i].kind) != i) return false;
  return true;
}
static_assert(RowsInKindOrder(), "kFieldKindRules is indexed by FieldKind");

// FieldKeepsText of text that is not one to four ASCII digits.
bool FieldKeepsOtherText(FieldKind kind, std::string_view text);

}  // namespace detail

// The row of a kind.
constexpr const FieldKindRule& RuleOf(FieldKind kind) {
  return detail::kFieldKindRules[static_cast<int>(kind)];
}

// True when text put into a field of this kind stays there by the change rules.
// Up to four ASCII digits, the texts the key filter and the field lengths let
// in, are read here directly: for them IsNumericText is true and ToInteger is
// their decimal value (at most 9999, so no rounding and no overflow). Inline,
// since the command-line batch checks millions of fields.
inline bool FieldKeepsText(FieldKind kind, std::string_view text) {
  const int value = text.size() <= 4 ? detail::PlainDigits(text) : -1;
  if (value < 0) return detail::FieldKeepsOtherText(kind, text);
  const FieldKindRule& rule = RuleOf(kind);
  // The window tests the literal text "00" here, so "0" stays; among digit
  // texts that is value 0 in two characters, a test that rarely passes.
  return value <= rule.upperBound && !(value == 0 && text.size() == 2 && rule.refusesDoubleZero);
}

// What a field does with a text put into it: whether the text stays (or is
// wiped, with a beep), and whether, staying, it fills the field, so that the
// focus moves on to the next field (where there is one).
struct TypedText {
  bool keep = false;
  bool full = false;
  friend constexpr bool operator==(const TypedText&, const TypedText&) = default;
};
TypedText ApplyTyped(FieldKind kind, std::string_view text);

// The number of characters typing puts into a field of this kind: 2 for the
// day, month, hours and minutes, 4 for the year and for the main window's
// seconds ("0059" stays, since its value is at most 59).
constexpr int FieldMaxLength(FieldKind kind) {
  return RuleOf(kind).maxLength;
}

// The text a field of this kind takes when it gets its leading zero (as its
// row says when): one digit "7" gives "07"; any other text, and any text of a
// kind that is never padded, stays as it is. The padded text then runs the
// change rules like any other: a lone 0 of a main-window day or month becomes
// "00" and is wiped.
std::string PaddedText(FieldKind kind, std::string_view text);

// Why three fields do not make a date.
enum class TypedDateError {
  NotADate,    // day/month/year is not a date by ParseDate's rule (31/02, a month 00, "")
  YearTooLow,  // a date, but its year text reads below the field's lowest year
};

// The date in three fields, day + "/" + month + "/" + year read by ParseDate's
// rule (a year below 100 as MakeDate reads it), or why there is none. The
// main window's and the deadline window's Year holds years from 1000 on
// (kFirstEntryYear); the calculator's BoxYear takes any year that makes a
// date. The parts are read where they lie, without joining them.
//   ReadTypedDate("05", "03", "2009", FieldKind::Year) -> 05/03/2009
//   ReadTypedDate("31", "04", "2009", FieldKind::Year) -> NotADate
//   ReadTypedDate("05", "03", "99", FieldKind::Year)   -> YearTooLow
//   ReadTypedDate("05", "03", "99", FieldKind::BoxYear) -> 05/03/1999
Outcome<SerialDate, TypedDateError> ReadTypedDate(std::string_view day, std::string_view month,
                                                  std::string_view year, FieldKind yearKind);

}  // namespace quorvane
