// Spreadsheet exports wider than two columns, and dates in another order: the
// start and end taken from the columns chosen, every other column carried in
// its place, and a date that reads only in another order named as such.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "Batch.h"
#include "RunTool.h"
#include "StringSink.h"

namespace quorvane::cli {
namespace {

using testing::ExpectUsageError;
using testing::Joined;
using testing::RunTool;
using testing::StringSink;
using testing::TempFile;
using testing::ToolRun;

// A fixed moment handed to every batch, so that no expected row can depend on the day the tests
// run.
const NowTexts kNow{"18/12/2026", "10:30:15"};

// The nine figures and the error column, joined by semicolons: it fits only the cases whose input
// uses that delimiter, since the output keeps the input's own. The comma and tab cases spell their
// headers out.
constexpr const char* kFigureNames =
    "Years;Months;Days;TotalDays;Weeks;WorkingDays;Saturdays;Sundays;Holidays;error\n";

// Feeds the whole input in one piece and reads the sink only after Finish. Finish is expected to
// succeed even when rows are refused, because a refusal is reported in the row's error column and
// does not stop the batch.
std::string RunBatch(const std::string& input, const BatchOptions& options) {
  StringSink sink;
  BatchProcessor processor(options, std::nullopt, kNow, sink);
  processor.Feed(input);
  EXPECT_TRUE(processor.Finish()) << input;
  return sink.text;
}

// The first column named is the start and the second the end, whatever their order in the file.
// Only the form of the text is checked here; whether the file has such columns shows when its
// first row is read. A text that does not parse fails the test but still returns options, with no
// columns chosen.
BatchOptions Columns(std::string_view text, bool json = false) {
  BatchOptions options;
  options.columns = ParseColumns(text);
  options.json = json;
  EXPECT_TRUE(options.columns) << text;
  return options;
}

// A file, the options, and every byte of the rows it gives.
struct BatchCase {
  const char* what;
  std::string input;
  BatchOptions options;
  std::string out;
};

// N is deduced from the array, so a case can be added to a table without keeping a count. Each
// mismatch is reported under its own description and the remaining cases still run.
template <std::size_t N>
void ExpectRows(const BatchCase (&cases)[N]) {
  for (const auto& c : cases) EXPECT_EQ(RunBatch(c.input, c.options), c.out) << c.what;
}

// Each output row begins with its line in the input: the first data row is 2 under a header and 1
// without one, where the header is made up of start, end and col with the place. The figures count
// the start day and not the end day, so 1 to 2 January 2009 gives one day, no working day and one
// holiday.
TEST(BatchColumns, OtherColumnsStayInTheirPlaces) {
  const BatchCase cases[] = {
      {"three columns, the first two the period: a notes column carried",
       "Inizio;Fine;Nota\r\n01/01/2009;02/01/2009;ferie\r\n",
       {},
       std::string("line;Inizio;Fine;Nota;") + kFigureNames +
           "2;01/01/2009;02/01/2009;ferie;0;0;1;1;0;0;0;0;1;\n"},
      {"five columns chosen by number, the header naming them",
       "id;inizio;x;fine;nota\n7;01/01/2009;;02/01/2009;ferie\n", Columns("2,4"),
       std::string("line;id;inizio;x;fine;nota;") + kFigureNames +
           "2;7;01/01/2009;;02/01/2009;ferie;0;0;1;1;0;0;0;0;1;\n"},
      {"the same chosen by name, in any case and with blanks",
       "id;inizio;x;fine;nota\n7;01/01/2009;;02/01/2009;ferie\n", Columns(" Inizio , FINE "),
       std::string("line;id;inizio;x;fine;nota;") + kFigureNames +
           "2;7;01/01/2009;;02/01/2009;ferie;0;0;1;1;0;0;0;0;1;\n"},
      {"four columns without a header, the end before the start", "02/01/2009,a,01/01/2009,b\n",
       Columns("3,1"),
       "line,end,col2,start,col4,Years,Months,Days,TotalDays,Weeks,WorkingDays,Saturdays,Sundays,"
       "Holidays,error\n1,02/01/2009,a,01/01/2009,b,0,0,1,1,0,0,0,0,1,\n"},
      {"six columns, quoted fields holding the delimiter and quotes, quoted again",
       "\"Rossi, Mario\",01/01/2009,\"il \"\"ponte\"\"\",02/01/2009,,\"z\"\n", Columns("2,4"),
       "line,col1,start,col3,end,col5,col6,Years,Months,Days,TotalDays,Weeks,WorkingDays,"
       "Saturdays,Sundays,Holidays,error\n"
       "1,\"Rossi, Mario\",01/01/2009,\"il \"\"ponte\"\"\",02/01/2009,,z,0,0,1,1,0,0,0,0,1,\n"},
      {"rows of another width, a bad date, an empty row, a quote never closed",
       "a\tInizio\tFine\n"
       "1\t01/01/2009\t02/01/2009\t\n"
       "2\t31/02/2009\t01/03/2009\n"
       "\t\t\n"
       "4\t\"01/01/2009\t02/01/2009\n",
       Columns("2,3"),
       "line\ta\tInizio\tFine\tYears\tMonths\tDays\tTotalDays\tWeeks\tWorkingDays\tSaturdays\t"
       "Sundays\tHolidays\terror\n"
       "2\t1\t01/01/2009\t02/01/2009\t\t\t\t\t\t\t\t\t\t\"La riga deve contenere 3 campi, "
       "separati da una tabulazione, come la prima.\"\n"
       "3\t2\t31/02/2009\t01/03/2009\t\t\t\t\t\t\t\t\t\t\"Nella casella 'Data inizio' è stata "
       "immessa una data non valida! Verificare i dati e riprovare. (inizio: febbraio 2009 ha "
       "solo 28 giorni)\"\n"
       "5\t\t\t\t\t\t\t\t\t\t\t\t\t\"Un campo tra virgolette non è chiuso correttamente.\"\n"},
      {"a header's blank and repeated names by their places",
       "Nota,Inizio,,Nota,Fine\nx,01/01/2009,y,z,02/01/2009\n", Columns("Inizio,Fine"),
       "line,Nota,Inizio,col3,col4,Fine,Years,Months,Days,TotalDays,Weeks,WorkingDays,Saturdays,"
       "Sundays,Holidays,error\n2,x,01/01/2009,y,z,02/01/2009,0,0,1,1,0,0,0,0,1,\n"},
  };
  ExpectRows(cases);
}

// JSON keeps start and end, and puts the other columns into "fields", under
// the header's names or their places, so no name clashes with a key of the row.
TEST(BatchColumns, JsonPutsTheOtherColumnsIntoFields) {
  // Carried fields stay strings, as in "Years":"1", while the figures are numbers. A row that
  // succeeds ends with a null error; a refused one has the message and no figures at all. The last
  // piece of the refused row needs the delimiter x in its raw string, because the message itself
  // holds a parenthesis followed by a quote, which would end a plain one.
  const BatchCase cases[] = {
      {"a header whose names are the row's own keys",
       "Years;start;error;end\n1;01/01/2009;x;02/01/2009\n", Columns("start,end", true),
       R"({"line":2,"start":"01/01/2009","end":"02/01/2009","fields":{"Years":"1","error":"x"},)"
       R"("Years":0,"Months":0,"Days":1,"TotalDays":1,"Weeks":0,"WorkingDays":0,"Saturdays":0,)"
       R"("Sundays":0,"Holidays":1,"error":null})"
       "\n"},
      {"no header: the places",
       "x,01/01/2009,02/01/2009,\"y \"\"z\"\"\"\nw,31/02/2009,01/03/2009,\n", Columns("2,3", true),
       R"({"line":1,"start":"01/01/2009","end":"02/01/2009","fields":{"col1":"x","col4":"y \"z\""},)"
       R"("Years":0,"Months":0,"Days":1,"TotalDays":1,"Weeks":0,"WorkingDays":0,"Saturdays":0,)"
       R"("Sundays":0,"Holidays":1,"error":null})"
       "\n"
       R"({"line":2,"start":"31/02/2009","end":"01/03/2009","fields":{"col1":"w","col4":""},)"
       R"("error":"Nella casella 'Data inizio' è stata immessa una data non valida! Verificare i )"
       R"x(dati e riprovare. (inizio: febbraio 2009 ha solo 28 giorni)"})x"
       "\n"},
      {"a plain file has no fields, as before", "01/01/2009,02/01/2009\n",
       [] {
         // Columns() cannot build these options, since it always chooses columns; here none are
         // chosen and the first two are the period.
         BatchOptions json;
         json.json = true;
         return json;
       }(),
       R"({"line":1,"start":"01/01/2009","end":"02/01/2009","Years":0,"Months":0,"Days":1,)"
       R"("TotalDays":1,"Weeks":0,"WorkingDays":0,"Saturdays":0,"Sundays":0,"Holidays":1,)"
       R"("error":null})"
       "\n"},
  };
  ExpectRows(cases);
}

