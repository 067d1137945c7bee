// quorvane-calc run as a script runs it: arguments in; figures, messages and
// exit status out.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "Output.h"
#include "RunTool.h"
#include "quorvane/Messages.h"

namespace quorvane::cli {
namespace {

using testing::ExpectUsageError;
using testing::Joined;
using testing::RunTool;
using testing::TempFile;
using testing::ToolRun;

// One run of the tool and the object it must print. json holds the text without the newline that
// ends the output, and args need not ask for JSON, because the loop over the cases adds --json and
// the newline itself.
struct JsonCase {
  // Given without --json as a rule. One periodo-ore row has it already, so that run passes the
  // option twice and must still succeed with the same kind of output.
  std::vector<std::string> args;
  // Compared as exact text, so the order of the members, the accented day names and the absence of
  // blanks are all part of the expectation.
  const char* json;
};

// The worked examples of the calculations, through the tool.
TEST(Tool, FiguresOfTheExamples) {
  // The figures of a period tie together: WorkingDays is TotalDays less Sundays and Holidays, and
  // less Saturdays too under --sabato-festivo. For 2005, 364 - 52 - 9 = 303, and with the option
  // 364 - 52 - 52 - 8 = 252. Holidays drops from 9 to 8 there because 1 January 2005 is a Saturday
  // and must not be taken off twice. With --giorno-intero the end date counts as well, giving 365
  // days and a 53rd Saturday.
  const JsonCase cases[] = {
      {{"periodo", "01/01/2005", "31/12/2005"},
       R"({"Years":0,"Months":11,"Days":30,"TotalDays":364,"Weeks":52,"WorkingDays":303,)"
       R"("Saturdays":52,"Sundays":52,"Holidays":9,"WeekdayStart":"Sabato","WeekdayStartIso":6,)"
       R"("WeekdayEnd":"Sabato","WeekdayEndIso":6})"},
      {{"periodo", "01/01/2005", "31/12/2005", "--sabato-festivo"},
       R"({"Years":0,"Months":11,"Days":30,"TotalDays":364,"Weeks":52,"WorkingDays":252,)"
       R"("Saturdays":52,"Sundays":52,"Holidays":8,"WeekdayStart":"Sabato","WeekdayStartIso":6,)"
       R"("WeekdayEnd":"Sabato","WeekdayEndIso":6})"},
      {{"periodo", "--giorno-intero", "01/01/2005", "31/12/2005"},
       R"({"Years":1,"Months":0,"Days":0,"TotalDays":365,"Weeks":52,"WorkingDays":304,)"
       R"("Saturdays":53,"Sundays":52,"Holidays":9,"WeekdayStart":"Sabato","WeekdayStartIso":6,)"
       R"("WeekdayEnd":"Sabato","WeekdayEndIso":6})"},
      {{"periodo", "01/01/2009", "31/12/2009", "--giorno-intero", "--sabato-festivo"},
       R"({"Years":1,"Months":0,"Days":0,"TotalDays":365,"Weeks":52,"WorkingDays":254,)"
       R"("Saturdays":52,"Sundays":52,"Holidays":7,"WeekdayStart":"Giovedì","WeekdayStartIso":4,)"
       R"("WeekdayEnd":"Giovedì","WeekdayEndIso":4})"},
      {{"periodo", "31/12/2005",
        "01/01/2005"},  // reversed: same figures, names stay with their dates
       R"({"Years":0,"Months":11,"Days":30,"TotalDays":364,"Weeks":52,"WorkingDays":303,)"
       R"("Saturdays":52,"Sundays":52,"Holidays":9,"WeekdayStart":"Sabato","WeekdayStartIso":6,)"
       R"("WeekdayEnd":"Sabato","WeekdayEndIso":6})"},
      {{"periodo", "31/03/2008", "01/03/2009"},
       R"({"Years":0,"Months":11,"Days":1,"TotalDays":335,"Weeks":47,"WorkingDays":278,)"
       R"("Saturdays":48,"Sundays":47,"Holidays":10,"WeekdayStart":"Lunedì","WeekdayStartIso":1,)"
       R"("WeekdayEnd":"Domenica","WeekdayEndIso":7})"},
      {{"periodo", "5/1/2009", "5/1/2009", "--giorno-intero"},
       R"({"Years":0,"Months":0,"Days":1,"TotalDays":1,"Weeks":0,"WorkingDays":1,)"
       R"("Saturdays":0,"Sundays":0,"Holidays":0,"WeekdayStart":"Lunedì","WeekdayStartIso":1,)"
       R"("WeekdayEnd":"Lunedì","WeekdayEndIso":1})"},
      {{"periodo-ore", "01/01/2009 08:00:00", "03/01/2009 16:00:00"},
       R"({"Years":0,"Months":0,"Days":2,"Hours":8,"Minutes":0,"Seconds":0,"TotalDays":2,)"
       R"("Weeks":0,"WorkingDays":1,"Saturdays":0,"Sundays":0,"Holidays":1,"TotalHours":56,)"
       R"("TotalMinutes":3360,"TotalSeconds":201600,"WeekdayStart":"Giovedì","WeekdayStartIso":4,)"
       R"("WeekdayEnd":"Sabato","WeekdayEndIso":6,"ElapsedSeconds":201600,"LegalTimeChanges":[]})"},
      {{"periodo-ore", "01/01/2009 20:00:00", "02/01/2009 08:00:00", "--json"},
       R"({"Years":0,"Months":0,"Days":0,"Hours":12,"Minutes":0,"Seconds":0,"TotalDays":0,)"
       R"("Weeks":0,"WorkingDays":0,"Saturdays":0,"Sundays":0,"Holidays":0,"TotalHours":12,)"
       R"("TotalMinutes":720,"TotalSeconds":43200,"WeekdayStart":"Giovedì","WeekdayStartIso":4,)"
       R"("WeekdayEnd":"Venerdì","WeekdayEndIso":5,"ElapsedSeconds":43200,"LegalTimeChanges":[]})"},
      {{"periodo-ore", "01/01/2000 00:00:00", "01/01/2009 00:00:00"},
       R"({"Years":9,"Months":0,"Days":0,"Hours":0,"Minutes":0,"Seconds":0,"TotalDays":3288,)"
       R"("Weeks":470,"WorkingDays":2729,"Saturdays":470,"Sundays":470,"Holidays":89,)"
       R"("TotalHours":78912,"TotalMinutes":4734720,"TotalSeconds":284083200,)"
       R"("WeekdayStart":"Sabato","WeekdayStartIso":6,"WeekdayEnd":"Giovedì","WeekdayEndIso":4,)"
       R"("ElapsedSeconds":284083200,"LegalTimeChanges":[)"
       R"("2000-03-26T02:00:00+01:00","2000-10-29T03:00:00+02:00",)"
       R"("2001-03-25T02:00:00+01:00","2001-10-28T03:00:00+02:00",)"
       R"("2002-03-31T02:00:00+01:00","2002-10-27T03:00:00+02:00",)"
       R"("2003-03-30T02:00:00+01:00","2003-10-26T03:00:00+02:00",)"
       R"("2004-03-28T02:00:00+01:00","2004-10-31T03:00:00+02:00",)"
       R"("2005-03-27T02:00:00+01:00","2005-10-30T03:00:00+02:00",)"
       R"("2006-03-26T02:00:00+01:00","2006-10-29T03:00:00+02:00",)"
       R"("2007-03-25T02:00:00+01:00","2007-10-28T03:00:00+02:00",)"
       R"("2008-03-30T02:00:00+01:00","2008-10-26T03:00:00+02:00"]})"},
      {{"ore", "22:00:00", "02:00:00"},
       R"({"Hours":4,"Minutes":0,"Seconds":0,"TotalHours":4,"TotalMinutes":240,"TotalSeconds":14400})"},
      {{"ore", "10:00:00", "09:59:59"},
       R"({"Hours":23,"Minutes":59,"Seconds":59,"TotalHours":23,"TotalMinutes":1439,)"
       R"("TotalSeconds":86399})"},
      {{"ore", "10:00:00", "10:00:00"},
       R"({"Hours":0,"Minutes":0,"Seconds":0,"TotalHours":0,"TotalMinutes":0,"TotalSeconds":0})"},
      // Result dates in JSON are ISO 8601, with or without --iso.
      {{"pasqua", "2009"}, R"({"Result":"2009-04-12"})"},
      {{"pasqua", "1000", "--iso"}, R"({"Result":"1000-03-30"})"},
      {{"pasqua", "1943"}, R"({"Result":"1943-04-25"})"},
      {{"pasqua", "1818"}, R"({"Result":"1818-03-22"})"},
      {{"somma", "31/01/2008", "1", "mesi"}, R"({"Result":"2008-02-29"})"},
      {{"somma", "30/11/2009", "+1", "t"}, R"({"Result":"2010-02-28"})"},
      {{"somma", "15/03/2009", "-2", "settimane"}, R"({"Result":"2009-03-01"})"},
      {{"somma", "1/1/2009", "-1", "g"}, R"({"Result":"2008-12-31"})"},
      {{"somma", "01/01/2009", "9999", "Giorni"}, R"({"Result":"2036-05-18"})"},
      {{"somma", "31/12/2300", "-1", "giorni"}, R"({"Result":"2300-12-30"})"},
      {{"somma", "29/02/2008", "1", "anni"}, R"({"Result":"2009-02-28"})"},
      {{"somma", "15/03/2009", "-2", "A"}, R"({"Result":"2007-03-15"})"},
      {{"somma", "01/01/2009", "291", "a"}, R"({"Result":"2300-01-01"})"},
      {{"somma-ore", "23:59:59", "00:00:01"}, R"({"Result":"00:00:00"})"},
      {{"somma-ore", "01:00:00", "-02:00:00"}, R"({"Result":"23:00:00"})"},
      {{"somma-ore", "10:00:00", "+00:150:200"}, R"({"Result":"12:33:20"})"},
      {{"somma-ore", "00:00:00", "+00:75:00"}, R"({"Result":"01:15:00"})"},
      {{"lavorativi", "24/12/2009", "1"}, R"({"Result":"2009-12-28"})"},
      {{"lavorativi", "05/01/2009", "-1", "--sabato-festivo"}, R"({"Result":"2009-01-02"})"},
  };
  // A failed EXPECT does not leave the loop, so one run of the test reports every row that
  // differs, each named by its own arguments.
  for (const JsonCase& c : cases) {
    // The cases are const, so the option is added to a copy; the failure messages then name the
    // arguments as the table has them.
    std::vector<std::string> args = c.args;
    args.push_back("--json");
    const ToolRun run = RunTool(args);
    // Standard error is put in the message because a refusal explains there why the status is not
    // 0.
    EXPECT_EQ(run.exitCode, 0) << Joined(c.args) << ": " << run.err;
    // The newline is added here so that a missing or doubled one at the end of the output fails
    // the row.
    EXPECT_EQ(run.out, std::string(c.json) + "\n") << Joined(c.args);
    // A successful run must leave standard error empty, so that a script can treat text there as a
    // sign of trouble.
    EXPECT_EQ(run.err, "") << Joined(c.args);
  }
}

// Fixes the layout meant for people: captions padded to one column, blank lines between the
// groups, figures of one digit written with two, and thousands parted by a dot.
TEST(Tool, ReadableWithTheWindowsCaptionsAndPatterns) {
  // Two days and eight hours: 2 * 24 + 8 = 56 hours, 56 * 60 = 3360 minutes and 3360 * 60 = 201600
  // seconds, which are printed as 3.360 and 201.600.
  const ToolRun run = RunTool({"periodo-ore", "01/01/2009 08:00:00", "03/01/2009 16:00:00"});
  EXPECT_EQ(run.exitCode, 0);
  // The whole text is compared, blanks included, so a caption longer than the present ones that
  // widened the column would change every line here.
  EXPECT_EQ(run.out,
            "Inizio          Giovedì\n"
            "Fine            Sabato\n"
            "\n"
            "anni            00\n"
            "mesi            00\n"
            "giorni          02\n"
            "\n"
            "ore             08\n"
            "minuti          00\n"
            "secondi         00\n"
            "\n"
            "giorni          02\n"
            "settimane       00\n"
            "lavorativi      01\n"
            "sabati          00\n"
            "domeniche       00\n"
            "festivi         01\n"
            "\n"
            "totale ore      56\n"
            "totale minuti   3.360\n"
            "totale secondi  201.600\n");
  // Two times of day have no dates, so neither the day names nor the day counts are printed. The
  // end is earlier than the start and is taken on the next day: 4 hours, 240 minutes, 14.400
  // seconds.
  EXPECT_EQ(RunTool({"ore", "22:00:00", "02:00:00"}).out,
            "ore             04\nminuti          00\nsecondi         00\n\n"
            "totale ore      04\ntotale minuti   240\ntotale secondi  14.400\n");
  // Minutes and seconds of the added time may go past 59 and are carried over: 999 minutes are
  // 16:39:00 and 999 seconds are 00:16:39, together 16:55:39.
  EXPECT_EQ(RunTool({"somma-ore", "00:00:00", "+00:999:999"}).out, "16:55:39\n");
}

// Checks the plain output, a date and a newline. The form of the input has no say in that of the
// result: a date given as yyyy-mm-dd still needs --iso to come back that way.
TEST(Tool, ResultDatesAsTheWindowWritesThemOrAsIso) {
  // Arguments and the exact output. --iso stands before the operands in one row and after them in
  // others. The sums show two rules: 31/01/2009 plus a month stops at the last day of February,
  // and one working day after 24/12/2009 is the 28th, since the 25th and 26th are holidays and the
  // 27th is a Sunday.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"pasqua", "2009"}, "12/04/2009\n"},
      {{"pasqua", "2009", "--iso"}, "2009-04-12\n"},
      {{"somma", "31/01/2009", "1", "m"}, "28/02/2009\n"},
      {{"somma", "2009-01-31", "1", "m", "--iso"}, "2009-02-28\n"},
      {{"lavorativi", "24/12/2009", "1"}, "28/12/2009\n"},
      {{"lavorativi", "--iso", "24/12/2009", "1"}, "2009-12-28\n"},
  };
  for (const auto& [args, out] : cases) {
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.exitCode, 0) << Joined(args) << run.err;
    // out is a const char*, but run.out is a std::string, so the comparison is of the characters
    // and not of pointers.
    EXPECT_EQ(run.out, out) << Joined(args);
  }
}

