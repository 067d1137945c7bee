// Local holidays in the counts: a calendar of the national list and local
// rules and dates, against the figures worked out by hand and against the
// per-day visit.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include "TestDates.h"
#include "quorvane/CalcCommand.h"
#include "quorvane/DayCounts.h"
#include "quorvane/HolidayCalendar.h"
#include "quorvane/Patroni.h"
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

HolidayRule Rule(std::string_view text) {
  const Outcome<HolidayRule> reading = ReadHolidayRule(text);
  EXPECT_TRUE(reading) << text << ": " << (reading ? "" : reading.Error());
  return reading.Optional().value_or(*HolidayRule::DayOfMonth(1, 1));
}

HolidayCalendar Patron(std::string_view comune) {
  return HolidayCalendar(PatronRules(comune), {});
}

HolidayCalendar Dates(std::initializer_list<DayNumber> days) {
  std::vector<LocalDate> dates;
  for (const DayNumber d : days) dates.push_back({d, "chiusura"});
  return HolidayCalendar({}, std::move(dates));
}

struct CalendarCase {
  const char* name;
  HolidayCalendar calendar;
  DayNumber first, end;
  bool saturdayIsHoliday;
  DayCounts expected;  // working, Saturdays, Sundays, holidays
};

// Worked out from the calendar, independently of the engine. The national
// figures of the same periods are in the day count tests: 2027 has 304
// working days and 9 holidays, 2026 303 and 10, 2025 302 and 11.
std::vector<CalendarCase> CalendarCases() {
  const DayNumber y2027 = Day(2027, 1, 1), y2028 = Day(2028, 1, 1);
  return {
      // 29/06/2027 is a Tuesday: one holiday more, one working day fewer.
      {"Roma 2027", Patron("Roma"), y2027, y2028, false, {303, 52, 52, 10}},
      {"Roma 2027, Saturdays", Patron("Roma"), y2027, y2028, true, {253, 52, 52, 8}},
      // 4 October is national from 2026 on (a Sunday in 2026, a Monday in 2027).
      {"Bologna 2026", Patron("Bologna"), Day(2026, 1, 1), y2027, false, {303, 52, 52, 10}},
      {"Bologna 2027", Patron("Bologna"), y2027, y2028, false, {304, 52, 52, 9}},
      {"Bologna on 4 October 2027",
       Patron("Bologna"),
       Day(2027, 10, 4),
       Day(2027, 10, 5),
       false,
       {0, 0, 0, 1}},
      // 25/04/2028 is a Tuesday and national; Venezia's other day, 21/11/2028, a Tuesday too.
      {"Venezia on 25 April 2028",
       Patron("Venezia"),
       Day(2028, 4, 25),
       Day(2028, 4, 26),
       false,
       {0, 0, 0, 1}},
      {"Venezia 2028",
       Patron("Venezia"),
       Day(2028, 1, 1),
       Day(2029, 1, 1),
       false,
       {300, 53, 53, 13}},
      {"Asti, first Tuesday of May 2027",
       Patron("Asti"),
       Day(2027, 5, 4),
       Day(2027, 5, 5),
       false,
       {0, 0, 0, 1}},
      {"Asti, the Monday before",
       Patron("Asti"),
       Day(2027, 5, 3),
       Day(2027, 5, 4),
       false,
       {1, 0, 0, 0}},
      {"Bolzano, Whit Monday 2027",
       Patron("Bolzano"),
       Day(2027, 5, 17),
       Day(2027, 5, 18),
       false,
       {0, 0, 0, 1}},
      {"Carbonia 2027",
       Patron("Carbonia"),
       Day(2027, 5, 13),
       Day(2027, 5, 14),
       false,
       {0, 0, 0, 1}},
      {"Carbonia, a week early",
       Patron("Carbonia"),
       Day(2027, 5, 6),
       Day(2027, 5, 7),
       false,
       {1, 0, 0, 0}},
      // 29/06/2025 is a Sunday: counted as a Sunday, as the national days are.
      {"Roma 2025", Patron("Roma"), Day(2025, 1, 1), Day(2026, 1, 1), false, {302, 52, 52, 11}},
      // 29/06/2024 is a Saturday: a holiday too unless Saturdays are holidays already.
      {"Roma on Saturday 29/06/2024",
       Patron("Roma"),
       Day(2024, 6, 29),
       Day(2024, 6, 30),
       false,
       {0, 1, 0, 1}},
      {"Roma on Saturday 29/06/2024, Saturdays",
       Patron("Roma"),
       Day(2024, 6, 29),
       Day(2024, 6, 30),
       true,
       {0, 1, 0, 0}},
      // Biella's and Prato's day is Santo Stefano, national: 26/12/2028 is a Tuesday.
      {"Biella on 26 December 2028",
       Patron("Biella"),
       Day(2028, 12, 26),
       Day(2028, 12, 27),
       false,
       {0, 0, 0, 1}},
      {"Prato 2028", Patron("Prato"), Day(2028, 1, 1), Day(2029, 1, 1), false, {301, 53, 53, 12}},
      // Fermo's two days: 15/08 is national; 16/08/2027 is a Monday.
      {"Fermo 2027", Patron("Fermo"), y2027, y2028, false, {303, 52, 52, 10}},
      // The same day three times over is one holiday.
      {"29/06 thrice",
       HolidayCalendar({{Rule("29/06"), "festa patronale di Roma"}, {Rule("29/06"), "di nuovo"}},
                       {{Day(2027, 6, 29), "chiusura"}}),
       y2027,
       y2028,
       false,
       {303, 52, 52, 10}},
      // Dates: a Tuesday adds one; a Sunday, a national day and a day before the period none.
      {"dates",
       Dates({Day(2027, 6, 15), Day(2027, 6, 13), Day(2027, 6, 2), Day(2027, 5, 31)}),
       Day(2027, 6, 1),
       Day(2027, 7, 1),
       false,
       {24, 4, 4, 2}},
      {"a date on a Saturday",
       Dates({Day(2027, 6, 12)}),
       Day(2027, 6, 12),
       Day(2027, 6, 13),
       false,
       {0, 1, 0, 1}},
      {"a date on a Saturday, Saturdays",
       Dates({Day(2027, 6, 12)}),
       Day(2027, 6, 12),
       Day(2027, 6, 13),
       true,
       {0, 1, 0, 0}},
      // A date beyond the years of the list is a day off all the same.
      {"a date before the year 100",
       Dates({Day(100, 1, 1) - 3}),
       Day(100, 1, 1) - 7,
       Day(100, 1, 1),
       false,
       {5, 1, 1, 1}},
  };
}

