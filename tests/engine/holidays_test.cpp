/*
 * Checks the computed Easter dates, the table of fixed holidays, and the two questions asked of a
 * day: whether it is on the list, and whether it is a holiday, which takes in Sundays too. Both
 * questions are given the Easter Monday to compare with as a day number, so the caller has to work
 * it out for the year of the day in question.
 */
#include <gtest/gtest.h>

#include "TestDates.h"
#include "quorvane/Holidays.h"

namespace quorvane {
namespace {

using testing::Day;
using testing::DayText;

// The years include both ends of Easter's range, 22 March in 1761 and 1818 and 25 April in 1943
// and 2038, and the century years 1900 and 2100, which are not leap years.
TEST(EasterSunday, KnownYears) {
  struct Case {
    int year;
    const char* expected;
  };
  const Case cases[] = {
      {2009, "12/04/2009"}, {2005, "27/03/2005"}, {2008, "23/03/2008"}, {2011, "24/04/2011"},
      {2100, "28/03/2100"}, {1761, "22/03/1761"}, {1818, "22/03/1818"}, {1943, "25/04/1943"},
      {2038, "25/04/2038"}, {1000, "30/03/1000"}, {2027, "28/03/2027"}, {1900, "15/04/1900"},
  };
  for (const Case& c : cases) EXPECT_EQ(DayText(EasterSunday(c.year)), c.expected) << c.year;
  EXPECT_EQ(EasterSunday(2009), 39915);
  EXPECT_EQ(EasterDate(2008), (CivilDate{2008, 3, 23}));
}

// Besides keeping each year within the 34 days from 22 March to 25 April, the scan must meet both
// ends, so a formula that never reaches them fails too.
TEST(EasterSunday, IsASundayBetween22MarchAnd25April) {
  DayNumber earliest = 0, latest = 0;
  int earliestYear = 0, latestYear = 0;
  for (int year = 1000; year <= 2100; ++year) {
    const DayNumber easter = EasterSunday(year);
    ASSERT_EQ(WeekdayOf(SerialDate(easter)), 1) << year;
    const DayNumber fromMarch22 = easter - Day(year, 3, 22);
    ASSERT_GE(fromMarch22, 0) << year;
    ASSERT_LE(fromMarch22, 34) << year;  // 25 April
    // The year 0 marks the first pass; without that test no offset could fall below the starting 0
    // and the earliest year would stay unset.
    if (earliestYear == 0 || fromMarch22 < earliest) earliest = fromMarch22, earliestYear = year;
    if (fromMarch22 > latest) latest = fromMarch22, latestYear = year;
  }
  EXPECT_EQ(DayText(EasterSunday(earliestYear)).substr(0, 5), "22/03");
  EXPECT_EQ(DayText(EasterSunday(latestYear)).substr(0, 5), "25/04");
}

TEST(EasterSunday, GivesZeroOutsideTheValidYears) {
  EXPECT_EQ(EasterSunday(99), 0);
  EXPECT_EQ(EasterSunday(10000), 0);
  EXPECT_EQ(EasterSunday(40000), 0);
  EXPECT_EQ(EasterSunday(-2009), 0);
  EXPECT_FALSE(EasterDate(10000));
}

// Easter Monday moves, so it is not among the 11 rows. Only 4 October starts later than the first
// valid year.
TEST(FixedHolidays, IsOneTable) {
  const std::span<const ListedHoliday> rows = FixedHolidays();
  ASSERT_EQ(rows.size(), 11u);
  int fromLaterYears = 0;
  for (const ListedHoliday& h : rows) {
    EXPECT_NE(h.month, 2);
    EXPECT_NE(h.month, 7);
    EXPECT_NE(h.month, 9);
    if (h.firstYear > kMinYear) {
      ++fromLaterYears;
      EXPECT_EQ(h.month, 10);
      EXPECT_EQ(h.day, 4);
      EXPECT_EQ(h.firstYear, 2026);
    }
  }
  EXPECT_EQ(fromLaterYears, 1);
}

// The year must be a valid one: for others EasterSunday gives 0, and this would return day 1.
DayNumber EasterMondayOf(int year) {
  return EasterSunday(year) + 1;
}

// Easter Sunday itself is not on the list, as 12 April 2009 shows, while 4 October 2026 is listed
// although it is a Sunday.
TEST(IsListedHoliday, FollowsTheList) {
  struct Case {
    int y, m, d;
    bool listed;
  };
  const Case cases[] = {
      {2009, 1, 1, true},   {2009, 1, 6, true},   {2009, 1, 7, false},  {2009, 4, 13, true},
      {2009, 4, 12, false}, {2009, 4, 25, true},  {2009, 5, 1, true},   {2009, 6, 2, true},
      {1950, 6, 2, true},   {2100, 6, 2, true},   {2009, 8, 15, true},  {2009, 11, 1, true},
      {2009, 12, 8, true},  {2009, 12, 25, true}, {2009, 12, 26, true}, {2009, 3, 19, false},
      {2009, 11, 2, false}, {2008, 3, 24, true},  {2011, 4, 25, true},  {2011, 4, 26, false},
      {2009, 1, 4, false},  // a Sunday, not on the list
      {2025, 10, 4, false}, {2026, 10, 4, true},  {2027, 10, 4, true},  {2026, 10, 5, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsListedHoliday(Day(c.y, c.m, c.d), EasterMondayOf(c.y)), c.listed)
        << c.d << "/" << c.m << "/" << c.y;
  }
  // Easter Monday is only compared with days of March and April.
  EXPECT_FALSE(IsListedHoliday(Day(2009, 5, 2), Day(2009, 5, 2)));
  // With the Easter Monday of another year, the real one goes unnoticed.
  EXPECT_FALSE(IsListedHoliday(Day(2009, 4, 13), EasterMondayOf(2010)));
  // Fixed days are found whatever Easter Monday is passed.
  EXPECT_TRUE(IsListedHoliday(Day(2009, 4, 25), 0));
}

TEST(IsHoliday, IsEverySundayAndEveryListedDay) {
  EXPECT_TRUE(IsHoliday(Day(2009, 1, 4), EasterMondayOf(2009)));   // Sunday
  EXPECT_TRUE(IsHoliday(Day(2009, 7, 19), EasterMondayOf(2009)));  // Sunday in July
  // Days this early have negative numbers, where a plain remainder by 7 could give the wrong
  // weekday.
  EXPECT_TRUE(IsHoliday(Day(1850, 2, 3), EasterMondayOf(1850)));   // Sunday before 1900
  EXPECT_TRUE(IsHoliday(Day(2009, 4, 25), EasterMondayOf(2009)));  // a Saturday on the list
  EXPECT_TRUE(IsHoliday(Day(2008, 3, 24), EasterMondayOf(2008)));
  EXPECT_FALSE(IsHoliday(Day(2009, 4, 18), EasterMondayOf(2009)));  // a plain Saturday
  EXPECT_FALSE(IsHoliday(Day(2009, 1, 5), EasterMondayOf(2009)));
}

}  // namespace
}  // namespace quorvane