// The English names the commands, options and units had first still work, as
// the Italian ones do: the same output, messages and exit status.
TEST(Tool, FormerEnglishNamesGiveWhatTheItalianOnesGive) {
  // One line of dates and one of dates with times, so that the batch runs with and without
  // --data-ora both meet a line of their own kind. The cases below hold only the path, so the file
  // object is kept in a local for the whole loop.
  const TempFile periods("01/01/2009;02/01/2009\n01/01/2009 08:00:00;02/01/2009 10:00:00\n");
  // The former spelling comes first, the Italian one second. Units, long options, and options with
  // their value after a blank or after "=" are covered as well as commands. The last two rows are
  // mistakes on purpose, since the text of a message could otherwise give away which name was
  // typed.
  const std::pair<std::vector<std::string>, std::vector<std::string>> cases[] = {
      {{"date", "01/01/2005", "31/12/2005", "--whole-day", "--saturday-holiday"},
       {"periodo", "01/01/2005", "31/12/2005", "--giorno-intero", "--sabato-festivo"}},
      {{"datetime", "01/01/2009 08:00:00", "03/01/2009 16:00:00", "--json"},
       {"periodo-ore", "01/01/2009 08:00:00", "03/01/2009 16:00:00", "--json"}},
      {{"time", "22:00:00", "02:00:00"}, {"ore", "22:00:00", "02:00:00"}},
      {{"easter", "2009", "--iso"}, {"pasqua", "2009", "--iso"}},
      {{"add", "31/01/2009", "1", "m"}, {"somma", "31/01/2009", "1", "mesi"}},
      {{"add", "15/03/2009", "-2", "ww"}, {"somma", "15/03/2009", "-2", "settimane"}},
      {{"add", "30/11/2009", "1", "q"}, {"somma", "30/11/2009", "1", "trimestri"}},
      {{"add", "01/01/2009", "10", "d"}, {"somma", "01/01/2009", "10", "giorni"}},
      {{"addtime", "23:00:00", "+02:00:00"}, {"somma-ore", "23:00:00", "+02:00:00"}},
      {{"workday", "24/12/2009", "1", "--saturday-holiday"},
       {"lavorativi", "24/12/2009", "1", "--sabato-festivo"}},
      {{"batch", "--datetime", "--delimiter", ";", "--jobs", "2", periods.path()},
       {"batch", "--data-ora", "--separatore", ";", "--paralleli", "2", periods.path()}},
      {{"batch", "--delimiter=;", "--jobs=1", periods.path()},
       {"batch", "--separatore=;", "--paralleli=1", periods.path()}},
      {{"--help"}, {"--aiuto"}},
      {{"easter", "--help"}, {"pasqua", "-h"}},
      {{"--version"}, {"--versione"}},
      // The messages name the command and the usage by the Italian names.
      {{"date", "01/01/2009"}, {"periodo", "01/01/2009"}},
      {{"batch", "--datetime", "--whole-day"}, {"batch", "--data-ora", "--giorno-intero"}},
  };
  for (const auto& [former, italian] : cases) {
    const ToolRun a = RunTool(former);
    const ToolRun b = RunTool(italian);
    // The two runs are compared with each other and not with 0, because some rows fail by design
    // and must fail in the same way.
    EXPECT_EQ(a.exitCode, b.exitCode) << Joined(former);
    EXPECT_EQ(a.out, b.out) << Joined(former);
    // This is what holds the messages to the Italian names: if the tool echoed the command or
    // option as typed, "date" and "periodo" would give different texts.
    EXPECT_EQ(a.err, b.err) << Joined(former);
  }
}

