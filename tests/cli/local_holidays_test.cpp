// --patrono and --festivi through the tool: the local days counted by every
// command that counts days, and the messages for a name or a file that will
// not do. Also the patroni table they are chosen from.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "RunTool.h"
#include "quorvane/Patroni.h"

namespace quorvane::cli {
namespace {

using testing::ExpectUsageError;
using testing::Joined;
using testing::RunTool;
using testing::TempFile;
using testing::ToolRun;

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

const std::vector<std::string> kYear2027 = {"periodo", "01/01/2027", "31/12/2027", "--json"};

// 2027 counted against the national holidays: 303 working days, 9 holidays.
const char* const kNational2027 =
    R"({"Years":0,"Months":11,"Days":30,"TotalDays":364,"Weeks":52,"WorkingDays":303,)"
    R"("Saturdays":52,"Sundays":52,"Holidays":9,"WeekdayStart":"Venerdì","WeekdayStartIso":5,)"
    R"("WeekdayEnd":"Venerdì","WeekdayEndIso":5})"
    "\n";

TEST(LocalHolidays, RomaAddsOneHolidayAndTakesOneWorkingDay) {
  const ToolRun national = RunTool(kYear2027);
  ASSERT_EQ(national.exitCode, 0) << national.err;
  EXPECT_EQ(national.out, kNational2027);
  const ToolRun roma = RunTool(With(kYear2027, {"--patrono", "Roma"}));
  ASSERT_EQ(roma.exitCode, 0) << roma.err;
  EXPECT_EQ(roma.out,
            R"({"Years":0,"Months":11,"Days":30,"TotalDays":364,"Weeks":52,"WorkingDays":302,)"
            R"("Saturdays":52,"Sundays":52,"Holidays":10,"WeekdayStart":"Venerdì",)"
            R"("WeekdayStartIso":5,"WeekdayEnd":"Venerdì","WeekdayEndIso":5})"
            "\n");
}

// Each way of naming a comune gives the figures of its name as written.
TEST(LocalHolidays, NamesAnyCaseAnyAccentsOrTheProvinceCode) {
  const std::pair<const char*, std::vector<const char*>> cases[] = {
      {"Roma", {"roma", "ROMA", " Roma ", "RM", "rm", "--patrono=Roma"}},
      {"Forlì", {"forli", "FORLÌ", "Forli"}},
      {"L'Aquila", {"laquila", "l aquila", "AQ"}},
      {"Reggio Emilia", {"reggio emilia", "REGGIO-EMILIA", "RE", "Reggio nell'Emilia"}},
      // The official and bilingual names the table lists beside its own.
      {"Reggio Calabria", {"Reggio di Calabria", "reggio di calabria"}},
      {"Bolzano", {"Bozen", "Bolzano/Bozen", "bozen"}},
      {"Aosta", {"Aoste", "Aosta/Aoste"}},
  };
  for (const auto& [name, spellings] : cases) {
    const ToolRun wanted = RunTool(With(kYear2027, {"--patrono", name}));
    ASSERT_EQ(wanted.exitCode, 0) << name << ": " << wanted.err;
    EXPECT_NE(wanted.out, kNational2027) << name << " adds no day in 2027";
    for (const std::string spelling : spellings) {
      const std::vector<std::string> args = spelling.starts_with("--")
                                                ? With(kYear2027, {spelling})
                                                : With(kYear2027, {"--patrono", spelling});
      const ToolRun run = RunTool(args);
      EXPECT_EQ(run.exitCode, 0) << Joined(args) << run.err;
      EXPECT_EQ(run.out, wanted.out) << Joined(args);
    }
  }
}

// A name or code that picks no single comune is a usage error: exit 2, the
// reason with what the user may have meant, and the usage.
TEST(LocalHolidays, AnUnknownOrAmbiguousComuneIsAUsageError) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {With(kYear2027, {"--patrono", "Milno"}),
       "comune sconosciuto per --patrono: 'Milno'; forse: Milano"},
      {With(kYear2027, {"--patrono", "Reggio"}),
       "comune sconosciuto per --patrono: 'Reggio'; forse: Reggio Emilia, Reggio Calabria"},
      {With(kYear2027, {"--patrono", "Xqzw"}),
       "comune sconosciuto per --patrono: 'Xqzw'; l'elenco dei comuni: quorvane-calc patroni"},
      {With(kYear2027, {"--patrono", ""}),
       "comune sconosciuto per --patrono: ''; l'elenco dei comuni: quorvane-calc patroni"},
      {With(kYear2027, {"--patrono", "FC"}),
       "la sigla 'FC' indica più comuni: Cesena, Forlì; indicare il comune per nome"},
      {{"lavorativi", "01/01/2027", "1", "--patrono", "bt"},
       "la sigla 'bt' indica più comuni: Andria, Barletta, Trani; indicare il comune per nome"},
      {{"batch", "--patrono", "Milno"}, "comune sconosciuto per --patrono: 'Milno'; forse: Milano"},
      {{"periodo", "01/01/2027", "02/01/2027", "--patrono"},
       "manca il valore dell'opzione --patrono"},
      {{"ore", "10:00:00", "11:00:00", "--patrono", "Roma"},
       "opzione non valida per il comando ore: --patrono"},
      {{"pasqua", "2027", "--festivi", "f.txt"},
       "opzione non valida per il comando pasqua: --festivi"},
  };
  for (const auto& [args, reason] : cases) {
    ExpectUsageError(RunTool(args), args, reason, "uso: quorvane-calc " + args.front());
  }
}

