// The entry fields' change rules and how command-line values reach the fields.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "FieldInput.h"
#include "quorvane/FieldRules.h"
#include "quorvane/TextConversions.h"

namespace quorvane::cli {
namespace {

// Checks which texts an entry field keeps and how a date or time typed on the command line is
// spread over the fields. FieldKeepsText is tried on chosen texts and then on every digit text of
// one to five characters, against a verdict worked out from the general conversions. PutDateFields
// and PutTimeFields fill three neighbouring entries of a FieldTexts, starting at the index they
// are given. They are checked against fixed results and, on random texts, against SplitThree
// followed by PutFieldText for each part. kNow stands in for the clock, so the words for the
// present have known results.
struct KeepCase {
  FieldKind field;
  const char* text;
  bool kept;
};

TEST(FieldRules, KeepsWhatTheWindowKeeps) {
  using enum FieldKind;
  // The refusal of "00" for days and months is about that exact text, not about the value zero:
  // "0" and " 00" are kept. Hours and years take "00" and "0000". The bounds are inclusive, and
  // leading zeros do not count against the value, so "0059" is 59 seconds.
  const KeepCase cases[] = {
      {Day, "29", true},      {Day, "31", true},       {Day, "32", false},
      {Day, "35", false},     {Day, "00", false},      {Day, "0", true},
      {Day, " 00", true},     {Day, "", false},        {Day, "2a", false},
      {Month, "12", true},    {Month, "13", false},    {Month, "00", false},
      {Year, "2100", true},   {Year, "2101", false},   {Year, "0999", true},
      {Year, "0000", true},   {Year, "40000", false},  {Hours, "00", true},
      {Hours, "23", true},    {Hours, "24", false},    {Minutes, "59", true},
      {Minutes, "60", false}, {Seconds, "0059", true}, {Seconds, "60", false},
      {Seconds, "", false},
  };
  for (const KeepCase& c : cases) {
    EXPECT_EQ(FieldKeepsText(c.field, c.text), c.kept)
        << "field " << static_cast<int>(c.field) << " text '" << c.text << "'";
  }
}

// Every text of up to five digits, read through the general conversions, gives
// the same verdict as the rules give it.
TEST(FieldRules, DigitTextsFollowTheGeneralConversions) {
  using enum FieldKind;
  // The bound is the largest value kept; there is no lower bound here, and only the day and the
  // month refuse "00".
  const struct {
    FieldKind field;
    int bound;
    bool refusesDoubleZero;
  } rules[] = {{Day, 31, true},    {Month, 12, true},    {Year, 2100, false},
               {Hours, 23, false}, {Minutes, 59, false}, {Seconds, 59, false}};
  for (int length = 1; length <= 5; ++length) {
    // Becomes 10 to the power of length, the number of digit texts of that length; the five
    // lengths give 111,110 texts.
    int count = 1;
    for (int i = 0; i < length; ++i) count *= 10;
    for (int n = 0; n < count; ++n) {
      std::string text = std::to_string(n);
      // Pads on the left to the full length: 7 at length 3 becomes "007". Without this, texts with
      // leading zeros, "00" among them, would not be tried.
      text.insert(0, static_cast<std::size_t>(length) - text.size(), '0');
      const std::optional<std::int16_t> value = ToInteger(text);
      for (const auto& rule : rules) {
        // The value is tested before it is read, because a text such as "40000" has no 16-bit
        // integer value.
        const bool expected = IsNumericText(text) && value && *value <= rule.bound &&
                              !(rule.refusesDoubleZero && text == "00");
        // ASSERT ends the test at the first wrong text; a broken rule could otherwise report
        // thousands.
        ASSERT_EQ(FieldKeepsText(rule.field, text), expected) << text;
      }
    }
  }
}

TEST(FieldRules, MaximumLengths) {
  using enum FieldKind;
  EXPECT_EQ(FieldMaxLength(Day), 2);
  EXPECT_EQ(FieldMaxLength(Month), 2);
  EXPECT_EQ(FieldMaxLength(Year), 4);
  EXPECT_EQ(FieldMaxLength(Hours), 2);
  EXPECT_EQ(FieldMaxLength(Minutes), 2);
  // Four characters, unlike hours and minutes, which is why "0059" reaches the seconds field below
  // and "00059" leaves it empty.
  EXPECT_EQ(FieldMaxLength(Seconds), 4);
}

const NowTexts kNow{"18/12/2026", "10:30:15"};

struct PutCase {
  const char* typed;
  bool isDate;
  // In the order of the fields, day, month, year or hours, minutes, seconds, even where the typed
  // date is year first.
  const char* fields[3];
};

TEST(FieldInput, ValuesReachTheFieldsAsTyped) {
  // A part that its field refuses empties that field alone: "35/03/2009" still gives month and
  // year. A text that does not split into exactly three parts, such as "1/1", empties all three. A
  // single digit is padded to two for each field but the year, and "001" is too long for a day
  // although its value would fit.
  const PutCase cases[] = {
      {"05/03/2009", true, {"05", "03", "2009"}},
      {"5/3/2009", true, {"05", "03", "2009"}},
      {" 5/3/2009\t", true, {"05", "03", "2009"}},
      {"35/03/2009", true, {"", "03", "2009"}},
      {"0/0/2009", true, {"", "", "2009"}},  // a lone 0 becomes "00" on leaving the field
      {"31/13/2101", true, {"31", "", ""}},
      {"001/01/2009", true, {"", "01", "2009"}},
      {"1/1", true, {"", "", ""}},
      {"1/1/2009/1", true, {"", "", ""}},
      {"+1/1/2009", true, {"", "01", "2009"}},
      {"1/1/0999", true, {"01", "01", "0999"}},
      {"2009-03-05", true, {"05", "03", "2009"}},
      {" 2009-3-5 ", true, {"05", "03", "2009"}},
      {"2009-03-35", true, {"", "03", "2009"}},
      {"2101-13-31", true, {"31", "", ""}},
      {"20090-03-05", true, {"05", "03", ""}},
      {"2009-03", true, {"", "", ""}},
      {"2009-03-05-1", true, {"", "", ""}},
      {"05-03-2009", true, {"", "03", "05"}},  // year first: the day would be 2009
      {"oggi", true, {"18", "12", "2026"}},
      {"OGGI", true, {"18", "12", "2026"}},
      {" Adesso ", true, {"18", "12", "2026"}},
      {"oggi 10:00:00", true, {"", "", ""}},
      {"ieri", true, {"", "", ""}},
      {"09:05:07", false, {"09", "05", "07"}},
      {"9:5:7", false, {"09", "05", "07"}},
      {"24:60:0059", false, {"", "", "0059"}},
      {"0:0:00059", false, {"00", "00", ""}},
      {"0:0:0", false, {"00", "00", "00"}},
      {"10:00", false, {"", "", ""}},
      {"adesso", false, {"10", "30", "15"}},
      {"oggi", false, {"", "", ""}},
  };
  for (const PutCase& c : cases) {
    FieldTexts fields;
    // A marker no case expects, so a field that was emptied can be told from one that was never
    // written.
    fields.fill("x");
    if (c.isDate) {
      PutDateFields(c.typed, fields, 3, kNow);
    } else {
      PutTimeFields(c.typed, fields, 3, kNow);
    }
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(fields[3 + i], c.fields[i]) << c.typed << " part " << i;
      EXPECT_EQ(fields[i], "x") << "only the three fields of one side change";
    }
  }
}

// Texts of the full shape (dd/mm/yyyy, yyyy-mm-dd, hh:mm:ss) skip the
// splitting; they and every other text must end up as their three parts typed
// one by one, whatever the fields held before.
TEST(FieldInput, WholeValuesAreTheirPartsTypedOneByOne) {
  // The fixed seed gives the same sequence of numbers on each run, so a failure can be repeated.
  std::mt19937 random(5032009);
  // The digits are repeated four times so that most characters drawn are digits and many texts
  // keep a valid shape; the last five characters break it.
  const char alphabet[] = "0123456789012345678901234567890123456789/:- a";
  // The last index is sizeof less 2 because sizeof also counts the closing null character, which
  // must not be drawn.
  std::uniform_int_distribution<std::size_t> pick(0, sizeof alphabet - 2);
  std::uniform_int_distribution<int> coin(0, 3);
  const FieldKind dateKinds[] = {FieldKind::Day, FieldKind::Month, FieldKind::Year};
  const FieldKind timeKinds[] = {FieldKind::Hours, FieldKind::Minutes, FieldKind::Seconds};
  const char* const earlier[] = {"", "7", "12", "2009", "x1234"};
  for (int i = 0; i < 30000; ++i) {
    // By the remainder of i divided by 3: 0 gives a time, 1 a date with slashes, 2 a date with
    // dashes.
    const bool isDate = i % 3 != 0;
    const bool yearFirst = i % 3 == 2;
    const char separator = yearFirst ? '-' : isDate ? '/' : ':';
    std::string typed = yearFirst ? "yyyy-mm-dd" : isDate ? "dd/mm/yyyy" : "hh:mm:ss";
    for (char& c : typed) {
      // The letters of the pattern are always replaced, and a separator only one time in four, so
      // both whole and damaged shapes occur.
      if (c != separator || coin(random) == 0) c = alphabet[pick(random)];
    }
    // One text in four loses a character, which gives shapes one short of the full length.
    if (coin(random) == 0) typed.erase(static_cast<std::size_t>(i) % typed.size(), 1);
    FieldTexts fields;
    for (int f = 0; f < 6; ++f) fields[f] = earlier[(i + f) % 5];
    // Copied before anything is put, so both ways start from the same earlier texts.
    FieldTexts expected = fields;
    // A date is year first when it has dashes and no slash.
    const std::string_view trimmed = TrimBlanks(typed);
    const bool dashes = isDate && trimmed.find('/') == std::string_view::npos &&
                        trimmed.find('-') != std::string_view::npos;
    const std::optional<ThreeParts> parts =
        SplitThree(trimmed, isDate ? (dashes ? '-' : '/') : ':');
    const FieldKind* kinds = isDate ? dateKinds : timeKinds;
    for (int f = 0; f < 3; ++f) {
      if (!parts) {
        expected[f].clear();
        continue;
      }
      // Year-first parts are read backwards: in "2009-03-05" field 0, the day, takes the third
      // part, "05".
      const std::string_view inOrder[] = {parts->first, parts->second, parts->third};
      PutFieldText(kinds[f], inOrder[dashes ? 2 - f : f], expected[f]);
    }
    if (isDate) {
      PutDateFields(typed, fields, 0, kNow);
    } else {
      PutTimeFields(typed, fields, 0, kNow);
    }
    // Compares all six fields, so the three that were not addressed must also be unchanged.
    ASSERT_EQ(fields, expected) << '"' << typed << '"';
  }
}

TEST(FieldInput, SplitsDateAndTimeAtTheBlanksOrTheT) {
  // "adesso" alone becomes both the date and the time of kNow, while "oggi" is passed on as the
  // word, for PutDateFields to turn into a date. A missing time gives an empty text, also after a
  // closing T.
  const struct {
    const char* typed;
    const char* date;
    const char* time;
  } cases[] = {
      {"  01/01/2009 \t 08:00:00 ", "01/01/2009", "08:00:00"},
      {"2009-01-01 08:00:00", "2009-01-01", "08:00:00"},
      {"2009-01-01T08:00:00", "2009-01-01", "08:00:00"},
      {"01/01/2009", "01/01/2009", ""},
      {"2009-01-01T", "2009-01-01", ""},
      {"adesso", "18/12/2026", "10:30:15"},
      {"oggi 08:00:00", "oggi", "08:00:00"},
      {"oggi", "oggi", ""},
  };
  for (const auto& c : cases) {
    const DateAndTimeText split = SplitDateAndTime(c.typed, kNow);
    EXPECT_EQ(split.date, c.date) << c.typed;
    EXPECT_EQ(split.time, c.time) << c.typed;
  }
}

}  // namespace
}  // namespace quorvane::cli