// Wherever dd/mm/yyyy is taken, yyyy-mm-dd gives the very same output, and
// yyyy-mm-ddThh:mm:ss (or with a blank) wherever a date and time is.
TEST(Tool, IsoInputGivesTheSameAsTheWindowsForm) {
  // The ISO form comes first. The rows also cover days and months of one digit and the two ways of
  // parting date from time. In the refused rows the reason names the part at fault, such as the
  // month 13, and not the date as typed; that is why both forms can give identical messages.
  const std::pair<std::vector<std::string>, std::vector<std::string>> cases[] = {
      {{"periodo", "2009-01-01", "2009-12-31"}, {"periodo", "01/01/2009", "31/12/2009"}},
      {{"periodo", "2005-01-01", "2005-12-31", "--giorno-intero", "--json"},
       {"periodo", "01/01/2005", "31/12/2005", "--giorno-intero", "--json"}},
      {{"periodo", "2009-1-5", "2009-03-1"}, {"periodo", "5/1/2009", "1/03/2009"}},
      {{"periodo-ore", "2009-01-01T08:00:00", "2009-01-03 16:00:00"},
       {"periodo-ore", "01/01/2009 08:00:00", "03/01/2009 16:00:00"}},
      {{"periodo-ore", "2000-01-01T00:00:00", "2009-01-01T00:00:00", "--json"},
       {"periodo-ore", "01/01/2000 00:00:00", "01/01/2009 00:00:00", "--json"}},
      {{"somma", "2009-01-31", "1", "m"}, {"somma", "31/01/2009", "1", "m"}},
      {{"lavorativi", "2009-12-24", "1", "--sabato-festivo"},
       {"lavorativi", "24/12/2009", "1", "--sabato-festivo"}},
      // The seconds fields take four digits, as the window's do.
      {{"periodo-ore", "01/01/2009 10:00:0059", "02/01/2009 10:00:0000"},
       {"periodo-ore", "01/01/2009 10:00:59", "02/01/2009 10:00:00"}},
      // Refused alike, with the same message.
      {{"periodo", "2009-02-31", "2009-03-01"}, {"periodo", "31/02/2009", "01/03/2009"}},
      {{"periodo", "2009-01-35", "2009-03-01"}, {"periodo", "35/01/2009", "01/03/2009"}},
      {{"periodo", "0999-01-01", "2009-03-01"}, {"periodo", "01/01/0999", "01/03/2009"}},
      {{"periodo", "2009-13-01", "2009-03-01"}, {"periodo", "01/13/2009", "01/03/2009"}},
  };
  // Most rows are there for their output and the refused ones for their message and status, so all
  // three results are compared for each pair.
  for (const auto& [iso, windows] : cases) {
    const ToolRun a = RunTool(iso);
    const ToolRun b = RunTool(windows);
    EXPECT_EQ(a.exitCode, b.exitCode) << Joined(iso);
    EXPECT_EQ(a.out, b.out) << Joined(iso);
    EXPECT_EQ(a.err, b.err) << Joined(iso);
  }
  // The third line holds a day that February does not have, so the batch comparison covers an
  // error row and its message besides two rows of figures.
  const std::string periods =
      "01/01/2005,31/12/2005\n15/01/2009,10/03/2009\n31/02/2009,01/03/2009\n";
  // The same three periods in the same order; the rows of the two runs are compared by position.
  const std::string isoPeriods =
      "2005-01-01,2005-12-31\n2009-01-15,2009-03-10\n2009-02-31,2009-03-01\n";
  // With no file named, batch reads the periods from standard input, which RunTool is given as its
  // second argument.
  const ToolRun windows = RunTool({"batch"}, periods);
  const ToolRun iso = RunTool({"batch"}, isoPeriods);
  // The same figures and errors; only the fields as given differ.
  auto figuresOf = [](std::string csv) {
    // Collects the rows again without their first three fields. The lines must each end in a
    // newline, as the tool's CSV does, because the search for the next line starts just after the
    // one found.
    std::string out;
    std::size_t at = 0;
    while (at < csv.size()) {
      const std::size_t end = csv.find('\n', at);
      std::string line = csv.substr(at, end - at);
      // Drops the line number, start and end, one field and its comma at a time:
      // "1,01/01/2005,31/12/2005,0,11" becomes "0,11". Cutting at plain commas works because none
      // of these three fields is quoted; a quoted error message comes later in the row and is left
      // whole. The header loses the same three names.
      for (int i = 0; i < 3; ++i) line.erase(0, line.find(',') + 1);
      out += line + "\n";
      at = end + 1;
    }
    return out;
  };
  // The impossible date in the third line makes both runs end with the status of refused input, so
  // this compares two failures and not two successes.
  EXPECT_EQ(iso.exitCode, windows.exitCode);
  EXPECT_EQ(figuresOf(iso.out), figuresOf(windows.out));
}

// Every message: the program's name, the text on one line (the window's own
// where it has one, its lines joined by one blank, the padding trimmed), the
// argument at fault and why, one LF at the end.
struct ErrorCase {
  // The arguments as typed after the program's name, command first.
  std::vector<std::string> args;
  // The general message, without the program's name or the reason.
  std::string message;
  // What follows in parentheses: the side or operand at fault, usually with the reason after a
  // colon. It can name two sides, parted by a semicolon. Left empty, it takes the parentheses away
  // with it.
  std::string argument;
};

// Builds the full text of standard error for a case. With message "M" and argument "N" the result
// is "quorvane-calc: M (N)" and a newline.
std::string Expected(const ErrorCase& c) {
  std::string text = "quorvane-calc: " + c.message;
  if (!c.argument.empty()) text += " (" + c.argument + ")";
  return text + "\n";
}

// The window's messages as the command line prints them, written out here so
// that a change of their words or of the joining shows.
const std::string kIncomplete =
    "- Impossibile eseguire il calcolo: dati incompleti - Verificare di aver inserito le date "
    "e/o le ore dove richiesto e riprovare.";
// For a start date whose day, month and year are each acceptable by themselves but which the month
// does not have, such as 31/04/2009. A day 35 or a month 13 gets kIncomplete instead.
const std::string kInvalidStart =
    "Nella casella 'Data inizio' è stata immessa una data non valida! Verificare i dati e "
    "riprovare.";
// The same rule for the end date, as with 29/02/2009. When both dates are impossible, the start is
// the one reported.
const std::string kInvalidEnd =
    "Nella casella 'Data fine' è stata immessa una data non valida! Verificare i dati e riprovare.";
// For a start year of four digits below 1000, such as 0999. A year past 2100 is not told this way:
// 2101 gets kIncomplete.
const std::string kInvalidStartYear =
    "Nella casella 'Data inizio' è stata immesso un anno non valido! Verificare i dati e "
    "riprovare.";
// The counterpart for the end date, whichever of the two forms the date is typed in.
const std::string kInvalidEndYear =
    "Nella casella 'Data fine' è stata immesso un anno non valido! Verificare i dati e riprovare.";

