// Deadlines by the rules of procedure: the cases the rules are written for,
// the texts of their steps, and terms in days against a day-by-day walk.
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

#include "TestDates.h"
#include "quorvane/Deadline.h"
#include "quorvane/Patroni.h"
#include "reference/Deadlines.h"

namespace quorvane {
namespace {

using testing::Day;
using testing::DayText;

constexpr TermUnit kDays = TermUnit::Days;
constexpr TermUnit kMonths = TermUnit::Months;
constexpr TermUnit kYears = TermUnit::Years;
constexpr TermDirection kForward = TermDirection::Forward;
constexpr TermDirection kBackward = TermDirection::Backward;

const HolidayCalendar kNational;

DeadlineRequest Request(DayNumber start, std::int64_t amount, TermUnit unit = kDays,
                        TermDirection direction = kForward, bool suspension = true,
                        bool saturday = true) {
  return {start, amount, unit, direction, suspension, saturday};
}

std::string DeadlineText(const DeadlineOutcome& outcome) {
  if (!outcome.deadline)
    return "(refused: " + std::string(DeadlineErrorMessage(outcome.error)) + ")";
  return DayText(outcome.deadline->day);
}

std::vector<std::string> StepTexts(const DeadlineOutcome& outcome) {
  std::vector<std::string> texts;
  if (outcome.deadline) {
    for (const DeadlineStep& step : outcome.deadline->steps) texts.push_back(step.text);
  }
  return texts;
}

// Every expected date is worked out by hand in its comment: the days counted,
// the weekday, and the holidays on the way.
TEST(ComputeDeadline, FollowsTheRules) {
  const HolidayCalendar roma(PatronRules("Roma"), {});
  struct Case {
    const char* name;
    DeadlineRequest request;
    const HolidayCalendar& calendar;
    const char* deadline;
  };
  const Case cases[] = {
      // 16 days of July (16-31), August suspended, 14 of September: Sunday
      // 14/09/2025, so Monday 15/09/2025.
      {"days across August", Request(Day(2025, 7, 15), 30), kNational, "15/09/2025"},
      // 16 days of July, 01/08-15/09 suspended, 14 days 16-29/09: Monday.
      {"days across the long suspension", Request(Day(2014, 7, 15), 30), kNational, "29/09/2014"},
      // 3 days of October, 27 of November: Saturday 27/11/2027, Sunday 28,
      // Monday 29/11/2027.
      {"Saturday end", Request(Day(2027, 10, 28), 30), kNational, "29/11/2027"},
      {"Saturday end, no Saturday rule",
       Request(Day(2027, 10, 28), 30, kDays, kForward, true, false), kNational, "27/11/2027"},
      // The term runs from 31/08/2025: 30 days of September, Tuesday 30/09/2025.
      {"days from inside August", Request(Day(2025, 8, 10), 30), kNational, "30/09/2025"},
      // From 15/09/2014: 15 days of September, 15 of October, Wednesday 15/10/2014.
      {"days from inside the long suspension", Request(Day(2014, 9, 5), 30), kNational,
       "15/10/2014"},
      // From 31/08/2025 a month is 30/09/2025, the day cut to September's 30.
      {"a month from inside August", Request(Day(2025, 8, 10), 1, kMonths), kNational,
       "30/09/2025"},
      // The last suspended day is already the suspension's end: Tuesday 30/09/2025.
      {"days from the last day of August", Request(Day(2025, 8, 31), 30), kNational, "30/09/2025"},
      // 01/08-31/08 suspended, so 01/09/2025, a Monday, is the one day counted.
      {"one day from 31 July", Request(Day(2025, 7, 31), 1), kNational, "01/09/2025"},
      // 15/09/2025 + 31 days: Thursday 16/10/2025.
      {"months across August", Request(Day(2025, 3, 15), 6, kMonths), kNational, "16/10/2025"},
      // 15/09/2014 + 46 days: Friday 31/10/2014 (Ognissanti is the day after).
      {"months across the long suspension", Request(Day(2014, 3, 15), 6, kMonths), kNational,
       "31/10/2014"},
      // 10/08/2025 lies inside August: + 31 days, Wednesday 10/09/2025.
      {"a month ending inside August", Request(Day(2025, 7, 10), 1, kMonths), kNational,
       "10/09/2025"},
      // 31/07/2025, a Thursday, is before the suspension.
      {"months ending on 31 July", Request(Day(2025, 5, 31), 2, kMonths), kNational, "31/07/2025"},
      // 31/01 + 1 month is the last day of February, Friday 28/02/2025.
      {"a month cut to February", Request(Day(2025, 1, 31), 1, kMonths), kNational, "28/02/2025"},
      // 20/05/2026 + 31 days: Saturday 20/06/2026, Sunday 21, Monday 22/06/2026.
      {"a year across August", Request(Day(2025, 5, 20), 1, kYears), kNational, "22/06/2026"},
      // 19/08/2026, + 31 for 2025 and + 31 for 2026: Tuesday 20/10/2026.
      {"days across two summers", Request(Day(2025, 7, 15), 400), kNational, "20/10/2026"},
      // 19/08/2015, + 46 for 2014 and + 31 for 2015: Wednesday 04/11/2015.
      {"days from the long suspension into the short", Request(Day(2014, 7, 15), 400), kNational,
       "04/11/2015"},
      // Saturday 31/07/2027 moves to Monday 02/08/2027, inside August.
      {"moved into August", Request(Day(2027, 7, 1), 30), kNational, "02/08/2027"},
      // Tuesday 29/06/2027 is Roma's patron day: Wednesday 30/06/2027.
      {"patron day", Request(Day(2027, 5, 30), 30), roma, "30/06/2027"},
      {"patron day, national calendar", Request(Day(2027, 5, 30), 30), kNational, "29/06/2027"},
      // 16 days of July, 14 of August: Thursday 14/08/2025.
      {"no suspension", Request(Day(2025, 7, 15), 30, kDays, kForward, false), kNational,
       "14/08/2025"},
      // Friday 15/08/2025 is Assunzione, then Saturday and Sunday: Monday 18/08/2025.
      {"no suspension, holiday end", Request(Day(2025, 7, 15), 31, kDays, kForward, false),
       kNational, "18/08/2025"},
      {"no suspension, holiday end, no Saturday rule",
       Request(Day(2025, 7, 15), 31, kDays, kForward, false, false), kNational, "16/08/2025"},
      // 15/03/2025 + 6 months, August counted.
      {"no suspension, months", Request(Day(2025, 3, 15), 6, kMonths, kForward, false), kNational,
       "15/09/2025"},
      // 5 days of January, 25 of February: Saturday 25/02/2006, before 01/03/2006.
      {"Saturday before the rule", Request(Day(2006, 1, 26), 30), kNational, "25/02/2006"},
      // 26 days of February, 4 of March: Saturday 04/03/2006, then Monday 06/03/2006.
      {"Saturday after the rule", Request(Day(2006, 2, 2), 30), kNational, "06/03/2006"},
      // Back 20 days from Tuesday 26/01/2027: Wednesday 06/01/2027, Epifania,
      // so Tuesday 05/01/2027.
      {"backward over Epifania", Request(Day(2027, 1, 26), 20, kDays, kBackward), kNational,
       "05/01/2027"},
      // Back 9 days of September, August skipped, 11 of July: Monday 21/07/2025.
      {"backward across August", Request(Day(2025, 9, 10), 20, kDays, kBackward), kNational,
       "21/07/2025"},
      // Back from 01/08/2025: Saturday 12/07/2025, so Friday 11/07/2025.
      {"backward from inside August", Request(Day(2025, 8, 20), 20, kDays, kBackward), kNational,
       "11/07/2025"},
      // 15/07/2025 - 31 days: Saturday 14/06/2025, so Friday 13/06/2025.
      {"backward months across August", Request(Day(2025, 10, 15), 3, kMonths, kBackward),
       kNational, "13/06/2025"},
      // 31/03 - 1 month is Sunday 28/02/2027; Saturday 27 too: Friday 26/02/2027.
      {"backward month cut to February", Request(Day(2027, 3, 31), 1, kMonths, kBackward),
       kNational, "26/02/2027"},
      // Sunday 03/01/2027, Saturday 02, Capodanno 01: Thursday 31/12/2026.
      {"backward over a weekend and Capodanno", Request(Day(2027, 1, 26), 23, kDays, kBackward),
       kNational, "31/12/2026"},
      {"backward Sunday, no Saturday rule",
       Request(Day(2027, 1, 26), 23, kDays, kBackward, true, false), kNational, "02/01/2027"},
      // Back 20 days from 20/08/2025 with August counted: Thursday 31/07/2025.
      {"backward, no suspension", Request(Day(2025, 8, 20), 20, kDays, kBackward, false), kNational,
       "31/07/2025"},
      // 30 days of January 1000: Friday 31/01/1000.
      {"first year", Request(Day(1000, 1, 1), 30), kNational, "31/01/1000"},
      // Monday 06/01/1000 is Epifania, Sunday 05 before it; Saturday 04/01/1000
      // is a working day, long before the Saturday rule.
      {"first year, backward", Request(Day(1000, 1, 26), 20, kDays, kBackward), kNational,
       "04/01/1000"},
      // 5 days of November, 25 of December: Saturday 25/12/2100, Natale; Sunday
      // 26, Santo Stefano; Monday 27/12/2100.
      {"last year", Request(Day(2100, 11, 25), 30), kNational, "27/12/2100"},
      // 31/12/2100, a Friday, is the last day taken.
      {"last day", Request(Day(2100, 12, 1), 30), kNational, "31/12/2100"},
      // Saturday 02/01/2100, Sunday 03: Monday 04/01/2100.
      {"the whole range in years", Request(Day(1000, 1, 2), 1100, kYears, kForward, false),
       kNational, "04/01/2100"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DeadlineText(ComputeDeadline(c.request, c.calendar)), c.deadline) << c.name;
  }
}

TEST(ComputeDeadline, RefusesWhatLiesOutsideTheYears) {
  const HolidayCalendar closedAtTheEnd({}, {{Day(2100, 12, 31), "chiusura"}});
  constexpr std::int64_t kHuge = std::numeric_limits<std::int64_t>::max();
  struct Case {
    const char* name;
    DeadlineRequest request;
    const HolidayCalendar& calendar;
    DeadlineError error;
  };
  const Case cases[] = {
      {"start before 1000", Request(Day(999, 12, 31), 1), kNational,
       DeadlineError::StartOutOfRange},
      {"start after 2100", Request(Day(2101, 1, 1), 1, kDays, kBackward), kNational,
       DeadlineError::StartOutOfRange},
      {"no amount", Request(Day(2025, 7, 15), 0), kNational, DeadlineError::AmountNotPositive},
      {"negative amount", Request(Day(2025, 7, 15), -30, kDays, kBackward), kNational,
       DeadlineError::AmountNotPositive},
      {"one day too many", Request(Day(2100, 12, 1), 31), kNational, DeadlineError::EndOutOfRange},
      // Wednesday 01/01/1000 is Capodanno: the day before it is out of range.
      {"moved before 1000", Request(Day(1000, 1, 21), 20, kDays, kBackward), kNational,
       DeadlineError::EndOutOfRange},
      {"moved after 2100", Request(Day(2100, 12, 1), 30), closedAtTheEnd,
       DeadlineError::EndOutOfRange},
      // 1100 summers of 46 days carry the end far past 2100.
      {"the whole range in years and the suspensions", Request(Day(1000, 1, 2), 1100, kYears),
       kNational, DeadlineError::EndOutOfRange},
      {"huge days", Request(Day(2025, 7, 15), kHuge), kNational, DeadlineError::EndOutOfRange},
      {"huge months back", Request(Day(2025, 7, 15), kHuge, kMonths, kBackward), kNational,
       DeadlineError::EndOutOfRange},
      {"huge years", Request(Day(2025, 7, 15), kHuge, kYears), kNational,
       DeadlineError::EndOutOfRange},
      {"huge years back", Request(Day(2025, 7, 15), kHuge, kYears, kBackward), kNational,
       DeadlineError::EndOutOfRange},
  };
  for (const Case& c : cases) {
    const DeadlineOutcome outcome = ComputeDeadline(c.request, c.calendar);
    EXPECT_FALSE(outcome.deadline) << c.name << ": " << DeadlineText(outcome);
    EXPECT_EQ(outcome.error, c.error) << c.name;
  }
  EXPECT_EQ(DeadlineErrorMessage(DeadlineError::StartOutOfRange),
            "la data di partenza deve cadere negli anni da 1000 a 2100");
  EXPECT_EQ(DeadlineErrorMessage(DeadlineError::AmountNotPositive),
            "la durata del termine deve essere un numero intero maggiore di zero");
  EXPECT_EQ(DeadlineErrorMessage(DeadlineError::EndOutOfRange),
            "la scadenza cade fuori dagli anni da 1000 a 2100");
  EXPECT_EQ(DeadlineErrorMessage(DeadlineError::None), "");
}

TEST(ComputeDeadline, ShowsEveryStepOfTheExampleTerm) {
  const DeadlineOutcome outcome = ComputeDeadline(Request(Day(2025, 7, 15), 30));
  ASSERT_TRUE(outcome.deadline);
  EXPECT_EQ(DayText(outcome.deadline->day), "15/09/2025");
  const std::vector<DeadlineStep> expected = {
      {DeadlineStepKind::NaturalEnd, Day(2025, 9, 14), Day(2025, 9, 14), 0,
       "termine naturale 14/09/2025"},
      {DeadlineStepKind::Suspension, Day(2025, 8, 1), Day(2025, 8, 31), 31,
       "sospensione feriale 01/08–31/08: +31 giorni"},
      {DeadlineStepKind::MovedLater, Day(2025, 9, 14), Day(2025, 9, 15), 0,
       "14/09/2025 è domenica: prorogato al 15/09/2025"},
  };
  EXPECT_EQ(outcome.deadline->steps, expected);
}

TEST(ComputeDeadline, NamesEachKindOfStep) {
  const HolidayCalendar roma(PatronRules("Roma"), {{Day(2027, 7, 2), ""}});
  struct Case {
    const char* name;
    DeadlineRequest request;
    const HolidayCalendar& calendar;
    std::vector<std::string> steps;
  };
  const Case cases[] = {
      {"long suspension",
       Request(Day(2014, 7, 15), 30),
       kNational,
       {"termine naturale 29/09/2014", "sospensione feriale 01/08–15/09: +46 giorni"}},
      {"start inside August",
       Request(Day(2025, 8, 10), 30),
       kNational,
       {"termine naturale 30/09/2025",
        "10/08/2025 cade nella sospensione feriale: il termine decorre dal 31/08/2025"}},
      // The last suspended day is where the term would run from anyway.
      {"start on the last day of August",
       Request(Day(2025, 8, 31), 30),
       kNational,
       {"termine naturale 30/09/2025"}},
      {"hearing inside August",
       Request(Day(2025, 8, 20), 20, kDays, kBackward),
       kNational,
       {"termine naturale 12/07/2025",
        "20/08/2025 cade nella sospensione feriale: il termine si conta a ritroso dal 01/08/2025",
        "12/07/2025 è sabato: anticipato al 11/07/2025"}},
      {"two summers, each with its year",
       Request(Day(2014, 7, 15), 400),
       kNational,
       {"termine naturale 04/11/2015", "sospensione feriale 01/08–15/09/2014: +46 giorni",
        "sospensione feriale 01/08–31/08/2015: +31 giorni"}},
      {"backward over Epifania",
       Request(Day(2027, 1, 26), 20, kDays, kBackward),
       kNational,
       {"termine naturale 06/01/2027",
        "06/01/2027 è festivo (Epifania): anticipato al 05/01/2027"}},
      {"patron day",
       Request(Day(2027, 5, 30), 30),
       roma,
       {"termine naturale 29/06/2027",
        "29/06/2027 è festivo (festa patronale di Roma): prorogato al 30/06/2027"}},
      // Friday 02/07/2027 is a closure without a name; Saturday 03 and Sunday 04 follow.
      {"unnamed local date",
       Request(Day(2027, 6, 2), 30),
       roma,
       {"termine naturale 02/07/2027", "02/07/2027 è festivo: prorogato al 05/07/2027"}},
      {"Saturday before the rule",
       Request(Day(2006, 1, 26), 30),
       kNational,
       {"termine naturale 25/02/2006",
        "25/02/2006 è sabato: la regola del sabato vale dal 01/03/2006"}},
      {"Saturday rule off",
       Request(Day(2027, 10, 28), 30, kDays, kForward, true, false),
       kNational,
       {"termine naturale 27/11/2027"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StepTexts(ComputeDeadline(c.request, c.calendar)), c.steps) << c.name;
  }
}

// The deadline is the natural end, or the day the move after it leads to.
void ExpectStepsLeadToTheDeadline(const Deadline& deadline) {
  ASSERT_FALSE(deadline.steps.empty());
  EXPECT_EQ(deadline.steps.front().kind, DeadlineStepKind::NaturalEnd);
  const DeadlineStep& last = deadline.steps.back();
  const bool moved =
      last.kind == DeadlineStepKind::MovedLater || last.kind == DeadlineStepKind::MovedEarlier;
  EXPECT_EQ(moved ? last.to : deadline.steps.front().to, deadline.day);
}

// Each step's dates are as its kind says: the natural end first, the move last.
TEST(ComputeDeadline, StepsCarryTheirDates) {
  const DeadlineOutcome outcome = ComputeDeadline(Request(Day(2025, 8, 20), 20, kDays, kBackward));
  ASSERT_TRUE(outcome.deadline);
  const std::vector<DeadlineStep>& steps = outcome.deadline->steps;
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0].kind, DeadlineStepKind::NaturalEnd);
  EXPECT_EQ(DayText(steps[0].to), "12/07/2025");
  EXPECT_EQ(steps[1].kind, DeadlineStepKind::StartBeforeSuspension);
  EXPECT_EQ(DayText(steps[1].from), "20/08/2025");
  EXPECT_EQ(DayText(steps[1].to), "01/08/2025");
  EXPECT_EQ(steps[2].kind, DeadlineStepKind::MovedEarlier);
  EXPECT_EQ(DayText(steps[2].from), "12/07/2025");
  EXPECT_EQ(steps[2].to, outcome.deadline->day);
  ExpectStepsLeadToTheDeadline(*outcome.deadline);
}

// Terms in days land where a walk that skips every suspended day and then
// steps over days off lands, in both directions, with either switch, across
// the change of suspension in 2015 and the Saturday rule of 2006.
TEST(ComputeDeadline, DaysAgreeWithADayByDayWalk) {
  const HolidayCalendar calendar(PatronRules("Bologna"), {{Day(2014, 9, 16), "chiusura"}});
  std::mt19937 random(20072025);
  std::uniform_int_distribution<DayNumber> starts(Day(2003, 1, 1), Day(2018, 12, 31));
  std::uniform_int_distribution<int> amounts(1, 420);
  for (int i = 0; i < 2000; ++i) {
    const DayNumber start = starts(random);
    const int amount = amounts(random);
    const bool backward = i % 2 == 1;
    const bool suspension = i % 5 != 0;
    const bool saturday = i % 3 != 0;
    const DeadlineOutcome outcome = ComputeDeadline(
        Request(start, amount, kDays, backward ? kBackward : kForward, suspension, saturday),
        calendar);
    const std::optional<DayNumber> walked =
        reference::DaysDeadlineByWalk(start, amount, backward, suspension, saturday, calendar);
    ASSERT_TRUE(outcome.deadline && walked);
    EXPECT_EQ(DayText(outcome.deadline->day), DayText(*walked))
        << DayText(start) << (backward ? " - " : " + ") << amount << " suspension " << suspension
        << " saturday " << saturday;
    ExpectStepsLeadToTheDeadline(*outcome.deadline);
  }
}

TEST(SummerSuspensionOf, IsLongerBefore2015) {
  const SummerSuspension long2014 = SummerSuspensionOf(2014);
  EXPECT_EQ(DayText(long2014.first), "01/08/2014");
  EXPECT_EQ(DayText(long2014.last), "15/09/2014");
  EXPECT_EQ(long2014.days, 46);
  const SummerSuspension short2015 = SummerSuspensionOf(2015);
  EXPECT_EQ(DayText(short2015.first), "01/08/2015");
  EXPECT_EQ(DayText(short2015.last), "31/08/2015");
  EXPECT_EQ(short2015.days, 31);
}

TEST(TermUnit, NamesReadBack) {
  for (const TermUnit unit : {kDays, kMonths, kYears}) {
    EXPECT_EQ(ParseTermUnit(TermUnitName(unit)), unit) << TermUnitName(unit);
  }
  EXPECT_EQ(TermUnitName(kMonths), "mesi");
  EXPECT_EQ(ParseTermUnit("GIORNI"), kDays);
  EXPECT_EQ(ParseTermUnit("Anni"), kYears);
  EXPECT_EQ(ParseTermUnit("giorno"), std::nullopt);
  EXPECT_EQ(ParseTermUnit(""), std::nullopt);
  EXPECT_EQ(ParseTermUnit("mesi "), std::nullopt);
}

}  // namespace
}  // namespace quorvane
