// quorvane-calc scadenza: the deadline on the first line, then one line per
// rule applied; the cases of the rules of procedure, and its errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunTool.h"
#include "quorvane/Deadline.h"
#include "quorvane/Messages.h"

namespace quorvane::cli {
namespace {

using testing::ExpectUsageError;
using testing::Joined;
using testing::RunTool;
using testing::ToolRun;

struct DeadlineCase {
  const char* rule;
  std::vector<std::string> args;  // after "scadenza"
  const char* out;
};

TEST(Scadenza, TheDeadlineThenEveryStep) {
  const DeadlineCase cases[] = {
      {"days skip the August suspension, then a Sunday moves",
       {"15/07/2025", "30"},
       "15/09/2025\n"
       "termine naturale 14/09/2025\n"
       "sospensione feriale 01/08–31/08: +31 giorni\n"
       "14/09/2025 è domenica: prorogato al 15/09/2025\n"},
      {"before 2015 the suspension ran to 15 September",
       {"15/07/2014", "30", "giorni"},
       "29/09/2014\n"
       "termine naturale 29/09/2014\n"
       "sospensione feriale 01/08–15/09: +46 giorni\n"},
      {"a Saturday moves to Monday",
       {"28/10/2027", "30"},
       "29/11/2027\n"
       "termine naturale 27/11/2027\n"
       "27/11/2027 è sabato: prorogato al 29/11/2027\n"},
      {"without the Saturday rule it stays",
       {"28/10/2027", "30", "--senza-sabato"},
       "27/11/2027\ntermine naturale 27/11/2027\n"},
      {"a term starting in August starts at its end",
       {"10/08/2025", "30"},
       "30/09/2025\n"
       "termine naturale 30/09/2025\n"
       "10/08/2025 cade nella sospensione feriale: il termine decorre dal 31/08/2025\n"},
      {"months across the suspension get its length",
       {"15/03/2025", "6", "mesi"},
       "16/10/2025\n"
       "termine naturale 16/10/2025\n"
       "sospensione feriale 01/08–31/08: +31 giorni\n"},
      {"months cut to the end of a shorter month",
       {"31/01/2025", "1", "MESI"},
       "28/02/2025\ntermine naturale 28/02/2025\n"},
      {"backward, an Epiphany moves earlier",
       {"26/01/2027", "20", "--ritroso"},
       "05/01/2027\n"
       "termine naturale 06/01/2027\n"
       "06/01/2027 è festivo (Epifania): anticipato al 05/01/2027\n"},
      {"the suspension switched off",
       {"15/07/2025", "30", "--senza-sospensione"},
       "14/08/2025\ntermine naturale 14/08/2025\n"},
      {"a Saturday before 1 March 2006 stays",
       {"26/01/2006", "30"},
       "25/02/2006\n"
       "termine naturale 25/02/2006\n"
       "25/02/2006 è sabato: la regola del sabato vale dal 01/03/2006\n"},
      {"a Saturday from 1 March 2006 moves",
       {"02/02/2006", "30"},
       "06/03/2006\n"
       "termine naturale 04/03/2006\n"
       "04/03/2006 è sabato: prorogato al 06/03/2006\n"},
      {"a year meets two summers",
       {"15/07/2025", "1", "anni"},
       "15/09/2026\n"
       "termine naturale 15/09/2026\n"
       "sospensione feriale 01/08–31/08/2025: +31 giorni\n"
       "sospensione feriale 01/08–31/08/2026: +31 giorni\n"},
      {"the first years of the range, long before the Saturday rule",
       {"01/01/1000", "3"},
       "04/01/1000\n"
       "termine naturale 04/01/1000\n"
       "04/01/1000 è sabato: la regola del sabato vale dal 01/03/2006\n"},
      {"the last years of the range",
       {"20/12/2100", "10"},
       "30/12/2100\ntermine naturale 30/12/2100\n"},
      {"ISO dates in, and out with --iso",
       {"2025-07-15", "30", "--iso", "--senza-sospensione"},
       "2025-08-14\ntermine naturale 14/08/2025\n"},
      {"the patron's day as the last day, with --patrono",
       {"30/05/2027", "30", "--patrono", "Roma"},
       "30/06/2027\n"
       "termine naturale 29/06/2027\n"
       "29/06/2027 è festivo (festa patronale di Roma): prorogato al 30/06/2027\n"},
      {"the same day without it",
       {"30/05/2027", "30"},
       "29/06/2027\ntermine naturale 29/06/2027\n"},
  };
  for (const DeadlineCase& c : cases) {
    std::vector<std::string> args = {"scadenza"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.exitCode, 0) << c.rule << ": " << run.err;
    EXPECT_EQ(run.out, c.out) << c.rule;
    EXPECT_EQ(run.err, "") << c.rule;
  }
}

// "oggi" is today's date, as for every other command.
TEST(Scadenza, TodayAsTheStart) {
  const std::vector<std::string> today = {"somma", "oggi", "0", "d"};
  for (int attempt = 0; attempt < 2; ++attempt) {
    const std::string before = RunTool(today).out;
    const ToolRun fromToday = RunTool({"scadenza", "oggi", "45", "--json"});
    const ToolRun fromDate = RunTool({"scadenza", before.substr(0, 10), "45", "--json"});
    if (RunTool(today).out != before) continue;  // midnight came in between
    ASSERT_EQ(before.size(), 11u) << before;
    EXPECT_EQ(fromToday.exitCode, 0) << fromToday.err;
    EXPECT_EQ(fromToday.out, fromDate.out);
    return;
  }
}

TEST(Scadenza, JsonGivesTheResultAndTheSteps) {
  const ToolRun run = RunTool({"scadenza", "15/07/2025", "30", "--json"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, R"({"Result":"2025-09-15","Steps":["termine naturale 14/09/2025",)"
                     R"("sospensione feriale 01/08–31/08: +31 giorni",)"
                     R"("14/09/2025 è domenica: prorogato al 15/09/2025"]})"
                     "\n");
  EXPECT_EQ(RunTool({"scadenza", "20/12/2100", "10", "--json"}).out,
            R"({"Result":"2100-12-30","Steps":["termine naturale 30/12/2100"]})"
            "\n");
}

TEST(Scadenza, RefusedInputExitsOneNamingTheArgument) {
  const std::string incomplete(kIncompleteDataMessage);
  const std::string outside(DeadlineErrorMessage(DeadlineError::EndOutOfRange));
  const std::string notPositive(DeadlineErrorMessage(DeadlineError::AmountNotPositive));
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"scadenza", "35/07/2025", "30"}, incomplete + " (data)"},
      {{"scadenza", "01/01/2101", "30"}, incomplete + " (data)"},
      {{"scadenza", "31/02/2025", "30"}, InvalidDateMessage(kStartDateBox) + " (data)"},
      {{"scadenza", "01/01/0999", "30"}, InvalidYearMessage(kStartDateBox) + " (data)"},
      {{"scadenza", "15/07/2025", "0"}, notPositive + " (N)"},
      {{"scadenza", "15/07/2025", "-5", "mesi"}, notPositive + " (N)"},
      {{"scadenza", "31/12/2100", "1"}, outside + " (N)"},
      {{"scadenza", "02/01/1000", "1", "--ritroso"}, outside + " (N)"},
      {{"scadenza", "15/07/2025", "99999999999999999999"}, outside + " (N)"},
      {{"scadenza", "15/07/2025", "1200", "anni"}, outside + " (N)"},
  };
  for (const auto& [args, message] : cases) {
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.exitCode, 1) << Joined(args);
    std::string wanted = "quorvane-calc: ";
    for (char c : message) {
      if (c != '\r') wanted += c;
    }
    EXPECT_EQ(run.err, wanted + "\n") << Joined(args);
    EXPECT_EQ(run.out, "") << Joined(args);
  }
}

