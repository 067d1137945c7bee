/*
 * Checks FormatValue against tables of inputs, patterns and expected texts: plain numbers first,
 * then rounding at the limits of a double, then dates and text input. Where no locale is passed,
 * the expected texts are in Italian form, with a dot between thousands, a comma before the
 * decimals and Italian day and month names. One test passes a changed locale to show that the
 * separators come from there and not from the pattern.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "TestDates.h"
#include "quorvane/Format.h"

namespace quorvane {
namespace {

using testing::DateTime;

// The zeros of a pattern set the least number of digits, not the most, and the sign is not one of
// them: -3 with "00" gives "-03". In "0,0" the comma asks for grouping and both zeros still count,
// so 4 gives "04", while "#,##0" needs one digit only. Halves round away from zero, 2.5 to 3 and
// -2.5 to -3.
TEST(FormatValue, NumberPatterns) {
  struct Case {
    double value;
    const char* pattern;
    const char* expected;
  };
  const Case cases[] = {
      {7, "00", "07"},
      {0, "00", "00"},
      {123, "00", "123"},
      {-3, "00", "-03"},
      {2009, "0000", "2009"},
      {5, "0000", "0005"},
      {4, "0,0", "04"},
      {0, "0,0", "00"},
      {240, "0,0", "240"},
      {1439, "0,0", "1.439"},
      {14400, "0,0", "14.400"},
      {284083200, "0,0", "284.083.200"},
      {34744118400.0, "0,0", "34.744.118.400"},
      {-1234, "0,0", "-1.234"},
      {1234567, "#,##0", "1.234.567"},
      {0, "#,##0", "0"},
      {2.5, "0.00", "2,50"},
      {1234.5, "#,##0.0", "1.234,5"},
      {2.5, "0", "3"},
      {-2.5, "0", "-3"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatValue(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
  }
}

// These values break the shortcut of adding 0.5 and cutting off. 0.49999999999999994 plus 0.5 is 1
// as a double, and 4503599627370497 (2^52 + 1) plus 0.5 becomes the next even integer. The
// negative case must also lose its sign once it rounds to 0.
TEST(FormatValue, RoundsToThePlacesOfThePattern) {
  // A double ends near 1.8 * 10^308, so 10^400 is no finite scale factor for these patterns.
  const std::string manyZeros(400, '0');
  struct Case {
    double value;
    std::string pattern;
    std::string expected;
  };
  const Case cases[] = {
      {0.49999999999999994, "0", "0"},
      {-0.49999999999999994, "0", "0"},
      {0.5, "0", "1"},
      {4503599627370497.0, "0", "4503599627370497"},
      {4503599627370497.0, "0,0", "4.503.599.627.370.497"},
      {9007199254740991.0, "00", "9007199254740991"},
      {1.005, "0.00", "1,00"},  // 1.005 is a hair below it as a double
      {0, "0." + manyZeros, "0," + manyZeros},
      {2.5, "0." + manyZeros, "2,5" + manyZeros.substr(1)},
      {std::ldexp(1.0, 100), "0.000000", "1267650600228229401496703205376,000000"},  // 2^100
      {std::ldexp(1.0, 1020), "0.00",
       "1123558209288947442330815744243140458511235611838941607958938007235829223784381019579427983"
       "2650471001320007117491962084853674360550901038905802964414967132773610493339054092829768888"
       "7250778808824658176845053128605523844176464039300921195694088017023227094069177866436399967"
       "02871154982269052209770601514008576,00"},  // 2^1020: 10^2 times it is no double
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatValue(c.value, c.pattern), c.expected)
        << c.value << " " << c.pattern.substr(0, 12);
  }
  // The largest finite double has 309 integer digits, which take (309 - 1) / 3 = 102 separators.
  const std::string widest = FormatValue(1.7976931348623157e308, "0,0");
  EXPECT_EQ(widest.substr(0, 8), "179.769.");
  EXPECT_EQ(widest.size(), 309 + 102);
}

TEST(FormatValue, ThousandsSeparatorComesFromTheLocale) {
  FormatLocale english = ItalianLocale();
  english.thousandsSeparator = std::string(1, ',');
  english.decimalSeparator = std::string(1, '.');
  EXPECT_EQ(FormatValue(14400, "0,0", english), "14,400");
  EXPECT_EQ(FormatValue(2.5, "0.0", english), "2.5");
}

TEST(FormatValue, PlainNumbersWithoutPattern) {
  EXPECT_EQ(FormatValue(42, ""), "42");
  EXPECT_EQ(FormatValue(-7, ""), "-7");
  EXPECT_EQ(FormatValue(2.5, ""), "2,5");
}

TEST(FormatValue, DatePatterns) {
  // Month 1 and minute 5 differ, so confusing the two meanings of "mm" shows up in the result.
  const SerialDate monday = DateTime(2009, 1, 5, 9, 5, 7);
  struct Case {
    SerialDate date;
    const char* pattern;
    const char* expected;
  };
  const Case cases[] = {
      {monday, " dddd  dd mmm yyyy", " lunedì  05 gen 2009"},
      {monday, "hh.mm.ss", "09.05.07"},
      {monday, "hh:mm", "09:05"},
      {monday, "mm:ss", "05:07"},
      {monday, "dd/mm/yyyy", "05/01/2009"},
      {monday, "d/m/yy", "5/1/09"},
      {monday, "ddd d mmmm", "lun 5 gennaio"},
      {monday, "h:n:s", "9:5:7"},
      {monday, "DD/MM/YYYY", "05/01/2009"},
      {monday, "q", "1"},
      {monday, "\"il\" d", "il 5"},
      {DateTime(2009, 3, 4, 23, 0, 0), "dddd", "mercoledì"},
      {DateTime(2009, 3, 4, 23, 0, 0), "mmm", "mar"},
      {DateTime(2009, 12, 31, 0, 0, 0), "y", "365"},
      {DateTime(2009, 12, 31, 0, 0, 0), "dd mmm", "31 dic"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatValue(c.date, c.pattern), c.expected) << c.pattern;
  // A number with a date pattern is read as a serial date.
  EXPECT_EQ(FormatValue(39915.5, "dd/mm/yyyy hh:mm"), "12/04/2009 12:00");
}

// Text is read as a number or a date before the pattern applies, with the day first: "12/4/2009"
// is 12 April. Text that is neither gives a result that tests false.
TEST(FormatValue, TextCountsAsNumberOrDate) {
  EXPECT_EQ(FormatValue(std::string_view("5"), "00"), "05");
  EXPECT_EQ(FormatValue(std::string_view("14400"), "0,0"), "14.400");
  EXPECT_EQ(FormatValue(std::string_view("12/4/2009"), "dddd dd mmm"), "domenica 12 apr");
  EXPECT_FALSE(FormatValue(std::string_view("abc"), "00"));
  EXPECT_FALSE(FormatValue(std::string_view(""), "00"));
}

}  // namespace
}  // namespace quorvane
