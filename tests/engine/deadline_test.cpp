// Deadlines by the rules of procedure as the law stood in each year: the
// cases the rules are written for, the rulings' own dates, the texts of the
// steps, and terms of every unit against a day-by-day walk across every era.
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
                        bool saturday = true, bool inRome = false) {
  return {start, amount, unit, direction, suspension, saturday, inRome};
}

DeadlineRequest InRome(DayNumber start, std::int64_t amount) {
  return Request(start, amount, kDays, kForward, true, true, true);
}

std::string DeadlineText(const DeadlineOutcome& outcome) {
  if (!outcome) return "(refused: " + std::string(DeadlineErrorMessage(outcome.Error())) + ")";
  return DayText(outcome->day);
}

std::vector<std::string> StepTexts(const DeadlineOutcome& outcome) {
  std::vector<std::string> texts;
  if (outcome) {
    for (const DeadlineStep& step : outcome->steps) texts.push_back(step.text);
  }
  return texts;
}

// Every expected date is worked out by hand in its comment: the days counted,
// the weekday, and the holidays on the way.
TEST(ComputeDeadline, FollowsTheRules) {
  const HolidayCalendar roma(PatronRules("Roma"), {});
  const HolidayCalendar milano(PatronRules("Milano"), {});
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
      // The term's first day is 01/09/2025: a month ends on the day matching
      // it, Wednesday 01/10/2025.
      {"a month from inside August", Request(Day(2025, 8, 10), 1, kMonths), kNational,
       "01/10/2025"},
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
      // Tuesday 29/06/2027 is Rome's holiday: Wednesday 30/06/2027.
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
      // 30 days of June 1949 from its first day: Friday 01/07/1949.
      {"first day", Request(Day(1949, 6, 1), 30), kNational, "01/07/1949"},
      // Back 20 days from Tuesday 21/06/1949: Wednesday 01/06/1949, the first day.
      {"first day, backward", Request(Day(1949, 6, 21), 20, kDays, kBackward), kNational,
       "01/06/1949"},
      // Thursday 02/06/1949 was Festa della Repubblica: Wednesday 01/06/1949.
      {"first year, backward over 2 June", Request(Day(1949, 6, 22), 20, kDays, kBackward),
       kNational, "01/06/1949"},
      // 5 days of November, 25 of December: Saturday 25/12/2100, Natale; Sunday
      // 26, Santo Stefano; Monday 27/12/2100.
      {"last year", Request(Day(2100, 11, 25), 30), kNational, "27/12/2100"},
      // 31/12/2100, a Friday, is the last day taken.
      {"last day", Request(Day(2100, 12, 1), 30), kNational, "31/12/2100"},
      // Saturday 02/01/2100, Sunday 03: Monday 04/01/2100.
      {"the whole range in years", Request(Day(1950, 1, 2), 150, kYears, kForward, false),
       kNational, "04/01/2100"},
      // The four of the lawyers' cases: the holidays of the year of the term.
      // Wednesday 02/06/1999, not a holiday from 1977 to 2000.
      {"2 June 1999", Request(Day(1999, 5, 3), 30), kNational, "02/06/1999"},
      // Tuesday 06/01/1981, not a holiday from 1978 to 1985.
      {"Epiphany 1981", Request(Day(1980, 12, 7), 30), kNational, "06/01/1981"},
      // 11 days of February (1976 is leap), 19 of March: Friday 19/03/1976,
      // San Giuseppe; Saturday 20/03/1976 a working day then.
      {"San Giuseppe 1976", Request(Day(1976, 2, 18), 30), kNational, "20/03/1976"},
      // Filed inside August: the six months run from 01/09/2016, which counts,
      // to the matching day, Wednesday 01/03/2017 (Cass. 14147/2020).
      {"months from inside August", Request(Day(2016, 8, 26), 6, kMonths), kNational, "01/03/2017"},
      // The same start in days: 01/09/2016 is day 1, Friday 30/09/2016 day 30.
      {"days from inside August 2016", Request(Day(2016, 8, 26), 30), kNational, "30/09/2016"},
      // 16/09/2012 is day 1 though a Sunday; day 30 Monday 15/10/2012 (Cass. 6679/2005).
      {"days from inside the long suspension, a Sunday first", Request(Day(2012, 8, 20), 30),
       kNational, "15/10/2012"},
      // 15/09/2020, + 31 days: Friday 16/10/2020 (Cass. 6592/2019).
      {"months across August 2020", Request(Day(2020, 3, 15), 6, kMonths), kNational, "16/10/2020"},
      // 30/01/2022, + 31 days: Wednesday 02/03/2022.
      {"months from 30 July", Request(Day(2021, 7, 30), 6, kMonths), kNational, "02/03/2022"},
      // 15/06/1984, + 46 days: Tuesday 31/07/1984, short of the next summer (Cass. 2258/1985).
      {"a year across the long suspension", Request(Day(1983, 6, 15), 1, kYears), kNational,
       "31/07/1984"},
      // 20/06/2009, + 46: 05/08/2009, inside the next summer, + 46: Sunday
      // 20/09/2009, so Monday 21/09/2009 (Cass. 16549/2012).
      {"a year into the next summer", Request(Day(2008, 6, 20), 1, kYears), kNational,
       "21/09/2009"},
      // Hearing Friday 01/04/2022, 20 days back: Saturday 12/03/2022, so
      // Friday 11/03/2022 (Cass. 14767/2014).
      {"backward off a Saturday", Request(Day(2022, 4, 1), 20, kDays, kBackward), kNational,
       "11/03/2022"},
      // Hearing 20/09/2005, 5 days back: 19-16 September, then Sunday
      // 31/07/2005, so Saturday 30/07/2005, a working day then (Cass. 19530/2005).
      {"backward across the long suspension", Request(Day(2005, 9, 20), 5, kDays, kBackward),
       kNational, "30/07/2005"},
      // Saturday 05/12/2015, Sunday 06: Monday 07/12/2015; Sant'Ambrogio
      // counts only when asked for (App. Milano 5251/2018).
      {"Milano, not asked", Request(Day(2015, 10, 6), 60), kNational, "07/12/2015"},
      {"Milano, asked", Request(Day(2015, 10, 6), 60), milano, "09/12/2015"},
      // No suspension before 1965: 16 days of July, 14 of August: Sunday
      // 14/08/1960, Assunzione on Monday: Tuesday 16/08/1960.
      {"no suspension in 1960", Request(Day(1960, 7, 15), 30), kNational, "16/08/1960"},
      // The long suspension's first summer: 16 days of July, 14 of
      // September from the 16th: Tuesday 29/09/1970.
      {"the first summer of the long suspension", Request(Day(1970, 7, 15), 30), kNational,
       "29/09/1970"},
      // Rome's 29 June: Wednesday 29/06/1983 no holiday there from 1977 to
      // 1985; Tuesday 29/06/1976 a holiday everywhere; Friday 29/06/1990 and
      // Tuesday 29/06/2027 in Rome alone.
      {"Rome 1983", InRome(Day(1983, 5, 30), 30), kNational, "29/06/1983"},
      {"Rome 1976", InRome(Day(1976, 5, 30), 30), kNational, "30/06/1976"},
      {"not Rome 1976", Request(Day(1976, 5, 30), 30), kNational, "30/06/1976"},
      {"Rome 1990", InRome(Day(1990, 5, 30), 30), kNational, "30/06/1990"},
      {"not Rome 1990", Request(Day(1990, 5, 30), 30), kNational, "29/06/1990"},
      {"Rome 2027", InRome(Day(2027, 5, 30), 30), kNational, "30/06/2027"},
      // Roma's patron day among the local days is Rome's rule, by its years.
      {"Roma's patron 1983", Request(Day(1983, 5, 30), 30), roma, "29/06/1983"},
      {"Roma's patron 1990", Request(Day(1990, 5, 30), 30), roma, "30/06/1990"},
      // The summers of 1965 to 1969 untouched: Friday 31/03/1967.
      {"spring 1967", Request(Day(1967, 3, 1), 30), kNational, "31/03/1967"},
      // Without the suspension, 1967's summer is no question: Monday 14/08/1967.
      {"summer 1967 without the suspension", Request(Day(1967, 7, 15), 30, kDays, kForward, false),
       kNational, "14/08/1967"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DeadlineText(ComputeDeadline(c.request, c.calendar)), c.deadline) << c.name;
  }
}