TEST(Scadenza, BadArgumentsAreUsageErrors) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"scadenza", "15/07/2025"}, "numero di argomenti errato per il comando scadenza"},
      {{"scadenza", "15/07/2025", "30", "giorni", "x"},
       "numero di argomenti errato per il comando scadenza"},
      {{"scadenza", "15/07/2025", "30", "settimane"},
       "unità non valida 'settimane' (giorni, mesi oppure anni)"},
      {{"scadenza", "15/07/2025", "trenta"}, "N deve essere un numero intero, non 'trenta'"},
      {{"scadenza", "15/07/2025", "30", "--sabato-festivo"},
       "opzione non valida per il comando scadenza: --sabato-festivo"},
      {{"scadenza", "15/07/2025", "30", "--ritroso=si"}, "l'opzione --ritroso non vuole un valore"},
      {{"lavorativi", "15/07/2025", "30", "--ritroso"},
       "opzione non valida per il comando lavorativi: --ritroso"},
  };
  for (const auto& [args, reason] : cases) {
    ExpectUsageError(RunTool(args), args, reason, "uso: quorvane-calc " + args.front() + " DATA N");
  }
}

// The help says that the rules are the general ones, whatever a proceeding's own.
TEST(Scadenza, HelpCarriesTheNote) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"scadenza", "--aiuto"}, std::vector<std::string>{"--aiuto"}}) {
    const ToolRun run = RunTool(args);
    ASSERT_EQ(run.exitCode, 0) << Joined(args);
    // The note's words in order, whatever the lines it is broken into.
    std::string flowing;
    for (std::size_t i = 0; i < run.out.size(); ++i) {
      if (run.out[i] != '\n') {
        flowing += run.out[i];
        continue;
      }
      flowing += ' ';
      while (i + 1 < run.out.size() && run.out[i + 1] == ' ') ++i;
    }
    EXPECT_NE(flowing.find(kDeadlineNote), std::string::npos) << Joined(args) << run.out;
  }
}

}  // namespace
}  // namespace quorvane::cli
