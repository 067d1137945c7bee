/*
 * Checks date arithmetic on a serial scale: whole days counted from 30/12/1899, with the time of
 * day as the fraction. Dates are built from civil parts, moved or subtracted, then read back as
 * text or parts, so one case can exercise both directions. Where many inputs matter, a table sets
 * them beside the expected result. A date that would fall outside the years 100 to 9999 comes back
 * as an empty optional, and tests of their own cover those failures. The tests share no state and
 * need no order.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "TestDates.h"
#include "quorvane/SerialDate.h"

namespace quorvane {
namespace {

using testing::Date;
using testing::DateTime;
using testing::DateTimeText;
using testing::Text;

// Every day of the valid years converts to its civil date and back, in step
// with the standard library's calendar, and weekdays advance by one each day.
TEST(CivilRoundTrip, EveryDayOfTheValidYears) {
  using namespace std::chrono;
  // The library counts days from 01/01/1970, 25569 days after serial 0, so subtracting this moves
  // a serial onto the library's count. Serial 39915 gives 14346, which is 12/04/2009 on both.
  constexpr int kSerialOfUnixEpoch = 25569;
  const int first = static_cast<int>(Date(100, 1, 1).Days());
  const int last = static_cast<int>(Date(9999, 12, 31).Days());
  // The loop stops after five bad days, since one wrong rule could otherwise report millions of
  // them.
  int failures = 0;
  for (int serial = first; serial <= last && failures < 5; ++serial) {
    const SerialDate d(serial);
    const CivilDate c = CivilOf(d);
    const year_month_day ymd{sys_days{days{serial - kSerialOfUnixEpoch}}};
    const CivilDate expected{static_cast<int>(ymd.year()), static_cast<int>(unsigned(ymd.month())),
                             static_cast<int>(unsigned(ymd.day()))};
    const std::optional<SerialDate> back = MakeDate(c.year, c.month, c.day);
    const std::chrono::weekday wd{sys_days{days{serial - kSerialOfUnixEpoch}}};
    // c_encoding() runs from 0 to 6, so one is added to reach the 1 to 7 that WeekdayOf gives by
    // default.
    const int weekday = static_cast<int>(wd.c_encoding()) + 1;  // 1 Sunday
    if (!(c == expected) || !back || back->Days() != serial || WeekdayOf(d) != weekday) {
      ADD_FAILURE() << "serial " << serial << " reads " << c.day << "/" << c.month << "/" << c.year;
      ++failures;
    }
  }
  // 9900 years of 365 days make 3613500. Leap years add 2400: 2475 years divisible by 4, less 99
  // centuries, plus 24 divisible by 400.
  EXPECT_EQ(last - first + 1, 3615900);  // days from 01/01/100 to 31/12/9999
}

TEST(MakeDate, RollsOverAndMapsTwoDigitYears) {
  struct Case {
    int y, m, d;
    const char* expected;
  };
  // Parts out of range carry on from the start of the month, so day 0 is the day before the 1st
  // and month 0 the December before. Day 400 of January 2009 lies 399 days after the 1st, 34 past
  // the end of the year's 365, which is 04/02/2010. Years 0 to 29 become 2000 to 2029 and 30 to 99
  // become 1930 to 1999; from 100 a year stands as written.
  const Case cases[] = {
      {2009, 4, 12, "12/04/2009 00:00:00"},  {2009, 13, 1, "01/01/2010 00:00:00"},
      {2009, 3, 0, "28/02/2009 00:00:00"},   {2008, 3, 0, "29/02/2008 00:00:00"},
      {2009, 1, 0, "31/12/2008 00:00:00"},   {2009, 0, 1, "01/12/2008 00:00:00"},
      {2009, -1, 15, "15/11/2008 00:00:00"}, {2009, 2, 29, "01/03/2009 00:00:00"},
      {2009, 1, 400, "04/02/2010 00:00:00"}, {2009, 12, -30, "31/10/2009 00:00:00"},
      {0, 1, 1, "01/01/2000 00:00:00"},      {9, 1, 1, "01/01/2009 00:00:00"},
      {29, 12, 31, "31/12/2029 00:00:00"},   {30, 1, 1, "01/01/1930 00:00:00"},
      {45, 1, 1, "01/01/1945 00:00:00"},     {99, 12, 31, "31/12/1999 00:00:00"},
      {100, 1, 1, "01/01/0100 00:00:00"},    {9999, 12, 31, "31/12/9999 00:00:00"},
      {1899, 12, 30, "30/12/1899 00:00:00"}, {1850, 1, 1, "01/01/1850 00:00:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Text(MakeDate(c.y, c.m, c.d)), c.expected) << c.d << "/" << c.m << "/" << c.y;
  }
  EXPECT_EQ(Date(2009, 4, 12).Days(), 39915);
  EXPECT_EQ(Date(1899, 12, 30).Days(), 0);
}

// The range applies to the date reached after the carry, so year 9999 can still fail. Two billion
// is close to the limit of an int, where a sum that wrapped round could land in a valid year.
TEST(MakeDate, FailsOutsideTheValidYears) {
  EXPECT_FALSE(MakeDate(100, 1, 0));     // 31/12/99
  EXPECT_FALSE(MakeDate(9999, 12, 32));  // 01/01/10000
  EXPECT_FALSE(MakeDate(10000, 1, 1));
  EXPECT_FALSE(MakeDate(-5, 1, 1));
  EXPECT_FALSE(MakeDate(2009, 1, 2000000000));
  EXPECT_FALSE(MakeDate(2009, -2000000000, 1));
}

// Before day 0 the scale stays continuous: the whole part is the floor day
// and the fraction runs forward from its midnight.
TEST(SerialDate, IsContinuousBeforeDayZero) {
  struct Case {
    double serial;
    const char* expected;
  };
  // -1.25 floors to day -2, which is 28/12/1899, and leaves 0.75 of a day, 18:00. Truncating
  // toward zero would give the 29th.
  const Case cases[] = {
      {0.25, "30/12/1899 06:00:00"},         {-1.25, "28/12/1899 18:00:00"},
      {-0.5, "29/12/1899 12:00:00"},         {-1.0, "29/12/1899 00:00:00"},
      {-1.0 / 86400, "29/12/1899 23:59:59"},
  };
  for (const Case& c : cases) EXPECT_EQ(DateTimeText(SerialDate(c.serial)), c.expected);

  // A date and a time of day combine to that date at that time, in any year.
  EXPECT_EQ(DateTimeText(Date(1850, 1, 1) + MakeTime(8, 0, 0)), "01/01/1850 08:00:00");
  EXPECT_EQ(DateTimeText(Date(1000, 6, 30) + MakeTime(23, 59, 59)), "30/06/1000 23:59:59");
  // Differences across 30/12/1899 are exact.
  const SerialDate before = DateTime(1899, 12, 29, 20, 0, 0);
  const SerialDate after = DateTime(1899, 12, 31, 8, 0, 0);
  EXPECT_EQ(DiffInterval(IntervalUnit::Second, before, after), 36 * 3600);
  // Days are counted by the midnights passed, here two, though 36 hours are a day and a half.
  EXPECT_EQ(DiffInterval(IntervalUnit::Day, before, after), 2);
}

// Rounding comes before the split into parts, so it can carry: 86399.6 seconds become 86400,
// midnight of the next day and here of the next year. YearOf must agree with the text, or one
// moment would show two years.
TEST(Parts, TakeTheTimeToTheNearestSecond) {
  const SerialDate almostMidnight = Date(2009, 12, 31) + (86399.6 / 86400.0);
  EXPECT_EQ(DateTimeText(almostMidnight), "01/01/2010 00:00:00");
  EXPECT_EQ(YearOf(almostMidnight), 2010);
  const SerialDate d = DateTime(2009, 4, 12, 13, 5, 9) + 0.4 / 86400.0;
  EXPECT_EQ(YearOf(d), 2009);
  EXPECT_EQ(MonthOf(d), 4);
  EXPECT_EQ(DayOf(d), 12);
  EXPECT_EQ(HourOf(d), 13);
  EXPECT_EQ(MinuteOf(d), 5);
  EXPECT_EQ(SecondOf(d), 9);
  // An hour that floating point leaves a hair short is still an hour.
  const SerialDate hour(MakeTime(11, 0, 0) - MakeTime(10, 0, 0));
  EXPECT_EQ(HourOf(hour), 1);
  EXPECT_EQ(MinuteOf(hour), 0);
  EXPECT_EQ(SecondOf(hour), 0);
}

// The result is a plain fraction of a day, with no wrap at 24 hours or 60 minutes: 999 minutes and
// 999 seconds are 60939 seconds, about 0.705 of a day.
TEST(MakeTime, IsLinearAndMayExceedADay) {
  EXPECT_DOUBLE_EQ(MakeTime(12, 0, 0), 0.5);
  EXPECT_DOUBLE_EQ(MakeTime(36, 0, 0), 1.5);
  EXPECT_DOUBLE_EQ(MakeTime(0, 999, 999), (999 * 60 + 999) / 86400.0);
}

// The answer is the day's place, 1 to 7, in a week that begins on the given day, or on Sunday when
// none is given.
TEST(WeekdayOf, CountsFromTheFirstDay) {
  const SerialDate monday = Date(2009, 1, 5);
  EXPECT_EQ(WeekdayOf(monday), 2);
  EXPECT_EQ(WeekdayOf(monday, Weekday::Monday), 1);
  EXPECT_EQ(WeekdayOf(monday, Weekday::Tuesday), 7);
  EXPECT_EQ(WeekdayOf(Date(1899, 12, 30)), 7);  // a Saturday
  EXPECT_EQ(WeekdayOf(SerialDate(-1.25)), 5);   // Thursday 28/12/1899 18:00
  EXPECT_EQ(WeekdayOf(Date(2009, 1, 4)), 1);    // Sunday
}

// The moment is passed in, so the result does not depend on the clock. Dropping the time goes down
// to the midnight before: -1.25 becomes -2, not -1.
TEST(Today, IsTheDateAtMidnight) {
  EXPECT_EQ(DateTimeText(Today(DateTime(2009, 3, 5, 17, 45, 3))), "05/03/2009 00:00:00");
  EXPECT_EQ(DateTimeText(Today(SerialDate(-1.25))), "28/12/1899 00:00:00");
}

// Since m is the month, minutes are n. A single w is refused although ww is the week, and a null
// pointer is refused like an unknown code.
TEST(ParseIntervalUnit, KnowsTheCodes) {
  EXPECT_EQ(ParseIntervalUnit("d"), IntervalUnit::Day);
  EXPECT_EQ(ParseIntervalUnit("y"), IntervalUnit::Day);
  EXPECT_EQ(ParseIntervalUnit("ww"), IntervalUnit::Week);
  EXPECT_EQ(ParseIntervalUnit("m"), IntervalUnit::Month);
  EXPECT_EQ(ParseIntervalUnit("q"), IntervalUnit::Quarter);
  EXPECT_EQ(ParseIntervalUnit("yyyy"), IntervalUnit::Year);
  EXPECT_EQ(ParseIntervalUnit("h"), IntervalUnit::Hour);
  EXPECT_EQ(ParseIntervalUnit("n"), IntervalUnit::Minute);
  EXPECT_EQ(ParseIntervalUnit("s"), IntervalUnit::Second);
  EXPECT_FALSE(ParseIntervalUnit("w"));
  EXPECT_FALSE(ParseIntervalUnit(""));
  EXPECT_FALSE(ParseIntervalUnit(nullptr));
}

TEST(AddInterval, FollowsTheCalendar) {
  struct Case {
    IntervalUnit unit;
    std::int64_t n;
    SerialDate from;
    const char* expected;
  };
  // Months, quarters and years keep the day of the month, or take the last day of a shorter month:
  // 31/01/2009 plus a month is 28/02/2009, where MakeDate would roll 31 February over to
  // 03/03/2009. Smaller units move along the scale, so 25 hours from 23:00 on the 15th end at
  // midnight of the 17th.
  const Case cases[] = {
      {IntervalUnit::Month, 1, Date(2009, 1, 31), "28/02/2009 00:00:00"},
      {IntervalUnit::Month, 1, Date(2008, 1, 31), "29/02/2008 00:00:00"},
      {IntervalUnit::Month, -1, Date(2009, 3, 31), "28/02/2009 00:00:00"},
      {IntervalUnit::Month, 12, Date(2008, 2, 29), "28/02/2009 00:00:00"},
      {IntervalUnit::Month, 1, DateTime(2009, 1, 31, 12, 30, 0), "28/02/2009 12:30:00"},
      {IntervalUnit::Quarter, 1, Date(2009, 5, 31), "31/08/2009 00:00:00"},
      {IntervalUnit::Quarter, 1, Date(2009, 11, 30), "28/02/2010 00:00:00"},
      {IntervalUnit::Quarter, -4, Date(2009, 11, 30), "30/11/2008 00:00:00"},
      {IntervalUnit::Year, 1, Date(2008, 2, 29), "28/02/2009 00:00:00"},
      {IntervalUnit::Day, -1, Date(2009, 1, 1), "31/12/2008 00:00:00"},
      {IntervalUnit::Day, 20, Date(2009, 2, 20), "12/03/2009 00:00:00"},
      {IntervalUnit::Week, -2, Date(2009, 3, 15), "01/03/2009 00:00:00"},
      {IntervalUnit::Hour, 25, DateTime(2009, 3, 15, 23, 0, 0), "17/03/2009 00:00:00"},
      {IntervalUnit::Minute, -61, SerialDate(0), "29/12/1899 22:59:00"},
      {IntervalUnit::Second, 86399, SerialDate(0), "30/12/1899 23:59:59"},
      {IntervalUnit::Day, 1, Date(9999, 12, 30), "31/12/9999 00:00:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Text(AddInterval(c.unit, c.n, c.from)), c.expected)
        << static_cast<int>(c.unit) << " " << c.n << " from " << DateTimeText(c.from);
  }
}

// INT64_MAX weeks in days, or INT64_MIN quarters in months, would overflow 64 bits, so such counts
// must fail instead of wrapping. One second before 01/01/100 already lies in the year 99.
TEST(AddInterval, FailsOutsideTheValidYears) {
  EXPECT_FALSE(AddInterval(IntervalUnit::Day, 1, Date(9999, 12, 31)));
  EXPECT_FALSE(AddInterval(IntervalUnit::Day, -1, Date(100, 1, 1)));
  EXPECT_FALSE(AddInterval(IntervalUnit::Month, 1, Date(9999, 12, 1)));
  EXPECT_FALSE(AddInterval(IntervalUnit::Second, -1, Date(100, 1, 1)));
  EXPECT_FALSE(AddInterval(IntervalUnit::Week, INT64_MAX, Date(2009, 1, 1)));
  EXPECT_FALSE(AddInterval(IntervalUnit::Quarter, INT64_MIN, Date(2009, 1, 1)));
  EXPECT_FALSE(AddInterval(IntervalUnit::Second, INT64_MAX, Date(2009, 1, 1)));
}

TEST(DiffInterval, CountsFromTheFirstToTheSecond) {
  struct Case {
    IntervalUnit unit;
    SerialDate d1, d2;
    Weekday firstDay;
    std::int64_t expected;
  };
  // Boundaries are counted, not elapsed time, so 23:00 to 01:00 is one day. A week counts when its
  // first day is reached after d1: from Monday 5 January, the 11th gives 0 and the 12th gives 1.
  // The 402131 days make 34744118400 seconds, too many for 32 bits, hence the LL.
  const Case cases[] = {
      {IntervalUnit::Day, DateTime(2009, 1, 1, 23, 0, 0), DateTime(2009, 1, 2, 1, 0, 0),
       Weekday::Sunday, 1},
      {IntervalUnit::Day, Date(2009, 12, 31), Date(2009, 1, 1), Weekday::Sunday, -364},
      {IntervalUnit::Second, Date(1000, 1, 1), Date(2100, 12, 31), Weekday::Sunday,
       402131LL * 86400},
      {IntervalUnit::Minute, DateTime(2009, 1, 1, 10, 0, 59), DateTime(2009, 1, 1, 10, 1, 0),
       Weekday::Sunday, 1},
      {IntervalUnit::Hour, DateTime(2009, 1, 1, 10, 59, 0), DateTime(2009, 1, 1, 12, 0, 0),
       Weekday::Sunday, 2},
      // Sunday 04/01/2009 to Monday 05/01/2009 passes one Monday; the reverse is negative.
      {IntervalUnit::Week, Date(2009, 1, 4), Date(2009, 1, 5), Weekday::Monday, 1},
      {IntervalUnit::Week, Date(2009, 1, 5), Date(2009, 1, 4), Weekday::Monday, -1},
      {IntervalUnit::Week, Date(2009, 1, 5), Date(2009, 1, 11), Weekday::Monday, 0},
      {IntervalUnit::Week, Date(2009, 1, 5), Date(2009, 1, 12), Weekday::Monday, 1},
      {IntervalUnit::Week, Date(2005, 1, 1), Date(2005, 12, 31), Weekday::Monday, 52},
      {IntervalUnit::Week, Date(2009, 1, 1), Date(2009, 1, 4), Weekday::Sunday, 1},
      {IntervalUnit::Month, Date(2009, 1, 31), Date(2009, 2, 1), Weekday::Sunday, 1},
      {IntervalUnit::Quarter, Date(2009, 3, 31), Date(2010, 4, 1), Weekday::Sunday, 5},
      {IntervalUnit::Year, Date(2009, 12, 31), Date(2010, 1, 1), Weekday::Sunday, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DiffInterval(c.unit, c.d1, c.d2, c.firstDay), c.expected)
        << static_cast<int>(c.unit) << " " << DateTimeText(c.d1) << " -> " << DateTimeText(c.d2);
  }
}

// 1 January 2009 is a Thursday in week 1. Sunday the 4th opens week 2 when weeks begin on Sunday,
// but still belongs to week 1 when they begin on Monday.
TEST(PartOf, GivesQuarterAndWeek) {
  EXPECT_EQ(PartOf(IntervalUnit::Quarter, Date(2009, 3, 31)), 1);
  EXPECT_EQ(PartOf(IntervalUnit::Quarter, Date(2009, 4, 1)), 2);
  EXPECT_EQ(PartOf(IntervalUnit::Quarter, Date(2009, 12, 31)), 4);
  EXPECT_EQ(PartOf(IntervalUnit::Week, Date(2009, 1, 1)), 1);
  EXPECT_EQ(PartOf(IntervalUnit::Week, Date(2009, 1, 4)), 2);  // the first Sunday
  EXPECT_EQ(PartOf(IntervalUnit::Week, Date(2009, 1, 4), Weekday::Monday), 1);
  EXPECT_EQ(PartOf(IntervalUnit::Day, Date(2009, 1, 4)), 4);
  EXPECT_EQ(PartOf(IntervalUnit::Hour, DateTime(2009, 1, 4, 7, 8, 9)), 7);
}

TEST(Weekday, BothNumberings) {
  const struct {
    Weekday day;
    int sundayFirst;
    int iso;
  } cases[] = {
      {Weekday::Sunday, 1, 7},    {Weekday::Monday, 2, 1},   {Weekday::Tuesday, 3, 2},
      {Weekday::Wednesday, 4, 3}, {Weekday::Thursday, 5, 4}, {Weekday::Friday, 6, 5},
      {Weekday::Saturday, 7, 6},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SundayFirstNumber(c.day), c.sundayFirst);
    EXPECT_EQ(IsoNumber(c.day), c.iso);
    EXPECT_EQ(WeekdayOfNumber(c.sundayFirst), c.day);
  }
  // 0 and 8 lie just outside the numbering and fail instead of wrapping round to Saturday or
  // Sunday.
  EXPECT_FALSE(WeekdayOfNumber(0));
  EXPECT_FALSE(WeekdayOfNumber(8));
}

}  // namespace
}  // namespace quorvane
