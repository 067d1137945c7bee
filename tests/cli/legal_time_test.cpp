// What really passed in "Data+Ora" periods, as quorvane-calc gives it: the
// readable line, the JSON members of datetime and of batch rows, and what the
// tool says when it cannot read the official time.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RunTool.h"

namespace quorvane::cli {
namespace {

using testing::Joined;
using testing::RunOptions;
using testing::RunTool;
using testing::ToolRun;
using testing::ToolSetting;

// The line after the figures, or none: the readable output ends with the
// time totals' group when no change touched the period.
TEST(LegalTime, TheReadableLineOnlyWhereTheClocksChanged) {
  const struct {
    std::vector<std::string> args;
    const char* lastLines;
  } cases[] = {
      {{"periodo-ore", "27/03/2027 22:00:00", "28/03/2027 06:00:00"},
       "totale secondi  28.800\n"
       "ore effettive: 7 (cambio dell'ora il 28/03/2027 alle 02:00)\n"},
      {{"periodo-ore", "2027-10-31T06:00:00", "2027-10-30T22:00:00"},
       "totale secondi  28.800\n"
       "ore effettive: 9 (cambio dell'ora il 31/10/2027 alle 03:00)\n"},
      {{"periodo-ore", "01/03/2027 00:00:00", "01/11/2028 00:00:00"},
       "totale secondi  52.790.400\n"
       "ore effettive: 14.664 (4 cambi dell'ora: il primo il 28/03/2027 alle 02:00, l'ultimo il "
       "29/10/2028 alle 03:00)\n"},
      {{"periodo-ore", "28/03/2027 02:30:00", "28/03/2027 06:00:00"},
       "totale secondi  12.600\n"
       "ore effettive: 2 e 30 minuti (le 02:30 del 28/03/2027 non esistono: contate come 03:30)\n"},
      {{"periodo-ore", "01/07/2027 22:00:00", "02/07/2027 06:00:00"},
       "totale minuti   480\n"
       "totale secondi  28.800\n"},
  };
  for (const auto& c : cases) {
    const ToolRun run = RunTool(c.args);
    EXPECT_EQ(run.exitCode, 0) << Joined(c.args);
    EXPECT_EQ(run.err, "") << Joined(c.args);
    const std::string tail = c.lastLines;
    ASSERT_GE(run.out.size(), tail.size()) << Joined(c.args);
    EXPECT_EQ(run.out.substr(run.out.size() - tail.size()), tail) << Joined(c.args);
  }
}

// The members after the weekdays of datetime, and after the time figures of a
// batch row; a failed row has neither.
TEST(LegalTime, JsonMembersOfDatetimeAndOfBatchRows) {
  const struct {
    std::vector<std::string> args;
    std::string input;
    const char* ending;  // of the output
  } cases[] = {
      {{"periodo-ore", "27/03/2027 22:00:00", "28/03/2027 06:00:00", "--json"},
       "",
       R"("WeekdayEndIso":7,"ElapsedSeconds":25200,"LegalTimeChanges":["2027-03-28T02:00:00+01:00"]})"
       "\n"},
      {{"periodo-ore", "01/07/2027 22:00:00", "02/07/2027 06:00:00", "--json"},
       "",
       R"("WeekdayEndIso":5,"ElapsedSeconds":28800,"LegalTimeChanges":[]})"
       "\n"},
      {{"periodo-ore", "31/10/1893 22:00:00", "01/11/1893 06:00:00", "--json"},
       "",
       R"("ElapsedSeconds":28196,"LegalTimeChanges":["1893-10-31T23:49:56+00:49:56"]})"
       "\n"},
      {{"batch", "--data-ora", "--json"},
       "01/03/2027 00:00:00;01/11/2028 00:00:00\n31/02/2027 00:00:00;01/03/2027 00:00:00\n",
       R"("TotalSeconds":52790400,"ElapsedSeconds":52790400,"LegalTimeChanges":[)"
       R"("2027-03-28T02:00:00+01:00","2027-10-31T03:00:00+02:00",)"
       R"("2028-03-26T02:00:00+01:00","2028-10-29T03:00:00+02:00"],"error":null})"
       "\n"
       R"({"line":2,"start":"31/02/2027 00:00:00","end":"01/03/2027 00:00:00","error":)"
       R"("Nella casella 'Data inizio' è stata immessa una data non valida! Verificare i dati )"
       R"x(e riprovare. (inizio: febbraio 2027 ha solo 28 giorni)"})x"
       "\n"},
  };
  for (const auto& c : cases) {
    const ToolRun run = RunTool(c.args, c.input);
    const std::string ending = c.ending;
    ASSERT_GE(run.out.size(), ending.size()) << Joined(c.args) << ": " << run.out;
    EXPECT_EQ(run.out.substr(run.out.size() - ending.size()), ending) << Joined(c.args);
    EXPECT_EQ(run.err, "") << Joined(c.args);
  }
}

