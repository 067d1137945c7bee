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
//   PutDateFields("2009-03-05") -> "05", "03", "2009"   (ISO 8601, year first)
//   PutDateFields("oggi")       -> today's day, month and year
//   PutDateFields("35/03/2009") -> "",   "03", "2009"   (the day is wiped)
//   PutDateFields("1/1")        -> "",   "",   ""       (not three parts)
//   PutTimeFields("24:00:00")   -> "",   "00", "00"
//   PutTimeFields("adesso")     -> the clock's hours, minutes and seconds
//
// A date and time is the date, blanks or a "T", and the time:
// "05/03/2009 08:00:00", "2009-03-05 08:00:00", "2009-03-05T08:00:00";
// "adesso" is the clock's date and time.
//
// A date with slashes is read in the order of the file it comes from: day,
// month, year unless another is chosen (batch's --ordine):
//   PutDateFields("03/05/2009", MonthDayYear) -> "05", "03", "2009"
//   PutDateFields("2009/03/05", YearMonthDay) -> "05", "03", "2009"
// A date with hyphens is always ISO 8601, year first.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "quorvane/CalcCommand.h"
#include "quorvane/FieldRules.h"
#include "quorvane/SerialDate.h"

namespace quorvane::cli {

// What "oggi" and "adesso" stand for, from one reading of the clock, so that
// every value of a command or of a whole batch means the same moment.
struct NowTexts {
  std::string date;  // "18/12/2026"
  std::string time;  // "19:36:05"
};
NowTexts NowTextsOf(SerialDate now);

// The order of the parts of a date written with slashes: "gma", "mga", "amg".
enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

// The order a batch's --ordine names, or nullopt for another word.
std::optional<DateOrder> DateOrderOf(std::string_view name);

// "gma", "mga", "amg".
std::string_view DateOrderName(DateOrder order);

// For a date with slashes that the chosen order cannot read, the order that
// reads it: a month part over 12 where the day part is not (01/31/2009 read
// as gma is mga), or the four-digit year where the order has none. nullopt
// when no other order reads it better, or the text is not such a date.
std::optional<DateOrder> OrderThatReads(std::string_view date, DateOrder chosen);

// True for "oggi" and "adesso", in any case: the words that stand for the clock.
bool IsClockWord(std::string_view text);

// True when text is 1 to maxLength ASCII digits: what the key filter and the
// maximum length let into a field.
bool IsTypableDigits(std::string_view text, std::size_t maxLength);

// The text a field of this kind keeps when text is typed into it and the focus
// then leaves it; empty when the field refuses it.
void PutFieldText(FieldKind field, std::string_view text, std::string& fieldText);

// The three parts of text split at separator, or nullopt when there are not
// exactly three.
struct ThreeParts {
  std::string_view first, second, third;
};
std::optional<ThreeParts> SplitThree(std::string_view text, char separator);

// The day, month and year parts of a date as typed: "dd/mm/yyyy" (or in the
// order chosen), "yyyy-mm-dd", or "oggi" or "adesso" for today; nullopt when
// the text is not three parts.
struct DateParts {
  std::string_view day, month, year;
};
std::optional<DateParts> SplitDate(std::string_view text, const NowTexts& now,
                                   DateOrder order = DateOrder::DayMonthYear);

// A date into fields[first .. first + 2] (day, month, year).
void PutDateFields(std::string_view text, FieldTexts& fields, int first, const NowTexts& now,
                   DateOrder order = DateOrder::DayMonthYear);

// "dd/mm/yyyy" (or "mm/dd/yyyy", "yyyy/mm/dd" as the order says) or
// "yyyy-mm-dd" with every digit in place, the shapes scripts and spreadsheets
// write, into fields[first .. first + 2]; false, and nothing put, when text is
// not of that shape.
bool PutFullShapeDate(std::string_view text, FieldTexts& fields, int first,
                      DateOrder order = DateOrder::DayMonthYear);

// "hh:mm:ss" with every digit in place into fields[first .. first + 2]; false,
// and nothing put, when text is not of that shape.
bool PutFullShapeTime(std::string_view text, FieldTexts& fields, int first);

// "dd/mm/yyyy hh:mm:ss", "yyyy-mm-dd hh:mm:ss" or "yyyy-mm-ddThh:mm:ss" with
// every digit in place into the date fields and the time fields at first;
// false when text is not of that shape.
bool PutFullShapeDateAndTime(std::string_view text, CalcInput& input, int first,
                             DateOrder order = DateOrder::DayMonthYear);

// The hours, minutes and seconds parts of "hh:mm:ss", or of the clock's time
// for "adesso"; nullopt when the text is not three parts.
std::optional<ThreeParts> SplitTime(std::string_view text, const NowTexts& now);

// "hh:mm:ss", or "adesso" for the clock's time, into fields[first .. first + 2]
// (hours, minutes, seconds).
void PutTimeFields(std::string_view text, FieldTexts& fields, int first, const NowTexts& now);

// The date and the time parts of a date and time. Without a blank or "T" the
// whole text is the date and the time is empty.
struct DateAndTimeText {
  std::string_view date;
  std::string_view time;
};
DateAndTimeText SplitDateAndTime(std::string_view text, const NowTexts& now);

// A period's start and end as typed (dates, or with withTime dates and times)
// into the six date fields and, with withTime, the six time fields.
void PutPeriodFields(std::string_view start, std::string_view end, bool withTime, CalcInput& input,
                     const NowTexts& now, DateOrder order = DateOrder::DayMonthYear);

}  // namespace quorvane::cli