// Rows are decided one by one: a date the chosen order cannot read, and
// another reads, is named with that order; an ambiguous one is read in the
// chosen order; ISO dates read alike in every order.
TEST(BatchColumns, DatesInTheOrderOfTheFile) {
  // The empty figures of a row of dates, then the message.
  const auto refused = [](const char* order, const char* parts) {
    // Ten commas: one after the end date and one after each of the nine empty figures, which
    // leaves the message in the error column. Rows with times have six figures more, so their case
    // puts six commas in front.
    return std::string(10, ',') + "\"La data sembra scritta in un altro ordine: con --ordine " +
           order + " si legge come " + parts + ".\"\n";
  };
  // Each name tells the order the message proposes. 01/31/2009 has no month 31 when read day
  // first, but reads as 31 January when read month first, so the message names mga.
  const std::string gmaToMga = refused("mga", "mese/giorno/anno");
  const std::string toGma = refused("gma", "giorno/mese/anno");
  const std::string toAmg = refused("amg", "anno/mese/giorno");
  // The ambiguous pair shows how far the order matters. Day first, 2 March to 4 May is 63 days:
  // less 9 Sundays and 3 holidays, 51 working days, Saturdays included. Month first, 3 February to
  // 5 April is 61 days: less 8 Sundays, 53, as the Sunday it ends on is not counted. Where the
  // start is an impossible date and the end lacks its seconds, the missing seconds are reported
  // first.
  const struct {
    DateOrder order;
    bool dateTime;
    const char* line;
    std::string row;
  } cases[] = {
      {DateOrder::DayMonthYear, false, "01/31/2009,02/01/2009",
       "1,01/31/2009,02/01/2009" + gmaToMga},
      {DateOrder::DayMonthYear, false, "31/01/2009,02/13/2009",
       "1,31/01/2009,02/13/2009" + gmaToMga},
      {DateOrder::MonthDayYear, false, "01/31/2009,02/01/2009",
       "1,01/31/2009,02/01/2009,0,0,1,1,0,1,1,0,0,\n"},
      {DateOrder::MonthDayYear, false, "31/01/2009,02/01/2009", "1,31/01/2009,02/01/2009" + toGma},
      // Ambiguous: 2 March to 4 May read as gma, 3 February to 5 April as mga.
      {DateOrder::DayMonthYear, false, "02/03/2009,04/05/2009",
       "1,02/03/2009,04/05/2009,0,2,2,63,9,51,9,9,3,\n"},
      {DateOrder::MonthDayYear, false, "02/03/2009,04/05/2009",
       "1,02/03/2009,04/05/2009,0,2,2,61,8,53,9,8,0,\n"},
      {DateOrder::YearMonthDay, false, "2009/01/31,2009/2/1",
       "1,2009/01/31,2009/2/1,0,0,1,1,0,1,1,0,0,\n"},
      {DateOrder::YearMonthDay, false, "31/01/2009,2009/02/01", "1,31/01/2009,2009/02/01" + toGma},
      {DateOrder::DayMonthYear, false, "2009/01/31,02/01/2009", "1,2009/01/31,02/01/2009" + toAmg},
      // ISO 8601 is year first whatever the order.
      {DateOrder::MonthDayYear, false, "2009-01-31,2009-02-01",
       "1,2009-01-31,2009-02-01,0,0,1,1,0,1,1,0,0,\n"},
      {DateOrder::YearMonthDay, false, "2009-01-31,2009-02-01",
       "1,2009-01-31,2009-02-01,0,0,1,1,0,1,1,0,0,\n"},
      // Neither order reads it: the calculation's own message, and its cause
      // read in the file's order.
      {DateOrder::DayMonthYear, false, "31/31/2009,02/01/2009",
       "1,31/31/2009,02/01/2009,,,,,,,,,,\"- Impossibile eseguire il calcolo: dati incompleti - "
       "Verificare di aver inserito le date e/o le ore dove richiesto e riprovare. (inizio: il "
       "mese 31 non esiste)\"\n"},
      {DateOrder::MonthDayYear, false, "01/01/2009,02/30/2009",
       "1,01/01/2009,02/30/2009,,,,,,,,,,\"Nella casella 'Data fine' è stata immessa una data non "
       "valida! Verificare i dati e riprovare. (fine: febbraio 2009 ha solo 28 giorni)\"\n"},
      {DateOrder::YearMonthDay, true, "2009/04/31 10:00:00,2009/05/01 10:00",
       "1,2009/04/31 10:00:00,2009/05/01 10:00,,,,,,,,,,,,,,,,\"- Impossibile eseguire il calcolo: "
       "dati incompleti - Verificare di aver inserito le date e/o le ore dove richiesto e "
       "riprovare. (fine: mancano i secondi)\"\n"},
      {DateOrder::YearMonthDay, true, "2009/04/31 10:00:00,2009/05/01 10:00:00",
       "1,2009/04/31 10:00:00,2009/05/01 10:00:00,,,,,,,,,,,,,,,,\"Nella casella 'Data inizio' è "
       "stata immessa una data non valida! Verificare i dati e riprovare. (inizio: aprile 2009 ha "
       "solo 30 giorni)\"\n"},
      {DateOrder::MonthDayYear, true, "01/31/2009 10:00:00,02/01/2009 10:00:00",
       "1,01/31/2009 10:00:00,02/01/2009 10:00:00,0,0,1,1,0,1,1,0,0,0,0,0,24,1440,86400,\n"},
      {DateOrder::DayMonthYear, true, "01/31/2009 10:00:00,02/01/2009 10:00:00",
       "1,01/31/2009 10:00:00,02/01/2009 10:00:00,,,,,," + gmaToMga},
  };
  for (const auto& c : cases) {
    // Fresh options for each case, with no columns chosen, so start and end are the first two
    // fields.
    BatchOptions options;
    options.order = c.order;
    options.dateTime = c.dateTime;
    const std::string out = RunBatch(std::string(c.line) + "\n", options);
    // Drops the header made up for a file without one and compares only the row. The header
    // differs between dates alone and dates with times, and is not what is tested here.
    EXPECT_EQ(out.substr(out.find('\n') + 1), c.row) << DateOrderName(c.order) << ": " << c.line;
  }
}

