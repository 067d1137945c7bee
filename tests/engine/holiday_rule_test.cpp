// Local holiday rules: their four written forms, the day each names in a
// year, and the texts that are no rule.
#include <gtest/gtest.h>

#include "TestDates.h"
#include "quorvane/HolidayRule.h"

namespace quorvane {
namespace {

using testing::DayText;

// These tests follow a rule text through the reader, the writer and the date calculation, then try
// the factories that build a rule from numbers. DayIn joins ReadHolidayRule and DayOfRuleIn and
// turns each result into one string: the refusal with its message, "(none)" when the year has no
// such day, or the day itself. A table row can then be checked with one comparison, and a failure
// shows which step stopped. Each test keeps its own table and shares no state, so they can run in
// any order.
std::string DayIn(std::string_view rule, int year) {
  const Outcome<HolidayRule> reading = ReadHolidayRule(rule);
  if (!reading) return "refused: " + reading.Error();
  const std::optional<DayNumber> day = DayOfRuleIn(*reading, year);
  return day ? DayText(*day) : std::string("(none)");
}

TEST(HolidayRule, EachFormNamesItsDay) {
  struct Case {
    const char* rule;
    int year;
    const char* day;
  };
  // Worked through for "2:dom:05+4" in 2027: 1 May is a Saturday, so the Sundays fall on 2 and 9
  // May, and four days after the second is 13 May. "pasqua+50" counts from Easter itself: 28 March
  // 2027 plus 50 days is 17 May.
  const Case cases[] = {
      {"29/06", 2027, "29/06/2027"},       // Roma
      {"04/10", 2026, "04/10/2026"},       // Bologna
      {"1:mar:05", 2027, "04/05/2027"},    // Asti: 1 May 2027 is a Saturday
      {"1:mar:05", 2029, "01/05/2029"},    // a Tuesday itself
      {"3:dom:09", 2026, "20/09/2026"},    // Andria
      {"1:dom:09", 2024, "01/09/2024"},    // Brindisi
      {"2:dom:05+4", 2027, "13/05/2027"},  // Carbonia
      {"2:dom:05+4", 2026, "14/05/2026"},
      {"pasqua+50", 2027, "17/05/2027"},  // Bolzano, Whit Monday
      {"pasqua+50", 2011, "13/06/2011"},  // after the latest Easter, 24 April
      {"pasqua+0", 2009, "12/04/2009"},
      {"4:sab:12+3", 2027, "28/12/2027"},  // the latest a rule may reach from December
      {"29/02", 2028, "29/02/2028"},
      {"29/02", 2027, "(none)"},  // a day of the leap years only
      {"31/12", 9999, "31/12/9999"},
      {"01/01", 99, "(none)"},  // outside the valid years
      {"  PASQUA+1 ", 2008, "24/03/2008"},
      {"1:LUN:6", 2027, "07/06/2027"},
      {"7/1", 2027, "07/01/2027"},
  };
  // The year is printed with the rule because several rules appear under more than one year.
  for (const Case& c : cases) EXPECT_EQ(DayIn(c.rule, c.year), c.day) << c.rule << " " << c.year;
}

TEST(HolidayRule, IsWrittenInItsFormAndReadBack) {
  struct Case {
    const char* typed;
    const char* written;
  };
  // Writing normalises: day and month get two digits, names become lower case, outer blanks go, K
  // loses its leading zeros and "+0" vanishes.
  const Case cases[] = {
      {"29/06", "29/06"},          {"7/1", "07/01"},           {"1:mar:05", "1:mar:05"},
      {"2:DOM:5+4", "2:dom:05+4"}, {"3:dom:09+0", "3:dom:09"}, {"pasqua+50", "pasqua+50"},
      {"Pasqua+001", "pasqua+1"},  {"\t29/02 ", "29/02"},
  };
  for (const Case& c : cases) {
    const Outcome<HolidayRule> reading = ReadHolidayRule(c.typed);
    // A refusal must end the test here, as the lines below use the rule inside the outcome.
    ASSERT_TRUE(reading) << c.typed << ": " << reading.Error();
    EXPECT_EQ(reading->Text(), c.written) << c.typed;
    // Compares whole rules, so a part lost in writing shows up even when the text looks right.
    EXPECT_EQ(ReadHolidayRule(reading->Text()).Optional(), reading.Optional()) << c.typed;
  }
  // The parts are checked on their own because a reader and a writer that mixed them up in the
  // same way would still agree with each other.
  const HolidayRule carbonia = *ReadHolidayRule("2:dom:05+4");
  EXPECT_EQ(carbonia.form(), HolidayRule::Form::NthWeekday);
  EXPECT_EQ(carbonia.nth(), 2);
  EXPECT_EQ(carbonia.weekday(), Weekday::Sunday);
  EXPECT_EQ(carbonia.month(), 5);
  EXPECT_EQ(carbonia.daysAfter(), 4);
}

TEST(HolidayRule, RefusesWhatIsNoRule) {
  struct Case {
    const char* text;
    const char* error;
  };
  // The limit on K holds for the rule, whatever the year. A fourth Saturday can fall as late as
  // the 28th, so in December +3 reaches the 31st and +4 is refused. February is allowed 29 days
  // here, since some years have them.
  const Case cases[] = {
      {"", "regola '': si scrive gg/mm, N:gg:mm, N:gg:mm+K oppure pasqua+K"},
      {"natale", "regola 'natale': si scrive gg/mm, N:gg:mm, N:gg:mm+K oppure pasqua+K"},
      {"29-06", "regola '29-06': si scrive gg/mm, N:gg:mm, N:gg:mm+K oppure pasqua+K"},
      {"29/06/2027", "regola '29/06/2027': si scrive gg/mm, N:gg:mm, N:gg:mm+K oppure pasqua+K"},
      {"123/06", "regola '123/06': si scrive gg/mm, N:gg:mm, N:gg:mm+K oppure pasqua+K"},
      {"31/04", "regola '31/04': quel mese non ha un giorno così"},
      {"30/02", "regola '30/02': quel mese non ha un giorno così"},
      {"00/05", "regola '00/05': quel mese non ha un giorno così"},
      {"12/13", "regola '12/13': il mese va da 1 a 12"},
      {"1:xyz:05",
       "regola '1:xyz:05': il giorno della settimana si scrive lun, mar, mer, gio, "
       "ven, sab o dom"},
      {"5:lun:05", "regola '5:lun:05': N va da 1 a 4"},
      {"0:lun:05", "regola '0:lun:05': N va da 1 a 4"},
      {"1:lun:00", "regola '1:lun:00': il mese va da 1 a 12"},
      {"1:lun:05+", "regola '1:lun:05+': si scrive gg/mm, N:gg:mm, N:gg:mm+K oppure pasqua+K"},
      {"1:lun:05-2", "regola '1:lun:05-2': si scrive gg/mm, N:gg:mm, N:gg:mm+K oppure pasqua+K"},
      {"4:sab:12+4", "regola '4:sab:12+4': K porta il giorno oltre la fine dell'anno"},
      {"pasqua", "regola 'pasqua': si scrive gg/mm, N:gg:mm, N:gg:mm+K oppure pasqua+K"},
      {"pasqua-2", "regola 'pasqua-2': si scrive gg/mm, N:gg:mm, N:gg:mm+K oppure pasqua+K"},
      {"pasqua+251", "regola 'pasqua+251': K porta il giorno oltre la fine dell'anno"},
      {"pasqua+1000", "regola 'pasqua+1000': si scrive gg/mm, N:gg:mm, N:gg:mm+K oppure pasqua+K"},
  };
  for (const Case& c : cases) {
    const Outcome<HolidayRule> reading = ReadHolidayRule(c.text);
    ASSERT_FALSE(reading) << c.text;
    // The whole message is compared, including the quoted rule, so any change of wording must be
    // made here too.
    EXPECT_EQ(reading.Error(), c.error) << c.text;
  }
  // The largest K that keeps the day in its year in every year is taken.
  EXPECT_TRUE(ReadHolidayRule("pasqua+250"));
  // 25 April is day 115 of a common year, and 115 + 250 = 365, the last day.
  EXPECT_EQ(DayIn("pasqua+250", 2038), "31/12/2038");  // Easter on 25 April
}

TEST(HolidayRule, BuiltFromNumbersIsCheckedTheSameWay) {
  EXPECT_TRUE(HolidayRule::DayOfMonth(29, 2));
  EXPECT_FALSE(HolidayRule::DayOfMonth(31, 6));
  // The cast makes a value outside the seven weekdays, which the type alone does not prevent.
  EXPECT_FALSE(HolidayRule::NthWeekday(1, static_cast<Weekday>(8), 5));
  // A minus sign is already refused as bad form in a text, so a negative K can only be tried
  // through the factories.
  EXPECT_FALSE(HolidayRule::NthWeekday(1, Weekday::Monday, 5, -1));
  EXPECT_FALSE(HolidayRule::AfterEaster(-1));
  EXPECT_EQ(HolidayRule::NthWeekday(1, Weekday::Tuesday, 5),
            ReadHolidayRule("1:mar:05").Optional());
}

}  // namespace
}  // namespace quorvane