TEST(ComputeDeadline, RefusesWhatLiesOutsideTheYears) {
  const HolidayCalendar closedAtTheEnd({}, {{Day(2100, 12, 31), "chiusura"}});
  const HolidayCalendar closedAtTheStart({}, {{Day(1949, 6, 1), "chiusura"}});
  constexpr std::int64_t kHuge = std::numeric_limits<std::int64_t>::max();
  struct Case {
    const char* name;
    DeadlineRequest request;
    const HolidayCalendar& calendar;
    DeadlineError error;
  };
  const Case cases[] = {
      {"start before the law of 1949", Request(Day(1949, 5, 31), 1), kNational,
       DeadlineError::StartOutOfRange},
      {"start in 1000", Request(Day(1000, 1, 1), 1), kNational, DeadlineError::StartOutOfRange},
      {"start after 2100", Request(Day(2101, 1, 1), 1, kDays, kBackward), kNational,
       DeadlineError::StartOutOfRange},
      {"no amount", Request(Day(2025, 7, 15), 0), kNational, DeadlineError::AmountNotPositive},
      {"negative amount", Request(Day(2025, 7, 15), -30), kNational, DeadlineError::AmountNegative},
      {"negative amount back", Request(Day(2025, 7, 15), -30, kDays, kBackward), kNational,
       DeadlineError::AmountNegative},
      {"one day too many", Request(Day(2100, 12, 1), 31), kNational, DeadlineError::EndOutOfRange},
      {"ending before 1 June 1949", Request(Day(1949, 6, 22), 22, kDays, kBackward), kNational,
       DeadlineError::EndOutOfRange},
      // Wednesday 01/06/1949 is a closure: the day before it is out of range.
      {"moved before 1 June 1949", Request(Day(1949, 6, 22), 21, kDays, kBackward),
       closedAtTheStart, DeadlineError::EndOutOfRange},
      {"moved after 2100", Request(Day(2100, 12, 1), 30), closedAtTheEnd,
       DeadlineError::EndOutOfRange},
      // 150 summers of 46 and 31 days carry the end far past 2100.
      {"the whole range in years and the suspensions", Request(Day(1950, 1, 2), 150, kYears),
       kNational, DeadlineError::EndOutOfRange},
      // The summers of 1965 to 1969, whose suspension is not known.
      {"across summer 1967", Request(Day(1967, 7, 15), 30), kNational,
       DeadlineError::SuspensionNotKnown},
      {"from inside summer 1968", Request(Day(1968, 8, 10), 30), kNational,
       DeadlineError::SuspensionNotKnown},
      {"from 15 September 1969", Request(Day(1969, 9, 15), 30), kNational,
       DeadlineError::SuspensionNotKnown},
      {"from 1964 over all of them", Request(Day(1964, 6, 1), 6, kYears), kNational,
       DeadlineError::SuspensionNotKnown},
      {"back into summer 1966", Request(Day(1966, 9, 20), 10, kDays, kBackward), kNational,
       DeadlineError::SuspensionNotKnown},
      // Sunday 30/07/1967 + 2 days is Tuesday 01/08/1967.
      {"one day into summer 1967", Request(Day(1967, 7, 30), 2), kNational,
       DeadlineError::SuspensionNotKnown},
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
    ASSERT_FALSE(outcome) << c.name << ": " << DeadlineText(outcome);
    EXPECT_EQ(outcome.Error(), c.error) << c.name;
  }
  EXPECT_EQ(DeadlineErrorMessage(DeadlineError::StartOutOfRange),
            "la data di partenza deve cadere dal 01/06/1949 (entrata in vigore della legge "
            "260/1949 sulle festività) al 31/12/2100");
  EXPECT_EQ(DeadlineErrorMessage(DeadlineError::AmountNotPositive),
            "la durata del termine deve essere un numero intero maggiore di zero");
  EXPECT_EQ(DeadlineErrorMessage(DeadlineError::AmountNegative),
            "la durata del termine non può essere negativa");
  EXPECT_EQ(DeadlineErrorMessage(DeadlineError::EndOutOfRange),
            "la scadenza cade fuori dal periodo dal 01/06/1949 al 31/12/2100");
  EXPECT_EQ(DeadlineErrorMessage(DeadlineError::SuspensionNotKnown),
            "il termine tocca il periodo dal 01/08 al 15/09 di un anno dal 1965 al 1969, la cui "
            "sospensione feriale (legge 818/1965) ha un periodo non noto");
  EXPECT_EQ(DeadlineErrorMessage(DeadlineError::None), "");
}

