// The national holidays as the law stood in each year: the days at each
// change of law, whole years against the per-day visit, and today's list
// unchanged beside them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestDates.h"
#include "quorvane/DayCounts.h"
#include "quorvane/HolidayCalendar.h"
#include "quorvane/Patroni.h"
#include "reference/DayCounts.h"

namespace quorvane {
namespace {

using reference::CountHolidaysByVisit;
using testing::Day;
using testing::DayText;

const HolidayCalendar kToday;
const HolidayCalendar kByLaw(NationalHolidays::ByLaw);
const HolidayCalendar kInRome(NationalHolidays::ByLawInRome);

std::string Names(DayNumber day, const HolidayCalendar& calendar) {
  std::string names;
  for (const std::string& name : HolidayNames(day, calendar)) {
    names += (names.empty() ? "" : ", ") + name;
  }
  return names;
}

// Each day at a change of law: listed by the law of its year (and in Rome),
// and by today's list, which counts it whatever the year.
TEST(HolidaysByLaw, EachChangeOfLaw) {
  struct Case {
    DayNumber day;
    const char* byLaw;  // the names by the law of the year; empty: not a holiday
    bool inRome;        // listed with Rome's own days
    bool today;         // listed by today's list
  };
  const Case cases[] = {
      // L. 54/1977 took effect on 08/03/1977: the Epiphany of 1977 came before it.
      {Day(1976, 1, 6), "Epifania", true, true},
      {Day(1977, 1, 6), "Epifania", true, true},
      {Day(1978, 1, 6), "", false, true},
      {Day(1985, 1, 6), "", false, true},
      {Day(1986, 1, 6), "Epifania", true, true},
      {Day(1976, 3, 19), "San Giuseppe", true, false},
      {Day(1977, 3, 19), "", false, false},
      // Easter 18/04/1976: Ascension 27/05, Corpus Domini 17/06; Easter
      // 10/04/1977: Ascension 19/05, Corpus Domini 09/06.
      {Day(1976, 5, 27), "Ascensione", true, false},
      {Day(1977, 5, 19), "", false, false},
      {Day(1976, 6, 17), "Corpus Domini", true, false},
      {Day(1977, 6, 9), "", false, false},
      {Day(1976, 6, 2), "Festa della Repubblica", true, true},
      {Day(1977, 6, 2), "", false, true},
      {Day(1986, 6, 2), "", false, true},  // the once-only day of 1986 is left out
      {Day(2000, 6, 2), "", false, true},
      {Day(2001, 6, 2), "Festa della Repubblica", true, true},
      {Day(1976, 6, 29), "SS. Pietro e Paolo", true, false},
      {Day(1977, 6, 29), "", false, false},
      {Day(1985, 6, 29), "", false, false},
      {Day(1986, 6, 29), "", true, false},
      {Day(2027, 6, 29), "", true, false},
      {Day(1976, 11, 4), "Giorno dell'unità nazionale", true, false},
      {Day(1977, 11, 4), "", false, false},
      {Day(1961, 3, 17), "", false, false},  // the once-only day of 1961 is left out
      {Day(2010, 3, 17), "", false, false},
      {Day(2011, 3, 17), "150° dell'Unità d'Italia", true, false},
      {Day(2012, 3, 17), "", false, false},
      {Day(2025, 10, 4), "", false, false},
      {Day(2026, 10, 4), "San Francesco d'Assisi", true, true},  // a Sunday
      {Day(2027, 10, 4), "San Francesco d'Assisi", true, true},
      // Before 1 June 1949 the list of 1949.
      {Day(1949, 5, 26), "Ascensione", true, false},
      {Day(1900, 3, 19), "San Giuseppe", true, false},
      {Day(1000, 6, 29), "SS. Pietro e Paolo", true, false},
      // Days every law kept.
      {Day(1977, 4, 11), "Lunedì dell'Angelo", true, true},
      {Day(1980, 12, 26), "Santo Stefano", true, true},
      {Day(1980, 8, 15), "Assunzione", true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Names(c.day, kByLaw), c.byLaw) << DayText(c.day);
    EXPECT_EQ(IsListedHoliday(c.day, kByLaw), *c.byLaw != '\0') << DayText(c.day);
    EXPECT_EQ(IsListedHoliday(c.day, kInRome), c.inRome) << DayText(c.day);
    EXPECT_EQ(IsListedHoliday(c.day, kToday), c.today) << DayText(c.day);
  }
  EXPECT_EQ(Names(Day(2027, 6, 29), kInRome), "SS. Pietro e Paolo, per il comune di Roma");
  EXPECT_EQ(Names(Day(1970, 6, 29), kInRome), "SS. Pietro e Paolo");
}

// 1977 worked out by hand: 1 January a Saturday, 6 January a Thursday,
// Easter Monday 11 April, 25 April, 15 August and 26 December Mondays, 1
// November a Tuesday, 8 December a Thursday; 1 May and 25 December Sundays.
// Today's list adds 2 June, a Thursday.
TEST(HolidaysByLaw, YearWorkedOutByHand) {
  const DayNumber first = Day(1977, 1, 1), end = Day(1978, 1, 1);
  EXPECT_EQ(CountHolidays(first, end, false, kByLaw), (DayCounts{305, 53, 52, 8}));
  EXPECT_EQ(CountHolidays(first, end, false, kToday), (DayCounts{304, 53, 52, 9}));
  EXPECT_EQ(CountHolidays(first, end, true, kByLaw), (DayCounts{253, 53, 52, 7}));
}

// Every whole year, and the widest period, by the law of each year, alone,
// in Rome and with local days, agree with a visit of every day.
TEST(HolidaysByLaw, WholeYearsAgreeWithTheVisit) {
  const HolidayCalendar romaPatron(PatronRules("Roma"), {}, NationalHolidays::ByLaw);
  const HolidayCalendar local(PatronRules("Bologna"),
                              {{Day(1976, 3, 18), "chiusura"}, {Day(2011, 3, 17), "doppio"}},
                              NationalHolidays::ByLaw);
  for (const HolidayCalendar* calendar : {&kByLaw, &kInRome, &romaPatron, &local}) {
    for (const bool saturdays : {false, true}) {
      for (int year = 1940; year <= 2035; ++year) {
        const DayNumber first = Day(year, 1, 1), end = Day(year + 1, 1, 1);
        ASSERT_EQ(CountHolidays(first, end, saturdays, *calendar),
                  CountHolidaysByVisit(first, end, saturdays, *calendar))
            << year << " saturdays " << saturdays;
      }
      const DayNumber first = Day(1000, 1, 1), end = Day(2100, 12, 31);
      EXPECT_EQ(CountHolidays(first, end, saturdays, *calendar),
                CountHolidaysByVisit(first, end, saturdays, *calendar))
          << "1000-2100 saturdays " << saturdays;
    }
  }
}

// Today's list is the one every count has always used: the days the laws
// took away and gave back are there in every year, and the law's own days
// of other years are not.
TEST(HolidaysByLaw, TodaysListIsUnchanged) {
  EXPECT_EQ(HolidayCalendar(NationalHolidays::TodaysList), kToday);
  EXPECT_FALSE(kByLaw == kToday);
  EXPECT_FALSE(kByLaw == kInRome);
  EXPECT_EQ(kByLaw.National(), NationalHolidays::ByLaw);
  for (const int year : {1950, 1976, 1977, 1980, 1999, 2011, 2027}) {
    EXPECT_TRUE(IsListedHoliday(Day(year, 1, 6), kToday)) << year;
    EXPECT_TRUE(IsListedHoliday(Day(year, 6, 2), kToday)) << year;
    EXPECT_FALSE(IsListedHoliday(Day(year, 3, 19), kToday)) << year;
    EXPECT_FALSE(IsListedHoliday(Day(year, 3, 17), kToday)) << year;
    EXPECT_FALSE(IsListedHoliday(Day(year, 11, 4), kToday)) << year;
    EXPECT_FALSE(IsListedHoliday(EasterSunday(year) + 60, kToday)) << year;  // Corpus Domini
    const DayNumber first = Day(year, 1, 1), end = Day(year + 1, 1, 1);
    EXPECT_EQ(CountHolidays(first, end, false, kToday), CountHolidays(first, end, false)) << year;
  }
  // With local days too, the list stays today's.
  const HolidayCalendar roma(PatronRules("Roma"), {});
  EXPECT_EQ(roma.National(), NationalHolidays::TodaysList);
  EXPECT_TRUE(IsListedHoliday(Day(1980, 1, 6), roma));
}

}  // namespace
}  // namespace quorvane
