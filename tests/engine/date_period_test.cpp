/*
 * Tests the two calculations that work on serial dates directly: CalcDatePeriod for years, months,
 * days and day counts, and CalcTimeInterval for hours, minutes and seconds. Each result is
 * flattened to one line of text, so a case compares all its fields at once and a failure prints
 * them together. The ends are passed as they are, so shifts and swaps made by a caller have to be
 * written into the cases.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "TestDates.h"
#include "quorvane/DatePeriod.h"
#include "quorvane/TimeInterval.h"

namespace quorvane {
namespace {

using testing::Date;
using testing::DateTime;

std::string PeriodText(const DatePeriod& p) {
  std::ostringstream out;
  out << p.years << "y " << p.months << "m " << p.days << "d, " << p.totalDays << " days, "
      << p.weeks << " weeks; working " << p.counts.workingDays << ", Saturdays "
      << p.counts.saturdays << ", Sundays " << p.counts.sundays << ", holidays "
      << p.counts.holidays;
  return out.str();
}

std::string IntervalText(const TimeInterval& t) {
  std::ostringstream out;
  out << t.hours << "h " << t.minutes << "m " << t.seconds << "s; " << t.totalHours << " h, "
      << t.totalMinutes << " min, " << t.totalSeconds << " s";
  return out.str();
}

// The period and the counts treat the times differently. From 20:00 on 1 January to 08:00 on 2
// January the dates differ by one day, yet both ends round to the same midnight and no day is
// counted.
TEST(CalcDatePeriod, RoundsTheEndsOfTheDayCountsToTheNearestDay) {
  struct Case {
    SerialDate start, end;
    const char* expected;
  };
  const Case cases[] = {
      // 14:00 counts from the next day: 2 and 3 January.
      {DateTime(2009, 1, 1, 14, 0, 0), DateTime(2009, 1, 3, 16, 0, 0),
       "0y 0m 2d, 2 days, 0 weeks; working 2, Saturdays 1, Sundays 0, holidays 0"},
      {DateTime(2009, 1, 1, 8, 0, 0), DateTime(2009, 1, 3, 4, 0, 0),
       "0y 0m 2d, 2 days, 0 weeks; working 1, Saturdays 0, Sundays 0, holidays 1"},
      // Both ends round to 2 January.
      {DateTime(2009, 1, 1, 20, 0, 0), DateTime(2009, 1, 2, 8, 0, 0),
       "0y 0m 1d, 1 days, 0 weeks; working 0, Saturdays 0, Sundays 0, holidays 0"},
      // An end before the start, as the one-day shift can leave it: nothing counted.
      {DateTime(2009, 1, 1, 20, 0, 0), DateTime(2009, 1, 1, 8, 0, 0),
       "0y 0m 0d, 0 days, 0 weeks; working 0, Saturdays 0, Sundays 0, holidays 0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PeriodText(CalcDatePeriod(c.start, c.end, false)), c.expected)
        << testing::DateTimeText(c.start) << " -> " << testing::DateTimeText(c.end);
  }
}

class RecordingBusy : public BusyIndicator {
 public:
  void SetBusy(bool busy) override { calls += busy ? "on " : "off "; }
  std::string calls;
};

TEST(CalcDatePeriod, IsBusyBeyondTwentyThousandDays) {
  const SerialDate start = Date(1950, 1, 1);
  RecordingBusy exactly, beyond;
  // The limit itself still counts as short, and one day more turns the indicator on. The closing
  // "off" is sent in both cases.
  CalcDatePeriod(start, start + kBusyPointerDays, false, &exactly);
  CalcDatePeriod(start, start + (kBusyPointerDays + 1), false, &beyond);
  EXPECT_EQ(exactly.calls, "off ");
  EXPECT_EQ(beyond.calls, "on off ");
  // The indicator is optional: a null pointer must not stop the calculation.
  EXPECT_EQ(CalcDatePeriod(start, start + 1.0, false, nullptr).totalDays, 1);
}

TEST(CalcTimeInterval, SplitsAndTotals) {
  struct Case {
    SerialDate start, end;
    // This replaces the end when the end lies before the start; the cases show that an equal end
    // ignores it.
    std::optional<SerialDate> nextDayEnd;
    const char* expected;
  };
  const SerialDate day = Date(2009, 6, 15);
  const Case cases[] = {
      {day + MakeTime(22, 0, 0), day + MakeTime(2, 0, 0), day + 1.0 + MakeTime(2, 0, 0),
       "4h 0m 0s; 4 h, 240 min, 14400 s"},
      // An equal end is not moved.
      {day + MakeTime(9, 0, 0), day + MakeTime(9, 0, 0), day + 1.0 + MakeTime(9, 0, 0),
       "0h 0m 0s; 0 h, 0 min, 0 s"},
      // Without the next-day end the interval is measured as it is.
      {day + MakeTime(11, 0, 0), day + MakeTime(10, 0, 0), std::nullopt,
       "1h 0m 0s; 1 h, 60 min, 3600 s"},
      {DateTime(2009, 1, 1, 8, 0, 0), DateTime(2009, 1, 3, 16, 0, 0), std::nullopt,
       "8h 0m 0s; 56 h, 3360 min, 201600 s"},
      // More than 68 years: beyond 32 bits of seconds.
      {Date(1900, 1, 1), DateTime(1990, 1, 1, 0, 0, 1), std::nullopt,
       "0h 0m 1s; 788928 h, 47335680 min, 2840140801 s"},
  };
  // Hours is what remains after whole days, while the totals cover everything: 1 January 08:00 to
  // 3 January 16:00 is 56 hours in all, or two days and 8 hours.
  for (const Case& c : cases) {
    EXPECT_EQ(IntervalText(CalcTimeInterval(c.start, c.end, c.nextDayEnd)), c.expected)
        << testing::DateTimeText(c.start) << " -> " << testing::DateTimeText(c.end);
  }
}

}  // namespace
}  // namespace quorvane
