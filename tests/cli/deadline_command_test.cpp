// quorvane-calc scadenza: the deadline on the first line, then one line per
// rule applied; the cases of the rules of procedure, and its errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunTool.h"
#include "quorvane/Deadline.h"

namespace quorvane::cli {
namespace {

using testing::ExpectUsageError;
using testing::Joined;
using testing::RunTool;
using testing::TempFile;
using testing::ToolRun;

// Runs quorvane-calc with the command scadenza and checks its exit status, standard output and
// standard error. Accepted input must exit 0 with the deadline first and the steps that led to it
// after. Values the calculation refuses must exit 1 with nothing on standard output, and malformed
// command lines go through ExpectUsageError instead. Expected texts are mostly written out in
// full, so a change in the wording or order of a step shows up here. Some refusal texts come from
// DeadlineErrorMessage, and the help is checked against kDeadlineNote, so those follow the
// library.
struct DeadlineCase {
  // Only a label for failure messages; it plays no part in the run.
  const char* rule;
  std::vector<std::string> args;  // after "scadenza"
  // The whole standard output, compared byte for byte, so the final newline and the order of the
  // steps count.
  const char* out;
};

TEST(Scadenza, TheDeadlineThenEveryStep) {
  // Worked through for the first row: 15/07/2025 plus 30 days is 14/08, the 31 suspended days make
  // it 14/09, and that Sunday gives 15/09. In 2014 the suspension is 31 days of August plus 15 of
  // September, so 14/08 plus 46 is 29/09. A start inside August makes 01/09 itself the first day
  // counted, which is why 30 days end on 30/09 and not on 01/10. Backward the same length is taken
  // off: 10/09 less 20 days is 21/08, and 31 days earlier is 21/07.
  const DeadlineCase cases[] = {
      {"days skip the August suspension, then a Sunday moves",
       {"15/07/2025", "30"},
       "15/09/2025\n"
       "termine naturale 14/08/2025\n"
       "sospensione feriale 01/08–31/08: +31 giorni\n"
       "14/09/2025 è domenica: prorogato al 15/09/2025\n"},
      {"before 2015 the suspension ran to 15 September",
       {"15/07/2014", "30", "giorni"},
       "29/09/2014\n"
       "termine naturale 14/08/2014\n"
       "sospensione feriale 01/08–15/09: +46 giorni\n"},
      {"a Saturday moves to Monday, each day named",
       {"28/10/2027", "30"},
       "29/11/2027\n"
       "termine naturale 27/11/2027\n"
       "27/11/2027 è sabato, 28/11 domenica: prorogato al 29/11/2027\n"},
      {"without the Saturday rule it stays",
       {"28/10/2027", "30", "--senza-sabato"},
       "27/11/2027\ntermine naturale 27/11/2027\n"},
      {"a term starting in August starts after it, on a day counted",
       {"10/08/2025", "30"},
       "30/09/2025\n"
       "10/08/2025 cade nella sospensione feriale: il termine decorre dal 01/09/2025\n"
       "termine naturale 30/09/2025\n"},
      {"months from inside August end on the day matching the first",
       {"26/08/2016", "6", "mesi"},
       "01/03/2017\n"
       "26/08/2016 cade nella sospensione feriale: il termine decorre dal 01/09/2016\n"
       "termine naturale 01/03/2017\n"},
      {"from 31 July the running would begin in August: it begins after it",
       {"31/07/2016", "6", "mesi"},
       "01/03/2017\n"
       "01/08/2016 cade nella sospensione feriale: il termine decorre dal 01/09/2016\n"
       "termine naturale 01/03/2017\n"},
      {"months across the suspension get its length",
       {"15/03/2025", "6", "mesi"},
       "16/10/2025\n"
       "termine naturale 15/09/2025\n"
       "sospensione feriale 01/08–31/08: +31 giorni\n"},
      {"months cut to the end of a shorter month, the unit in the singular",
       {"31/01/2025", "1", "MESE"},
       "28/02/2025\ntermine naturale 28/02/2025\n"},
      {"2 June was no holiday in 1999",
       {"03/05/1999", "30"},
       "02/06/1999\ntermine naturale 02/06/1999\n"},
      {"nor the Epiphany in 1981",
       {"07/12/1980", "30"},
       "06/01/1981\ntermine naturale 06/01/1981\n"},
      {"San Giuseppe was one in 1976",
       {"18/02/1976", "30"},
       "20/03/1976\n"
       "termine naturale 19/03/1976\n"
       "19/03/1976 è festivo (San Giuseppe): prorogato al 20/03/1976\n"},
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
       "04/03/2006 è sabato, 05/03 domenica: prorogato al 06/03/2006\n"
       "vale per i procedimenti iniziati dopo il 01/03/2006 (legge 263/2005); per quelli già "
       "pendenti dal 04/07/2009 (legge 69/2009, art. 58)\n"},
      {"a year meets two summers",
       {"15/07/2025", "1", "anni"},
       "15/09/2026\n"
       "termine naturale 15/07/2026\n"
       "sospensione feriale 01/08–31/08/2025: +31 giorni\n"
       "sospensione feriale 01/08–31/08/2026: +31 giorni\n"},
      {"the first days of the range, long before the Saturday rule",
       {"01/06/1949", "3", "giorno"},
       "04/06/1949\n"
       "termine naturale 04/06/1949\n"
       "04/06/1949 è sabato: la regola del sabato vale dal 01/03/2006\n"},
      {"the last years of the range",
       {"20/12/2100", "10"},
       "30/12/2100\ntermine naturale 30/12/2100\n"},
      {"ISO dates in, and out with --iso",
       {"2025-07-15", "30", "--iso", "--senza-sospensione"},
       "2025-08-14\ntermine naturale 14/08/2025\n"},
      {"--patrono Roma: 29 June, Rome's holiday by law",
       {"30/05/2027", "30", "--patrono", "Roma"},
       "30/06/2027\n"
       "termine naturale 29/06/2027\n"
       "29/06/2027 è festivo (SS. Pietro e Paolo, per il comune di Roma): prorogato al "
       "30/06/2027\n"},
      {"the same day without it",
       {"30/05/2027", "30"},
       "29/06/2027\ntermine naturale 29/06/2027\n"},
      {"--patrono Roma: no holiday from 1977 to 1985",
       {"30/05/1983", "30", "--patrono", "rm"},
       "29/06/1983\ntermine naturale 29/06/1983\n"},
      {"another patron counts as asked, with a warning",
       {"06/10/2015", "60", "--patrono", "Milano"},
       "09/12/2015\n"
       "termine naturale 05/12/2015\n"
       "05/12/2015 è sabato, 06/12 domenica, 07/12 festa patronale di Milano (Sant'Ambrogio), "
       "08/12 festivo (Immacolata Concezione): prorogato al 09/12/2015\n"
       "la festa patronale di Milano (07/12) non proroga i termini processuali (Cass. "
       "17079/2007): contata su richiesta\n"},
      {"the same without the patron",
       {"06/10/2015", "60"},
       "07/12/2015\n"
       "termine naturale 05/12/2015\n"
       "05/12/2015 è sabato, 06/12 domenica: prorogato al 07/12/2015\n"},
      {"a move into the suspension keeps the earlier date",
       {"01/07/2022", "30"},
       "01/08/2022\n"
       "termine naturale 31/07/2022\n"
       "31/07/2022 è domenica: prorogato al 01/08/2022\n"
       "01/08/2022 cade nella sospensione feriale: la giurisprudenza non ha deciso se il "
       "termine prorogato slitti alla fine della sospensione (01/09/2022); per prudenza vale il "
       "01/08/2022\n"},
      {"backward across August",
       {"10/09/2025", "20", "--ritroso"},
       "21/07/2025\n"
       "termine naturale 21/08/2025\n"
       "sospensione feriale 01/08–31/08: 31 giorni non contati, termine anticipato al "
       "21/07/2025\n"},
  };
  for (const DeadlineCase& c : cases) {
    // The command name goes first and the row's own arguments follow, so the rows need not repeat
    // it.
    std::vector<std::string> args = {"scadenza"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const ToolRun run = RunTool(args);
    // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the tool's error
    // text is printed because it usually explains a wrong status.
    EXPECT_EQ(run.exitCode, 0) << c.rule << ": " << run.err;
    EXPECT_EQ(run.out, c.out) << c.rule;
    // The warnings, such as the one on the patron of Milano, are steps on standard output, so
    // standard error stays empty even in those rows.
    EXPECT_EQ(run.err, "") << c.rule;
  }
}

// One's own days off count as asked, and a step says that they do not move
// procedural terms.
TEST(Scadenza, OwnDaysOffCountWithAWarning) {
  // The text after the # is the name that the expected step shows in parentheses. The date is
  // chosen to be where the term ends: 02/06/2027 plus 30 days is Friday 02/07/2027, so the day
  // off, the Saturday and the Sunday are passed in one move to Monday 05/07.
  const TempFile file("02/07/2027 # chiusura\n");
  const ToolRun run = RunTool({"scadenza", "02/06/2027", "30", "--festivi", file.path()});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(
      run.out,
      "05/07/2027\n"
      "termine naturale 02/07/2027\n"
      "02/07/2027 è giorno di riposo (chiusura), 03/07 sabato, 04/07 domenica: prorogato al "
      "05/07/2027\n"
      "i giorni di riposo propri non prorogano i termini processuali: contati su richiesta\n");
}

// "oggi" is today's date, as for every other command.
TEST(Scadenza, TodayAsTheStart) {
  // Adding zero days to "oggi" makes the tool print its own idea of today, so the test needs no
  // clock of its own.
  const std::vector<std::string> today = {"somma", "oggi", "0", "d"};
  // The second attempt is for a midnight that falls between the runs; an attempt not disturbed by
  // one makes its checks and returns.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const std::string before = RunTool(today).out;
    const ToolRun fromToday = RunTool({"scadenza", "oggi", "45", "--json"});
    // The first ten characters are the dd/mm/yyyy date without the newline that ends the output.
    const ToolRun fromDate = RunTool({"scadenza", before.substr(0, 10), "45", "--json"});
    // Today is asked again after both deadline runs: the same answer before and after means that
    // both runs saw the same date. The check has to come before the expectations, or a change of
    // day would fail the test.
    if (RunTool(today).out != before) continue;  // midnight came in between
    // Ten characters of date plus the newline; anything else means that the date passed on above
    // was not a whole one.
    ASSERT_EQ(before.size(), 11u) << before;
    EXPECT_EQ(fromToday.exitCode, 0) << fromToday.err;
    // The two outputs are compared with each other and not with a fixed text, since the deadline
    // depends on the day the test runs.
    EXPECT_EQ(fromToday.out, fromDate.out);
    return;
  }
}

TEST(Scadenza, JsonGivesTheResultAndTheSteps) {
  const ToolRun run = RunTool({"scadenza", "15/07/2025", "30", "--json"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // Result is in ISO form, while the dates inside the steps keep the dd/mm/yyyy form of the
  // readable output. The closing newline stands in an ordinary literal because a raw one would
  // hold a backslash and an n.
  EXPECT_EQ(run.out, R"({"Result":"2025-09-15","Steps":["termine naturale 14/08/2025",)"
                     R"("sospensione feriale 01/08–31/08: +31 giorni",)"
                     R"("14/09/2025 è domenica: prorogato al 15/09/2025"]})"
                     "\n");
  // With no rule beyond the natural end, Steps is still an array, holding that one line.
  EXPECT_EQ(RunTool({"scadenza", "20/12/2100", "10", "--json"}).out,
            R"({"Result":"2100-12-30","Steps":["termine naturale 30/12/2100"]})"
            "\n");
}

TEST(Scadenza, RefusedInputExitsOneNamingTheArgument) {
  // Expected when a part of the date is not taken by its field: day 35 and year 2101 are beyond
  // the fields' bounds, so the calculation sees a missing value. The parenthesis added in the
  // cases names the real reason.
  const std::string incomplete =
      "- Impossibile eseguire il calcolo: dati incompleti - Verificare di aver inserito le date "
      "e/o le ore dove richiesto e riprovare.";
  // Here each part fits its own field, but the three make no date, as with 31/02/2025.
  const std::string invalidDate =
      "Nella casella 'Data inizio' è stata immessa una data non valida! Verificare i dati e "
      "riprovare.";
  // The year field keeps 0999, since it has only an upper bound, so this year is refused later
  // than 2101 and with another message.
  const std::string invalidYear =
      "Nella casella 'Data inizio' è stata immesso un anno non valido! Verificare i dati e "
      "riprovare.";
  // These texts are taken from the library, so the test checks which error is chosen and what the
  // tool adds, not the library's wording.
  const std::string outside(DeadlineErrorMessage(DeadlineError::EndOutOfRange));
  const std::string notPositive(DeadlineErrorMessage(DeadlineError::AmountNotPositive));
  const std::string negative = std::string(DeadlineErrorMessage(DeadlineError::AmountNegative)) +
                               ": per un termine a ritroso usare --ritroso";
  const std::string startOutside(DeadlineErrorMessage(DeadlineError::StartOutOfRange));
  const std::string notKnown(DeadlineErrorMessage(DeadlineError::SuspensionNotKnown));
  // The ending in parentheses names the argument at fault. Several rows sit one day past a limit:
  // 31/12/2100 plus 1 and 01/06/1949 less 1 leave the range by their end, so N is named.
  // 31/05/1949 plus 1 would end on 01/06/1949, inside the range, and yet the start is refused, so
  // data is named. The N of twenty digits is too big for a 64-bit integer and must still be
  // reported as out of range, not as something other than a number.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"scadenza", "35/07/2025", "30"}, incomplete + " (data: il giorno 35 non esiste)"},
      {{"scadenza", "01/01/2101", "30"},
       incomplete + " (data: l'anno 2101 è fuori dagli anni da 1000 a 2100)"},
      {{"scadenza", "31/02/2025", "30"}, invalidDate + " (data: febbraio 2025 ha solo 28 giorni)"},
      {{"scadenza", "01/01/0999", "30"},
       invalidYear + " (data: l'anno 0999 è fuori dagli anni da 1000 a 2100)"},
      {{"scadenza", "15/07/2025", "0"}, notPositive + " (N)"},
      {{"scadenza", "15/07/2025", "-5", "mesi"}, negative + " (N)"},
      {{"scadenza", "15/07/2025", "-5", "--ritroso"}, negative + " (N)"},
      {{"scadenza", "31/12/2100", "1"}, outside + " (N)"},
      {{"scadenza", "01/06/1949", "1", "--ritroso"}, outside + " (N)"},
      {{"scadenza", "31/05/1949", "1"}, startOutside + " (data)"},
      {{"scadenza", "02/01/1000", "1", "--ritroso"}, startOutside + " (data)"},
      {{"scadenza", "15/07/1967", "30"}, notKnown + " (N)"},
      {{"scadenza", "15/07/2025", "99999999999999999999"}, outside + " (N)"},
      {{"scadenza", "15/07/2025", "1200", "anni"}, outside + " (N)"},
  };
  for (const auto& [args, message] : cases) {
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.exitCode, 1) << Joined(args);
    EXPECT_EQ(run.err, "quorvane-calc: " + message + "\n") << Joined(args);
    // A refusal must leave no partial result that a script could read as a deadline.
    EXPECT_EQ(run.out, "") << Joined(args);
  }
}

TEST(Scadenza, BadArgumentsAreUsageErrors) {
  // These are faults in the form of the command line: "trenta" is no integer and belongs here,
  // while 0 and -5 are integers and are refused as values in the test above.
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
    // The usage line expected is that of the command in the row, so the lavorativi row, which
    // shows that --ritroso is not accepted there, must get its own usage and not that of scadenza.
    ExpectUsageError(RunTool(args), args, reason, "uso: quorvane-calc " + args.front() + " DATA N");
  }
}

// The help says that the rules are the general ones, whatever a proceeding's own.
TEST(Scadenza, HelpCarriesTheNote) {
  // Both the command's own help and the general help must carry the note.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"scadenza", "--aiuto"}, std::vector<std::string>{"--aiuto"}}) {
    const ToolRun run = RunTool(args);
    ASSERT_EQ(run.exitCode, 0) << Joined(args);
    // The note's words in order, whatever the lines it is broken into.
    std::string flowing;
    // Undoes the wrapping: a newline and the indent after it become one blank, so "a", a newline,
    // four blanks and "b" read as "a b".
    for (std::size_t i = 0; i < run.out.size(); ++i) {
      if (run.out[i] != '\n') {
        flowing += run.out[i];
        continue;
      }
      // The loop below stops on the last blank of the indent, and the ++i of the for then moves to
      // the first letter of the next line.
      flowing += ' ';
      while (i + 1 < run.out.size() && run.out[i + 1] == ' ') ++i;
    }
    EXPECT_NE(flowing.find(kDeadlineNote), std::string::npos) << Joined(args) << run.out;
  }
}

}  // namespace
}  // namespace quorvane::cli
