// Working-day deadlines against a calendar with local days.
#include <gtest/gtest.h>

#include <random>

#include "TestDates.h"
#include "quorvane/DayCounts.h"
#include "quorvane/Patroni.h"
#include "quorvane/Workdays.h"

namespace quorvane {
namespace {

using testing::Day;
using testing::DayText;

const DayNumber kFirst = Day(1000, 1, 1);
const DayNumber kLast = Day(2100, 12, 31);

TEST(StepWorkingDays, SkipsTheLocalDays) {
  const HolidayCalendar roma(PatronRules("Roma"), {{Day(2027, 7, 2), "chiusura"}});
  struct Case {
    const char* name;
    DayNumber from;
    std::int64_t n;
    const HolidayCalendar& calendar;
    const char* reached;
  };
  const HolidayCalendar national;
  const Case cases[] = {
      {"over the patron", Day(2027, 6, 28), 1, roma, "30/06/2027"},
      {"national", Day(2027, 6, 28), 1, national, "29/06/2027"},
      // Saturday 3 July is a working day, Friday 2 July a closure.
      {"over the patron and a closure", Day(2027, 6, 28), 4, roma, "05/07/2027"},
      {"back over both", Day(2027, 7, 3), -4, roma, "26/06/2027"},
  };
  for (const Case& c : cases) {
    const std::optional<DayNumber> r =
        StepWorkingDays(c.from, c.n, false, kFirst, kLast, c.calendar);
    ASSERT_TRUE(r) << c.name;
    EXPECT_EQ(DayText(*r), c.reached) << c.name;
  }
}

// Between the date and the result, the result included, there are exactly
// |n| working days of the calendar, and the result is itself one.
TEST(StepWorkingDays, AgreesWithTheCountsOfItsCalendar) {
  const HolidayCalendar calendar(PatronRules("Bolzano"),
                                 {{Day(2027, 12, 24), ""}, {Day(2027, 12, 27), ""}});
  std::mt19937 random(17052027);
  std::uniform_int_distribution<DayNumber> days(Day(2020, 1, 1), Day(2035, 1, 1));
  std::uniform_int_distribution<int> counts(-300, 300);
  for (int i = 0; i < 500; ++i) {
    const DayNumber from = days(random);
    const int n = counts(random);
    const bool saturday = i % 2 == 0;
    const std::optional<DayNumber> r = StepWorkingDays(from, n, saturday, kFirst, kLast, calendar);
    ASSERT_TRUE(r);
    const DayCounts between = n >= 0 ? CountHolidays(from + 1, *r + 1, saturday, calendar)
                                     : CountHolidays(*r, from, saturday, calendar);
    EXPECT_EQ(between.workingDays, n >= 0 ? n : -n) << DayText(from) << " " << n;
    if (n != 0) {
      EXPECT_EQ(CountHolidays(*r, *r + 1, saturday, calendar).workingDays, 1) << DayText(*r);
    }
  }
}

}  // namespace
}  // namespace quorvane
