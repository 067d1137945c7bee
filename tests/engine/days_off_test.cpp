// Lists of days off written as text, as a file of them holds them.
#include <gtest/gtest.h>

#include "TestDates.h"
#include "quorvane/DaysOff.h"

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
  ASSERT_TRUE(reading.Ok()) << reading.errorLine << ": " << reading.error;
  ASSERT_EQ(reading.rules.size(), 3u);
  EXPECT_EQ(reading.rules[0].rule.Text(), "24/12");
  EXPECT_EQ(reading.rules[0].name, "vigilia");
  EXPECT_EQ(reading.rules[1].rule.Text(), "1:lun:06");
  EXPECT_EQ(reading.rules[1].name, "");
  EXPECT_EQ(reading.rules[2].rule.Text(), "pasqua+60");
  EXPECT_EQ(reading.rules[2].name, "Corpus Domini");
  ASSERT_EQ(reading.dates.size(), 2u);
  EXPECT_EQ(DayText(reading.dates[0].day), "14/08/2027");
  EXPECT_EQ(reading.dates[0].name, "ponte di Ferragosto");
  EXPECT_EQ(reading.dates[1].day, Day(2027, 12, 31));

  // As Notepad saves it: a byte-order mark, then the first line.
  const DaysOffReading marked = ReadDaysOff(
      "\xEF\xBB\xBF"
      "02/11/2027 # ponte\r\n");
  ASSERT_TRUE(marked.Ok()) << marked.error;
  ASSERT_EQ(marked.dates.size(), 1u);
  EXPECT_EQ(marked.dates[0].day, Day(2027, 11, 2));

  EXPECT_TRUE(ReadDaysOff("").Ok());
  EXPECT_TRUE(ReadDaysOff("# nothing\n\n  \n").rules.empty());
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
  };
  for (const Case& c : cases) {
    const DaysOffReading reading = ReadDaysOff(c.text);
    EXPECT_FALSE(reading.Ok()) << c.text;
    EXPECT_EQ(reading.errorLine, c.line) << c.text;
    EXPECT_EQ(reading.error, c.error) << c.text;
    EXPECT_TRUE(reading.rules.empty() && reading.dates.empty()) << c.text;
  }
}

}  // namespace
}  // namespace quorvane
