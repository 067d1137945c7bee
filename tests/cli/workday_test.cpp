// Working-day deadlines agree with the day counts.
#include <gtest/gtest.h>

#include <random>

#include "quorvane/DayCounts.h"
#include "quorvane/Format.h"
#include "quorvane/Workdays.h"

namespace quorvane::cli {
namespace {

// The optional is dereferenced unchecked, so the arguments must name a date that exists.
DayNumber Day(int y, int m, int d) {
  return static_cast<DayNumber>(MakeDate(y, m, d)->Days());
}
std::string Text(DayNumber day) {
  return FormatValue(SerialDate(day), "dd/mm/yyyy");
}

// Both bounds are themselves allowed results: a step may land on 31/12/2100 but not beyond it.
const DayNumber kFirst = Day(1000, 1, 1);
const DayNumber kLast = Day(2100, 12, 31);

struct StepCase {
  const char* from;
  int y, m, d;
  std::int64_t n;
  bool saturdayIsHoliday;
  const char* reached;
};

TEST(Workday, Examples) {
  // The start date is not counted. From Wednesday 07/01/2009 back three with Saturdays off:
  // Epiphany is skipped, Monday 5 is one, the weekend is skipped, Friday 2 is two, New Year is
  // skipped and 31/12/2008 is three.
  const StepCase cases[] = {
      {"Friday, Saturday a working day", 2009, 1, 2, 1, false, "03/01/2009"},
      {"Friday, Saturday a holiday", 2009, 1, 2, 1, true, "05/01/2009"},
      {"over Christmas", 2009, 12, 24, 1, false, "28/12/2009"},
      {"Christmas 2008 then a Saturday", 2008, 12, 24, 1, false, "27/12/2008"},
      {"back over the weekend", 2009, 1, 5, -1, true, "02/01/2009"},
      {"back over New Year and Epiphany", 2009, 1, 7, -3, true, "31/12/2008"},
      {"nothing to step", 2009, 1, 4, 0, false, "04/01/2009"},
      {"from a Sunday", 2009, 1, 4, 1, false, "05/01/2009"},
      {"a year of working days", 2005, 1, 1, 303, false, "30/12/2005"},
      {"Easter Monday 2009 skipped", 2009, 4, 11, 1, false, "14/04/2009"},
      {"4 October from 2026 on", 2027, 10, 1, 1, true, "05/10/2027"},
  };
  for (const StepCase& c : cases) {
    const std::optional<DayNumber> r =
        StepWorkingDays(Day(c.y, c.m, c.d), c.n, c.saturdayIsHoliday, kFirst, kLast);
    ASSERT_TRUE(r) << c.from;
    EXPECT_EQ(Text(*r), c.reached) << c.from;
  }
}

TEST(Workday, StaysInsideTheAllowedYears) {
  EXPECT_FALSE(StepWorkingDays(kLast, 1, false, kFirst, kLast));
  EXPECT_FALSE(StepWorkingDays(kFirst, -1, false, kFirst, kLast));
  EXPECT_FALSE(StepWorkingDays(Day(2009, 1, 1), 1'000'000, false, kFirst, kLast));
  // INT64_MIN has no positive counterpart in 64 bits, so simply negating the count would overflow
  // here.
  EXPECT_FALSE(StepWorkingDays(Day(2009, 1, 1), INT64_MIN, false, kFirst, kLast));
  EXPECT_EQ(Text(*StepWorkingDays(Day(2100, 12, 29), 2, false, kFirst, kLast)), "31/12/2100");
}

// Between the date and the result, the result included, there are exactly
// |n| working days, and the result is itself a working day.
TEST(Workday, AgreesWithTheDayCounts) {
  std::mt19937 random(20090412);
  std::uniform_int_distribution<DayNumber> days(kFirst, kLast);
  std::uniform_int_distribution<int> counts(-400, 400);
  for (int i = 0; i < 2000; ++i) {
    const DayNumber from = days(random);
    // Every fiftieth count is stretched to as much as 80,000 days either way, enough to cross
    // centuries and run past the bounds; such runs give no date and are skipped.
    const int n = i % 50 == 0 ? counts(random) * 200 : counts(random);
    const bool saturday = i % 2 == 0;
    const std::optional<DayNumber> r = StepWorkingDays(from, n, saturday, kFirst, kLast);
    if (!r) continue;
    // CountHolidays leaves its second day out. Going forward, the start is excluded and the result
    // included by adding 1 to both; going back, *r to from already does that.
    const DayCounts between =
        n >= 0 ? CountHolidays(from + 1, *r + 1, saturday) : CountHolidays(*r, from, saturday);
    EXPECT_EQ(between.workingDays, n >= 0 ? n : -n) << Text(from) << " " << n;
    // A step of 0 returns its start even on a holiday, as Sunday 04/01/2009 does above, so only a
    // real step must land on a working day.
    if (n != 0) {
      EXPECT_EQ(CountHolidays(*r, *r + 1, saturday).workingDays, 1) << Text(*r);
    }
  }
}

}  // namespace
}  // namespace quorvane::cli
