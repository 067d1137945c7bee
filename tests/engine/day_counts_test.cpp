#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <sstream>

#include "TestDates.h"
#include "quorvane/DayCounts.h"
#include "reference/DayCounts.h"

namespace quorvane {
namespace {

using reference::CountHolidaysByVisit;
using testing::Day;
using testing::DayText;

std::string CountsText(const DayCounts& c) {
  std::ostringstream out;
  out << "working " << c.workingDays << ", Saturdays " << c.saturdays << ", Sundays " << c.sundays
      << ", holidays " << c.holidays;
  return out.str();
}

struct CountCase {
  const char* name;
  DayNumber first, end;
  bool saturdayIsHoliday;
  DayCounts expected;  // working, Saturdays, Sundays, holidays
};

// The figures below were worked out from the calendar, independently of the engine.
std::vector<CountCase> CountCases() {
  return {
      {"2005", Day(2005, 1, 1), Day(2005, 12, 31), false, {303, 52, 52, 9}},
      {"2005, Saturdays as holidays", Day(2005, 1, 1), Day(2005, 12, 31), true, {252, 52, 52, 8}},
      {"2005 whole", Day(2005, 1, 1), Day(2006, 1, 1), false, {304, 53, 52, 9}},
      {"2009 whole", Day(2009, 1, 1), Day(2010, 1, 1), false, {303, 52, 52, 10}},
      {"2009 whole, Saturdays", Day(2009, 1, 1), Day(2010, 1, 1), true, {254, 52, 52, 7}},
      // Easter Monday on 25 April: one holiday, not two.
      {"2011", Day(2011, 1, 1), Day(2012, 1, 1), false, {305, 53, 52, 8}},
      {"2011, Saturdays", Day(2011, 1, 1), Day(2012, 1, 1), true, {253, 53, 52, 7}},
      // 4 October is a holiday from 2026 on (a Sunday in 2026, a Monday in 2027).
      {"2025", Day(2025, 1, 1), Day(2026, 1, 1), false, {302, 52, 52, 11}},
      {"2026", Day(2026, 1, 1), Day(2027, 1, 1), false, {303, 52, 52, 10}},
      {"2027", Day(2027, 1, 1), Day(2028, 1, 1), false, {304, 52, 52, 9}},
      {"2027, Saturdays", Day(2027, 1, 1), Day(2028, 1, 1), true, {254, 52, 52, 7}},
      {"4 October 2027", Day(2027, 10, 4), Day(2027, 10, 5), false, {0, 0, 0, 1}},
      {"4 October 2025, a Saturday", Day(2025, 10, 4), Day(2025, 10, 5), false, {1, 1, 0, 0}},
      // Easter Monday in March.
      {"Easter Monday 2008", Day(2008, 3, 24), Day(2008, 3, 25), false, {0, 0, 0, 1}},
      {"New Year's Eve to New Year", Day(2008, 12, 31), Day(2009, 1, 1), false, {1, 0, 0, 0}},
      {"1000 to 2100", Day(1000, 1, 1), Day(2101, 1, 1), false, {334094, 57447, 57447, 10591}},
      {"1000 to 2100, Saturdays",
       Day(1000, 1, 1),
       Day(2101, 1, 1),
       true,
       {278231, 57447, 57447, 9007}},
      {"no days", Day(2009, 1, 2), Day(2009, 1, 2), false, {0, 0, 0, 0}},
      // The end before the first day counts nothing (it would otherwise count |n| days).
      {"end before first", Day(2009, 1, 2), Day(2009, 1, 1), false, {0, 0, 0, 0}},
      {"end long before first", Day(2009, 12, 31), Day(2009, 1, 1), true, {0, 0, 0, 0}},
      {"a Saturday on the list", Day(2009, 4, 25), Day(2009, 4, 26), false, {0, 1, 0, 1}},
      {"a Saturday on the list, Saturdays", Day(2009, 4, 25), Day(2009, 4, 26), true, {0, 1, 0, 0}},
      {"a Sunday on the list", Day(2009, 11, 1), Day(2009, 11, 2), false, {0, 0, 1, 0}},
  };
}

TEST(CountHolidays, WorkedExamples) {
  for (const CountCase& c : CountCases()) {
    EXPECT_EQ(CountsText(CountHolidays(c.first, c.end, c.saturdayIsHoliday)),
              CountsText(c.expected))
        << c.name;
    EXPECT_EQ(CountsText(CountHolidaysByVisit(c.first, c.end, c.saturdayIsHoliday)),
              CountsText(c.expected))
        << c.name << " (visit)";
  }
}

// Every counted day is a Sunday, a Saturday, a holiday or a working day; a
// Saturday is also a holiday or working day unless Saturdays count as holidays.
TEST(CountHolidays, ClassifiesEveryDayOnce) {
  for (const bool saturdays : {false, true}) {
    const DayCounts c = CountHolidays(Day(1900, 1, 1), Day(2000, 1, 1), saturdays);
    const int n = Day(2000, 1, 1) - Day(1900, 1, 1);
    EXPECT_EQ(c.workingDays + c.sundays + c.holidays + (saturdays ? c.saturdays : 0), n);
  }
}

// The closed form must give exactly the day-by-day figures. Short ranges
// cover the partial first and last years; long ones cover whole years.
TEST(CountHolidays, AgreesWithTheVisitOnRandomRanges) {
  std::mt19937 random(20090412);
  const DayNumber low = Day(1000, 1, 1);
  const DayNumber high = Day(2100, 12, 31) + 1;
  std::uniform_int_distribution<DayNumber> anyDay(low, high);
  std::uniform_int_distribution<DayNumber> shortLength(0, 800);
  int mismatches = 0;
  for (int i = 0; i < 1500 && mismatches < 5; ++i) {
    DayNumber first = anyDay(random);
    DayNumber end = i % 125 == 0 ? anyDay(random) : first + shortLength(random);
    if (end > high) end = high;
    if (i % 125 == 0 && end < first) std::swap(first, end);
    for (const bool saturdays : {false, true}) {
      const DayCounts closed = CountHolidays(first, end, saturdays);
      const DayCounts visit = CountHolidaysByVisit(first, end, saturdays);
      if (!(closed == visit)) {
        ADD_FAILURE() << DayText(first) << " to " << DayText(end) << (saturdays ? " (Sat)" : "")
                      << ": closed " << CountsText(closed) << "; visit " << CountsText(visit);
        ++mismatches;
      }
    }
  }
}

// Ranges that start or end on each day around the turn of a year, including
// the Easter Monday and 25 April coincidence of 2011.
TEST(CountHolidays, AgreesWithTheVisitAroundYearEnds) {
  for (const int year : {2008, 2010, 2025}) {
    for (DayNumber first = Day(year, 12, 20); first <= Day(year + 1, 1, 10); ++first) {
      for (const DayNumber end :
           {first + 1, first + 10, Day(year + 1, 4, 30), Day(year + 2, 1, 7)}) {
        for (const bool saturdays : {false, true}) {
          EXPECT_EQ(CountHolidays(first, end, saturdays),
                    CountHolidaysByVisit(first, end, saturdays))
              << DayText(first) << " to " << DayText(end) << (saturdays ? " (Sat)" : "");
        }
      }
    }
  }
}

// Random ranges anywhere in the valid years and a little beyond them, where
// the holiday tables end; the test below covers the long ones.
TEST(CountHolidays, AgreesWithTheVisitAcrossTheValidYears) {
  std::mt19937 random(10042026);
  const DayNumber low = Day(100, 1, 1) - 400;
  const DayNumber high = Day(9999, 12, 31) + 400;
  std::uniform_int_distribution<DayNumber> anyDay(low, high);
  std::uniform_int_distribution<DayNumber> shortLength(0, 1200);
  int mismatches = 0;
  for (int i = 0; i < 600 && mismatches < 5; ++i) {
    const DayNumber first = anyDay(random);
    const DayNumber end = first + shortLength(random);
    for (const bool saturdays : {false, true}) {
      const DayCounts closed = CountHolidays(first, end, saturdays);
      const DayCounts visit = CountHolidaysByVisit(first, end, saturdays);
      if (!(closed == visit)) {
        ADD_FAILURE() << first << " to " << end << (saturdays ? " (Sat)" : "") << ": closed "
                      << CountsText(closed) << "; visit " << CountsText(visit);
        ++mismatches;
      }
    }
  }
}

DayCounts Plus(const DayCounts& a, const DayCounts& b) {
  return {a.workingDays + b.workingDays, a.saturdays + b.saturdays, a.sundays + b.sundays,
          a.holidays + b.holidays};
}

// From the start of a stretch to each of its days: the running per-day visit
// against the closed form, so that every place in a year is met, late December
// and the days around the ends of the valid years included.
TEST(CountHolidays, AgreesWithTheVisitOnEveryDay) {
  const std::pair<DayNumber, DayNumber> stretches[] = {
      {Day(100, 1, 1) - 10, Day(103, 1, 1)},
      {Day(1000, 1, 1), Day(2101, 1, 1)},
      {Day(9997, 1, 1), Day(9999, 12, 31) + 10},
  };
  for (const auto& [origin, last] : stretches) {
    for (const bool saturdays : {false, true}) {
      DayCounts running;
      int mismatches = 0;
      for (DayNumber d = origin; d <= last && mismatches < 5; ++d) {
        const DayCounts closed = CountHolidays(origin, d, saturdays);
        if (!(closed == running)) {
          ADD_FAILURE() << DayText(origin) << " to " << d << (saturdays ? " (Sat)" : "")
                        << ": closed " << CountsText(closed) << "; visit " << CountsText(running);
          ++mismatches;
        }
        running = Plus(running, CountHolidaysByVisit(d, d + 1, saturdays));
      }
    }
  }
}

// Whole years spread over the valid years, and one range across all of them
// that must split into its years.
TEST(CountHolidays, AgreesWithTheVisitOnWholeYears) {
  for (int year = 100; year <= 9999; year += 37) {
    for (const bool saturdays : {false, true}) {
      EXPECT_EQ(CountHolidays(Day(year, 1, 1), Day(year + 1, 1, 1), saturdays),
                CountHolidaysByVisit(Day(year, 1, 1), Day(year + 1, 1, 1), saturdays))
          << year << (saturdays ? " (Sat)" : "");
    }
  }
  for (const bool saturdays : {false, true}) {
    DayCounts years;
    for (int year = 100; year <= 9999; ++year) {
      years = Plus(years, CountHolidays(Day(year, 1, 1), Day(year, 12, 31) + 1, saturdays));
    }
    EXPECT_EQ(CountHolidays(Day(100, 1, 1), Day(9999, 12, 31) + 1, saturdays), years);
  }
}

TEST(CountHolidays, OutsideTheValidYearsCountsOnlyWeekdays) {
  // No holiday list before year 100; weekdays still count.
  const DayNumber first = Day(100, 1, 1) - 14;
  const DayCounts c = CountHolidays(first, Day(100, 1, 1), false);
  EXPECT_EQ(c.sundays, 2);
  EXPECT_EQ(c.saturdays, 2);
  EXPECT_EQ(c.holidays, 0);
  EXPECT_EQ(c, CountHolidaysByVisit(first, Day(100, 1, 1), false));
}

// Day numbers anywhere a count may be asked for, up to the ends of their
// range, where the weekdays are counted another way than in and around the
// valid years: short runs against the visit, and runs from far outside into
// the valid years split anywhere, which must count as their two parts.
TEST(CountHolidays, CountsWeekdaysAlikeOverTheWholeRangeOfDays) {
  constexpr DayNumber kLowest = std::numeric_limits<DayNumber>::min();
  constexpr DayNumber kHighest = std::numeric_limits<DayNumber>::max();
  std::mt19937 random(29);
  std::uniform_int_distribution<DayNumber> anyDay(kLowest, kHighest - 40);
  std::uniform_int_distribution<DayNumber> shortLength(0, 40);
  std::vector<DayNumber> firsts = {kLowest,    kHighest - 40, -1'500'000,
                                   -1'300'000, 21'000'000,    23'000'000};
  for (int i = 0; i < 200; ++i) firsts.push_back(anyDay(random));
  for (const DayNumber first : firsts) {
    const DayNumber end = first + shortLength(random);
    EXPECT_EQ(CountHolidays(first, end, false), CountHolidaysByVisit(first, end, false))
        << first << " to " << end;
  }
  // Each within half the range, so that its counts fit the counts' integers.
  const std::pair<DayNumber, DayNumber> longRuns[] = {
      {kLowest, Day(2027, 1, 1)}, {Day(1000, 1, 1), kHighest}, {-30'000'000, 30'000'000}};
  for (const auto& [first, end] : longRuns) {
    for (const bool saturdays : {false, true}) {
      const DayCounts whole = CountHolidays(first, end, saturdays);
      for (const DayNumber split :
           {-5'000'000, -1'400'000, Day(1500, 3, 1), 20'000'000, 25'000'000}) {
        if (split <= first || split >= end) continue;
        EXPECT_EQ(
            Plus(CountHolidays(first, split, saturdays), CountHolidays(split, end, saturdays)),
            whole)
            << first << " to " << end << " at " << split << (saturdays ? " (Sat)" : "");
      }
    }
  }
}

}  // namespace
}  // namespace quorvane