// Covers input that is well formed as a command line but cannot be calculated with. That is status
// 1, kept apart from the 2 of a command used wrongly.
TEST(Tool, InputErrorsNameTheirCauseAndArgumentAndExitOne) {
  // A short name for the table only; it refers to the constant and makes no copy.
  const std::string& incomplete = kIncomplete;
  // This text and the next come from the program's own constants, so the rows using them check
  // which message is chosen and not how it is worded.
  const std::string accumulator(kAccumulatorInvalidDateMessage);
  const std::string yearLimit(kAccumulatorYearLimitMessage);
  // Only the beginning of the message: the rows add the year as typed, in quotes, with its leading
  // zeros or extra digits.
  const std::string easterYears = "l'anno deve essere un numero da 1000 a 2100, non ";
  // The bounds of what somma can reach, wider than those of its starting date: one day before
  // 01/01/0100 is refused for its result.
  const std::string resultYears = "il risultato cade fuori dagli anni da 100 a 9999";
  // The bounds of lavorativi's result. One working day after 31/12/2100 crosses the upper one, and
  // a count of twenty digits must end in this message too, not in a number that has wrapped round.
  const std::string deadlineYears = "la data raggiunta cade fuori dagli anni da 1000 a 2100";
  // The rows follow the order of the checks. First comes whether each field is filled with a
  // possible value, and here both sides are looked at and both reported. Only then come the date's
  // existence in its month and the lower limit of the year. For somma the number of digits depends
  // on the unit, and the limit on years applies to the sum: 2009 + 291 = 2300 is accepted among
  // the figures above, while 292 gives 2301 and is refused.
  const ErrorCase cases[] = {
      {{"periodo", "35/01/2009", "01/02/2009"}, incomplete, "inizio: il giorno 35 non esiste"},
      {{"periodo", "00/01/2009", "01/02/2009"}, incomplete, "inizio: il giorno 00 non esiste"},
      {{"periodo", "0/01/2009", "01/02/2009"}, incomplete, "inizio: il giorno 0 non esiste"},
      {{"periodo", "01/13/2009", "01/02/2009"}, incomplete, "inizio: il mese 13 non esiste"},
      {{"periodo", "2009-00-01", "01/02/2009"}, incomplete, "inizio: il mese 00 non esiste"},
      {{"periodo", "01/01/2101", "01/02/2009"},
       incomplete,
       "inizio: l'anno 2101 è fuori dagli anni da 1000 a 2100"},
      {{"periodo", "01/01/20090", "01/02/2009"},
       incomplete,
       "inizio: l'anno 20090 ha troppe cifre"},
      {{"periodo", "001/01/2009", "01/02/2009"},
       incomplete,
       "inizio: il giorno 001 ha troppe cifre"},
      {{"periodo", "1/1", "01/02/2009"}, incomplete, "inizio: '1/1' non è una data"},
      {{"periodo", "domani", "01/02/2009"}, incomplete, "inizio: 'domani' non è una data"},
      {{"periodo", "a1/01/2009", "01/02/2009"}, incomplete, "inizio: 'a1/01/2009' non è una data"},
      {{"periodo", "", "01/02/2009"}, incomplete, "inizio: manca la data"},
      {{"periodo", "01/01/2009", "2009-02"}, incomplete, "fine: '2009-02' non è una data"},
      {{"periodo", "1/1", "2009"},
       incomplete,
       "inizio: '1/1' non è una data; fine: '2009' non è una data"},
      {{"periodo", "31/04/2009", "01/02/2009"},
       kInvalidStart,
       "inizio: aprile 2009 ha solo 30 giorni"},
      {{"periodo", "31/02/2009", "31/02/2009"},
       kInvalidStart,
       "inizio: febbraio 2009 ha solo 28 giorni"},
      {{"periodo", "01/01/2009", "29/02/2009"},
       kInvalidEnd,
       "fine: febbraio 2009 ha solo 28 giorni"},
      {{"periodo", "01/01/2009", "30/02/2008"},
       kInvalidEnd,
       "fine: febbraio 2008 ha solo 29 giorni"},
      {{"periodo", "01/01/0999", "01/01/2009"},
       kInvalidStartYear,
       "inizio: l'anno 0999 è fuori dagli anni da 1000 a 2100"},
      {{"periodo", "01/01/2009", "0999-01-01"},
       kInvalidEndYear,
       "fine: l'anno 0999 è fuori dagli anni da 1000 a 2100"},
      // The fill check comes first.
      {{"periodo", "31/04/2009", "35/01/2009"}, incomplete, "fine: il giorno 35 non esiste"},
      {{"periodo-ore", "01/01/2009", "02/01/2009 10:00:00"}, incomplete, "inizio: manca l'ora"},
      {{"periodo-ore", "01/01/2009 24:00:00", "02/01/2009 10:00:00"},
       incomplete,
       "inizio: l'ora 24 non esiste"},
      {{"periodo-ore", "01/01/2009 10:00:00", "02/01/2009 10:60:00"},
       incomplete,
       "fine: il minuto 60 non esiste"},
      {{"periodo-ore", "01/01/2009 10:00:60", "02/01/2009 10:00:00"},
       incomplete,
       "inizio: il secondo 60 non esiste"},
      {{"periodo-ore", "01/01/2009 10:00:00059", "02/01/2009 10:00:00"},
       incomplete,
       "inizio: il secondo 00059 ha troppe cifre"},
      {{"periodo-ore", "2009-01-01T10:00:00Z", "02/01/2009 10:00:00"},
       incomplete,
       "inizio: '10:00:00Z' non è un'ora"},
      {{"periodo-ore", "31/02/2009 10:00:00", "02/01/2009 10:00:00"},
       kInvalidStart,
       "inizio: febbraio 2009 ha solo 28 giorni"},
      {{"ore", "10:00:00", "10:00"}, incomplete, "fine: mancano i secondi"},
      {{"ore", "dieci", "10:00:00"}, incomplete, "inizio: 'dieci' non è un'ora"},
      {{"pasqua", "2101"}, easterYears + "'2101'", "anno"},
      {{"pasqua", "0999"}, easterYears + "'0999'", "anno"},
      {{"pasqua", "20090"}, easterYears + "'20090'", "anno"},
      {{"somma", "31/04/2009", "1", "d"}, accumulator, "data: aprile 2009 ha solo 30 giorni"},
      {{"somma", "32/01/2009", "1", "d"}, accumulator, "data: il giorno 32 non esiste"},
      {{"somma", "2009-04-31", "1", "d"}, accumulator, "data: aprile 2009 ha solo 30 giorni"},
      // The calculator's boxes keep a day or month 00 for their date check to refuse.
      {{"somma", "00/01/2009", "1", "d"}, accumulator, "data: il giorno 00 non esiste"},
      {{"somma", "01/00/2009", "1", "d"}, accumulator, "data: il mese 00 non esiste"},
      {{"somma", "01/13/2009", "1", "d"}, accumulator, "data: il mese 13 non esiste"},
      {{"somma", "01/01/20090", "1", "d"}, accumulator, "data: l'anno 20090 ha troppe cifre"},
      {{"somma", "domani", "1", "d"}, accumulator, "data: 'domani' non è una data"},
      {{"somma", "01/01/2009", "10000", "d"},
       "troppe cifre per la casella della quantità: al massimo 4 per i giorni",
       "N"},
      {{"somma", "01/01/2009", "-1000", "ww"},
       "troppe cifre per la casella della quantità: al massimo 3 per le settimane",
       "N"},
      {{"somma", "01/01/2009", "10000", "anni"},
       "troppe cifre per la casella della quantità: al massimo 4 per gli anni",
       "N"},
      {{"somma", "01/01/2009", "292", "anni"}, yearLimit, "N"},
      {{"somma", "01/01/2009", "100", "q"},
       "troppe cifre per la casella della quantità: al massimo 2 per i trimestri",
       "N"},
      {{"somma", "01/01/2301", "1", "d"}, yearLimit, "data"},
      {{"somma", "31/12/2300", "1", "d"}, yearLimit, "N"},
      {{"somma", "01/01/0100", "-1", "d"}, resultYears, "N"},
      {{"somma-ore", "24:00:00", "01:00:00"}, incomplete, "ora: l'ora 24 non esiste"},
      {{"somma-ore", "10:75:00", "01:00:00"}, incomplete, "ora: il minuto 75 non esiste"},
      {{"somma-ore", "10:00", "01:00:00"}, incomplete, "ora: mancano i secondi"},
      {{"somma-ore", "10:00:059", "01:00:00"}, incomplete, "ora: il secondo 059 ha troppe cifre"},
      {{"somma-ore", "dieci", "01:00:00"}, incomplete, "ora: 'dieci' non è un'ora"},
      {{"somma-ore", "10:00:00", "24:00:00"}, incomplete, "tempo: l'ora 24 non esiste"},
      {{"somma-ore", "10:00:00", "01:1000:00"},
       incomplete,
       "tempo: il minuto 1000 ha troppe cifre"},
      {{"somma-ore", "10:00:00", "-001:00:00"}, incomplete, "tempo: l'ora 001 ha troppe cifre"},
      {{"lavorativi", "01/01/0999", "1"},
       kInvalidStartYear,
       "data: l'anno 0999 è fuori dagli anni da 1000 a 2100"},
      {{"lavorativi", "31/02/2009", "1"}, kInvalidStart, "data: febbraio 2009 ha solo 28 giorni"},
      {{"lavorativi", "01/01/2101", "1"},
       incomplete,
       "data: l'anno 2101 è fuori dagli anni da 1000 a 2100"},
      {{"lavorativi", "31/12/2100", "1"}, deadlineYears, "N"},
      {{"lavorativi", "02/01/1000", "-5"}, deadlineYears, "N"},
      {{"lavorativi", "02/01/2009", "-99999999999999999999"}, deadlineYears, "N"},
  };
  for (const ErrorCase& c : cases) {
    const ToolRun run = RunTool(c.args);
    EXPECT_EQ(run.exitCode, 1) << Joined(c.args);
    // All of standard error is compared, so usage lines printed after the message would fail the
    // row: they belong to mistakes of the command line.
    EXPECT_EQ(run.err, Expected(c)) << Joined(c.args);
    // Nothing may reach standard output on a refusal, or a script that reads it could take part of
    // a result for a whole one.
    EXPECT_EQ(run.out, "") << Joined(c.args);
  }
}

