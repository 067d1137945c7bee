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

namespace quorvane {

// The kinds of entry field: txtData(0..5) are Day, Month, Year, Day, Month,
// Year; txtTime(0..5) are Hours, Minutes, Seconds, Hours, Minutes, Seconds.
enum class EntryField { Day, Month, Year, Hours, Minutes, Seconds };

// True when text put into a field of this kind stays there by the change rules.
bool FieldKeepsText(EntryField field, std::string_view text);

// The number of characters a field of this kind is meant to hold: 2 for the
// day, month, hours, minutes and seconds, 4 for the year. The window's start
// and end seconds fields actually take 4 typed characters ("0059" stays, since
// its value is at most 59); the command-line tool reads seconds as 2 digits.
int FieldMaxLength(EntryField field);

}  // namespace quorvane