TEST(ComputeDeadline, ShowsEveryStepOfTheExampleTerm) {
  const DeadlineOutcome outcome = ComputeDeadline(Request(Day(2025, 7, 15), 30));
  ASSERT_TRUE(outcome);
  EXPECT_EQ(DayText(outcome->day), "15/09/2025");
  const std::vector<DeadlineStep> expected = {
      {DeadlineStepKind::NaturalEnd, Day(2025, 8, 14), Day(2025, 8, 14), 0,
       "termine naturale 14/08/2025", 0},
      {DeadlineStepKind::Suspension, Day(2025, 8, 1), Day(2025, 8, 31), 31,
       "sospensione feriale 01/08–31/08: +31 giorni", Day(2025, 9, 14)},
      {DeadlineStepKind::MovedLater, Day(2025, 9, 14), Day(2025, 9, 15), 0,
       "14/09/2025 è domenica: prorogato al 15/09/2025", 0},
  };
  EXPECT_EQ(outcome->steps, expected);
}

TEST(ComputeDeadline, NamesEachKindOfStep) {
  const HolidayCalendar roma(PatronRules("Roma"), {{Day(2027, 7, 2), ""}});
  const HolidayCalendar milano(PatronRules("Milano"), {});
  const HolidayCalendar asti(PatronRules("Asti"), {{Day(2027, 5, 3), "ponte"}});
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
       {"termine naturale 14/08/2014", "sospensione feriale 01/08–15/09: +46 giorni"}},
      {"start inside August",
       Request(Day(2025, 8, 10), 30),
       kNational,
       {"10/08/2025 cade nella sospensione feriale: il termine decorre dal 01/09/2025",
        "termine naturale 30/09/2025"}},
      {"start inside August, months",
       Request(Day(2016, 8, 26), 6, kMonths),
       kNational,
       {"26/08/2016 cade nella sospensione feriale: il termine decorre dal 01/09/2016",
        "termine naturale 01/03/2017"}},
      {"start inside the long suspension, a year",
       Request(Day(2012, 9, 3), 1, kYears),
       kNational,
       {"03/09/2012 cade nella sospensione feriale: il termine decorre dal 16/09/2012",
        "termine naturale 16/09/2013", "sospensione feriale 01/08–15/09: +46 giorni",
        "01/11/2013 è festivo (Ognissanti), 02/11 sabato, 03/11 domenica: prorogato al "
        "04/11/2013"}},
      // The last suspended day is a start inside the suspension too.
      {"start on the last day of August",
       Request(Day(2025, 8, 31), 30),
       kNational,
       {"31/08/2025 cade nella sospensione feriale: il termine decorre dal 01/09/2025",
        "termine naturale 30/09/2025"}},
      {"hearing inside August",
       Request(Day(2025, 8, 20), 20, kDays, kBackward),
       kNational,
       {"20/08/2025 cade nella sospensione feriale: il termine si conta a ritroso dal 01/08/2025",
        "termine naturale 12/07/2025", "12/07/2025 è sabato: anticipato al 11/07/2025"}},
      {"backward across August",
       Request(Day(2025, 9, 10), 20, kDays, kBackward),
       kNational,
       {"termine naturale 21/08/2025",
        "sospensione feriale 01/08–31/08: 31 giorni non contati, termine anticipato al "
        "21/07/2025"}},
      {"two summers, each with its year",
       Request(Day(2014, 7, 15), 400),
       kNational,
       {"termine naturale 19/08/2015", "sospensione feriale 01/08–15/09/2014: +46 giorni",
        "sospensione feriale 01/08–31/08/2015: +31 giorni"}},
      {"a move over several days, each named, and the patron asked for",
       Request(Day(2015, 10, 6), 60),
       milano,
       {"termine naturale 05/12/2015",
        "05/12/2015 è sabato, 06/12 domenica, 07/12 festa patronale di Milano (Sant'Ambrogio), "
        "08/12 festivo (Immacolata Concezione): prorogato al 09/12/2015",
        "la festa patronale di Milano (07/12) non proroga i termini processuali (Cass. "
        "17079/2007): contata su richiesta"}},
      // Asti's patron is the first Tuesday of May: 04/05/2027. Monday
      // 03/05/2027 is a day off of one's own.
      {"a patron day of a moving rule, and one's own day",
       Request(Day(2027, 4, 3), 30),
       asti,
       {"termine naturale 03/05/2027",
        "03/05/2027 è giorno di riposo (ponte), 04/05 festa patronale di Asti (San Secondo di "
        "Asti): "
        "prorogato al 05/05/2027",
        "la festa patronale di Asti (04/05) non proroga i termini processuali (Cass. "
        "17079/2007): contata su richiesta",
        "i giorni di riposo propri non prorogano i termini processuali: contati su richiesta"}},
      {"a Saturday while the rule held for new proceedings only",
       Request(Day(2007, 12, 6), 30),
       kNational,
       {"termine naturale 05/01/2008",
        "05/01/2008 è sabato, 06/01 festivo (Epifania): prorogato al 07/01/2008",
        "vale per i procedimenti iniziati dopo il 01/03/2006 (legge 263/2005); per quelli già "
        "pendenti dal 04/07/2009 (legge 69/2009, art. 58)"}},
      {"a Saturday once the rule held for all",
       Request(Day(2009, 6, 4), 30),
       kNational,
       {"termine naturale 04/07/2009",
        "04/07/2009 è sabato, 05/07 domenica: prorogato al "
        "06/07/2009"}},
      {"moved into the suspension",
       Request(Day(2022, 7, 1), 30),
       kNational,
       {"termine naturale 31/07/2022", "31/07/2022 è domenica: prorogato al 01/08/2022",
        "01/08/2022 cade nella sospensione feriale: la giurisprudenza non ha deciso se il "
        "termine prorogato slitti alla fine della sospensione (01/09/2022); per prudenza vale il "
        "01/08/2022"}},
      {"Rome's own 29 June",
       InRome(Day(2027, 5, 30), 30),
       kNational,
       {"termine naturale 29/06/2027",
        "29/06/2027 è festivo (SS. Pietro e Paolo, per il comune di Roma): prorogato al "
        "30/06/2027"}},
      {"29 June everywhere until 1976",
       Request(Day(1976, 5, 30), 30),
       kNational,
       {"termine naturale 29/06/1976",
        "29/06/1976 è festivo (SS. Pietro e Paolo): prorogato al 30/06/1976"}},
      {"backward over Epifania",
       Request(Day(2027, 1, 26), 20, kDays, kBackward),
       kNational,
       {"termine naturale 06/01/2027",
        "06/01/2027 è festivo (Epifania): anticipato al 05/01/2027"}},
      // Roma's patron day is Rome's own holiday, and wants no warning.
      {"patron day",
       Request(Day(2027, 5, 30), 30),
       roma,
       {"termine naturale 29/06/2027",
        "29/06/2027 è festivo (SS. Pietro e Paolo, per il comune di Roma): prorogato al "
        "30/06/2027",
        "i giorni di riposo propri non prorogano i termini processuali: contati su richiesta"}},
      // Friday 02/07/2027 is a closure without a name; Saturday 03 and Sunday 04 follow.
      {"unnamed local date",
       Request(Day(2027, 6, 2), 30),
       roma,
       {"termine naturale 02/07/2027",
        "02/07/2027 è giorno di riposo, 03/07 sabato, 04/07 domenica: prorogato al 05/07/2027",
        "i giorni di riposo propri non prorogano i termini processuali: contati su richiesta"}},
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