// One message in full, as a user reads it in a terminal: one line.
TEST(Tool, AMessageOfTheWindowOnStandardError) {
  // The expected text is written out in full and does not go through Expected, so a slip in that
  // helper cannot hide a wrong message here.
  const ToolRun run = RunTool({"periodo", "13/13/2009", "01/02/2009"});
  EXPECT_EQ(run.err,
            "quorvane-calc: - Impossibile eseguire il calcolo: dati incompleti - Verificare di "
            "aver inserito le date e/o le ore dove richiesto e riprovare. (inizio: il mese 13 non "
            "esiste)\n");
}

// A batch row of refused values says in its error column what the command
// says on standard error for the same values, after the program's name: the
// same message, the side at fault and why, bytes escaped alike; CSV quotes it
// and JSON escapes it as they do any text.
TEST(Tool, TheBatchErrorColumnSaysWhatTheCommandSays) {
  // dateTime chooses periodo-ore and --data-ora over periodo and plain batch. Beyond one row for
  // each kind of refusal, there are values that strain the formats: a comma and double quotes
  // inside the fields, an empty end, a control byte, and faults on both sides at once.
  const struct {
    bool dateTime;
    std::string start, end;
  } cases[] = {
      {false, "35/01/2009", "01/02/2009"},
      {false, "31/04/2009", "01/02/2009"},
      {false, "01/01/2009", "2009-02-29"},
      {false, "01/01/0999", "01/01/2009"},
      {false, "01/01/2009", "0999-01-01"},
      {false, "01/01/2101", "2009-13-01"},
      {false, "domani", "01/02/2009"},
      {false, "01/02/2009", ""},
      {false, "1/1,2", "a \"b\""},
      {false, "0\x01/01/2009", "02/01/2009"},
      {false, "01/01/20090", "001/01/2009"},
      {true, "01/01/2009 10:00", "02/01/2009 10:00:00"},
      {true, "01/01/2009", "02/01/2009"},
      {true, "31/02/2009 10:00:00", "2009-03-01T10:00:00"},
      {true, "01/01/2009 24:00:00", "02/01/2009 10:00:60"},
      {true, "2009-01-01T10:00:00Z", "02/01/2009 10:00:00"},
  };
  // Writes a field as CSV, in quotes whether it needs them or not, with each inner quote doubled:
  // a "b" becomes "a ""b""".
  const auto csvField = [](const std::string& text) {
    std::string field = "\"";
    for (const char c : text) field += c == '"' ? std::string("\"\"") : std::string(1, c);
    return field + '"';
  };
  for (const auto& c : cases) {
    const std::vector<std::string> command = {c.dateTime ? "periodo-ore" : "periodo", c.start,
                                              c.end};
    // The command run by itself supplies the expected text, so the table need not repeat the
    // messages.
    const ToolRun alone = RunTool(command);
    // Stops the test if the command succeeds, since there would be no message to cut out below.
    ASSERT_EQ(alone.exitCode, 1) << Joined(command);
    // rfind with position 0 can match only at the very start, so this asks whether the text begins
    // with the program's name. The cut that follows counts on it.
    ASSERT_EQ(alone.err.rfind("quorvane-calc: ", 0), 0u) << alone.err;
    // The name, its colon and the blank take 15 characters. Together with the newline at the end
    // that makes 16 to leave out, which keeps just the message.
    const std::string message = alone.err.substr(15, alone.err.size() - 16);
    // The quotes are needed for the values that hold commas or quotes: 1/1,2 written bare would be
    // read as two fields and the row would be refused for another reason.
    const std::string line = csvField(c.start) + "," + csvField(c.end) + "\n";
    std::vector<std::string> batch = {"batch"};
    if (c.dateTime) batch.push_back("--data-ora");
    // The line goes in by standard input, so no file name can mix with the options.
    const ToolRun csv = RunTool(batch, line);
    EXPECT_EQ(csv.exitCode, 1) << Joined(command);
    // Assignment operators group from the right: the newline is added to the quoted message first,
    // and the two are then added to the comma. The result is the last field of the row with the
    // comma before it and the line's end after it.
    const std::string tail = std::string(",") += csvField(message) += '\n';
    // Without this check a shorter output would make the unsigned subtraction below wrap, and
    // substr would throw instead of reporting a difference.
    ASSERT_GE(csv.out.size(), tail.size()) << Joined(command);
    // Only the end of the output is compared, because the header and the fields as given come
    // before it and other tests cover them.
    EXPECT_EQ(csv.out.substr(csv.out.size() - tail.size()), tail) << Joined(command);
    // The option is added to the same arguments after the CSV run has used them, so --data-ora
    // stays in force for the second run.
    batch.push_back("--json");
    const ToolRun json = RunTool(batch, line);
    // The error is the last member of the object, so the closing brace and the newline follow it
    // directly. Here too the additions run from right to left.
    const std::string member = std::string("\"error\":") += JsonString(message) += "}\n";
    ASSERT_GE(json.out.size(), member.size()) << Joined(command);
    EXPECT_EQ(json.out.substr(json.out.size() - member.size()), member) << Joined(command);
  }
}