// Each --patrono and each --festivi counts, the first as well as the last; a
// day named twice is one holiday.
TEST(LocalHolidays, RepeatedOptionsAddUp) {
  const TempFile ponte("02/11/2027\n");  // a Tuesday
  const TempFile vigilia("24/12\n");     // a Friday in 2027
  const TempFile roma("29/06/2027\n");   // Roma's own day, a Tuesday
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--patrono", "Roma", "--patrono", "Milano"}, R"("WorkingDays":301,)"},
      {{"--patrono", "Roma", "--patrono", "rm"}, R"("WorkingDays":302,)"},
      {{"--festivi", ponte.path(), "--festivi", vigilia.path()}, R"("WorkingDays":301,)"},
      {{"--festivi", ponte.path(), "--festivi", ponte.path()}, R"("WorkingDays":302,)"},
      {{"--festivi", roma.path(), "--patrono", "Roma"}, R"("WorkingDays":302,)"},
      {{"--patrono", "Roma", "--festivi", ponte.path(), "--patrono", "Milano", "--festivi",
        vigilia.path()},
       R"("WorkingDays":299,)"},
  };
  for (const auto& [options, workingDays] : cases) {
    const ToolRun run = RunTool(With(kYear2027, options));
    EXPECT_EQ(run.exitCode, 0) << Joined(options) << run.err;
    EXPECT_NE(run.out.find(workingDays), std::string::npos) << Joined(options) << run.out;
  }
  // A bad name among good ones is still refused.
  ExpectUsageError(RunTool(With(kYear2027, {"--patrono", "Roma", "--patrono", "Milno"})), kYear2027,
                   "comune sconosciuto per --patrono: 'Milno'; forse: Milano",
                   "uso: quorvane-calc periodo");
}

// "-" and /dev/stdin read the list from standard input; batch, which reads its
// periods from there without a FILE, refuses to share it.
TEST(LocalHolidays, TheListFromStandardInput) {
  const std::string ponte = "# ponte\n02/11/2027\n";
  for (const char* path : {"-", "/dev/stdin"}) {
    const ToolRun run = RunTool(With(kYear2027, {"--festivi", path}), ponte);
    EXPECT_EQ(run.exitCode, 0) << path << run.err;
    EXPECT_NE(run.out.find(R"("WorkingDays":302,)"), std::string::npos) << path << run.out;
  }
  const ToolRun bad = RunTool(With(kYear2027, {"--festivi", "-"}), "31/02/2027\n");
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_EQ(bad.err,
            "quorvane-calc: nello standard input, riga 1: la data '31/02/2027' non esiste\n");

  const TempFile periods("28/06/2027,30/06/2027\n");
  const ToolRun batch = RunTool({"batch", periods.path(), "--festivi", "-"}, "29/06\n");
  EXPECT_EQ(batch.exitCode, 0) << batch.err;
  EXPECT_NE(batch.out.find("\n1,28/06/2027,30/06/2027,0,0,2,2,0,1,0,0,1,\n"), std::string::npos)
      << batch.out;
  const std::vector<std::string> sharing[] = {
      {"batch", "--festivi", "-"},
      {"batch", "-", "--festivi", "/dev/stdin"},
      {"batch", "/dev/stdin", "--festivi", "-"},
      {"batch", "--festivi", periods.path(), "--festivi", "-"},
  };
  for (const std::vector<std::string>& args : sharing) {
    ExpectUsageError(RunTool(args, "28/06/2027,30/06/2027\n"), args,
                     "--festivi non può leggere lo standard input, da cui batch legge i periodi",
                     "uso: quorvane-calc batch");
  }
}