// The running of a term begins on the day after its start: from 31 July it
// would begin on 1 August, inside the suspension, so it begins on the day
// after the suspension, which is counted, and a term in months or years ends
// on the day matching it. A start on a day of the suspension, its last day
// too, begins there as well. Each group of starts shares its terms; {day}
// in a step is the day its start gives. 01/09/2016 is a Thursday, 16/09/2014
// a Tuesday.
TEST(ComputeDeadline, StartsAroundTheSuspension) {
  struct Start {
    DayNumber day;
    const char* named;  // the day the first step names
  };
  struct Term {
    std::int64_t amount;
    TermUnit unit;
    const char* deadline;
    std::vector<std::string> steps;
  };
  struct Group {
    const char* name;
    std::vector<Start> starts;
    TermDirection direction;
    bool suspension;
    std::vector<Term> terms;
  };
  const Group groups[] = {
      {"2016, the running begins on 31 July",
       {{Day(2016, 7, 30), ""}},
       kForward,
       true,
       {// Day 1 is 31/07: Thursday 29/09/2016.
        {30,
         kDays,
         "29/09/2016",
         {"termine naturale 29/08/2016", "sospensione feriale 01/08–31/08: +31 giorni"}},
        // 30/01/2017 + 31 days: Thursday 02/03/2017.
        {6,
         kMonths,
         "02/03/2017",
         {"termine naturale 30/01/2017", "sospensione feriale 01/08–31/08: +31 giorni"}},
        // 30/07/2017 + 31 lands inside the next summer, + 31 more: Saturday
        // 30/09/2017, so Monday 02/10/2017.
        {1,
         kYears,
         "02/10/2017",
         {"termine naturale 30/07/2017", "sospensione feriale 01/08–31/08/2016: +31 giorni",
          "sospensione feriale 01/08–31/08/2017: +31 giorni",
          "30/09/2017 è sabato, 01/10 domenica: prorogato al 02/10/2017"}}}},
      {"2016, the running would begin inside August",
       {{Day(2016, 7, 31), "01/08/2016"},
        {Day(2016, 8, 1), "01/08/2016"},
        {Day(2016, 8, 31), "31/08/2016"}},
       kForward,
       true,
       {// 01/09/2016 is day 1: Friday 30/09/2016.
        {30,
         kDays,
         "30/09/2016",
         {"{day} cade nella sospensione feriale: il termine decorre dal 01/09/2016",
          "termine naturale 30/09/2016"}},
        // The day matching 01/09/2016: Wednesday 01/03/2017.
        {6,
         kMonths,
         "01/03/2017",
         {"{day} cade nella sospensione feriale: il termine decorre dal 01/09/2016",
          "termine naturale 01/03/2017"}},
        // 01/09/2017, + 31 for the summer of 2017: Monday 02/10/2017.
        {1,
         kYears,
         "02/10/2017",
         {"{day} cade nella sospensione feriale: il termine decorre dal 01/09/2016",
          "termine naturale 01/09/2017", "sospensione feriale 01/08–31/08: +31 giorni"}}}},
      {"2016, the running begins on 2 September",
       {{Day(2016, 9, 1), ""}},
       kForward,
       true,
       {// Saturday 01/10/2016, so Monday 03/10/2016.
        {30,
         kDays,
         "03/10/2016",
         {"termine naturale 01/10/2016",
          "01/10/2016 è sabato, 02/10 domenica: prorogato al 03/10/2016"}},
        {6, kMonths, "01/03/2017", {"termine naturale 01/03/2017"}},
        {1,
         kYears,
         "02/10/2017",
         {"termine naturale 01/09/2017", "sospensione feriale 01/08–31/08: +31 giorni"}}}},
      {"2014, the running begins on 31 July",
       {{Day(2014, 7, 30), ""}},
       kForward,
       true,
       {// 29/08/2014 + 46 days: Tuesday 14/10/2014.
        {30,
         kDays,
         "14/10/2014",
         {"termine naturale 29/08/2014", "sospensione feriale 01/08–15/09: +46 giorni"}},
        // 30/01/2015 + 46 days: Tuesday 17/03/2015.
        {6,
         kMonths,
         "17/03/2015",
         {"termine naturale 30/01/2015", "sospensione feriale 01/08–15/09: +46 giorni"}},
        // 30/07/2015 + 46 lands inside August 2015, + 31: Thursday 15/10/2015.
        {1,
         kYears,
         "15/10/2015",
         {"termine naturale 30/07/2015", "sospensione feriale 01/08–15/09/2014: +46 giorni",
          "sospensione feriale 01/08–31/08/2015: +31 giorni"}}}},
      // 31/08 and 01/09 lie inside the long suspension, 15/09 is its last day.
      {"2014, the running would begin inside the long suspension",
       {{Day(2014, 7, 31), "01/08/2014"},
        {Day(2014, 8, 1), "01/08/2014"},
        {Day(2014, 8, 31), "31/08/2014"},
        {Day(2014, 9, 1), "01/09/2014"},
        {Day(2014, 9, 15), "15/09/2014"}},
       kForward,
       true,
       {// 16/09/2014 is day 1: Wednesday 15/10/2014.
        {30,
         kDays,
         "15/10/2014",
         {"{day} cade nella sospensione feriale: il termine decorre dal 16/09/2014",
          "termine naturale 15/10/2014"}},
        // The day matching 16/09/2014: Monday 16/03/2015.
        {6,
         kMonths,
         "16/03/2015",
         {"{day} cade nella sospensione feriale: il termine decorre dal 16/09/2014",
          "termine naturale 16/03/2015"}},
        // 16/09/2015, + 31 for August 2015: Saturday 17/10/2015, so Monday 19/10/2015.
        {1,
         kYears,
         "19/10/2015",
         {"{day} cade nella sospensione feriale: il termine decorre dal 16/09/2014",
          "termine naturale 16/09/2015", "sospensione feriale 01/08–31/08: +31 giorni",
          "17/10/2015 è sabato, 18/10 domenica: prorogato al 19/10/2015"}}}},
      {"2014, the running begins on 17 September",
       {{Day(2014, 9, 16), ""}},
       kForward,
       true,
       {// Thursday 16/10/2014.
        {30, kDays, "16/10/2014", {"termine naturale 16/10/2014"}},
        {6, kMonths, "16/03/2015", {"termine naturale 16/03/2015"}},
        {1,
         kYears,
         "19/10/2015",
         {"termine naturale 16/09/2015", "sospensione feriale 01/08–31/08: +31 giorni",
          "17/10/2015 è sabato, 18/10 domenica: prorogato al 19/10/2015"}}}},
      // Before 2015 in the same way: from 31/07/2010 the term begins on
      // 16/09/2010; Wednesday 16/03/2011, the day before the once-only 17 March.
      {"2010",
       {{Day(2010, 7, 31), "01/08/2010"}},
       kForward,
       true,
       {{6,
         kMonths,
         "16/03/2011",
         {"{day} cade nella sospensione feriale: il termine decorre dal 16/09/2010",
          "termine naturale 16/03/2011"}}}},
      // Without the suspension 31 July is an ordinary start: Tuesday 31/01/2017.
      {"2016 without the suspension",
       {{Day(2016, 7, 31), ""}},
       kForward,
       false,
       {{6, kMonths, "31/01/2017", {"termine naturale 31/01/2017"}}}},
      // Backward terms are not deferred: Sunday 31/01/2016, and Saturday
      // 30/01/2016 passed over too: Friday 29/01/2016.
      {"2016 backward",
       {{Day(2016, 7, 31), ""}},
       kBackward,
       true,
       {{6,
         kMonths,
         "29/01/2016",
         {"termine naturale 31/01/2016",
          "31/01/2016 è domenica, 30/01 sabato: anticipato al 29/01/2016"}}}},
  };
  for (const Group& group : groups) {
    for (const Start& start : group.starts) {
      for (const Term& term : group.terms) {
        const std::string name = std::string(group.name) + ": " + DayText(start.day) + " " +
                                 std::to_string(term.amount) + " " +
                                 std::string(TermUnitName(term.unit));
        std::vector<std::string> steps = term.steps;
        for (std::string& step : steps) {
          if (const std::size_t at = step.find("{day}"); at != std::string::npos) {
            step.replace(at, 5, start.named);
          }
        }
        const DeadlineOutcome outcome = ComputeDeadline(
            Request(start.day, term.amount, term.unit, group.direction, group.suspension));
        EXPECT_EQ(DeadlineText(outcome), term.deadline) << name;
        EXPECT_EQ(StepTexts(outcome), steps) << name;
      }
    }
  }
}