// Covers command lines the tool cannot make sense of, and what tells them from refused values:
// pasqua 2101 is a number out of range and exits 1, while pasqua 20a9 is not a number and exits 2.
TEST(Tool, UsageErrorsExitTwoWithTheReasonAndAnItalianUsage) {
  // Arguments and the reason alone, without the program's name. Several rows come in pairs to keep
  // two reasons apart: an option that no command knows against one that belongs to another
  // command, and a separator that is missing against one that is not allowed. An added time must
  // have three parts and at most one sign, so 1:00 and +-1:00:00 are both refused.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{}, "manca il comando"},
      {{"tomorrow"}, "comando sconosciuto 'tomorrow'"},
      {{"periodo", "01/01/2009"}, "numero di argomenti errato per il comando periodo"},
      {{"periodo", "01/01/2009", "02/01/2009", "03/01/2009"},
       "numero di argomenti errato per il comando periodo"},
      {{"periodo", "01/01/2009", "02/01/2009", "--data-ora"},
       "opzione non valida per il comando periodo: --data-ora"},
      {{"periodo", "01/01/2009", "02/01/2009", "--iso"},
       "opzione non valida per il comando periodo: --iso"},
      {{"periodo-ore", "01/01/2009 10:00:00", "02/01/2009 10:00:00", "--giorno-intero"},
       "opzione non valida per il comando periodo-ore: --giorno-intero"},
      {{"ore", "10:00:00", "11:00:00", "--sabato-festivo"},
       "opzione non valida per il comando ore: --sabato-festivo"},
      // An option no command has is named as unknown, long or short; "-5" stays a number.
      {{"pasqua", "2009", "--verbose"}, "opzione sconosciuta: --verbose"},
      {{"periodo", "-x", "01/01/2009", "02/01/2009"}, "opzione sconosciuta: -x"},
      {{"batch", "-Q"}, "opzione sconosciuta: -Q"},
      {{"somma", "01/01/2009", "-5", "g", "-v"}, "opzione sconosciuta: -v"},
      {{"pasqua", "2009", "--giorno-intero"},
       "opzione non valida per il comando pasqua: --giorno-intero"},
      // A year or an amount that is not a number is a mistake of the command line.
      {{"pasqua", "Pasqua"}, "l'anno deve essere un numero intero, non 'Pasqua'"},
      {{"pasqua", "20a9"}, "l'anno deve essere un numero intero, non '20a9'"},
      {{"pasqua", ""}, "l'anno deve essere un numero intero, non ''"},
      {{"pasqua", "2009", "--json=yes"}, "l'opzione --json non vuole un valore"},
      {{"somma", "01/01/2009", "1", "y"},
       "unità non valida 'y' (giorni, settimane, mesi, trimestri oppure anni)"},
      {{"somma", "01/01/2009", "dieci", "d"}, "N deve essere un numero intero, non 'dieci'"},
      {{"somma", "01/01/2009", "", "d"}, "N deve essere un numero intero, non ''"},
      {{"somma-ore", "10:00:00", "dieci"}, "TEMPO deve essere una durata hh:mm:ss, non 'dieci'"},
      {{"somma-ore", "10:00:00", "1:00"}, "TEMPO deve essere una durata hh:mm:ss, non '1:00'"},
      {{"somma-ore", "10:00:00", "+1:0a:00"},
       "TEMPO deve essere una durata hh:mm:ss, non '+1:0a:00'"},
      {{"somma-ore", "10:00:00", "+-1:00:00"},
       "TEMPO deve essere una durata hh:mm:ss, non '+-1:00:00'"},
      {{"somma-ore", "10:00:00", ""}, "TEMPO deve essere una durata hh:mm:ss, non ''"},
      {{"lavorativi", "01/01/2009", "due"},
       "N deve essere un numero intero di giorni lavorativi, non 'due'"},
      {{"batch", "--data-ora", "--giorno-intero"}, "--giorno-intero non si usa con --data-ora"},
      {{"batch", "a.csv", "b.csv"}, "numero di argomenti errato per il comando batch"},
      {{"batch", "--separatore"}, "manca il valore dell'opzione --separatore"},
      {{"batch", "--separatore", "|"}, "separatore non valido '|' (',', ';' oppure tab)"},
      {{"batch", "--separatore=:"}, "separatore non valido ':' (',', ';' oppure tab)"},
  };
  for (const auto& [args, reason] : cases) {
    // The helper gets the arguments along with the run, the reason and the words that begin the
    // usage, so the check is the same for every row.
    ExpectUsageError(RunTool(args), args, reason, "uso: quorvane-calc");
  }
}

// Both options take the place of whatever else the line asks for, and both end with status 0.
TEST(Tool, HelpAndVersionSucceedAnywhereOnTheLine) {
  const ToolRun version = RunTool({"--versione"});
  EXPECT_EQ(version.exitCode, 0);
  // QUORVANE_VERSION must be a string literal, since it is joined to its neighbours when the
  // program is compiled. The test then follows the version of the build without being edited.
  EXPECT_EQ(version.out, "quorvane-calc (Quorvane) " QUORVANE_VERSION
                         "\n"
                         "Copyright (C) 2009-2026 gli autori di Quorvane.\n"
                         "Licenza MIT: <https://opensource.org/licenses/MIT>.\n"
                         "Questo è software libero: si è liberi di modificarlo e ridistribuirlo.\n"
                         "Non c'è ALCUNA GARANZIA, nei limiti permessi dalla legge.\n");
  // The same text as before and no Easter date: the option wins over a command that is complete
  // and valid.
  EXPECT_EQ(RunTool({"pasqua", "2009", "--versione"}).out, version.out);

  // The general help goes to standard output with nothing on standard error, unlike the usage that
  // accompanies a mistake.
  const ToolRun help = RunTool({"--aiuto"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.err, "");
  // Only a few pieces are looked for, so the rest of the help can be reworded freely. The first
  // piece is two literals joined into one line of the help, so that line must not be broken.
  for (const char* text :
       {"batch [FILE] [--giorno-intero] [--sabato-festivo] [--data-ora] [--separatore CAR] "
        "[--json]",
        "periodo INIZIO FINE [--giorno-intero] [--sabato-festivo] [--json]", "aaaa-mm-ggThh:mm:ss",
        "Stato di uscita:", "  3  un file non può essere letto"}) {
    EXPECT_NE(help.out.find(text), std::string::npos) << text;
  }
  // After a command, -h gives the help of that command, which has to begin with its own usage
  // line.
  const ToolRun easter = RunTool({"pasqua", "-h"});
  EXPECT_EQ(easter.exitCode, 0);
  EXPECT_EQ(easter.out.rfind("uso: quorvane-calc pasqua ANNO [--json] [--iso]\n", 0), 0u)
      << easter.out;
  // After "--" nothing is an option: the help is not asked for, and "--aiuto"
  // is a file name that does not exist.
  const ToolRun literal = RunTool({"batch", "--", "--aiuto"});
  // Status 3 shows that the argument was taken as a file to open; had it been read as an option,
  // the status would be 0.
  EXPECT_EQ(literal.exitCode, 3);
  // Only the beginning is compared; the system's reason, which comes after it, is checked in the
  // test on unreadable files.
  EXPECT_EQ(literal.err.rfind("quorvane-calc: impossibile aprire il file '--aiuto': ", 0), 0u)
      << literal.err;
}

// Bytes from the user's arguments and files that a terminal would act on are
// shown escaped in every message and in scadenza's steps, as \x1b; JSON has
// its own escapes, and batch's rows carry the fields as they are.
TEST(Tool, ControlBytesOfTheUsersOwnAreShownEscaped) {
  const TempFile badDay(std::string("24/12\n24/12\x1b[31m\n", 17));
  // The control bytes are in the name after "#", not in the date. The rule is therefore accepted,
  // and the name turns up in the steps of scadenza instead of in an error.
  const TempFile named("29/06/2027 # ponte\x1b[2J\x07\n");
  // The escape byte replaces the second digit of the end's month, so the date is refused while the
  // row still has its two fields.
  const TempFile periods(std::string("01/01/2009,02/0\x1b/2009\n", 22));
  // wanted is the full text of the stream named. The rows cover arguments, a town's name, a file
  // of holidays and a batch file. A lone byte 9b and the same control character in UTF-8, c2 9b,
  // are both shown byte by byte, while accented letters of the messages stay as they are. In the
  // scadenza rows, 30 days after 30/05/2027 is 29/06/2027, the very day the file marks as rest.
  const struct {
    std::vector<std::string> args;
    std::string stream;  // "out" or "err"
    std::string wanted;
  } cases[] = {
      {{"pasqua", "20\x1b[09"},
       "err",
       "quorvane-calc: l'anno deve essere un numero intero, non '20\\x1b[09'\n"},
      {{"periodo", "0\x01/01/2009", "02/01/2009"},
       "err",
       "quorvane-calc: " + kIncomplete + " (inizio: '0\\x01/01/2009' non è una data)\n"},
      {{"periodo", "01/01/2009", "02/01/2009", "--patrono", "Rom\x9b"},
       "err",
       "quorvane-calc: comune sconosciuto per --patrono: 'Rom\\x9b'; forse: Roma\n"},
      {{"periodo", "01/01/2009", "02/01/2009", "--patrono", "Mil\xc2\x9bno"},
       "err",
       "quorvane-calc: comune sconosciuto per --patrono: 'Mil\\xc2\\x9bno'; forse: Milano\n"},
      {{"periodo", "01/01/2009", "02/01/2009", "--festivi", badDay.path()},
       "err",
       "quorvane-calc: nel file '" + badDay.path() +
           "', riga 2: regola '24/12\\x1b[31m': si scrive gg/mm, N:gg:mm, N:gg:mm+K oppure "
           "pasqua+K\n"},
      {{"scadenza", "30/05/2027", "30", "--festivi", named.path()},
       "out",
       "30/06/2027\ntermine naturale 29/06/2027\n"
       "29/06/2027 è giorno di riposo (ponte\\x1b[2J\\x07): prorogato al 30/06/2027\n"
       "i giorni di riposo propri non prorogano i termini processuali: contati su richiesta\n"},
      {{"scadenza", "30/05/2027", "30", "--festivi", named.path(), "--json"},
       "out",
       R"({"Result":"2027-06-30","Steps":["termine naturale 29/06/2027",)"
       R"("29/06/2027 è giorno di riposo (ponte\u001b[2J\u0007): prorogato al 30/06/2027",)"
       R"("i giorni di riposo propri non prorogano i termini processuali: contati su richiesta"]})"
       "\n"},
      {{"batch", periods.path()},
       "out",
       std::string("line,start,end,Years,Months,Days,TotalDays,Weeks,WorkingDays,Saturdays,Sundays,"
                   "Holidays,error\n1,01/01/2009,02/0\x1b/2009,,,,,,,,,,\"") +
           kIncomplete + " (fine: '02/0\\x1b/2009' non è una data)\"\n"},
  };
  for (const auto& c : cases) {
    const ToolRun run = RunTool(c.args);
    // A usage error's usage lines follow its message.
    const std::string message = run.err.substr(0, run.err.find('\n') + 1);
    // The exit status is not compared, as the rows mix successes with both kinds of error. For an
    // "out" row message goes unused, and it is merely empty when nothing was written to standard
    // error.
    EXPECT_EQ(c.stream == "out" ? run.out : message, c.wanted) << Joined(c.args);
  }
}

// A file saved as CSV by a spreadsheet with Italian settings: ";", a header,
// quoted dates, CR LF.
TEST(Tool, BatchReadsAnItalianSpreadsheetFile) {
  // The line with only a separator is there as spreadsheets leave such rows below or between the
  // data: it must give neither a result nor an error.
  const TempFile file(
      "Inizio;Fine\r\n"
      "\"01/01/2005\";\"31/12/2005\"\r\n"
      "\"15/01/2009\";\"10/03/2009\"\r\n"
      ";\r\n"
      "\"2009-12-24\";\"2010-01-07\"\r\n");
  // No separator is named, so the tool has to find the semicolon from the file itself, and it uses
  // the same one for its output.
  const ToolRun run = RunTool({"batch", file.path()});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out,
            "line;start;end;Years;Months;Days;TotalDays;Weeks;WorkingDays;Saturdays;Sundays;"
            "Holidays;error\n"
            "2;01/01/2005;31/12/2005;0;11;30;364;52;303;52;52;9;\n"
            "3;15/01/2009;10/03/2009;0;1;26;54;8;46;8;8;0;\n"
            "5;2009-12-24;2010-01-07;0;0;14;14;2;8;2;2;4;\n");
  EXPECT_EQ(run.err, "");
}

// One bad line must not stop the others: each gets its own row, with figures and an empty error,
// or empty figures and a message.
TEST(Tool, BatchMixingGoodAndBadLinesFromAFile) {
  // The byte order mark stands in a literal of its own, because a hexadecimal escape takes in all
  // the hexadecimal digits that follow, and the 01 of the date would become part of it. The last
  // line has no newline and must be read all the same.
  const TempFile file(
      "\xEF\xBB\xBF"
      "01/01/2005,31/12/2005\r\n"
      "\r\n"
      "31/02/2009,01/03/2009\r\n"
      "01/01/2009 02/01/2009\r\n"
      " 31/12/2008 , 01/01/2009 ");
  const ToolRun run = RunTool({"batch", "--sabato-festivo", file.path()});
  // The status tells that at least one line was refused, even though the first and last rows have
  // their figures.
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out,
            "\xEF\xBB\xBF"
            "line,start,end,Years,Months,Days,TotalDays,Weeks,WorkingDays,Saturdays,Sundays,"
            "Holidays,error\n"
            "1,01/01/2005,31/12/2005,0,11,30,364,52,252,52,52,8,\n"
            "3,31/02/2009,01/03/2009,,,,,,,,,,\"Nella casella 'Data inizio' è stata immessa una "
            "data non valida! Verificare i dati e riprovare. (inizio: febbraio 2009 ha solo 28 "
            "giorni)\"\n"
            "4,01/01/2009 02/01/2009,,,,,,,,,,,\"La riga deve contenere due campi, inizio e fine, "
            "separati da una virgola.\"\n"
            "5, 31/12/2008 , 01/01/2009 ,0,0,1,1,0,1,0,0,0,\n");
  // RunTool captures standard error, so it is no terminal here and has to stay empty.
  EXPECT_EQ(run.err, "") << "no progress when standard error is not a terminal";
}

