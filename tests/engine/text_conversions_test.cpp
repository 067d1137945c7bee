#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "TestDates.h"
#include "quorvane/TextConversions.h"

namespace quorvane {
namespace {

using testing::Text;

TEST(IsNumericText, AcceptsNumbersOnly) {
  struct Case {
    const char* text;
    bool numeric;
  };
  // Point and comma both serve as the decimal sign, and blanks may stand around the number but not
  // inside it. 1e999 has the right form but exceeds a double, so it is not numeric.
  const Case cases[] = {
      {"0", true},     {"12", true},     {" 12 ", true}, {"-3", true},   {"+3", true},
      {"2.5", true},   {"2,5", true},    {".5", true},   {"5.", true},   {"1e3", true},
      {"1E-2", true},  {"000", true},    {"", false},    {" ", false},   {"-", false},
      {"1e", false},   {"12a", false},   {"a12", false}, {"1 2", false}, {"1.2.3", false},
      {"0x10", false}, {"1e999", false}, {".", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsNumericText(c.text), c.numeric) << '"' << c.text << '"';
}

TEST(ToDouble, ReadsNumericText) {
  EXPECT_EQ(ToDouble("2,5"), 2.5);
  EXPECT_EQ(ToDouble(" -0.25 "), -0.25);
  EXPECT_EQ(ToDouble("1e3"), 1000.0);
  EXPECT_FALSE(ToDouble(""));
  EXPECT_FALSE(ToDouble("abc"));
}

TEST(ToInteger, RoundsHalfToEvenAndChecksTheRange) {
  struct Case {
    const char* text;
    std::optional<std::int16_t> expected;
  };
  // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, while 2.51 is past the half
  // and gives 3. The range is checked after rounding: 32767.5 becomes 32768, one too many for 16
  // bits.
  const Case cases[] = {
      {"05", 5},
      {"2.5", 2},
      {"3.5", 4},
      {"-2.5", -2},
      {"-3.5", -4},
      {"2.51", 3},
      {"0.5", 0},
      {"1.5", 2},
      {"32767", 32767},
      {"-32768", -32768},
      {"32767.5", std::nullopt},
      {"40000", std::nullopt},
      {"", std::nullopt},
      {"12a", std::nullopt},
      {"000", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ToInteger(c.text), c.expected) << '"' << c.text << '"';
  EXPECT_EQ(ToInteger(-0.5), 0);
  EXPECT_FALSE(ToInteger(std::nan("")));
}

TEST(ToDouble, NumbersBelowTheRangeOfADoubleAreZero) {
  struct Case {
    const char* text;
    std::optional<double> expected;
  };
  // Too small is zero, too large is a failure. The exponent alone does not decide: 0,1e-323 is
  // 1e-324, less than half the smallest double, and 0.01e311 is 1e309, above the largest. 1e-310
  // is still held, with reduced precision.
  const Case cases[] = {
      {"1e-400", 0.0},          {"-1e-400", -0.0},       {"0,1e-323", 0.0},
      {"1e-500400004", 0.0},    {"00.0001e-99999", 0.0}, {"1e-310", 1e-310},
      {"1e308", 1e308},         {"1e309", std::nullopt}, {"0.01e311", std::nullopt},
      {"-1e400", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<double> value = ToDouble(c.text);
    EXPECT_EQ(value, c.expected) << '"' << c.text << '"';
    EXPECT_EQ(IsNumericText(c.text), c.expected.has_value()) << '"' << c.text << '"';
    if (value && c.expected) {
      // 0.0 and -0.0 compare equal, so the sign of a zero needs this check of its own.
      EXPECT_EQ(std::signbit(*value), std::signbit(*c.expected)) << c.text;
    }
  }
  EXPECT_EQ(ToInteger("1e-400"), 0);
  EXPECT_EQ(ToLong("-1e-999"), 0);
}

TEST(ToLong, RoundsHalfToEvenAndChecksTheRange) {
  EXPECT_EQ(ToLong("2147483647"), 2147483647);
  EXPECT_FALSE(ToLong("2147483648"));
  EXPECT_EQ(ToLong(39815.5), 39816);
  EXPECT_EQ(ToLong(39814.5), 39814);
  EXPECT_EQ(ToLong(SerialDate(39814.4)), 39814);
  // Truncating toward zero would give 0, which is the following day.
  EXPECT_EQ(ToLong(SerialDate(-0.75)), -1);  // 29/12/1899 06:00 keeps its day
  EXPECT_FALSE(ToLong(""));
}

TEST(ParseDate, ReadsDayMonthYear) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // Unlike MakeDate, nothing rolls over: 31/02/2009 fails instead of becoming 03/03/2009. A year
  // below 100 is mapped by its value, not its digits, so 0029 is 2029.
  const Case cases[] = {
      {"12/4/2009", "12/04/2009 00:00:00"},
      {"1/ 3 / 2009", "01/03/2009 00:00:00"},
      {"05/03/2009", "05/03/2009 00:00:00"},
      {"29/02/2008", "29/02/2008 00:00:00"},
      {"31/12/9999", "31/12/9999 00:00:00"},
      {"01/01/0100", "01/01/0100 00:00:00"},
      {"05/03/0999", "05/03/0999 00:00:00"},
      {"1/1/09", "01/01/2009 00:00:00"},
      {"1/1/45", "01/01/1945 00:00:00"},
      {"1/1/0029", "01/01/2029 00:00:00"},
      {"31/02/2009", "(none)"},
      {"29/02/2009", "(none)"},
      {"00/03/2009", "(none)"},
      {"05/00/2009", "(none)"},
      {"31/04/2009", "(none)"},
      {"05/13/2009", "(none)"},
      {"5/3", "(none)"},
      {"5/3/2009/1", "(none)"},
      {"//", "(none)"},
      {"", "(none)"},
      {"5/3/10000", "(none)"},
      {"a/3/2009", "(none)"},
      {"5.0/3/2009", "(none)"},
      {"-5/3/2009", "(none)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Text(ParseDate(c.text)), c.expected) << '"' << c.text << '"';
    EXPECT_EQ(IsDateText(c.text), std::string(c.expected) != "(none)") << '"' << c.text << '"';
  }
  EXPECT_EQ(ParseDate("12/4/2009")->Days(), 39915);
}

TEST(ParseDate, LeadingZerosDoNotCount) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // The value decides, not the number of digits. 1000000002009 does not fit in 32 bits and must
  // fail instead of wrapping to some other year.
  const Case cases[] = {
      {"000000000031/12/9999", "31/12/9999 00:00:00"},
      {"1/0000000000001/2009", "01/01/2009 00:00:00"},
      {"1/1/0000000000002009", "01/01/2009 00:00:00"},
      {"1/1/00000000000000009", "01/01/2009 00:00:00"},
      {"0000000000/1/2009", "(none)"},
      {"1/1/0000000000010000", "(none)"},
      {"1/1/1000000002009", "(none)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Text(ParseDate(c.text)), c.expected) << '"' << c.text << '"';
    EXPECT_EQ(IsDateText(c.text), std::string(c.expected) != "(none)") << '"' << c.text << '"';
  }
}

// Lines end at CR LF, LF or CR alone; an empty line is a line; the last one
// needs no end.
TEST(TakeLine, TakesEachLineWithItsEnd) {
  const struct {
    std::string_view text;
    std::vector<std::string_view> lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
      {"a\n", {"a"}},
      {"\r\n\n\r", {"", "", ""}},
      {"a\n\rb", {"a", "", "b"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {" a \t\r\n", {" a \t"}},
  };
  for (const auto& c : cases) {
    // TakeLine removes the line and its end from the front of this copy, which is how the loop
    // comes to an end.
    std::string_view text = c.text;
    std::vector<std::string_view> lines;
    while (!text.empty()) lines.push_back(TakeLine(text));
    // The leading :: is needed because plain testing means quorvane::testing here. PrintToString
    // writes CR and LF as escapes, so a failure stays readable.
    EXPECT_EQ(lines, c.lines) << ::testing::PrintToString(std::string(c.text));
  }
}

}  // namespace
}  // namespace quorvane