// The deadline is the natural end carried by the suspensions, or the day the
// move after them leads to.
void ExpectStepsLeadToTheDeadline(const Deadline& deadline) {
  DayNumber reached = 0;
  std::optional<DayNumber> moved;
  for (const DeadlineStep& step : deadline.steps) {
    if (step.kind == DeadlineStepKind::NaturalEnd) reached = step.to;
    if (step.kind == DeadlineStepKind::Suspension) reached = step.reached;
    if (step.kind == DeadlineStepKind::MovedLater || step.kind == DeadlineStepKind::MovedEarlier) {
      EXPECT_EQ(step.from, reached);
      moved = step.to;
    }
  }
  EXPECT_NE(reached, 0);
  EXPECT_EQ(moved.value_or(reached), deadline.day);
}

// Each step's dates are as its kind says: the start moved first, then the
// natural end, the move last.
TEST(ComputeDeadline, StepsCarryTheirDates) {
  const DeadlineOutcome outcome = ComputeDeadline(Request(Day(2025, 8, 20), 20, kDays, kBackward));
  ASSERT_TRUE(outcome);
  const std::vector<DeadlineStep>& steps = outcome->steps;
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0].kind, DeadlineStepKind::StartBeforeSuspension);
  EXPECT_EQ(DayText(steps[0].from), "20/08/2025");
  EXPECT_EQ(DayText(steps[0].to), "01/08/2025");
  EXPECT_EQ(steps[1].kind, DeadlineStepKind::NaturalEnd);
  EXPECT_EQ(DayText(steps[1].to), "12/07/2025");
  EXPECT_EQ(steps[2].kind, DeadlineStepKind::MovedEarlier);
  EXPECT_EQ(DayText(steps[2].from), "12/07/2025");
  EXPECT_EQ(steps[2].to, outcome->day);
  ExpectStepsLeadToTheDeadline(*outcome);
}