TEST(HolidayCalendar, WorkedExamples) {
  for (const CalendarCase& c : CalendarCases()) {
    EXPECT_EQ(CountsText(CountHolidays(c.first, c.end, c.saturdayIsHoliday, c.calendar)),
              CountsText(c.expected))
        << c.name;
    EXPECT_EQ(CountsText(CountHolidaysByVisit(c.first, c.end, c.saturdayIsHoliday, c.calendar)),
              CountsText(c.expected))
        << c.name << " (visit)";
  }
}

TEST(HolidayCalendar, WithoutLocalDaysCountsAsTheNationalList) {
  const HolidayCalendar none({}, {});
  EXPECT_FALSE(none.HasLocalDays());
  EXPECT_EQ(none, HolidayCalendar());
  for (const bool saturdays : {false, true}) {
    for (const auto& [first, end] : {std::pair{Day(1000, 1, 1), Day(2101, 1, 1)},
                                     std::pair{Day(2011, 4, 1), Day(2011, 5, 1)}}) {
      EXPECT_EQ(CountHolidays(first, end, saturdays, none), CountHolidays(first, end, saturdays));
    }
  }
}

// The fields of a period typed in the date-only mode, with its calendar.
CalcInput Period(std::string_view start, std::string_view end, bool wholeDay,
                 const HolidayCalendar& holidays) {
  CalcInput in;
  in.mode = CalcMode::DateOnly;
  const std::string text = std::string(start) + "/" + std::string(end);
  std::size_t from = 0;
  for (std::string& field : in.dateFields) {
    const std::size_t cut = text.find('/', from);
    field = text.substr(from, cut - from);
    from = cut + 1;
  }
  in.wholeDay = wholeDay;
  in.holidays = holidays;
  return in;
}