// Covers the two ways of reading standard input, with no file named and with "-", and the three
// shapes of output: dates, dates with times, and JSON.
TEST(Tool, BatchFromStandardInput) {
  const ToolRun good =
      RunTool({"batch", "--data-ora"}, "2009-01-01T14:00:00,03/01/2009 16:00:00\n");
  EXPECT_EQ(good.exitCode, 0);
  // The time columns stand between Holidays and error. Two days and two hours make 50 hours. The
  // start at 14:00 changes which days are counted: 2 and 3 January, a working Friday and a
  // Saturday, and not the holiday on the 1st, which does count among the figures above when the
  // same dates start at 08:00.
  EXPECT_EQ(good.out,
            "line,start,end,Years,Months,Days,TotalDays,Weeks,WorkingDays,Saturdays,Sundays,"
            "Holidays,Hours,Minutes,Seconds,TotalHours,TotalMinutes,TotalSeconds,error\n"
            "1,2009-01-01T14:00:00,03/01/2009 16:00:00,0,0,2,2,0,2,1,0,0,2,0,0,50,3000,180000,\n");
  // No input is not an error: the header is still written, so a reader of the CSV finds its
  // columns, and the status is 0.
  const ToolRun empty = RunTool({"batch", "-"}, "");
  EXPECT_EQ(empty.exitCode, 0);
  EXPECT_EQ(empty.out,
            "line,start,end,Years,Months,Days,TotalDays,Weeks,WorkingDays,Saturdays,Sundays,"
            "Holidays,error\n");
  // The word tab stands for the character, which is awkward to type in a shell.
  const ToolRun json =
      RunTool({"batch", "--json", "--separatore", "tab"}, "Inizio\tFine\n01/01/2009\t02/01/2009\n");
  EXPECT_EQ(json.exitCode, 0);
  // One object for each row and no header. The line number 2 shows that the heading of the input
  // was skipped but counted, and an absent error is null, where the CSV leaves the field empty.
  EXPECT_EQ(
      json.out,
      "{\"line\":2,\"start\":\"01/01/2009\",\"end\":\"02/01/2009\",\"Years\":0,\"Months\":0,"
      "\"Days\":1,\"TotalDays\":1,\"Weeks\":0,\"WorkingDays\":0,\"Saturdays\":0,\"Sundays\":0,"
      "\"Holidays\":1,\"error\":null}\n");
}

// Each exit status with its cause.
TEST(Tool, ExitStatus) {
  // Both files have the same form; only the date that does not exist separates status 0 from
  // status 1.
  const TempFile good("01/01/2009,02/01/2009\n");
  const TempFile bad("01/01/2009,31/02/2009\n");
  // The statuses 1 and 2 each come from a command with wrong values and from batch. The row with
  // separator x names a readable file, so its 2 can only come from the option. The root directory
  // stands for something that exists but cannot be read as a file.
  const std::pair<std::vector<std::string>, int> cases[] = {
      {{"pasqua", "2009"}, 0},
      {{"batch", good.path()}, 0},
      {{"pasqua", "2101"}, 1},
      {{"batch", bad.path()}, 1},
      {{"pasqua"}, 2},
      {{"batch", "--separatore", "x", good.path()}, 2},
      {{"batch", "/nonexistent/periodi.csv"}, 3},
      {{"batch", "/"}, 3},
  };
  for (const auto& [args, status] : cases) {
    EXPECT_EQ(RunTool(args).exitCode, status) << Joined(args);
  }
}