// The engine's deadline of a term, checked against the walk's: both refuse
// it, or both give the same day, reached by steps that lead to it.
DeadlineOutcome ExpectAgreesWithTheWalk(const DeadlineRequest& request,
                                        const HolidayCalendar& calendar,
                                        std::optional<DayNumber> walked) {
  const DeadlineOutcome outcome = ComputeDeadline(request, calendar);
  const std::string term =
      DayText(request.start) + (request.direction == kBackward ? " - " : " + ") +
      std::to_string(request.amount) + " " + std::string(TermUnitName(request.unit)) +
      " suspension " + std::to_string(request.summerSuspension) + " saturday " +
      std::to_string(request.saturdayRule) + " Rome " + std::to_string(request.actInRome);
  EXPECT_EQ(outcome.Ok(), walked.has_value()) << term << ": " << DeadlineText(outcome);
  if (outcome && walked) {
    EXPECT_EQ(DayText(outcome->day), DayText(*walked)) << term;
    ExpectStepsLeadToTheDeadline(*outcome);
  }
  return outcome;
}

// Terms in days land where a walk that skips every suspended day and then
// steps over days off lands, in both directions, with either switch, in Rome
// or not, with local days or none, from 1949 to 2100: across every change of
// the holidays by law, of the suspension and of the Saturday rule. Both
// refuse the same terms (the summers of 1965 to 1969, the ends out of range).
TEST(ComputeDeadline, DaysAgreeWithADayByDayWalk) {
  const HolidayCalendar local(PatronRules("Bologna"), {{Day(2014, 9, 16), "chiusura"}});
  const HolidayCalendar roma(PatronRules("Roma"), {});
  const HolidayCalendar* calendars[] = {&kNational, &local, &roma};
  std::mt19937 random(20072025);
  std::uniform_int_distribution<DayNumber> starts(Day(1949, 6, 1), Day(2100, 12, 31));
  std::uniform_int_distribution<DayNumber> recent(Day(1960, 1, 1), Day(2030, 12, 31));
  std::uniform_int_distribution<int> amounts(1, 420);
  int refused = 0;
  for (int i = 0; i < 6000; ++i) {
    const DayNumber start = i % 2 == 0 ? starts(random) : recent(random);
    const int amount = amounts(random);
    const bool backward = i % 2 == 1;
    const bool suspension = i % 5 != 0;
    const bool saturday = i % 3 != 0;
    const bool inRome = i % 7 == 0;
    const HolidayCalendar& calendar = *calendars[i % 3];
    const DeadlineRequest request = Request(start, amount, kDays, backward ? kBackward : kForward,
                                            suspension, saturday, inRome);
    const std::optional<DayNumber> walked = reference::DaysDeadlineByWalk(
        start, amount, backward, suspension, saturday, inRome, calendar);
    if (!ExpectAgreesWithTheWalk(request, calendar, walked).Ok()) ++refused;
  }
  EXPECT_GT(refused, 0);  // the summers of 1965 to 1969 and the ends were met
}

