/*
 * Checks the two accumulators, one for the time of day and one for calendar dates, through tables
 * of worked cases. Each result is turned into text before it is compared, so that a date step that
 * fails can stand in the same table as one that succeeds. Times wrap round midnight and have no
 * failure, while a date step gives either a new date or one of two kinds of refusal. A last test
 * ties the length of the amount field to its unit.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "quorvane/Accumulators.h"
#include "quorvane/Messages.h"

namespace quorvane {
namespace {

// Also prints amounts, whose parts may exceed a clock's: %02d is only a minimum width, so 999
// minutes show as 999.
std::string TimeText(ClockTime t) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hours, t.minutes, t.seconds);
  return text;
}

TEST(AccumulateTime, WrapsRoundTheDay) {
  struct Case {
    ClockTime start;
    bool add;
    ClockTime amount;
    const char* expected;
  };
  // Minutes and seconds above 59 carry: 999 minutes and 999 seconds are 16:39:00 plus 00:16:39, so
  // 16:55:39. Backwards, 12:00:00 less 39:55:39 is -27:55:39, and two whole days more give
  // 20:04:21. Two billion hours leave 8 after whole days are removed, but would overflow 32 bits
  // as seconds.
  const Case cases[] = {
      {{23, 0, 0}, true, {2, 0, 0}, "01:00:00"},
      {{23, 59, 59}, true, {0, 0, 1}, "00:00:00"},
      {{1, 0, 0}, false, {2, 0, 0}, "23:00:00"},
      {{0, 0, 0}, false, {0, 0, 1}, "23:59:59"},
      {{0, 0, 0}, true, {0, 999, 999}, "16:55:39"},
      {{10, 0, 0}, true, {0, 150, 200}, "12:33:20"},
      {{10, 0, 0}, true, {0, 75, 0}, "11:15:00"},
      {{0, 0, 0}, true, {0, 0, 0}, "00:00:00"},
      {{12, 0, 0}, false, {23, 999, 999}, "20:04:21"},
      {{5, 6, 7}, true, {24, 0, 0}, "05:06:07"},
      // Far beyond the valid years the time of day is still right.
      {{1, 0, 0}, true, {2000000000, 0, 0}, "09:00:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TimeText(AccumulateTime(c.start, c.add, c.amount)), c.expected)
        << TimeText(c.start) << (c.add ? " + " : " - ") << TimeText(c.amount);
  }
}

std::string StepText(const Outcome<CivilDate, DateStepError>& step) {
  if (!step) {
    // The prefix keeps the two kinds of refusal apart, so the right message under the wrong error
    // value still fails.
    return (step.Error() == DateStepError::YearLimit ? "limit: " : "refused: ") +
           std::string(DateStepMessage(step.Error()));
  }
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", step->day, step->month, step->year);
  return text;
}

TEST(AccumulateDate, AddsAndSubtractsCalendarUnits) {
  const std::string invalid = "refused: " + std::string(kAccumulatorInvalidDateMessage);
  const std::string limit = "limit: " + std::string(kAccumulatorYearLimitMessage);
  struct Case {
    const char* day;
    const char* month;
    const char* year;
    const char* amount;
    IntervalUnit unit;
    bool add;
    std::string expected;
  };
  // A month or quarter step cuts the day to the target month: 31/01 becomes 28/02. 99 quarters are
  // 297 months, or 24 years and 9 months. The limit holds for the start as well: 01/01/2301 less a
  // day is refused although 31/12/2300 is allowed. Falling below year 100 counts as an invalid
  // date, not as the limit.
  const Case cases[] = {
      {"31", "01", "2009", "1", IntervalUnit::Month, true, "28/02/2009"},
      {"31", "01", "2008", "1", IntervalUnit::Month, true, "29/02/2008"},
      {"31", "05", "2009", "1", IntervalUnit::Quarter, true, "31/08/2009"},
      {"30", "11", "2009", "1", IntervalUnit::Quarter, true, "28/02/2010"},
      {"15", "03", "2009", "2", IntervalUnit::Week, false, "01/03/2009"},
      {"01", "01", "2009", "1", IntervalUnit::Day, false, "31/12/2008"},
      {"01", "01", "2009", "0010", IntervalUnit::Day, true, "11/01/2009"},
      {"01", "01", "2009", "9999", IntervalUnit::Day, true, "18/05/2036"},
      {"01", "01", "2009", "999", IntervalUnit::Month, false, "01/10/1925"},
      {"5", "3", "45", "1", IntervalUnit::Day, true, "06/03/1945"},    // two-digit year
      {"5", "3", "0009", "1", IntervalUnit::Day, true, "06/03/2009"},  // read as 2009
      {"31", "04", "2009", "1", IntervalUnit::Day, true, invalid},
      {"00", "01", "2009", "1", IntervalUnit::Day, true, invalid},
      {"01", "00", "2009", "1", IntervalUnit::Day, true, invalid},
      {"", "01", "2009", "1", IntervalUnit::Day, true, invalid},
      {"29", "02", "2009", "1", IntervalUnit::Day, true, invalid},
      {"01", "01", "2009", "", IntervalUnit::Day, true, invalid},
      {"01", "01", "0100", "1", IntervalUnit::Day, false, invalid},  // before year 100
      {"31", "12", "2300", "1", IntervalUnit::Day, true, limit},
      {"31", "12", "2300", "0", IntervalUnit::Day, true, "31/12/2300"},
      {"01", "01", "2301", "1", IntervalUnit::Day, false, limit},
      {"01", "01", "2200", "99", IntervalUnit::Quarter, true, "01/10/2224"},
      {"01", "01", "2290", "99", IntervalUnit::Quarter, true, limit},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StepText(AccumulateDate(c.day, c.month, c.year, c.amount, c.unit, c.add)), c.expected)
        << c.day << "/" << c.month << "/" << c.year << (c.add ? " + " : " - ") << c.amount;
  }
}

// The amount box takes as many digits as its unit allows, and the command
// line's years those of a year.
TEST(AccumulateDate, TheAmountBoxIsAsLongAsItsUnitAllows) {
  const std::pair<IntervalUnit, int> lengths[] = {{IntervalUnit::Day, 4},
                                                  {IntervalUnit::Week, 3},
                                                  {IntervalUnit::Month, 3},
                                                  {IntervalUnit::Quarter, 2},
                                                  {IntervalUnit::Year, 4}};
  for (const auto& [unit, length] : lengths) {
    EXPECT_EQ(FieldMaxLength(AmountFieldKind(unit)), length) << static_cast<int>(unit);
    // Comparing two truth values tests both directions: Year must have a full length, and the
    // other units must have none.
    EXPECT_EQ(RuleOf(AmountFieldKind(unit)).fullLength == 0, unit != IntervalUnit::Year);
  }
}
}  // namespace
}  // namespace quorvane