// A date of the list that no count can reach is taken, and said so on
// standard error; one below the year 100, which no date has, is refused for
// the range and not as a date that does not exist.
TEST(LocalHolidays, DatesOutsideTheYearsOfTheCountsAreNamed) {
  const TempFile far("24/12\n# the next century\n14/08/2207\n0999-12-31\n");
  const ToolRun run = RunTool(With(kYear2027, {"--festivi", far.path()}));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find(R"("WorkingDays":302,)"), std::string::npos) << run.out;
  const std::string in = "quorvane-calc: avviso: nel file '" + far.path() + "', riga ";
  EXPECT_EQ(run.err, in +
                         "3: la data '14/08/2207' cade fuori dagli anni da 1000 a 2100: nessun "
                         "calcolo la raggiunge\n" +
                         in +
                         "4: la data '0999-12-31' cade fuori dagli anni da 1000 a 2100: nessun "
                         "calcolo la raggiunge\n");
  // The same warning before the rows of a batch and before a refused date.
  const ToolRun batch = RunTool({"batch", "--festivi", far.path()}, "01/01/2027,02/01/2027\n");
  EXPECT_EQ(batch.err, run.err);
  const ToolRun refused = RunTool({"periodo", "31/02/2027", "01/03/2027", "--festivi", far.path()});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(refused.err.substr(0, run.err.size()), run.err);

  const TempFile tooEarly("01/01/0099\n");
  const ToolRun early = RunTool(With(kYear2027, {"--festivi", tooEarly.path()}));
  EXPECT_EQ(early.exitCode, 1);
  EXPECT_EQ(early.err, "quorvane-calc: nel file '" + tooEarly.path() +
                           "', riga 1: la data '01/01/0099' cade fuori dagli anni da 100 a 9999\n");
}

TEST(LocalHolidays, DaysOffFromAFileCountWithThePatron) {
  // Tuesday 02/11/2027 and Friday 24/12/2027: two working days fewer.
  const TempFile file(
      "\xEF\xBB\xBF# chiusure dell'ufficio\r\n"
      "02/11/2027   # ponte dei Santi\r\n"
      "\r\n"
      "24/12        # vigilia di Natale\r\n");
  const ToolRun days = RunTool(With(kYear2027, {"--festivi", file.path()}));
  ASSERT_EQ(days.exitCode, 0) << days.err;
  EXPECT_NE(days.out.find(R"("WorkingDays":301,)"), std::string::npos) << days.out;
  EXPECT_NE(days.out.find(R"("Holidays":11,)"), std::string::npos) << days.out;
  const ToolRun both = RunTool(With(kYear2027, {"--festivi", file.path(), "--patrono", "Roma"}));
  ASSERT_EQ(both.exitCode, 0) << both.err;
  EXPECT_NE(both.out.find(R"("WorkingDays":300,)"), std::string::npos) << both.out;
  EXPECT_NE(both.out.find(R"("Holidays":12,)"), std::string::npos) << both.out;
  // A file of comments only changes nothing.
  const TempFile empty("# niente quest'anno\n");
  EXPECT_EQ(RunTool(With(kYear2027, {"--festivi", empty.path()})).out, kNational2027);
}

// A day of the file counts where the period holds it, as a national holiday
// would: the start counts, the end only as a whole day; on a Saturday it is a
// holiday unless Saturdays are already, on a Sunday it is a Sunday.
TEST(LocalHolidays, AFileDayCountsInsideThePeriodOnly) {
  struct Case {
    const char* where;
    const char* day;
    std::vector<std::string> period;
    const char* holidays;  // national, then with the file's day
    const char* withFile;
  };
  const Case cases[] = {
      {"inside", "15/02/2027", {"01/02/2027", "28/02/2027"}, "0", "1"},
      {"outside", "15/02/2027", {"16/02/2027", "28/02/2027"}, "0", "0"},
      {"on the start", "15/02/2027", {"15/02/2027", "20/02/2027"}, "0", "1"},
      {"on the end", "15/02/2027", {"01/02/2027", "15/02/2027"}, "0", "0"},
      {"on the end, whole day",
       "15/02/2027",
       {"01/02/2027", "15/02/2027", "--giorno-intero"},
       "0",
       "1"},
      {"on a Saturday", "13/02/2027", {"01/02/2027", "28/02/2027"}, "0", "1"},
      {"on a Saturday, Saturdays holidays",
       "13/02/2027",
       {"01/02/2027", "28/02/2027", "--sabato-festivo"},
       "0",
       "0"},
      {"on a Sunday", "14/02/2027", {"01/02/2027", "28/02/2027"}, "0", "0"},
      {"on a national holiday", "01/05", {"01/05/2026", "30/05/2026"}, "1", "1"},
  };
  for (const Case& c : cases) {
    const TempFile file(std::string(c.day) + "\n");
    std::vector<std::string> args = With({"periodo"}, c.period);
    args.push_back("--json");
    const ToolRun national = RunTool(args);
    const ToolRun local = RunTool(With(args, {"--festivi", file.path()}));
    ASSERT_EQ(local.exitCode, 0) << c.where << ": " << local.err;
    EXPECT_NE(national.out.find(std::string("\"Holidays\":") + c.holidays + ","), std::string::npos)
        << c.where << ": " << national.out;
    EXPECT_NE(local.out.find(std::string("\"Holidays\":") + c.withFile + ","), std::string::npos)
        << c.where << ": " << local.out;
  }
}