// Terms in months and years land where the walk of the same terms lands:
// the months on the calendar from the day the running is taken to start,
// then every suspended day on the way skipped. Half the starts lie from
// 20 July to 20 September of a year, where the suspension decides where the
// running begins.
TEST(ComputeDeadline, MonthsAndYearsAgreeWithADayByDayWalk) {
  const HolidayCalendar local(PatronRules("Bologna"), {{Day(2014, 9, 16), "chiusura"}});
  const HolidayCalendar roma(PatronRules("Roma"), {});
  const HolidayCalendar* calendars[] = {&kNational, &local, &roma};
  std::mt19937 random(31072016);
  std::uniform_int_distribution<DayNumber> starts(Day(1949, 6, 1), Day(2100, 12, 31));
  std::uniform_int_distribution<int> years(1950, 2099);
  std::uniform_int_distribution<int> summerDays(0, 62);  // 20/07 to 20/09
  std::uniform_int_distribution<int> months(1, 30);
  std::uniform_int_distribution<int> yearAmounts(1, 3);
  int refused = 0;
  int deferred = 0;
  for (int i = 0; i < 6000; ++i) {
    const DayNumber start =
        i % 2 == 0 ? starts(random) : Day(years(random), 7, 20) + summerDays(random);
    const bool inYears = i % 4 >= 2;
    const std::int64_t amount = inYears ? yearAmounts(random) : months(random);
    const bool backward = i % 3 == 2;
    const bool suspension = i % 5 != 0;
    const bool saturday = i % 7 != 0;
    const bool inRome = i % 11 == 0;
    const HolidayCalendar& calendar = *calendars[i % 3];
    const DeadlineRequest request =
        Request(start, amount, inYears ? kYears : kMonths, backward ? kBackward : kForward,
                suspension, saturday, inRome);
    const std::optional<DayNumber> walked = reference::MonthsDeadlineByWalk(
        start, inYears ? amount * 12 : amount, backward, suspension, saturday, inRome, calendar);
    const DeadlineOutcome outcome = ExpectAgreesWithTheWalk(request, calendar, walked);
    if (!outcome) {
      ++refused;
    } else if (outcome->steps.front().kind == DeadlineStepKind::StartAfterSuspension) {
      ++deferred;
    }
  }
  EXPECT_GT(refused, 0);   // the summers of 1965 to 1969 and the ends were met
  EXPECT_GT(deferred, 0);  // and starts whose running begins after the suspension
}