// A column that is not there is a usage error, with nothing on standard
// output, on one thread or many.
TEST(BatchColumns, AColumnThatIsNotThereIsAUsageError) {
  // The first file has a header and the second has none. A column sought by name in the second is
  // looked for among the values of its first row, which is why the message lists dates and an
  // empty field.
  const TempFile wide("id;inizio;x;fine;nota\n7;01/01/2009;;02/01/2009;\n");
  const TempFile data("7;01/01/2009;;02/01/2009;\n");
  // Some faults show in the option alone, such as one column, three columns or a column 0. Others
  // need the first row: 2 and inizio are written differently and turn out to be the same column
  // only once the header is known.
  const struct {
    std::vector<std::string> args;
    std::string reason;
  } cases[] = {
      {{"--colonne", "inizio,scadenza", wide.path()},
       "la colonna 'scadenza' non è tra quelle della prima riga: id, inizio, x, fine, nota"},
      {{"--colonne", "2,7", wide.path()},
       "la colonna 7 non c'è: la prima riga ne ha 5 (id, inizio, x, fine, nota)"},
      {{"--colonne", "inizio,fine", data.path()},
       "la colonna 'inizio' non è tra quelle della prima riga: 7, 01/01/2009, , 02/01/2009,"},
      {{"--colonne", "2,inizio", wide.path()}, "inizio e fine di --colonne sono la stessa colonna"},
      {{"--colonne", "2", wide.path()},
       "colonne non valide '2' (due numeri da 1 o due nomi dell'intestazione, come 2,4 o "
       "inizio,fine)"},
      {{"--colonne", "1,2,3", wide.path()},
       "colonne non valide '1,2,3' (due numeri da 1 o due nomi dell'intestazione, come 2,4 o "
       "inizio,fine)"},
      {{"--colonne", "0,1", wide.path()},
       "colonne non valide '0,1' (due numeri da 1 o due nomi dell'intestazione, come 2,4 o "
       "inizio,fine)"},
      {{"--ordine", "dmy", wide.path()}, "ordine non valido 'dmy' (gma, mga oppure amg)"},
  };
  for (const auto& c : cases) {
    for (const char* jobs : {"1", "4"}) {
      std::vector<std::string> args = {"batch", "--paralleli", jobs};
      args.insert(args.end(), c.args.begin(), c.args.end());
      // Standard output is expected empty here, so the columns must be settled before even the
      // header is written, with one thread as with four.
      ExpectUsageError(RunTool(args), args, c.reason, "uso: quorvane-calc batch");
    }
  }
}

