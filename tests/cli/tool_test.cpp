// quorvane-calc run as a script runs it: arguments in; figures, messages and
// exit status out.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "RunTool.h"
#include "quorvane/Messages.h"

namespace quorvane::cli {
namespace {

using testing::RunTool;
using testing::TempFile;
using testing::ToolRun;

struct JsonCase {
  std::vector<std::string> args;
  const char* json;
};

// The worked examples of the calculations, through the tool.
TEST(Tool, FiguresOfTheExamples) {
  const JsonCase cases[] = {
      {{"date", "01/01/2005", "31/12/2005"},
       R"({"Years":0,"Months":11,"Days":30,"TotalDays":364,"Weeks":52,"WorkingDays":303,)"
       R"("Saturdays":52,"Sundays":52,"Holidays":9,"WeekdayStart":"Sabato","WeekdayEnd":"Sabato"})"},
      {{"date", "01/01/2005", "31/12/2005", "--saturday-holiday"},
       R"({"Years":0,"Months":11,"Days":30,"TotalDays":364,"Weeks":52,"WorkingDays":252,)"
       R"("Saturdays":52,"Sundays":52,"Holidays":8,"WeekdayStart":"Sabato","WeekdayEnd":"Sabato"})"},
      {{"date", "--whole-day", "01/01/2005", "31/12/2005"},
       R"({"Years":1,"Months":0,"Days":0,"TotalDays":365,"Weeks":52,"WorkingDays":304,)"
       R"("Saturdays":53,"Sundays":52,"Holidays":9,"WeekdayStart":"Sabato","WeekdayEnd":"Sabato"})"},
      {{"date", "01/01/2009", "31/12/2009", "--whole-day", "--saturday-holiday"},
       R"({"Years":1,"Months":0,"Days":0,"TotalDays":365,"Weeks":52,"WorkingDays":254,)"
       R"("Saturdays":52,"Sundays":52,"Holidays":7,"WeekdayStart":"Giovedì","WeekdayEnd":"Giovedì"})"},
      {{"date", "31/12/2005", "01/01/2005"},  // reversed: same figures, names stay with their dates
       R"({"Years":0,"Months":11,"Days":30,"TotalDays":364,"Weeks":52,"WorkingDays":303,)"
       R"("Saturdays":52,"Sundays":52,"Holidays":9,"WeekdayStart":"Sabato","WeekdayEnd":"Sabato"})"},
      {{"date", "31/03/2008", "01/03/2009"},
       R"({"Years":0,"Months":11,"Days":1,"TotalDays":335,"Weeks":47,"WorkingDays":278,)"
       R"("Saturdays":48,"Sundays":47,"Holidays":10,"WeekdayStart":"Lunedì","WeekdayEnd":"Domenica"})"},
      {{"date", "5/1/2009", "5/1/2009", "--whole-day"},
       R"({"Years":0,"Months":0,"Days":1,"TotalDays":1,"Weeks":0,"WorkingDays":1,)"
       R"("Saturdays":0,"Sundays":0,"Holidays":0,"WeekdayStart":"Lunedì","WeekdayEnd":"Lunedì"})"},
      {{"datetime", "01/01/2009 08:00:00", "03/01/2009 16:00:00"},
       R"({"Years":0,"Months":0,"Days":2,"Hours":8,"Minutes":0,"Seconds":0,"TotalDays":2,)"
       R"("Weeks":0,"WorkingDays":1,"Saturdays":0,"Sundays":0,"Holidays":1,"TotalHours":56,)"
       R"("TotalMinutes":3360,"TotalSeconds":201600,"WeekdayStart":"Giovedì","WeekdayEnd":"Sabato"})"},
      {{"datetime", "01/01/2009 20:00:00", "02/01/2009 08:00:00", "--json"},
       R"({"Years":0,"Months":0,"Days":0,"Hours":12,"Minutes":0,"Seconds":0,"TotalDays":0,)"
       R"("Weeks":0,"WorkingDays":0,"Saturdays":0,"Sundays":0,"Holidays":0,"TotalHours":12,)"
       R"("TotalMinutes":720,"TotalSeconds":43200,"WeekdayStart":"Giovedì","WeekdayEnd":"Venerdì"})"},
      {{"datetime", "01/01/2000 00:00:00", "01/01/2009 00:00:00"},
       R"({"Years":9,"Months":0,"Days":0,"Hours":0,"Minutes":0,"Seconds":0,"TotalDays":3288,)"
       R"("Weeks":470,"WorkingDays":2729,"Saturdays":470,"Sundays":470,"Holidays":89,)"
       R"("TotalHours":78912,"TotalMinutes":4734720,"TotalSeconds":284083200,)"
       R"("WeekdayStart":"Sabato","WeekdayEnd":"Giovedì"})"},
      {{"time", "22:00:00", "02:00:00"},
       R"({"Hours":4,"Minutes":0,"Seconds":0,"TotalHours":4,"TotalMinutes":240,"TotalSeconds":14400})"},
      {{"time", "10:00:00", "09:59:59"},
       R"({"Hours":23,"Minutes":59,"Seconds":59,"TotalHours":23,"TotalMinutes":1439,)"
       R"("TotalSeconds":86399})"},
      {{"time", "10:00:00", "10:00:00"},
       R"({"Hours":0,"Minutes":0,"Seconds":0,"TotalHours":0,"TotalMinutes":0,"TotalSeconds":0})"},
      {{"easter", "2009"}, R"({"Result":"12/04/2009"})"},
      {{"easter", "1000"}, R"({"Result":"30/03/1000"})"},
      {{"easter", "1943"}, R"({"Result":"25/04/1943"})"},
      {{"easter", "1818"}, R"({"Result":"22/03/1818"})"},
      {{"add", "31/01/2008", "1", "m"}, R"({"Result":"29/02/2008"})"},
      {{"add", "30/11/2009", "+1", "q"}, R"({"Result":"28/02/2010"})"},
      {{"add", "15/03/2009", "-2", "ww"}, R"({"Result":"01/03/2009"})"},
      {{"add", "1/1/2009", "-1", "d"}, R"({"Result":"31/12/2008"})"},
      {{"add", "01/01/2009", "9999", "d"}, R"({"Result":"18/05/2036"})"},
      {{"addtime", "23:59:59", "00:00:01"}, R"({"Result":"00:00:00"})"},
      {{"addtime", "01:00:00", "-02:00:00"}, R"({"Result":"23:00:00"})"},
      {{"addtime", "10:00:00", "+00:150:200"}, R"({"Result":"12:33:20"})"},
      {{"addtime", "00:00:00", "+00:75:00"}, R"({"Result":"01:15:00"})"},
      {{"workday", "24/12/2009", "1"}, R"({"Result":"28/12/2009"})"},
      {{"workday", "05/01/2009", "-1", "--saturday-holiday"}, R"({"Result":"02/01/2009"})"},
  };
  for (const JsonCase& c : cases) {
    std::vector<std::string> args = c.args;
    args.push_back("--json");
    const ToolRun run = RunTool(args);
    const std::string what = c.args[0] + " " + c.args[1];
    EXPECT_EQ(run.exitCode, 0) << what << ": " << run.err;
    EXPECT_EQ(run.out, std::string(c.json) + "\n") << what;
    EXPECT_EQ(run.err, "") << what;
  }
}

TEST(Tool, ReadableWithTheWindowsCaptionsAndPatterns) {
  const ToolRun run = RunTool({"datetime", "01/01/2009 08:00:00", "03/01/2009 16:00:00"});
  EXPECT_EQ(run.exitCode, 0);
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
  EXPECT_EQ(RunTool({"time", "22:00:00", "02:00:00"}).out,
            "ore             04\nminuti          00\nsecondi         00\n\n"
            "totale ore      04\ntotale minuti   240\ntotale secondi  14.400\n");
  EXPECT_EQ(RunTool({"easter", "2009"}).out, "12/04/2009\n");
  EXPECT_EQ(RunTool({"addtime", "00:00:00", "+00:999:999"}).out, "16:55:39\n");
}

struct ErrorCase {
  std::vector<std::string> args;
  std::string message;
};

TEST(Tool, InputErrorsGiveTheSystemsMessageAndExitOne) {
  const std::string incomplete(kIncompleteDataMessage);
  const std::string accumulator(kAccumulatorInvalidDateMessage);
  const ErrorCase cases[] = {
      {{"date", "35/01/2009", "01/02/2009"}, incomplete},
      {{"date", "00/01/2009", "01/02/2009"}, incomplete},
      {{"date", "01/13/2009", "01/02/2009"}, incomplete},
      {{"date", "01/01/2101", "01/02/2009"}, incomplete},
      {{"date", "01/01/20090", "01/02/2009"}, incomplete},
      {{"date", "1/1", "01/02/2009"}, incomplete},
      {{"date", "a1/01/2009", "01/02/2009"}, incomplete},
      {{"date", "31/04/2009", "01/02/2009"}, InvalidDateMessage(kStartDateBox)},
      {{"date", "31/02/2009", "31/02/2009"}, InvalidDateMessage(kStartDateBox)},
      {{"date", "01/01/2009", "29/02/2009"}, InvalidDateMessage(kEndDateBox)},
      {{"date", "01/01/0999", "01/01/2009"}, InvalidYearMessage(kStartDateBox)},
      {{"date", "31/04/2009", "35/01/2009"}, incomplete},  // the fill check comes first
      {{"datetime", "01/01/2009", "02/01/2009 10:00:00"}, incomplete},
      {{"datetime", "01/01/2009 24:00:00", "02/01/2009 10:00:00"}, incomplete},
      {{"datetime", "01/01/2009 10:60:00", "02/01/2009 10:00:00"}, incomplete},
      {{"datetime", "01/01/2009 10:00:0059", "02/01/2009 10:00:00"}, incomplete},
      {{"time", "10:00:00", "10:00"}, incomplete},
      {{"easter", "2101"}, incomplete},
      {{"easter", "0999"}, InvalidYearMessage(kStartDateBox)},
      {{"add", "31/04/2009", "1", "d"}, accumulator},
      {{"add", "32/01/2009", "1", "d"}, accumulator},
      {{"add", "01/01/2009", "", "d"}, accumulator},
      {{"add", "01/01/2009", "10000", "d"}, accumulator},  // the amount box holds 4 digits
      {{"add", "01/01/2009", "100", "q"}, accumulator},
      {{"add", "01/01/2301", "1", "d"}, std::string(kAccumulatorYearLimitMessage)},
      {{"add", "31/12/2300", "1", "d"}, std::string(kAccumulatorYearLimitMessage)},
      {{"add", "01/01/0100", "-1", "d"}, accumulator},
      {{"addtime", "24:00:00", "01:00:00"}, incomplete},
      {{"addtime", "10:75:00", "01:00:00"}, incomplete},
      {{"addtime", "10:00:00", "24:00:00"}, incomplete},
      {{"addtime", "10:00:00", "01:1000:00"}, incomplete},
      {{"workday", "01/01/0999", "1"}, InvalidYearMessage(kStartDateBox)},
      {{"workday", "31/02/2009", "1"}, InvalidDateMessage(kStartDateBox)},
      {{"workday", "01/01/2101", "1"}, incomplete},
      {{"workday", "31/12/2100", "1"}, InvalidYearMessage(kEndDateBox)},
      {{"workday", "02/01/1000", "-5"}, InvalidYearMessage(kEndDateBox)},
      {{"workday", "02/01/2009", "-99999999999999999999"}, InvalidYearMessage(kEndDateBox)},
  };
  for (const ErrorCase& c : cases) {
    const ToolRun run = RunTool(c.args);
    std::string what;
    for (const std::string& a : c.args) what += a + " ";
    EXPECT_EQ(run.exitCode, 1) << what;
    EXPECT_EQ(run.err, c.message + "\n") << what;
    EXPECT_EQ(run.out, "") << what;
  }
}

TEST(Tool, UsageErrorsExitTwoWithAnItalianUsage) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"tomorrow"},
      {"date", "01/01/2009"},
      {"date", "01/01/2009", "02/01/2009", "03/01/2009"},
      {"date", "01/01/2009", "02/01/2009", "--datetime"},
      {"datetime", "01/01/2009 10:00:00", "02/01/2009 10:00:00", "--whole-day"},
      {"time", "10:00:00", "11:00:00", "--saturday-holiday"},
      {"easter", "2009", "--verbose"},
      {"add", "01/01/2009", "1", "y"},
      {"workday", "01/01/2009", "due"},
      {"batch", "--datetime", "--whole-day"},
      {"batch", "a.csv", "b.csv"},
  };
  for (const std::vector<std::string>& args : cases) {
    const ToolRun run = RunTool(args);
    std::string what;
    for (const std::string& a : args) what += a + " ";
    EXPECT_EQ(run.exitCode, 2) << what;
    EXPECT_EQ(run.err.rfind("quorvane-calc: ", 0), 0u) << what << run.err;
    EXPECT_NE(run.err.find("uso: quorvane-calc"), std::string::npos) << what << run.err;
    EXPECT_EQ(run.out, "") << what;
  }
  const ToolRun help = RunTool({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("batch [--datetime] [--whole-day] [--saturday-holiday] [FILE]"),
            std::string::npos);
}

