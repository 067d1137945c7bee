// --storico through the tool: every command that counts days takes the
// national holidays in force in each year, and without it today's list, as
// before; the commands that count no days refuse it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunTool.h"

namespace quorvane::cli {
namespace {

using testing::ExpectUsageError;
using testing::Joined;
using testing::RunTool;
using testing::ToolRun;

// June 1976 held 2 June, Corpus Domini (Thursday 17 June) and 29 June
// (Tuesday) by its law; today's list has 2 June alone. 1977 lost 2 June
// to a Sunday but kept the Epiphany: 8 holidays by its law, 9 by today's.
TEST(LawOfEachYear, EveryCommandThatCountsDays) {
  struct Case {
    std::vector<std::string> args;
    std::string input;  // for batch
    const char* today;  // in the output without --storico
    const char* byLaw;  // in the output with it
  };
  const Case cases[] = {
      {{"periodo", "01/06/1976", "30/06/1976", "--json"},
       "",
       R"("Holidays":1,)",
       R"("Holidays":3,)"},
      {{"periodo", "01/01/1977", "31/12/1977", "--json"},
       "",
       R"("Holidays":9,)",
       R"("Holidays":8,)"},
      {{"periodo-ore", "01/06/1976 00:00:00", "30/06/1976 00:00:00", "--json"},
       "",
       R"("Holidays":1,)",
       R"("Holidays":3,)"},
      // Friday 19/03/1976 was San Giuseppe; Saturday 20/03 a working day.
      {{"lavorativi", "18/03/1976", "1"}, "", "19/03/1976\n", "20/03/1976\n"},
      {{"batch"},
       "01/06/1976,30/06/1976\n",
       "1,01/06/1976,30/06/1976,0,0,29,29,4,24,4,4,1,",
       "1,01/06/1976,30/06/1976,0,0,29,29,4,22,4,4,3,"},
  };
  for (const Case& c : cases) {
    const ToolRun today = RunTool(c.args, c.input);
    std::vector<std::string> asked = c.args;
    asked.push_back("--storico");
    const ToolRun byLaw = RunTool(asked, c.input);
    EXPECT_EQ(today.exitCode, 0) << Joined(c.args) << ": " << today.err;
    EXPECT_EQ(byLaw.exitCode, 0) << Joined(asked) << ": " << byLaw.err;
    EXPECT_NE(today.out.find(c.today), std::string::npos) << Joined(c.args) << ": " << today.out;
    EXPECT_NE(byLaw.out.find(c.byLaw), std::string::npos) << Joined(asked) << ": " << byLaw.out;
  }
}

TEST(LawOfEachYear, CommandsThatCountNoDaysRefuseIt) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      // A deadline always counts by the law of each year.
      {{"scadenza", "15/07/2025", "30", "--storico"},
       "opzione non valida per il comando scadenza: --storico"},
      {{"ore", "08:00:00", "09:00:00", "--storico"},
       "opzione non valida per il comando ore: --storico"},
      {{"periodo", "01/01/1977", "31/12/1977", "--storico=si"},
       "l'opzione --storico non vuole un valore"},
  };
  for (const auto& [args, reason] : cases) {
    ExpectUsageError(RunTool(args), args, reason, "uso: quorvane-calc " + args.front());
  }
}

}  // namespace
}  // namespace quorvane::cli