// The built tool on a wide export from standard input and from a file, with
// one thread and with many: the same bytes.
TEST(BatchColumns, TheToolGivesTheSameOnAnyNumberOfThreads) {
  // A byte order mark and CRLF line ends, as spreadsheets write them. The mark must not become
  // part of the first column's name.
  std::string input = "\xEF\xBB\xBFNome;Dal;Al;Note\r\n";
  for (int i = 0; i < 30000; ++i) {
    // The quoted name holds the delimiter, so a row cannot be split at every semicolon. Days stay
    // within 1 to 28 and so exist in every month, and years run from 1990 to 2089, on both sides
    // of the end in 2020. Every 17th end, 13/31/2020, reads neither day first nor month first,
    // which puts refused rows all through the file: 1765 of the 30000.
    input += "\"Rossi; " + std::to_string(i) + "\";" + std::to_string(1 + i % 28) + "/" +
             std::to_string(1 + i % 12) + "/" + std::to_string(1990 + i % 100) + ";" +
             (i % 17 == 0 ? "13/31/2020" : "01/01/2020") + ";" + (i % 5 == 0 ? "" : "x") + "\r\n";
  }
  const TempFile file(input);
  // The first command reads the file by its path, and the second reads standard input, asked for
  // by the dash. The second also takes the dates month first, so a start whose day is above 12 is
  // refused as well.
  for (const std::vector<std::string>& command :
       {std::vector<std::string>{"batch", "--colonne", "Dal,Al", file.path()},
        std::vector<std::string>{"batch", "--colonne", "2,3", "--json", "--ordine", "mga", "-"}}) {
    std::vector<std::string> one = command;
    one.insert(one.end(), {"--paralleli", "1"});
    const ToolRun reference = RunTool(one, input);
    // Status 1 is expected because of the refused rows, unlike the 2 of a usage error. The
    // assertion leaves the test at once, since comparing other runs with a failed reference would
    // prove nothing.
    ASSERT_EQ(reference.exitCode, 1) << Joined(one) << reference.err;
    // Two threads and sixteen cut the work differently, so rows joined in the wrong order, or line
    // numbers counted afresh in each part, would show as a difference from the single thread.
    for (const char* jobs : {"2", "16"}) {
      std::vector<std::string> many = command;
      many.insert(many.end(), {"--paralleli", jobs});
      const ToolRun run = RunTool(many, input);
      EXPECT_EQ(run.exitCode, reference.exitCode) << Joined(many);
      // Compared inside EXPECT_TRUE because a failing EXPECT_EQ would print both outputs, tens of
      // thousands of rows each; the command alone tells which run differed.
      EXPECT_TRUE(run.out == reference.out) << Joined(many);
    }
  }
}

}  // namespace
}  // namespace quorvane::cli