TEST(Tool, BatchMixingGoodAndBadLinesFromAFile) {
  const TempFile file(
      "\xEF\xBB\xBF"
      "01/01/2005,31/12/2005\r\n"
      "\r\n"
      "31/02/2009,01/03/2009\r\n"
      "01/01/2009 02/01/2009\r\n"
      " 31/12/2008 , 01/01/2009 ");
  const ToolRun run = RunTool({"batch", "--saturday-holiday", file.path()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out,
            "Years,Months,Days,TotalDays,Weeks,WorkingDays,Saturdays,Sundays,Holidays,error\n"
            "0,11,30,364,52,252,52,52,8,\n"
            ",,,,,,,,,\"riga 3: Nella casella 'Data inizio' è stata immessa una data non valida! "
            "Verificare i dati e riprovare.\"\n"
            ",,,,,,,,,\"riga 4: La riga deve contenere due campi, inizio e fine, separati da una "
            "virgola.\"\n"
            "0,0,1,1,0,1,0,0,0,\n");
  EXPECT_EQ(run.err, "") << "no progress when standard error is not a terminal";
}

TEST(Tool, BatchFromStandardInput) {
  const ToolRun good =
      RunTool({"batch", "--datetime"}, "01/01/2009 14:00:00,03/01/2009 16:00:00\n");
  EXPECT_EQ(good.exitCode, 0);
  EXPECT_EQ(good.out,
            "Years,Months,Days,TotalDays,Weeks,WorkingDays,Saturdays,Sundays,Holidays,"
            "Hours,Minutes,Seconds,TotalHours,TotalMinutes,TotalSeconds,error\n"
            "0,0,2,2,0,2,1,0,0,2,0,0,50,3000,180000,\n");
  const ToolRun empty = RunTool({"batch", "-"}, "");
  EXPECT_EQ(empty.exitCode, 0);
  EXPECT_EQ(empty.out,
            "Years,Months,Days,TotalDays,Weeks,WorkingDays,Saturdays,Sundays,Holidays,error\n");
}

TEST(Tool, BatchOfAMissingFileFails) {
  const ToolRun run = RunTool({"batch", "/nonexistent/periodi.csv"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(
      run.err.rfind("quorvane-calc: impossibile aprire il file '/nonexistent/periodi.csv'", 0), 0u)
      << run.err;
  EXPECT_EQ(run.out, "");
}

// The integer values of a flat JSON object of the tool.
std::map<std::string, std::string> JsonIntegers(const std::string& json) {
  std::map<std::string, std::string> values;
  std::size_t at = 0;
  while ((at = json.find('"', at)) != std::string::npos) {
    const std::size_t close = json.find('"', at + 1);
    const std::string key = json.substr(at + 1, close - at - 1);
    std::size_t value = close + 2;
    if (json[value] == '"') {
      at = json.find('"', value + 1) + 1;
      continue;
    }
    std::size_t end = json.find_first_of(",}", value);
    values[key] = json.substr(value, end - value);
    at = end;
  }
  return values;
}

TEST(Tool, BatchAgreesWithDateOnARandomSample) {
  std::mt19937 random(1943);
  std::uniform_int_distribution<int> year(1000, 2100), month(1, 12), day(1, 28);
  auto randomDate = [&] {
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", day(random), month(random), year(random));
    return std::string(text);
  };
  const char* columns[] = {"Years",       "Months",    "Days",    "TotalDays", "Weeks",
                           "WorkingDays", "Saturdays", "Sundays", "Holidays"};
  std::string input;
  std::vector<std::string> expected;
  for (int i = 0; i < 12; ++i) {
    const std::string start = randomDate(), end = randomDate();
    const ToolRun single = RunTool({"date", start, end, "--json", "--saturday-holiday"});
    ASSERT_EQ(single.exitCode, 0) << single.err;
    const auto values = JsonIntegers(single.out);
    std::string line;
    for (const char* column : columns) line += values.at(column) + ",";
    expected.push_back(line);
    input += start + "," + end + "\n";
  }
  const ToolRun batch = RunTool({"batch", "--saturday-holiday"}, input);
  ASSERT_EQ(batch.exitCode, 0) << batch.err;
  std::string wanted =
      "Years,Months,Days,TotalDays,Weeks,WorkingDays,Saturdays,Sundays,Holidays,error\n";
  for (const std::string& line : expected) wanted += line + "\n";
  EXPECT_EQ(batch.out, wanted);
}

TEST(Tool, WorkdayAgreesWithTheDayCountsOfDate) {
  struct Step {
    const char* from;
    int n;
    bool saturday;
  };
  const Step steps[] = {{"24/12/2009", 1, false},   {"01/01/2009", 250, true},
                        {"15/08/2026", 40, true},   {"10/04/2011", 12, false},
                        {"07/01/1999", -300, true}, {"01/03/1700", -1, false}};
  for (const Step& s : steps) {
    auto withOption = [&s](std::vector<std::string> args) {
      args.push_back("--json");
      if (s.saturday) args.push_back("--saturday-holiday");
      return args;
    };
    const ToolRun step = RunTool(withOption({"workday", s.from, std::to_string(s.n)}));
    ASSERT_EQ(step.exitCode, 0) << s.from << " " << s.n << ": " << step.err;
    const std::string reached = step.out.substr(11, 10);  // {"Result":"dd/mm/yyyy"}
    // date counts from its start date up to the day before its end date, and
    // with --whole-day up to the end date itself.
    std::vector<std::string> count;
    if (s.n > 0) {
      const std::string next = RunTool({"add", s.from, "1", "d"}).out.substr(0, 10);
      count = withOption({"date", next, reached, "--whole-day"});
    } else {
      count = withOption({"date", reached, s.from});
    }
    const ToolRun counted = RunTool(count);
    ASSERT_EQ(counted.exitCode, 0) << counted.err;
    EXPECT_EQ(JsonIntegers(counted.out).at("WorkingDays"), std::to_string(std::abs(s.n)))
        << s.from << " " << s.n << " -> " << reached;
  }
}

}  // namespace
}  // namespace quorvane::cli