TEST(LocalHolidays, ABadLineIsNamedWithItsNumberAndNothingIsCounted) {
  const TempFile file("24/12\n# ponte\n31/02/2027\n");
  const std::vector<std::string> commands[] = {
      With(kYear2027, {"--festivi", file.path()}),
      {"lavorativi", "01/01/2027", "1", "--festivi", file.path()},
      {"scadenza", "01/01/2027", "1", "--festivi", file.path()},
      {"batch", "--festivi", file.path()},
  };
  for (const std::vector<std::string>& args : commands) {
    const ToolRun run = RunTool(args, "01/01/2027,02/01/2027\n");
    EXPECT_EQ(run.exitCode, 1) << Joined(args);
    EXPECT_EQ(run.err, "quorvane-calc: nel file '" + file.path() +
                           "', riga 3: la data '31/02/2027' non esiste\n")
        << Joined(args);
    EXPECT_EQ(run.out, "") << Joined(args);
  }
}

TEST(LocalHolidays, AFileThatCannotBeReadExitsThreeWithTheReason) {
  const std::pair<std::string, std::string> cases[] = {
      {"/nonexistent/festivi.txt", "aprire"},
      {"/", "leggere"},
  };
  for (const auto& [path, verb] : cases) {
    const ToolRun run = RunTool(With(kYear2027, {"--festivi", path}));
    EXPECT_EQ(run.exitCode, 3) << path;
    const int error = verb == "aprire" ? ENOENT : EISDIR;
    EXPECT_EQ(run.err, "quorvane-calc: impossibile " + verb + " il file '" + path +
                           "': " + std::strerror(error) + "\n");
    EXPECT_EQ(run.out, "");
  }
  // A device that never ends is not read to the end.
  const ToolRun endless = RunTool(With(kYear2027, {"--festivi", "/dev/zero"}));
  EXPECT_EQ(endless.exitCode, 1);
  EXPECT_EQ(endless.err,
            "quorvane-calc: il file '/dev/zero' è troppo grande per un elenco di giorni festivi "
            "(più di 1 MiB)\n");
}