// The spreadsheet's columns stay the window's figures, changes or not.
TEST(LegalTime, BatchCsvKeepsItsColumns) {
  const ToolRun run = RunTool({"batch", "--data-ora"}, "27/03/2027 22:00:00,28/03/2027 06:00:00\n");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out,
            "line,start,end,Years,Months,Days,TotalDays,Weeks,WorkingDays,Saturdays,Sundays,"
            "Holidays,Hours,Minutes,Seconds,TotalHours,TotalMinutes,TotalSeconds,error\n"
            "1,27/03/2027 22:00:00,28/03/2027 06:00:00,0,0,0,0,0,0,0,0,0,8,0,0,8,480,28800,\n");
}

// Without the zone the figures still come, the members are null and the
// tool says why, once; the exit status stays that of the figures.
TEST(LegalTime, WithoutTheOfficialTimeTheToolSaysWhy) {
  const std::filesystem::path alone =
      std::filesystem::temp_directory_path() / ("quorvane-calc-alone-" + std::to_string(getpid()));
  std::filesystem::create_directories(alone);
  std::filesystem::copy_file(QUORVANE_CALC_PATH, alone / "quorvane-calc",
                             std::filesystem::copy_options::overwrite_existing);
  const struct {
    const char* name;
    ToolSetting setting;
    const char* reason;
  } cases[] = {
      {"no zone in the database",
       {"", {{"TZDIR", alone.string()}}},
       "il fuso orario Europe/Rome manca nel database dei fusi orari del sistema (tzdata)"},
      {"no module beside the program",
       {(alone / "quorvane-calc").string(), {}},
       "modulo dei fusi orari non caricato: "},
  };
  for (const auto& c : cases) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"periodo-ore", "27/03/2027 22:00:00", "28/03/2027 06:00:00",
                                   "--json"},
          std::vector<std::string>{"batch", "--data-ora", "--json"}}) {
      RunOptions options;
      options.input = "27/03/2027 22:00:00,28/03/2027 06:00:00\n";
      const ToolRun run = RunTool(args, options, c.setting);
      EXPECT_EQ(run.exitCode, 0) << c.name << ": " << Joined(args);
      EXPECT_NE(run.out.find(R"("ElapsedSeconds":null,"LegalTimeChanges":null)"), std::string::npos)
          << c.name << ": " << run.out;
      const std::string said =
          "quorvane-calc: ore effettive non calcolate: " + std::string(c.reason);
      EXPECT_EQ(run.err.substr(0, said.size()), said) << c.name << ": " << Joined(args);
      EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << c.name << ": " << run.err;
    }
  }
  // The commands that need no zone do not look for it.
  const ToolRun date = RunTool({"periodo", "01/01/2027", "31/12/2027"}, RunOptions{},
                               ToolSetting{(alone / "quorvane-calc").string(), {}});
  EXPECT_EQ(date.exitCode, 0);
  EXPECT_EQ(date.err, "");
  std::filesystem::remove_all(alone);
}

}  // namespace
}  // namespace quorvane::cli
