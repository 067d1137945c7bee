#include <gtest/gtest.h>

#include "TestDates.h"
#include "quorvane/Format.h"

namespace quorvane {
namespace {

using testing::DateTime;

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

TEST(FormatValue, ThousandsSeparatorComesFromTheLocale) {
  FormatLocale english = ItalianLocale();
  english.thousandsSeparator = ",";
  english.decimalSeparator = ".";
  EXPECT_EQ(FormatValue(14400, "0,0", english), "14,400");
  EXPECT_EQ(FormatValue(2.5, "0.0", english), "2.5");
}

TEST(FormatValue, PlainNumbersWithoutPattern) {
  EXPECT_EQ(FormatValue(42, ""), "42");
  EXPECT_EQ(FormatValue(-7, ""), "-7");
  EXPECT_EQ(FormatValue(2.5, ""), "2,5");
}

TEST(FormatValue, DatePatterns) {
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

TEST(FormatValue, TextCountsAsNumberOrDate) {
  EXPECT_EQ(FormatValue(std::string_view("5"), "00"), "05");
  EXPECT_EQ(FormatValue(std::string_view("14400"), "0,0"), "14.400");
  EXPECT_EQ(FormatValue(std::string_view("12/4/2009"), "dddd dd mmm"), "domenica 12 apr");
  EXPECT_FALSE(FormatValue(std::string_view("abc"), "00"));
  EXPECT_FALSE(FormatValue(std::string_view(""), "00"));
}

}  // namespace
}  // namespace quorvane