// The patron day in each command that counts: datetime's counts, workday's
// steps, batch's rows.
TEST(LocalHolidays, EveryCountingCommandTakesThePatron) {
  struct Case {
    std::vector<std::string> args;
    std::string input;
    std::string national;  // what the command gives without --patrono
    std::string roma;      // and with --patrono Roma
  };
  const std::string header =
      "line,start,end,Years,Months,Days,TotalDays,Weeks,WorkingDays,Saturdays,Sundays,"
      "Holidays,error\n";
  const Case cases[] = {
      {{"lavorativi", "28/06/2027", "1"}, "", "29/06/2027\n", "30/06/2027\n"},
      {{"lavorativi", "01/07/2027", "-2", "--sabato-festivo"}, "", "29/06/2027\n", "28/06/2027\n"},
      {{"periodo-ore", "28/06/2027 08:00:00", "30/06/2027 08:00:00", "--json"},
       "",
       R"({"Years":0,"Months":0,"Days":2,"Hours":0,"Minutes":0,"Seconds":0,"TotalDays":2,)"
       R"("Weeks":0,"WorkingDays":2,"Saturdays":0,"Sundays":0,"Holidays":0,"TotalHours":48,)"
       R"("TotalMinutes":2880,"TotalSeconds":172800,"WeekdayStart":"Lunedì",)"
       R"("WeekdayStartIso":1,"WeekdayEnd":"Mercoledì","WeekdayEndIso":3,)"
       R"("ElapsedSeconds":172800,"LegalTimeChanges":[]})"
       "\n",
       R"({"Years":0,"Months":0,"Days":2,"Hours":0,"Minutes":0,"Seconds":0,"TotalDays":2,)"
       R"("Weeks":0,"WorkingDays":1,"Saturdays":0,"Sundays":0,"Holidays":1,"TotalHours":48,)"
       R"("TotalMinutes":2880,"TotalSeconds":172800,"WeekdayStart":"Lunedì",)"
       R"("WeekdayStartIso":1,"WeekdayEnd":"Mercoledì","WeekdayEndIso":3,)"
       R"("ElapsedSeconds":172800,"LegalTimeChanges":[]})"
       "\n"},
      {{"batch"},
       "01/01/2027,31/12/2027\n28/06/2027,30/06/2027\n01/07/2027,31/07/2027\n",
       header + "1,01/01/2027,31/12/2027,0,11,30,364,52,303,52,52,9,\n"
                "2,28/06/2027,30/06/2027,0,0,2,2,0,2,0,0,0,\n"
                "3,01/07/2027,31/07/2027,0,0,30,30,4,26,4,4,0,\n",
       header + "1,01/01/2027,31/12/2027,0,11,30,364,52,302,52,52,10,\n"
                "2,28/06/2027,30/06/2027,0,0,2,2,0,1,0,0,1,\n"
                "3,01/07/2027,31/07/2027,0,0,30,30,4,26,4,4,0,\n"},
      {{"batch", "--json"},
       "28/06/2027,30/06/2027\n",
       R"({"line":1,"start":"28/06/2027","end":"30/06/2027","Years":0,"Months":0,"Days":2,)"
       R"("TotalDays":2,"Weeks":0,"WorkingDays":2,"Saturdays":0,"Sundays":0,"Holidays":0,)"
       R"("error":null})"
       "\n",
       R"({"line":1,"start":"28/06/2027","end":"30/06/2027","Years":0,"Months":0,"Days":2,)"
       R"("TotalDays":2,"Weeks":0,"WorkingDays":1,"Saturdays":0,"Sundays":0,"Holidays":1,)"
       R"("error":null})"
       "\n"},
  };
  for (const Case& c : cases) {
    const ToolRun national = RunTool(c.args, c.input);
    EXPECT_EQ(national.exitCode, 0) << Joined(c.args) << national.err;
    EXPECT_EQ(national.out, c.national) << Joined(c.args);
    const ToolRun roma = RunTool(With(c.args, {"--patrono", "Roma"}), c.input);
    EXPECT_EQ(roma.exitCode, 0) << Joined(c.args) << roma.err;
    EXPECT_EQ(roma.out, c.roma) << Joined(c.args);
  }
}

// The table is the data file it is built from, its commas turned into tabs,
// and each comune it names is one --patrono takes.
TEST(Patroni, PrintsTheTableAsTabSeparatedRows) {
  std::ifstream file(QUORVANE_PATRONI_CSV);
  ASSERT_TRUE(file) << QUORVANE_PATRONI_CSV;
  std::string line, wanted;
  std::getline(file, line);  // the header
  while (std::getline(file, line)) {
    for (char& c : line) c = c == ',' ? '\t' : c;
    wanted += line + "\n";
  }
  const ToolRun run = RunTool({"patroni"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, wanted);
  EXPECT_NE(run.out.find("\nRoma\tRM\t29/06\tSanti Pietro e Paolo\n"), std::string::npos);

  std::istringstream rows(run.out);
  while (std::getline(rows, line)) {
    const std::string comune = line.substr(0, line.find('\t'));
    EXPECT_EQ(FindComuni(comune), std::vector<std::string_view>{comune}) << comune;
  }
}

TEST(Patroni, JsonLinesAndUsage) {
  const ToolRun json = RunTool({"patroni", "--json"});
  ASSERT_EQ(json.exitCode, 0) << json.err;
  EXPECT_EQ(json.out.substr(0, json.out.find('\n') + 1),
            R"({"comune":"Agrigento","sigla":"AG","regola":"25/02","festa":"San Gerlando"})"
            "\n");
  EXPECT_NE(json.out.find(R"({"comune":"Bolzano","sigla":"BZ","regola":"pasqua+50",)"
                          R"("festa":"Lunedì di Pentecoste"})"
                          "\n"),
            std::string::npos);
  const ToolRun extra = RunTool({"patroni", "Roma"});
  EXPECT_EQ(extra.exitCode, 2);
  EXPECT_EQ(extra.err,
            "quorvane-calc: numero di argomenti errato per il comando patroni\n"
            "uso: quorvane-calc patroni [--json]\n");
}

}  // namespace
}  // namespace quorvane::cli