TEST(SummerSuspensionOf, FollowsTheLawOfEachSummer) {
  struct Case {
    int year;
    SuspensionKind kind;
    const char* first;
    const char* last;
    int days;
  };
  const Case cases[] = {
      {1949, SuspensionKind::None, "", "", 0},
      {1964, SuspensionKind::None, "", "", 0},
      {1965, SuspensionKind::Unknown, "01/08/1965", "15/09/1965", 0},
      {1969, SuspensionKind::Unknown, "01/08/1969", "15/09/1969", 0},
      {1970, SuspensionKind::Known, "01/08/1970", "15/09/1970", 46},
      {2014, SuspensionKind::Known, "01/08/2014", "15/09/2014", 46},
      {2015, SuspensionKind::Known, "01/08/2015", "31/08/2015", 31},
      {2100, SuspensionKind::Known, "01/08/2100", "31/08/2100", 31},
  };
  for (const Case& c : cases) {
    const SummerSuspension s = SummerSuspensionOf(c.year);
    EXPECT_EQ(s.kind, c.kind) << c.year;
    EXPECT_EQ(s.kind == SuspensionKind::None ? "" : DayText(s.first), c.first) << c.year;
    EXPECT_EQ(s.kind == SuspensionKind::None ? "" : DayText(s.last), c.last) << c.year;
    EXPECT_EQ(s.days, c.days) << c.year;
  }
}

TEST(TermUnit, NamesReadBack) {
  for (const TermUnit unit : {kDays, kMonths, kYears}) {
    EXPECT_EQ(ParseTermUnit(TermUnitName(unit)), unit) << TermUnitName(unit);
  }
  EXPECT_EQ(TermUnitName(kMonths), "mesi");
  EXPECT_EQ(ParseTermUnit("GIORNI"), kDays);
  EXPECT_EQ(ParseTermUnit("Anni"), kYears);
  EXPECT_EQ(ParseTermUnit("giorno"), kDays);
  EXPECT_EQ(ParseTermUnit("Mese"), kMonths);
  EXPECT_EQ(ParseTermUnit("anno"), kYears);
  EXPECT_EQ(ParseTermUnit("giornI "), std::nullopt);
  EXPECT_EQ(ParseTermUnit(""), std::nullopt);
  EXPECT_EQ(ParseTermUnit("mesi "), std::nullopt);
}

}  // namespace
}  // namespace quorvane
