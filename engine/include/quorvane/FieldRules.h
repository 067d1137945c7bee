// The change rules of the main window's entry fields, as data that the window
// and the command-line tool share.
//
// Every change of a field's text, typed, pasted or set by the program, is
// tested at once; a text the rules refuse is wiped (the window beeps). The
// tests, in the order the window applies them:
//
//   1. the text must be numeric by IsNumericText (the empty text is not);
//   2. it must convert by ToInteger (16 bits, half to even);
//   3. the value must not exceed the field's bound: day 31, month 12,
//      year 2100, hours 23, minutes 59, seconds 59;
//   4. a day or month must not be the text "00" (hours, minutes and seconds may).
//
// There is no lower bound: a year below 1000 and a day 0 stay in their fields
// and are refused later by ValidateDates.
//
//   FieldKeepsText(Day, "29")    -> true     FieldKeepsText(Day, "35")    -> false
//   FieldKeepsText(Day, "00")    -> false    FieldKeepsText(Day, "0")     -> true
//   FieldKeepsText(Month, "12")  -> true     FieldKeepsText(Month, "13")  -> false
//   FieldKeepsText(Year, "2100") -> true     FieldKeepsText(Year, "2101") -> false
//   FieldKeepsText(Year, "0999") -> true     FieldKeepsText(Hours, "00")  -> true
//   FieldKeepsText(Hours, "24")  -> false    FieldKeepsText(Seconds, "0059") -> true
//   FieldKeepsText(Minutes, "")  -> false    FieldKeepsText(Minutes, "5a") -> false
//
// The key filter that lets only digits be typed and the maximum length are not
// part of these rules: pasted text can bring anything, and the rules above are
// what then decides.
#pragma once

#include <string_view>

#include "quorvane/TextConversions.h"

namespace quorvane {

// The kinds of entry field: txtData(0..5) are Day, Month, Year, Day, Month,
// Year; txtTime(0..5) are Hours, Minutes, Seconds, Hours, Minutes, Seconds.
enum class EntryField { Day, Month, Year, Hours, Minutes, Seconds };

namespace detail {

struct FieldRule {
  int upperBound;
  bool refusesDoubleZero;  // "00" is no day and no month, but a fine hour
  int maxLength;
};

// Indexed by EntryField.
inline constexpr FieldRule kFieldRules[] = {
    {31, true, 2},     // Day
    {12, true, 2},     // Month
    {2100, false, 4},  // Year
    {23, false, 2},    // Hours
    {59, false, 2},    // Minutes
    {59, false, 2},    // Seconds
};

// FieldKeepsText of text that is not one to four ASCII digits.
bool FieldKeepsOtherText(EntryField field, std::string_view text);

}  // namespace detail

// True when text put into a field of this kind stays there by the change rules.
// Up to four ASCII digits, the texts the key filter and the field lengths let
// in, are read here directly: for them IsNumericText is true and ToInteger is
// their decimal value (at most 9999, so no rounding and no overflow). Inline,
// since the command-line batch checks millions of fields.
inline bool FieldKeepsText(EntryField field, std::string_view text) {
  const int value = text.size() <= 4 ? detail::PlainDigits(text) : -1;
  if (value < 0) return detail::FieldKeepsOtherText(field, text);
  const detail::FieldRule& rule = detail::kFieldRules[static_cast<int>(field)];
  // The window tests the literal text "00" here, so "0" stays; among digit
  // texts that is value 0 in two characters, a test that rarely passes.
  return value <= rule.upperBound && !(value == 0 && text.size() == 2 && rule.refusesDoubleZero);
}

// The number of characters a field of this kind is meant to hold: 2 for the
// day, month, hours, minutes and seconds, 4 for the year. The window's start
// and end seconds fields actually take 4 typed characters ("0059" stays, since
// its value is at most 59); the command-line tool reads seconds as 2 digits.
constexpr int FieldMaxLength(EntryField field) {
  return detail::kFieldRules[static_cast<int>(field)].maxLength;
}

}  // namespace quorvane