std::string Figures(const CalcFigures& f) {
  std::ostringstream out;
  out << "working " << f.Value(Figure::WorkingDays) << ", holidays " << f.Value(Figure::Holidays)
      << ", days " << f.Value(Figure::TotalDays);
  return out.str();
}

// June 2027 from Tuesday 1 to Wednesday 30: without local days 24 working
// days (Saturdays among them) and 2 June in the 29 days counted, 25 and 2 June
// in the 30 with the end date as a whole day.
TEST(HolidayCalendar, UserDatesInTheCalculation) {
  struct Case {
    const char* name;
    DayNumber date;
    bool wholeDay;
    const char* expected;
  };
  const Case cases[] = {
      {"inside", Day(2027, 6, 15), false, "working 23, holidays 2, days 29"},
      {"outside", Day(2027, 7, 15), false, "working 24, holidays 1, days 29"},
      {"on the first day", Day(2027, 6, 1), false, "working 23, holidays 2, days 29"},
      {"on the last day", Day(2027, 6, 30), false, "working 24, holidays 1, days 29"},
      {"on the last day, whole day", Day(2027, 6, 30), true, "working 24, holidays 2, days 30"},
      {"inside, whole day", Day(2027, 6, 15), true, "working 24, holidays 2, days 30"},
      {"on 2 June", Day(2027, 6, 2), true, "working 25, holidays 1, days 30"},
  };
  for (const Case& c : cases) {
    const FiguresOutcome figures =
        CalculateFigures(Period("01/06/2027", "30/06/2027", c.wholeDay, Dates({c.date})));
    ASSERT_TRUE(figures.Ok()) << c.name;
    EXPECT_EQ(Figures(*figures), c.expected) << c.name;
  }
  // The window's calculation without local days is the national one.
  EXPECT_EQ(Figures(*CalculateFigures(Period("01/06/2027", "30/06/2027", true, HolidayCalendar()))),
            "working 25, holidays 1, days 30");
}

// A calendar of random local days: every rule form, dates spread over the
// years around `year` and a few beyond the valid years.
HolidayCalendar RandomCalendar(std::mt19937& random, int year) {
  std::uniform_int_distribution<int> count(0, 5);
  std::uniform_int_distribution<int> month(1, 12), day(1, 31), nth(1, 4), weekday(1, 7);
  std::uniform_int_distribution<int> shortAfter(0, 10), afterEaster(0, 250);
  std::vector<LocalRule> rules;
  for (int i = count(random); i > 0; --i) {
    if (auto r = HolidayRule::DayOfMonth(day(random), month(random))) rules.push_back({*r, "a"});
  }
  for (int i = count(random); i > 0; --i) {
    if (auto r = HolidayRule::NthWeekday(nth(random), static_cast<Weekday>(weekday(random)),
                                         month(random), i % 2 == 0 ? 0 : shortAfter(random))) {
      rules.push_back({*r, "b"});
    }
  }
  for (int i = count(random) / 2; i > 0; --i) {
    // Near Easter Monday now and then, so that the two meet.
    const int k = i % 2 == 0 ? shortAfter(random) : afterEaster(random);
    rules.push_back({*HolidayRule::AfterEaster(k), "c"});
  }
  if (count(random) == 0) rules.push_back({Rule("29/02"), "leap"});
  std::vector<LocalDate> dates;
  std::uniform_int_distribution<DayNumber> near(Day(year - 3, 1, 1), Day(year + 3, 12, 31));
  for (int i = count(random) * 3; i > 0; --i) dates.push_back({near(random), "d"});
  if (!dates.empty()) dates.push_back(dates.front());  // the same date twice
  if (count(random) == 0) dates.push_back({Day(100, 1, 1) - 2, "early"});
  return HolidayCalendar(std::move(rules), std::move(dates));
}

