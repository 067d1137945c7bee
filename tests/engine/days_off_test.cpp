// Lists of days off written as text, as a file of them holds them.
#include <gtest/gtest.h>

#include "TestDates.h"
#include "quorvane/DaysOff.h"
#include "quorvane/HolidayRule.h"

namespace quorvane {
namespace {

using testing::Day;
using testing::DayText;

TEST(DaysOff, ReadsDatesRulesCommentsAndNames) {
  const DaysOffReading reading = ReadDaysOff(
      "# the office's closures\n"
      "24/12   # vigilia\r\n"
      "\n"
      "   14/08/2027 #  ponte di Ferragosto \n"
      "2027-12-31\r"
      "1:lun:06\n"
      "pasqua+60#Corpus Domini");
  ASSERT_TRUE(reading.Ok()) << reading.Error().line << ": " << reading.Error().text;
  ASSERT_EQ(reading->rules.size(), 3u);
  EXPECT_EQ(reading->rules[0].rule.Text(), "24/12");
  EXPECT_EQ(reading->rules[0].name, "vigilia");
  EXPECT_EQ(reading->rules[1].rule.Text(), "1:lun:06");
  EXPECT_EQ(reading->rules[1].name, "");
  EXPECT_EQ(reading->rules[2].rule.Text(), "pasqua+60");
  EXPECT_EQ(reading->rules[2].name, "Corpus Domini");
  ASSERT_EQ(reading->dates.size(), 2u);
  EXPECT_EQ(DayText(reading->dates[0].day), "14/08/2027");
  EXPECT_EQ(reading->dates[0].name, "ponte di Ferragosto");
  EXPECT_EQ(reading->dates[1].day, Day(2027, 12, 31));

  // As Notepad saves it: a byte-order mark, then the first line.
  const DaysOffReading marked = ReadDaysOff(
      "\xEF\xBB\xBF"
      "02/11/2027 # ponte\r\n");
  ASSERT_TRUE(marked.Ok()) << marked.Error().text;
  ASSERT_EQ(marked->dates.size(), 1u);
  EXPECT_EQ(marked->dates[0].day, Day(2027, 11, 2));

  EXPECT_TRUE(ReadDaysOff("").Ok());
  EXPECT_TRUE(ReadDaysOff("# nothing\n\n  \n")->rules.empty());
}

// The first bad line is named with its number and why; nothing of the list is kept.
TEST(DaysOff, StopsAtTheFirstBadLine) {
  struct Case {
    const char* text;
    int line;
    const char* error;
  };
  const Case cases[] = {
      {"24/12\n31/02/2027\n", 2, "la data '31/02/2027' non esiste"},
      {"# a\r\n\r\n29/02/2027 # not leap\r\n", 3, "la data '29/02/2027' non esiste"},
      {"24/12\nvigilia\n", 2,
       "regola 'vigilia': si scrive gg/mm, N:gg:mm, N:gg:mm+K oppure pasqua+K"},
      {"24/12/27\n", 1, "'24/12/27' non è una data gg/mm/aaaa né aaaa-mm-gg"},
      {"2027-13-01\n", 1, "la data '2027-13-01' non esiste"},
      {"1/1\n2/1\n3/1\n32/1\n5/1\n", 4, "regola '32/1': quel mese non ha un giorno così"},
      // Below the year 100 no date exists at all: the range is the reason.
      {"01/01/0099\n", 1, "la data '01/01/0099' cade fuori dagli anni da 100 a 9999"},
      {"0000-02-31\n", 1, "la data '0000-02-31' cade fuori dagli anni da 100 a 9999"},
  };
  for (const Case& c : cases) {
    const DaysOffReading reading = ReadDaysOff(c.text);
    ASSERT_FALSE(reading.Ok()) << c.text;
    EXPECT_EQ(reading.Error().line, c.line) << c.text;
    EXPECT_EQ(reading.Error().text, c.error) << c.text;
    EXPECT_FALSE(reading.Optional()) << c.text;  // nothing half-read comes with the error
  }
}

// A date no count reaches is kept, and each such line noted with its number;
// the years 1000 and 2100 themselves are counted, so they are not.
TEST(DaysOff, DatesNoCountReachesAreNoted) {
  const DaysOffReading reading = ReadDaysOff(
      "01/01/1000\n31/12/2100\n"
      "31/12/0999 # before\n"
      "24/12\n"
      "2101-01-01\n"
      "01/01/0100\n");
  ASSERT_TRUE(reading.Ok()) << reading.Error().text;
  EXPECT_EQ(reading->dates.size(), 5u);
  const std::pair<int, std::string> wanted[] = {
      {3, "la data '31/12/0999' cade fuori dagli anni da 1000 a 2100: nessun calcolo la raggiunge"},
      {5, "la data '2101-01-01' cade fuori dagli anni da 1000 a 2100: nessun calcolo la raggiunge"},
      {6, "la data '01/01/0100' cade fuori dagli anni da 1000 a 2100: nessun calcolo la raggiunge"},
  };
  ASSERT_EQ(reading->notes.size(), std::size(wanted));
  for (std::size_t i = 0; i < std::size(wanted); ++i) {
    EXPECT_EQ(reading->notes[i].line, wanted[i].first);
    EXPECT_EQ(reading->notes[i].text, wanted[i].second);
  }
}

// The patron's days come first, then each list's in the order of the lists,
// whoever builds the calendar.
TEST(DaysOff, LocalCalendarTakesThePatronThenEachList) {
  std::vector<DaysOff> lists;
  for (const char* text : {"24/12 # vigilia\n14/08/2027", "31/12/2027\n1:lun:06"}) {
    DaysOffReading reading = ReadDaysOff(text);
    ASSERT_TRUE(reading.Ok()) << text;
    lists.push_back(std::move(*reading));
  }
  const std::vector<LocalRule> patron = {{*ReadHolidayRule("29/06"), "festa patronale di Roma"}};
  const HolidayCalendar calendar = LocalCalendar(patron, lists, NationalHolidays::ByLaw);
  std::vector<std::string> rules, dates;
  for (const LocalRule& r : calendar.Rules()) rules.push_back(r.rule.Text() + " " + r.name);
  for (const LocalDate& d : calendar.Dates()) dates.push_back(DayText(d.day));
  EXPECT_EQ(rules, (std::vector<std::string>{"29/06 festa patronale di Roma", "24/12 vigilia",
                                             "1:lun:06 "}));
  EXPECT_EQ(dates, (std::vector<std::string>{"14/08/2027", "31/12/2027"}));
  EXPECT_EQ(calendar.National(), NationalHolidays::ByLaw);
  // No local days: the national list alone, as its own calendar is.
  EXPECT_EQ(LocalCalendar({}, {DaysOff{}}, NationalHolidays::TodaysList), HolidayCalendar());
}

}  // namespace
}  // namespace quorvane
