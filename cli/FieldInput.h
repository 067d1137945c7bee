// From a value written on the command line to the texts the window's entry
// fields would hold after it had been typed into them.
//
// Only digits get into a field and no more of them than the field holds; a
// one-digit value gets its leading zero as it does when the focus leaves the
// field; then the field's change rules (FieldKeepsText) decide. A part that
// the window would refuse is left empty, so the calculation then reports the
// incomplete data exactly as the window would:
//
//   PutDateFields("5/3/2009")   -> "05", "03", "2009"
//   PutDateFields("35/03/2009") -> "",   "03", "2009"   (the day is wiped)
//   PutDateFields("1/1")        -> "",   "",   ""       (not three parts)
//   PutTimeFields("24:00:00")   -> "",   "00", "00"
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "quorvane/CalcCommand.h"
#include "quorvane/FieldRules.h"

namespace quorvane::cli {

// Text without the blanks (spaces and tabs) around it.
std::string_view TrimBlanks(std::string_view text);

// True when text is 1 to maxLength ASCII digits: what the key filter and the
// maximum length let into a field.
bool IsTypableDigits(std::string_view text, std::size_t maxLength);

// The text a field of this kind keeps when text is typed into it and the focus
// then leaves it; empty when the field refuses it.
void PutFieldText(EntryField field, std::string_view text, std::string& fieldText);

// "dd/mm/yyyy" into fields[first .. first + 2] (day, month, year).
void PutDateFields(std::string_view text, FieldTexts& fields, int first);

// "hh:mm:ss" into fields[first .. first + 2] (hours, minutes, seconds).
void PutTimeFields(std::string_view text, FieldTexts& fields, int first);

// "dd/mm/yyyy hh:mm:ss": the date and the time parts, split at the blanks
// between them. Without blanks the whole text is the date and the time is empty.
struct DateAndTimeText {
  std::string_view date;
  std::string_view time;
};
DateAndTimeText SplitDateAndTime(std::string_view text);

// A period's start and end as typed ("dd/mm/yyyy", or "dd/mm/yyyy hh:mm:ss"
// with withTime) into the six date fields and, with withTime, the six time fields.
void PutPeriodFields(std::string_view start, std::string_view end, bool withTime, CalcInput& input);

// The three parts of text split at separator, or nullopt when there are not
// exactly three.
struct ThreeParts {
  std::string_view first, second, third;
};
std::optional<ThreeParts> SplitThree(std::string_view text, char separator);

}  // namespace quorvane::cli
