// The patron-saint table built into the program, and finding a comune in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TestDates.h"
#include "quorvane/DayCounts.h"
#include "quorvane/Patroni.h"

namespace quorvane {
namespace {

using testing::Day;

// The separator depends on whether out is still empty, so no comma leads the text, and an empty
// list gives "", which the cases below use for "nothing found".
std::string Joined(const std::vector<std::string_view>& names) {
  std::string out;
  for (const std::string_view name : names) out += (out.empty() ? "" : ", ") + std::string(name);
  return out;
}

// The lines of a data file after its header, each ended by a newline, blank
// lines left out.
std::string DataRows(const char* path, std::string_view header) {
  std::ifstream file(path);
  EXPECT_TRUE(file) << path;
  std::string line, rows;
  EXPECT_TRUE(std::getline(file, line)) << path;
  EXPECT_EQ(line, header) << path;
  while (std::getline(file, line)) {
    if (!line.empty()) rows += line + "\n";
  }
  return rows;
}

// The data file, read line by line here, must be the table the build made of it.
TEST(Patroni, IsTheDataFile) {
  std::string table;
  for (const PatronHoliday& row : PatronHolidays()) {
    table += std::string(row.comune) + "," + std::string(row.sigla) + "," +
             std::string(row.regola) + "," + std::string(row.festa) + "\n";
  }
  EXPECT_EQ(table, DataRows(QUORVANE_PATRONI_CSV, "comune,sigla,regola,festa"));
}

// The other names, likewise, each naming a comune of the table by the
// table's own spelling.
TEST(Patroni, OtherNamesAreTheirDataFile) {
  const std::vector<std::string_view> comuni = Comuni();
  std::string table;
  for (const ComuneName& other : OtherComuneNames()) {
    table += std::string(other.name) + "," + std::string(other.comune) + "\n";
    EXPECT_NE(std::find(comuni.begin(), comuni.end(), other.comune), comuni.end()) << other.name;
  }
  EXPECT_EQ(table, DataRows(QUORVANE_ALTRI_NOMI_CSV, "nome,comune"));
}

TEST(Patroni, EveryRuleReadsAsItIsWritten) {
  for (const PatronHoliday& row : PatronHolidays()) {
    const Outcome<HolidayRule> reading = ReadHolidayRule(row.regola);
    ASSERT_TRUE(reading) << row.comune << ": " << reading.Error();
    EXPECT_EQ(reading->Text(), row.regola) << row.comune;
    EXPECT_EQ(row.sigla.size(), 2u) << row.comune;
  }
  EXPECT_EQ(Comuni().size(), PatronHolidays().size() - 5);  // five comuni have two days
}

TEST(Patroni, FindsAComuneByNameOrCode) {
  struct Case {
    const char* typed;
    const char* found;
  };
  const Case cases[] = {
      {"Roma", "Roma"},
      {"roma", "Roma"},
      {" ROMA ", "Roma"},
      {"Forlì", "Forlì"},
      {"forli", "Forlì"},
      {"FORLÌ", "Forlì"},
      {"L'Aquila", "L'Aquila"},
      {"laquila", "L'Aquila"},
      {"l aquila", "L'Aquila"},
      {"La Spezia", "La Spezia"},
      {"reggio-emilia", "Reggio Emilia"},
      {"RM", "Roma"},
      {"mi", "Milano"},
      {"SU", "Carbonia"},
      {"Biella", "Biella"},
      {"po", "Prato"},
      {"BT", "Andria, Barletta, Trani"},
      {"fc", "Cesena, Forlì"},
      // The official and bilingual names.
      {"Reggio nell'Emilia", "Reggio Emilia"},
      {"reggio nell emilia", "Reggio Emilia"},
      {"Reggio di Calabria", "Reggio Calabria"},
      {"Bolzano/Bozen", "Bolzano"},
      {"BOZEN", "Bolzano"},
      {"Aosta/Aoste", "Aosta"},
      {"aoste", "Aosta"},
      {"Reggio", ""},
      {"Milno", ""},
      {"ZZ", ""},
      {"", ""},
      {"'", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Joined(FindComuni(c.typed)), c.found) << c.typed;
}

TEST(Patroni, SuggestsTheClosestNames) {
  struct Case {
    const char* typed;
    const char* closest;
  };
  // Both slips of the keys ("Milno") and beginnings of names ("Pes") get suggestions, and the
  // order of the names is checked too. Text close to nothing, or no text, must suggest nothing.
  const Case cases[] = {
      {"Milno", "Milano"},
      {"Bolgona", "Bologna"},
      {"Reggio", "Reggio Emilia, Reggio Calabria"},  // the shorter name is nearer
      {"Venzia", "Venezia"},
      {"aquila", "L'Aquila"},
      {"Pes", "Pesaro, Pescara"},
      {"xyzzy", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Joined(ClosestComuni(c.typed)), c.closest) << c.typed;
  EXPECT_EQ(ClosestComuni("Ca").size(), 3u);      // the first three of many
  EXPECT_EQ(ClosestComuni("Ca", 10).size(), 7u);  // every name that begins so
}

TEST(Patroni, FindsOneComuneSeveralOrTheNearest) {
  using Kind = ComuneFound::Kind;
  const struct {
    const char* typed;
    Kind kind;
    const char* comuni;
  } cases[] = {
      {"forli", Kind::One, "Forlì"},
      {"RM", Kind::One, "Roma"},
      {"FC", Kind::Several, "Cesena, Forlì"},
      {"Milno", Kind::None, "Milano"},
      {"xyzzy", Kind::None, ""},
  };
  for (const auto& c : cases) {
    const ComuneFound found = FindComune(c.typed);
    EXPECT_EQ(found.kind, c.kind) << c.typed;
    EXPECT_EQ(Joined(found.comuni), c.comuni) << c.typed;
  }
  // The command line's words for each.
  EXPECT_EQ(LookUpPatron("Milno").Error(),
            "comune sconosciuto per --patrono: 'Milno'; forse: Milano");
  EXPECT_EQ(LookUpPatron("FC").Error(),
            "la sigla 'FC' indica più comuni: Cesena, Forlì; indicare il comune per nome");
  ASSERT_TRUE(LookUpPatron("rm"));
  EXPECT_EQ(LookUpPatron("rm")->front().name, "festa patronale di Roma");
}

TEST(Patroni, RulesOfAComuneCountInTheDays) {
  const std::vector<LocalRule> venezia = PatronRules("Venezia");
  ASSERT_EQ(venezia.size(), 2u);
  EXPECT_EQ(venezia[0].rule.Text(), "21/11");
  EXPECT_EQ(venezia[1].rule.Text(), "25/04");
  EXPECT_EQ(venezia[0].name, "festa patronale di Venezia");
  EXPECT_TRUE(PatronRules("Atlantide").empty());
  EXPECT_TRUE(PatronRules("roma").empty());  // the table's own spelling, as FindComuni gives it

  // Every comune's days count once more where they are not national holidays already.
  for (const std::string_view comune : Comuni()) {
    const HolidayCalendar calendar(PatronRules(comune), {});
    // The end date is exclusive, so both counts cover exactly the year 2027.
    const DayCounts local = CountHolidays(Day(2027, 1, 1), Day(2028, 1, 1), false, calendar);
    const DayCounts national = CountHolidays(Day(2027, 1, 1), Day(2028, 1, 1), false);
    // A local day adds nothing when it falls on a day already counted as a holiday, and no comune
    // has more than two, so the difference lies between 0 and 2.
    EXPECT_GE(local.holidays, national.holidays) << comune;
    EXPECT_LE(local.holidays, national.holidays + 2) << comune;
    // A local day moves from one count to the other and leaves the sum alone: Rome's 29/06/2027, a
    // Tuesday, is one more holiday and one working day fewer.
    EXPECT_EQ(local.holidays + local.workingDays, national.holidays + national.workingDays)
        << comune;
  }
}

}  // namespace
}  // namespace quorvane