// The closed form must give exactly the day-by-day figures, with any local
// days, over short and long ranges anywhere in the valid years and beyond.
TEST(HolidayCalendar, AgreesWithTheVisitOnRandomCalendars) {
  std::mt19937 random(29062027);
  std::uniform_int_distribution<int> anyYear(1000, 2100);
  std::uniform_int_distribution<DayNumber> shortLength(0, 1200);
  std::uniform_int_distribution<DayNumber> years(4 * 365, 60 * 365), blocks(130 * 365, 160 * 365);
  std::uniform_int_distribution<DayNumber> anyDay(Day(100, 1, 1) - 400, Day(9999, 12, 31) + 400);
  int mismatches = 0;
  for (int c = 0; c < 40 && mismatches < 5; ++c) {
    const int year = anyYear(random);
    const HolidayCalendar calendar = RandomCalendar(random, year);
    std::uniform_int_distribution<DayNumber> nearDay(Day(year - 5, 1, 1), Day(year + 5, 1, 1));
    for (int i = 0; i < 30 && mismatches < 5; ++i) {
      DayNumber first = nearDay(random);
      DayNumber end = first + shortLength(random);
      // Some years long, and now and then across the tables' blocks of 128 years.
      if (i == 0) end = first + years(random);
      if (i == 1 && c % 4 == 0) end = first + blocks(random);
      if (i == 2) first = anyDay(random), end = first + shortLength(random);
      for (const bool saturdays : {false, true}) {
        const DayCounts closed = CountHolidays(first, end, saturdays, calendar);
        const DayCounts visit = CountHolidaysByVisit(first, end, saturdays, calendar);
        if (!(closed == visit)) {
          ADD_FAILURE() << "calendar " << c << ", " << DayText(first) << " to " << DayText(end)
                        << (saturdays ? " (Sat)" : "") << ": closed " << CountsText(closed)
                        << "; visit " << CountsText(visit);
          ++mismatches;
        }
      }
    }
  }
}

DayCounts Plus(const DayCounts& a, const DayCounts& b) {
  return {a.workingDays + b.workingDays, a.saturdays + b.saturdays, a.sundays + b.sundays,
          a.holidays + b.holidays};
}

// From one day to each of the days after it, across many year ends and the
// years 1892 and 2020, where the tables' blocks of years meet: the running
// per-day visit against the closed form.
TEST(HolidayCalendar, AgreesWithTheVisitOnEveryDay) {
  std::mt19937 random(16082027);
  const HolidayCalendar calendar(
      {{Rule("29/06"), "Roma"},
       {Rule("2:dom:05+4"), "Carbonia"},
       {Rule("pasqua+50"), "Bolzano"},
       {Rule("1:mar:05"), "Asti"},
       {Rule("31/12"), "San Silvestro"},
       {Rule("pasqua+0"), "Pasqua"}},
      {{Day(1999, 12, 31), ""}, {Day(2000, 6, 30), ""}, {Day(2011, 4, 26), ""}});
  const DayNumber origin = Day(1890, 1, 1);
  for (const bool saturdays : {false, true}) {
    DayCounts running;
    int mismatches = 0;
    for (DayNumber d = origin; d <= Day(2030, 1, 10) && mismatches < 5; ++d) {
      const DayCounts closed = CountHolidays(origin, d, saturdays, calendar);
      if (!(closed == running)) {
        ADD_FAILURE() << DayText(origin) << " to " << DayText(d) << (saturdays ? " (Sat)" : "")
                      << ": closed " << CountsText(closed) << "; visit " << CountsText(running);
        ++mismatches;
      }
      running = Plus(running, CountHolidaysByVisit(d, d + 1, saturdays, calendar));
    }
  }
}

