// The typed fields as data: what each kind keeps and when it is full, its
// padding, and three fields read as a date.
#include <gtest/gtest.h>

#include "quorvane/FieldRules.h"
#include "quorvane/SerialDate.h"

namespace quorvane {
namespace {

struct TypedCase {
  FieldKind kind;
  const char* text;
  TypedText typed;
};

TEST(FieldRules, EachKindKeepsItsOwnValuesAndFillsAtItsLength) {
  using enum FieldKind;
  constexpr TypedText kWiped{false, false};
  constexpr TypedText kKept{true, false};
  constexpr TypedText kFull{true, true};
  const TypedCase cases[] = {
      {Day, "2", kKept},
      {Day, "29", kFull},
      {Day, "32", kWiped},
      {Day, "00", kWiped},
      {Day, "0", kKept},
      {Day, "", kWiped},
      {Month, "12", kFull},
      {Month, "13", kWiped},
      {Month, "00", kWiped},
      {Year, "210", kKept},
      {Year, "2100", kFull},
      {Year, "2101", kWiped},
      {Year, "0999", kFull},
      {Hours, "00", kFull},
      {Hours, "24", kWiped},
      {Minutes, "59", kFull},
      {Minutes, "60", kWiped},
      {Minutes, "5a", kWiped},
      {Seconds, "59", kFull},
      {Seconds, "0059", kKept},
      {Seconds, "0060", kWiped},
      // The calculator's date boxes keep a day or month 00 for "=" to refuse,
      // and years to 2300.
      {BoxDay, "00", kFull},
      {BoxMonth, "00", kFull},
      {BoxDay, "32", kWiped},
      {BoxYear, "2300", kFull},
      {BoxYear, "2301", kWiped},
      {BoxYear, "2101", kFull},
      {BoxHours, "23", kFull},
      {BoxHours, "24", kWiped},
      {BoxMinutes, "60", kWiped},
      {BoxSeconds, "59", kFull},
      {StepMinutes, "75", kFull},
      {StepSeconds, "99", kFull},
      {StepSeconds, "7", kKept},
      {LongStepMinutes, "999", kFull},
      {LongStepSeconds, "75", kKept},
      {StepMinutes, "", kWiped},
  };
  for (const TypedCase& c : cases) {
    EXPECT_EQ(ApplyTyped(c.kind, c.text), c.typed)
        << "kind " << static_cast<int>(c.kind) << " text '" << c.text << "'";
  }
}

struct PaddingCase {
  FieldKind kind;
  const char* text;
  const char* padded;
};

TEST(FieldRules, OneDigitGetsItsLeadingZeroWhereTheKindPads) {
  using enum FieldKind;
  const PaddingCase cases[] = {
      {Day, "7", "07"},    {Month, "5", "05"},   {Year, "5", "05"},       {Seconds, "0", "00"},
      {Month, "12", "12"}, {Hours, "", ""},      {BoxDay, "5", "05"},     {BoxMonth, "0", "00"},
      {BoxYear, "5", "5"}, {BoxHours, "5", "5"}, {StepSeconds, "7", "7"},
  };
  for (const PaddingCase& c : cases) {
    EXPECT_EQ(PaddedText(c.kind, c.text), c.padded) << "kind " << static_cast<int>(c.kind);
  }
  // The main window pads a day as its month is entered, not as the day is
  // left; the calculator pads its day as it is left.
  EXPECT_FALSE(RuleOf(Day).padsOnLeaving);
  EXPECT_TRUE(RuleOf(Day).padsWhenNextEntered);
  EXPECT_TRUE(RuleOf(BoxDay).padsOnLeaving);
  EXPECT_FALSE(RuleOf(BoxDay).padsWhenNextEntered);
}

struct DateCase {
  const char* day;
  const char* month;
  const char* year;
  FieldKind yearKind;
  CivilDate date;  // year 0: no date
  TypedDateError error;
};

TEST(FieldRules, ThreeFieldsReadAsADateOrWhyNot) {
  using enum FieldKind;
  using enum TypedDateError;
  const DateCase cases[] = {
      {"05", "03", "2009", Year, {2009, 3, 5}, {}},
      {"5", "3", "2009", Year, {2009, 3, 5}, {}},
      {" 5", "03", "2009", Year, {2009, 3, 5}, {}},
      {"29", "02", "2008", Year, {2008, 2, 29}, {}},
      {"31", "04", "2009", Year, {}, NotADate},
      {"29", "02", "2009", Year, {}, NotADate},
      {"00", "03", "2009", Year, {}, NotADate},
      {"05", "00", "2009", BoxYear, {}, NotADate},
      {"", "03", "2009", Year, {}, NotADate},
      {"05", "03", "99", Year, {}, YearTooLow},
      {"01", "01", "0999", Year, {}, YearTooLow},
      {"01", "01", "1000", Year, {1000, 1, 1}, {}},
      // The calculator reads a two-digit year as MakeDate does and has no lowest year.
      {"05", "03", "99", BoxYear, {1999, 3, 5}, {}},
      {"05", "03", "9", BoxYear, {2009, 3, 5}, {}},
      {"01", "01", "0999", BoxYear, {999, 1, 1}, {}},
      {"31", "12", "2300", BoxYear, {2300, 12, 31}, {}},
  };
  for (const DateCase& c : cases) {
    const Outcome<SerialDate, TypedDateError> read =
        ReadTypedDate(c.day, c.month, c.year, c.yearKind);
    const std::string typed = std::string(c.day) + "/" + c.month + "/" + c.year;
    if (c.date.year == 0) {
      ASSERT_FALSE(read.Ok()) << typed;
      EXPECT_EQ(read.Error(), c.error) << typed;
    } else {
      ASSERT_TRUE(read.Ok()) << typed;
      EXPECT_EQ(CivilOf(*read), c.date) << typed;
    }
  }
}

}  // namespace
}  // namespace quorvane