// Failing to open and failing to read are told apart by the verb of the message, and each carries
// the system's own reason.
TEST(Tool, FilesThatCannotBeReadAreNamedWithTheReason) {
  // The path and the errno expected from it. A directory can be opened for reading, so its failure
  // comes only with the first read.
  const std::pair<std::string, int> cases[] = {
      {"/nonexistent/periodi.csv", ENOENT},
      {"/", EISDIR},
  };
  for (const auto& [path, error] : cases) {
    const ToolRun run = RunTool({"batch", path});
    EXPECT_EQ(run.exitCode, 3) << path;
    const std::string verb = error == ENOENT ? "aprire" : "leggere";
    // The reason is asked of strerror here as well, so the test follows the system's wording and
    // does not fix it.
    EXPECT_EQ(run.err, "quorvane-calc: impossibile " + verb + " il file '" + path +
                           "': " + std::strerror(error) + "\n")
        << path;
  }
}

// A full device: every command reports the place and the reason, and exits 3.
TEST(Tool, ResultsThatCannotBeWrittenExitThree) {
  const TempFile input("01/01/2009,02/01/2009\n");
  // Short results, batch in both formats, and the version and help texts are all included, because
  // output this small may sit in a buffer and fail only when it is flushed at the end.
  const std::vector<std::string> cases[] = {
      {"pasqua", "2009"},
      {"periodo", "01/01/2009", "02/01/2009"},
      {"somma-ore", "10:00:00", "01:00:00"},
      {"batch", input.path()},
      {"batch", "--json", input.path()},
      {"--version"},
      {"--help"},
  };
  for (const std::vector<std::string>& args : cases) {
    // On Linux, writing to /dev/full always fails with ENOSPC, which stands in for a full disk
    // without filling one.
    const ToolRun run = RunTool(args, testing::RunOptions{{}, "/dev/full"});
    EXPECT_EQ(run.exitCode, 3) << Joined(args);
    // The place is named as the output was given, and the reason is the system's text for ENOSPC.
    EXPECT_EQ(run.err, std::string("quorvane-calc: impossibile scrivere i risultati su "
                                   "'/dev/full': ") +
                           std::strerror(ENOSPC) + "\n")
        << Joined(args);
  }
}

// The integer values of a flat JSON object of the tool.
std::map<std::string, std::string> JsonIntegers(const std::string& json) {
  // The numbers are kept as text, ready to be compared with or joined into the tool's output
  // without being converted.
  std::map<std::string, std::string> values;
  std::size_t at = 0;
  // Each turn begins at the quote that opens a key. In {"Years":3, that is position 1; the closing
  // quote is at 7, the value at 9 and the comma at 10, so values["Years"] becomes "3".
  while ((at = json.find('"', at)) != std::string::npos) {
    const std::size_t close = json.find('"', at + 1);
    const std::string key = json.substr(at + 1, close - at - 1);
    // Steps over the closing quote and the colon. The tool writes no blank between a name and its
    // value, which this relies on.
    std::size_t value = close + 2;
    // Text values, such as the day names, are jumped over together with their closing quote.
    // Otherwise the next search would stop at one of their quotes and take the text for a key.
    // They must not contain escaped quotes.
    if (json[value] == '"') {
      at = json.find('"', value + 1) + 1;
      continue;
    }
    // A number ends at the comma before the next member or, for the last one, at the closing
    // brace.
    std::size_t end = json.find_first_of(",}", value);
    values[key] = json.substr(value, end - value);
    at = end;
  }
  return values;
}

// Compares two paths to the same figures, a single command and one batch over all the periods, so
// no figures need to be written out for the sample.
TEST(Tool, BatchAgreesWithDateOnARandomSample) {
  // The fixed seed gives the same periods at every run with the same library, so a failure can be
  // repeated.
  std::mt19937 random(1943);
  // Days stop at 28 so that every date drawn exists in its month, and the years are those the tool
  // accepts. None of the lines can then be refused.
  std::uniform_int_distribution<int> year(1000, 2100), month(1, 12), day(1, 28);
  auto randomDate = [&] {
    char text[16];
    // Ten characters and the closing zero fit in the 16. The order in which the three numbers are
    // drawn is left to the compiler, which does no harm: both ways of running the tool receive the
    // same finished text.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", day(random), month(random), year(random));
    return std::string(text);
  };
  // These must follow the order of the CSV columns, since the expected row is built by going
  // through them.
  const char* columns[] = {"Years",       "Months",    "Days",    "TotalDays", "Weeks",
                           "WorkingDays", "Saturdays", "Sundays", "Holidays"};
  std::string input;
  std::string wanted =
      "line,start,end,Years,Months,Days,TotalDays,Weeks,WorkingDays,Saturdays,Sundays,"
      "Holidays,error\n";
  for (int i = 1; i <= 12; ++i) {
    // Nothing puts the two dates in order, so reversed periods are part of the sample.
    const std::string start = randomDate(), end = randomDate();
    const ToolRun single = RunTool({"periodo", start, end, "--json", "--sabato-festivo"});
    ASSERT_EQ(single.exitCode, 0) << single.err;
    const auto values = JsonIntegers(single.out);
    std::string line = std::to_string(i) + "," + start + "," + end + ",";
    // at throws if the JSON lacks a column, where [] would quietly add an empty one. The comma
    // after the last figure also opens the error field, which stays empty.
    for (const char* column : columns) line += values.at(column) + ",";
    wanted += line + "\n";
    // Grows in step with the expected rows: the line number i in wanted is the position of this
    // line in the input.
    input += start + "," + end + "\n";
  }
  const ToolRun batch = RunTool({"batch", "--sabato-festivo"}, input);
  ASSERT_EQ(batch.exitCode, 0) << batch.err;
  EXPECT_EQ(batch.out, wanted);
}

// Checks lavorativi by the opposite calculation: the period between the start and the date reached
// must contain exactly as many working days as were asked for.
TEST(Tool, WorkdayAgreesWithTheDayCountsOfDate) {
  // n is negative for a count backwards, and saturday tells whether Saturdays are days of rest in
  // both calculations.
  struct Step {
    const char* from;
    int n;
    bool saturday;
  };
  // Both directions, with and without the Saturday option, from a single day to several hundred.
  const Step steps[] = {{"24/12/2009", 1, false},   {"01/01/2009", 250, true},
                        {"15/08/2026", 40, true},   {"10/04/2011", 12, false},
                        {"07/01/1999", -300, true}, {"01/03/1700", -1, false}};
  for (const Step& s : steps) {
    // Takes the arguments by value and returns them with the option when the step wants it. Using
    // it for both runs keeps them on the same idea of a working day.
    auto withOption = [&s](std::vector<std::string> args) {
      if (s.saturday) args.push_back("--sabato-festivo");
      return args;
    };
    const ToolRun step = RunTool(withOption({"lavorativi", s.from, std::to_string(s.n), "--iso"}));
    ASSERT_EQ(step.exitCode, 0) << s.from << " " << s.n << ": " << step.err;
    // The ten characters of the ISO date, without the newline.
    const std::string reached = step.out.substr(0, 10);
    // date counts from its start date up to the day before its end date, and
    // with --whole-day up to the end date itself.
    std::vector<std::string> count;
    // lavorativi does not count its starting day, so going forward the period must leave that day
    // out and take in the date reached. From 24/12/2009 by 1 it runs from the 25th to the 28th
    // inclusive, where only the 28th is a working day.
    if (s.n > 0) {
      // This date comes back as dd/mm/yyyy while reached is in ISO form; periodo accepts one of
      // each.
      const std::string next = RunTool({"somma", s.from, "1", "d"}).out.substr(0, 10);
      count = withOption({"periodo", next, reached, "--giorno-intero", "--json"});
    } else {
      // Going back, the plain count already fits: it takes in the date reached, which is now the
      // start, and leaves out the day the step began from. From 05/01/2009 back to 02/01/2009 with
      // Saturdays off, it covers the 2nd, 3rd and 4th, of which one is a working day.
      count = withOption({"periodo", reached, s.from, "--json"});
    }
    const ToolRun counted = RunTool(count);
    ASSERT_EQ(counted.exitCode, 0) << counted.err;
    // The count is never negative, so the sign of n is dropped, and the number is turned to text
    // because JsonIntegers keeps its values as text.
    EXPECT_EQ(JsonIntegers(counted.out).at("WorkingDays"), std::to_string(std::abs(s.n)))
        << s.from << " " << s.n << " -> " << reached;
  }
}

}  // namespace
}  // namespace quorvane::cli