// Every day of the valid years, split into whole years, sums to the count of
// them all, with a calendar whose tables start empty.
TEST(HolidayCalendar, WholeYearsAddUp) {
  std::mt19937 random(4102026);
  for (const bool saturdays : {false, true}) {
    const HolidayCalendar calendar = RandomCalendar(random, 2000);
    const DayCounts all = CountHolidays(Day(100, 1, 1), Day(9999, 12, 31) + 1, saturdays, calendar);
    DayCounts years;
    for (int year = 100; year <= 9999; ++year) {
      years =
          Plus(years, CountHolidays(Day(year, 1, 1), Day(year, 12, 31) + 1, saturdays, calendar));
    }
    EXPECT_EQ(CountsText(years), CountsText(all));
  }
}

// Threads counting at once on one calendar whose tables are still to be made
// get what one thread alone gets.
TEST(HolidayCalendar, CountsFromManyThreadsAtOnce) {
  std::mt19937 random(1);
  std::vector<std::pair<DayNumber, DayNumber>> periods;
  std::uniform_int_distribution<DayNumber> anyDay(Day(100, 1, 1), Day(9999, 12, 31));
  for (int i = 0; i < 2000; ++i) {
    const DayNumber a = anyDay(random), b = anyDay(random);
    periods.push_back({std::min(a, b), i % 3 == 0 ? std::max(a, b) : std::min(a, b) + 400});
  }
  const auto make = [] {
    return HolidayCalendar(PatronRules("Bolzano"), {{Day(2027, 12, 24), "vigilia"}});
  };
  std::vector<DayCounts> expected;
  const HolidayCalendar alone = make();
  for (const auto& [a, b] : periods) expected.push_back(CountHolidays(a, b, false, alone));

  const HolidayCalendar shared = make();
  std::vector<int> mismatches(8, 0);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < mismatches.size(); ++t) {
    threads.emplace_back([&, t] {
      for (std::size_t i = 0; i < periods.size(); ++i) {
        const std::size_t k = (i + t * 251) % periods.size();  // each thread in its own order
        if (!(CountHolidays(periods[k].first, periods[k].second, false, shared) == expected[k])) {
          ++mismatches[t];
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (const int m : mismatches) EXPECT_EQ(m, 0);
}

TEST(HolidayCalendar, HolidayTestAndNames) {
  const HolidayCalendar roma(PatronRules("Roma"),
                             {{Day(2027, 12, 24), "vigilia"}, {Day(2027, 12, 31), ""}});
  const HolidayCalendar fermo = Patron("Fermo");
  struct Case {
    DayNumber day;
    const HolidayCalendar& calendar;
    bool listed, holiday;
    const char* names;
  };
  const HolidayCalendar national;
  const Case cases[] = {
      {Day(2027, 6, 29), roma, true, true, "festa patronale di Roma"},
      {Day(2027, 6, 29), national, false, false, ""},
      {Day(2025, 6, 29), roma, true, true, "festa patronale di Roma"},  // a Sunday
      {Day(2027, 6, 27), roma, false, true, ""},                        // a plain Sunday
      {Day(2027, 12, 24), roma, true, true, "vigilia"},
      {Day(2027, 12, 31), roma, true, true, ""},   // a date without a name
      {Day(2028, 12, 24), roma, false, true, ""},  // a date is not yearly; a Sunday
      {Day(2027, 12, 25), roma, true, true, "Natale"},
      {Day(2027, 3, 29), national, true, true, "Lunedì dell'Angelo"},
      {Day(2011, 4, 25), national, true, true, "Festa della Liberazione, Lunedì dell'Angelo"},
      {Day(2027, 8, 15), fermo, true, true, "Assunzione, festa patronale di Fermo"},
      {Day(2027, 8, 16), fermo, true, true, "festa patronale di Fermo"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsListedHoliday(c.day, c.calendar), c.listed) << DayText(c.day);
    EXPECT_EQ(IsHoliday(c.day, c.calendar), c.holiday) << DayText(c.day);
    std::string names;
    for (const std::string& name : HolidayNames(c.day, c.calendar)) {
      names += (names.empty() ? "" : ", ") + name;
    }
    EXPECT_EQ(names, c.names) << DayText(c.day);
  }
}

// A day in words, as the windows read it out and the deadlines give a reason.
TEST(HolidayCalendar, HolidayWords) {
  const HolidayCalendar roma(PatronRules("Roma"), {{Day(2027, 12, 31), ""}});
  const HolidayCalendar national;
  EXPECT_EQ(HolidayWords(Day(2027, 12, 25), national), "festivo (Natale)");
  EXPECT_EQ(HolidayWords(Day(2011, 4, 25), national),
            "festivo (Festa della Liberazione, Lunedì dell'Angelo)");
  EXPECT_EQ(HolidayWords(Day(2027, 6, 29), roma), "festivo (festa patronale di Roma)");
  EXPECT_EQ(HolidayWords(Day(2027, 12, 31), roma), "festivo");  // a date without a name
  EXPECT_EQ(HolidayWords(Day(2027, 6, 29), national), "");
  EXPECT_EQ(HolidayWords(Day(2027, 6, 27), national), "");  // a Sunday is no listed holiday
}

// The holiday test agrees with the count of one day, and a day with a name
// is on the list, with any local days.
TEST(HolidayCalendar, HolidayTestAgreesWithTheCount) {
  std::mt19937 random(25122027);
  for (int c = 0; c < 20; ++c) {
    const HolidayCalendar calendar = RandomCalendar(random, 2027);
    for (DayNumber d = Day(2024, 1, 1); d < Day(2031, 1, 1); ++d) {
      const bool listed = IsListedHoliday(d, calendar);
      const DayCounts one = CountHolidays(d, d + 1, false, calendar);
      const bool sunday = one.sundays == 1;
      ASSERT_EQ(one.holidays == 1, listed && !sunday) << DayText(d);
      ASSERT_EQ(IsHoliday(d, calendar), listed || sunday) << DayText(d);
      ASSERT_EQ(!HolidayNames(d, calendar).empty(), listed) << DayText(d);  // every name set
    }
  }
}

TEST(HolidayCalendar, IsAValue) {
  const HolidayCalendar a = Patron("Milano");
  const HolidayCalendar b = a;
  EXPECT_EQ(a, b);
  EXPECT_EQ(a, Patron("Milano"));
  EXPECT_FALSE(a == Patron("Napoli"));
  EXPECT_FALSE(a == HolidayCalendar());
  EXPECT_TRUE(a.HasLocalDays());
  ASSERT_EQ(a.Rules().size(), 1u);
  EXPECT_EQ(a.Rules()[0].rule.Text(), "07/12");

  // Dates come in order of day, each day once with its first name.
  const HolidayCalendar dates(
      {}, {{Day(2027, 3, 2), "b"}, {Day(2027, 3, 1), "a"}, {Day(2027, 3, 2), "c"}});
  ASSERT_EQ(dates.Dates().size(), 2u);
  EXPECT_EQ(dates.Dates()[0], (LocalDate{Day(2027, 3, 1), "a"}));
  EXPECT_EQ(dates.Dates()[1], (LocalDate{Day(2027, 3, 2), "b"}));
}

}  // namespace
}  // namespace quorvane
