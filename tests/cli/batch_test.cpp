// The streaming batch core, fed in process: how lines are read (delimiters,
// quoting, header, line ends, numbering) and what each row holds.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "Batch.h"
#include "CsvFields.h"
#include "FieldInput.h"
#include "StringSink.h"

namespace quorvane::cli {
namespace {

using testing::StringSink;

const NowTexts kNow{"18/12/2026", "10:30:15"};

struct Batch {
  std::string out;
  std::uint64_t failed = 0;
};

Batch RunBatch(const std::string& input, BatchOptions options = {}, std::size_t chunk = 0,
               std::optional<char> delimiter = std::nullopt) {
  StringSink sink;
  BatchProcessor processor(options, delimiter, kNow, sink);
  if (chunk == 0) chunk = input.size() + 1;
  for (std::size_t at = 0; at < input.size(); at += chunk) {
    processor.Feed(std::string_view(input).substr(at, chunk));
  }
  EXPECT_TRUE(processor.Finish());
  return {sink.text, processor.FailedLines()};
}

// The rows without the header.
std::string Rows(const Batch& batch) {
  return batch.out.substr(batch.out.find('\n') + 1);
}

constexpr const char* kDateHeader =
    "line,start,end,Years,Months,Days,TotalDays,Weeks,WorkingDays,Saturdays,Sundays,Holidays,"
    "error\n";
// The incomplete-data message on one line, its lines joined by one blank and
// their padding trimmed, with the side at fault and why, quoted.
std::string Incomplete(const std::string& fault) {
  return "\"- Impossibile eseguire il calcolo: dati incompleti - Verificare di aver inserito le "
         "date e/o le ore dove richiesto e riprovare. (" +
         fault + ")\"";
}

TEST(Batch, GoodAndBadLinesInInputOrderWithTheirNumbers) {
  const std::string input =
      "01/01/2005,31/12/2005\n"
      "\n"
      "31/04/2009,01/05/2009\n"
      "15/01/2009,10/03/2009,\n"
      "01/01/2009\n"
      "15/11/2008,35/02/2009\n"
      "  15/11/2008 ,\t10/02/2009  \n";
  const Batch batch = RunBatch(input);
  EXPECT_EQ(batch.out,
            std::string(kDateHeader) +
                "1,01/01/2005,31/12/2005,0,11,30,364,52,303,52,52,9,\n"
                "3,31/04/2009,01/05/2009,,,,,,,,,,\"Nella casella 'Data inizio' è stata immessa "
                "una data non valida! Verificare i dati e riprovare. (inizio: aprile 2009 ha solo "
                "30 giorni)\"\n"
                "4,15/01/2009,10/03/2009,,,,,,,,,,\"La riga deve contenere due campi, inizio e "
                "fine, separati da una virgola.\"\n"
                "5,01/01/2009,,,,,,,,,,,\"La riga deve contenere due campi, inizio e fine, "
                "separati da una virgola.\"\n"
                "6,15/11/2008,35/02/2009,,,,,,,,,," +
                Incomplete("fine: il giorno 35 non esiste") +
                "\n"
                "7,  15/11/2008 ,\t10/02/2009  ,0,2,25,87,13,69,13,13,5,\n");
  EXPECT_EQ(batch.failed, 4u);
}

// The delimiter of the first line, kept by the output so that the file opens
// again in the spreadsheet that wrote it; or the one chosen.
TEST(Batch, DelimiterOfTheFirstLineOrTheOneChosen) {
  const struct {
    const char* input;
    std::optional<char> chosen;
    const char* rows;
  } cases[] = {
      {"01/01/2009,02/01/2009\n", std::nullopt, "1,01/01/2009,02/01/2009,0,0,1,1,0,0,0,0,1,\n"},
      {"01/01/2009;02/01/2009\n", std::nullopt, "1;01/01/2009;02/01/2009;0;0;1;1;0;0;0;0;1;\n"},
      {"01/01/2009\t02/01/2009\n", std::nullopt,
       "1\t01/01/2009\t02/01/2009\t0\t0\t1\t1\t0\t0\t0\t0\t1\t\n"},
      // The first line decides, also when it is a header.
      {"Inizio;Fine\n01/01/2009;02/01/2009\n", std::nullopt,
       "2;01/01/2009;02/01/2009;0;0;1;1;0;0;0;0;1;\n"},
      {"\"Inizio, data\";Fine\n01/01/2009;02/01/2009\n", std::nullopt,
       "2;01/01/2009;02/01/2009;0;0;1;1;0;0;0;0;1;\n"},
      // Later lines in another delimiter are not two fields.
      {"01/01/2009;02/01/2009\n01/01/2009,02/01/2009\n", std::nullopt,
       "1;01/01/2009;02/01/2009;0;0;1;1;0;0;0;0;1;\n"
       "2;01/01/2009,02/01/2009;;;;;;;;;;;\"La riga deve contenere due campi, inizio e fine, "
       "separati da un punto e virgola.\"\n"},
      // No delimiter at all: the comma.
      {"01/01/2009\n", std::nullopt,
       "1,01/01/2009,,,,,,,,,,,\"La riga deve contenere due campi, inizio e fine, separati da "
       "una virgola.\"\n"},
      {"01/01/2009,02/01/2009\n", ';',
       "1;01/01/2009,02/01/2009;;;;;;;;;;;\"La riga deve contenere due campi, inizio e fine, "
       "separati da un punto e virgola.\"\n"},
      {"01/01/2009;02/01/2009\n", '\t',
       "1\t01/01/2009;02/01/2009\t\t\t\t\t\t\t\t\t\t\t\"La riga deve contenere due campi, inizio e "
       "fine, separati da una tabulazione.\"\n"},
  };
  for (const auto& c : cases) {
    const Batch batch = RunBatch(c.input, {}, 0, c.chosen);
    EXPECT_EQ(Rows(batch), c.rows) << c.input;
  }
  EXPECT_EQ(RunBatch("01/01/2009;02/01/2009\n").out.substr(0, 21), "line;start;end;Years;");
}

// RFC 4180 quoting: quoted fields, quotes doubled inside them; a quote that
// does not close refuses its line alone.
TEST(Batch, QuotedFields) {
  const struct {
    const char* line;
    const char* row;
  } cases[] = {
      {"\"01/01/2009\",\"02/01/2009\"", "2,01/01/2009,02/01/2009,0,0,1,1,0,0,0,0,1,\n"},
      {" \"01/01/2009\" , \"02/01/2009\"\t", "2,01/01/2009,02/01/2009,0,0,1,1,0,0,0,0,1,\n"},
      {"\"01/01/2009 \",02/01/2009", "2,01/01/2009 ,02/01/2009,0,0,1,1,0,0,0,0,1,\n"},
      // A field given with the delimiter or quotes in it goes out quoted again.
      {"\"01/01,2009\",02/01/2009", "2,\"01/01,2009\",02/01/2009,,,,,,,,,,\"- Imp"},
      {"\"0\"\"1/01/2009\",02/01/2009", "2,\"0\"\"1/01/2009\",02/01/2009,,,,,,,,,,\"- Imp"},
      {"\"\"\"\",x", "2,\"\"\"\",x,,,,,,,,,,\"- Imp"},
      {"\"a,b\",\"c,d\",e", "2,\"a,b\",\"c,d\",,,,,,,,,,\"La riga deve contenere due campi"},
      {"\"01/01/2009,02/01/2009",
       "2,,,,,,,,,,,,\"Un campo tra virgolette non è chiuso correttamente.\"\n"},
      {"\"01/01/2009\"x,02/01/2009",
       "2,,,,,,,,,,,,\"Un campo tra virgolette non è chiuso correttamente.\"\n"},
  };
  for (const auto& c : cases) {
    const std::string rows = Rows(
        RunBatch("01/01/2009,02/01/2009\n" + std::string(c.line) + "\n01/01/2009,02/01/2009\n"));
    // The row of the case is the second; the lines around it are not disturbed.
    const std::size_t second = rows.find('\n') + 1;
    EXPECT_EQ(rows.substr(second, std::strlen(c.row)), c.row) << c.line;
    EXPECT_NE(rows.find("\n3,01/01/2009,02/01/2009,0,0,1,"), std::string::npos) << c.line;
  }
}

// A first line without digits names the columns: no row, no failure, and the
// numbers of the rows still count it.
TEST(Batch, AHeaderLineIsSkipped) {
  const struct {
    const char* input;
    const char* rows;
    std::uint64_t failed;
  } cases[] = {
      {"Inizio,Fine\n01/01/2009,02/01/2009\n", "2,01/01/2009,02/01/2009,0,0,1,1,0,0,0,0,1,\n", 0},
      {"\xEF\xBB\xBF\"Inizio\";\"Fine\"\r\n", "", 0},
      {"\n  \nInizio periodo,Fine periodo\n01/01/2009,02/01/2009\n",
       "4,01/01/2009,02/01/2009,0,0,1,1,0,0,0,0,1,\n", 0},
      // Only the first line: a later one without digits is an error.
      {"Inizio,Fine\nInizio,Fine\n", "2,Inizio,Fine,,,,,,,,,,", 1},
      // A line with a digit is data, even as the first.
      {"Inizio 1,Fine\n", "1,Inizio 1,Fine,,,,,,,,,,", 1},
      // The clock's words are values, not column names; a line whose quotes
      // do not close holds no values at all.
      {"oggi,oggi\n", "1,oggi,oggi,0,0,0,0,0,0,0,0,0,\n", 0},
      {"\"oggi\"x,\"\"\n01/01/2009,02/01/2009\n", "2,01/01/2009,02/01/2009,0,0,1,1,0,0,0,0,1,\n",
       0},
      {"oggi,\"x\n01/01/2009,02/01/2009\n", "2,01/01/2009,02/01/2009,0,0,1,1,0,0,0,0,1,\n", 0},
  };
  for (const auto& c : cases) {
    const Batch batch = RunBatch(c.input);
    EXPECT_EQ(Rows(batch).substr(0, std::strlen(c.rows)), c.rows) << c.input;
    EXPECT_EQ(batch.failed, c.failed) << c.input;
  }
}

// CR LF, LF and CR alone each end a line, however the input is cut.
TEST(Batch, LineEndsAndNumbersAcrossBlankLines) {
  const std::string rows =
      "1,31/12/2008,01/01/2009,0,0,1,1,0,1,0,0,0,\n"
      "4,04/01/2009,05/01/2009,0,0,1,1,1,0,0,1,0,\n";
  const char* inputs[] = {
      "31/12/2008,01/01/2009\n\n\n04/01/2009,05/01/2009\n",
      "31/12/2008,01/01/2009\r\n\r\n   \r\n04/01/2009,05/01/2009",
      "31/12/2008,01/01/2009\r\r\r04/01/2009,05/01/2009\r",
      "31/12/2008,01/01/2009\r\n\n\r04/01/2009,05/01/2009\r\n",
      "\xEF\xBB\xBF"
      "31/12/2008,01/01/2009\n,\n\t,  \n04/01/2009,05/01/2009",
      "31/12/2008,01/01/2009\n\"\",\"\"\n,,\n04/01/2009,05/01/2009",
  };
  for (const char* input : inputs) {
    for (std::size_t chunk : {0, 1, 2, 3, 5, 22}) {
      EXPECT_EQ(Rows(RunBatch(input, {}, chunk)), rows) << "chunk " << chunk << ": " << input;
    }
  }
}

// A file with a byte-order mark goes back with one; JSON Lines never has one.
TEST(Batch, ByteOrderMarkKeptForTheSpreadsheet) {
  EXPECT_EQ(RunBatch("\xEF\xBB\xBF"
                     "01/01/2009,02/01/2009\n")
                .out.substr(0, 8),
            "\xEF\xBB\xBFline,");
  EXPECT_EQ(RunBatch("01/01/2009,02/01/2009\n").out.substr(0, 5), "line,");
  BatchOptions json;
  json.json = true;
  EXPECT_EQ(RunBatch("\xEF\xBB\xBF"
                     "01/01/2009,02/01/2009\n",
                     json)
                .out.substr(0, 9),
            "{\"line\":1");
}

TEST(Batch, DateAndTimeColumns) {
  BatchOptions options;
  options.dateTime = true;
  const Batch batch = RunBatch(
      "01/01/2009 08:00:00,03/01/2009 16:00:00\n"
      "2009-01-01T20:00:00;2009-01-03 08:00:00\n"
      "01/01/2009,03/01/2009\n",
      options);
  EXPECT_EQ(batch.out,
            "line,start,end,Years,Months,Days,TotalDays,Weeks,WorkingDays,Saturdays,Sundays,"
            "Holidays,Hours,Minutes,Seconds,TotalHours,TotalMinutes,TotalSeconds,error\n"
            "1,01/01/2009 08:00:00,03/01/2009 16:00:00,0,0,2,2,0,1,0,0,1,8,0,0,56,3360,201600,\n"
            "2,2009-01-01T20:00:00;2009-01-03 08:00:00,,,,,,,,,,,,,,,,,\"La riga deve "
            "contenere due campi, inizio e fine, separati da una virgola.\"\n"
            "3,01/01/2009,03/01/2009,,,,,,,,,,,,,,,," +
                Incomplete("inizio: manca l'ora; fine: manca l'ora") + "\n");
  EXPECT_EQ(batch.failed, 2u);
}

TEST(Batch, JsonLinesHoldTheSameContent) {
  BatchOptions options;
  options.json = true;
  const Batch batch = RunBatch(
      "Inizio;Fine\r\n"
      "\"01/01/2009\";\"02/01/2009\"\r\n"
      "\r\n"
      "31/02/2009;\"a \"\"b\"\"\\\"\r\n"
      "x\r\n",
      options);
  EXPECT_EQ(batch.out,
            "{\"line\":2,\"start\":\"01/01/2009\",\"end\":\"02/01/2009\",\"Years\":0,\"Months\":0,"
            "\"Days\":1,\"TotalDays\":1,\"Weeks\":0,\"WorkingDays\":0,\"Saturdays\":0,\"Sundays\":"
            "0,\"Holidays\":1,\"error\":null}\n"
            "{\"line\":4,\"start\":\"31/02/2009\",\"end\":\"a \\\"b\\\"\\\\\",\"error\":\""
            "- Impossibile eseguire il calcolo: dati incompleti - Verificare di aver "
            "inserito le date e/o le ore dove richiesto e riprovare. (fine: 'a \\\"b\\\"\\\\' "
            "non è una data)\"}\n"
            "{\"line\":5,\"start\":\"x\",\"end\":\"\",\"error\":\"La riga deve contenere due "
            "campi, inizio e fine, separati da un punto e virgola.\"}\n");
  EXPECT_EQ(batch.failed, 2u);
}

// Every figure as the calculation gives it, whatever its number of digits:
// random periods, some of them over the full range (whose total seconds have
// eleven digits), with dates and times typed in full, shortened or as ISO.
TEST(Batch, FiguresAreTheCalculationsNumbers) {
  std::mt19937 random(14042009);
  std::uniform_int_distribution<int> year(1000, 2100), month(1, 12), day(1, 28), hour(0, 23),
      minute(0, 59), shape(0, 4);
  const auto date = [&](int y, int m, int d) {
    char text[16];
    const int form = shape(random);
    if (form == 0) std::snprintf(text, sizeof text, "%d/%d/%d", d, m, y);
    if (form == 1) std::snprintf(text, sizeof text, "%04d-%02d-%02d", y, m, d);
    if (form >= 2) std::snprintf(text, sizeof text, "%02d/%02d/%04d", d, m, y);
    return std::string(text);
  };
  const auto time = [&]() {
    char text[16];
    std::snprintf(text, sizeof text, shape(random) == 0 ? " %d:%d:%d" : " %02d:%02d:%02d",
                  hour(random), minute(random), minute(random));
    return std::string(text);
  };
  for (const bool dateTime : {false, true}) {
    BatchOptions options;
    options.dateTime = dateTime;
    std::string input, expected;
    for (int i = 1; i <= 400; ++i) {
      const bool full = i % 10 == 0;
      std::string start = full ? date(1000, 1, 1) : date(year(random), month(random), day(random));
      std::string end = full ? date(2100, 12, 31) : date(year(random), month(random), day(random));
      if (dateTime) {
        start += time();
        end += time();
      }
      input += start + "," + end + "\n";

      CalcInput in;
      in.mode = dateTime ? CalcMode::DateAndTime : CalcMode::DateOnly;
      PutPeriodFields(start, end, dateTime, in, kNow);
      const CalcOutcome outcome = FormatFigures(CalculateFigures(in));
      ASSERT_TRUE(outcome.Ok()) << start << "," << end;
      const Figure dateColumns[] = {Figure::Years,     Figure::Months,  Figure::Days,
                                    Figure::TotalDays, Figure::Weeks,   Figure::WorkingDays,
                                    Figure::Saturdays, Figure::Sundays, Figure::Holidays};
      const Figure timeColumns[] = {Figure::Hours,      Figure::Minutes,      Figure::Seconds,
                                    Figure::TotalHours, Figure::TotalMinutes, Figure::TotalSeconds};
      expected += std::to_string(i) + "," + start + "," + end + ",";
      for (Figure f : dateColumns) expected += std::to_string(outcome->Value(f)) + ",";
      if (dateTime) {
        for (Figure f : timeColumns) expected += std::to_string(outcome->Value(f)) + ",";
      }
      expected += "\n";
    }
    const Batch batch = RunBatch(input, options);
    EXPECT_EQ(Rows(batch), expected) << (dateTime ? "with times" : "dates only");
    EXPECT_EQ(batch.failed, 0u);
  }
}

TEST(Batch, OptionsAndTheClockReachTheCalculation) {
  BatchOptions options;
  options.wholeDay = true;
  options.saturdayIsHoliday = true;
  EXPECT_EQ(Rows(RunBatch("01/01/2009,31/12/2009\n", options)),
            "1,01/01/2009,31/12/2009,1,0,0,365,52,254,52,52,7,\n");
  // "oggi" is the day of the one clock reading, "adesso" its moment.
  EXPECT_EQ(Rows(RunBatch("oggi,25/12/2026\n")), "1,oggi,25/12/2026,0,0,7,7,1,6,1,1,0,\n");
  BatchOptions withTime;
  withTime.dateTime = true;
  EXPECT_EQ(Rows(RunBatch("adesso,18/12/2026 12:30:15\n", withTime)),
            "1,adesso,18/12/2026 12:30:15,0,0,0,0,0,0,0,0,0,2,0,0,2,120,7200,\n");
}

TEST(Batch, EmptyInputGivesTheHeaderAlone) {
  EXPECT_EQ(RunBatch("").out, kDateHeader);
  EXPECT_EQ(RunBatch("\n\r\n \n\r").out, kDateHeader);
}

// Lines split anywhere across chunks give the same output as in one piece.
TEST(Batch, ChunkBoundariesDoNotMatter) {
  std::string input =
      "\xEF\xBB\xBF"
      "Inizio;Fine\r";
  for (int i = 0; i < 40; ++i) {
    input += std::to_string(1 + i % 28) + "/" + std::to_string(1 + i % 12) + "/" +
             std::to_string(1990 + i) + " ; \"01/01/2020\"" + (i % 3 == 0 ? "\r" : "\r\n");
    if (i % 7 == 0) input += "bad line\n";
  }
  const Batch whole = RunBatch(input);
  for (std::size_t chunk = 1; chunk < 64; chunk += 3) {
    EXPECT_EQ(RunBatch(input, {}, chunk).out, whole.out) << "chunk " << chunk;
  }
}

TEST(Batch, OverlongLinesAreRefusedWithoutBeingKept) {
  const std::string longLine = "01/01/2009," + std::string(kMaxLineLength, ' ') + "02/01/2009\n";
  for (std::size_t chunk : {0, 100, 4096}) {
    const Batch batch = RunBatch(longLine + "01/01/2009,02/01/2009\n", {}, chunk);
    EXPECT_EQ(Rows(batch),
              "1,,,,,,,,,,,,\"La riga è troppo lunga per contenere un periodo.\"\n"
              "2,01/01/2009,02/01/2009,0,0,1,1,0,0,0,0,1,\n")
        << "chunk " << chunk;
  }
}

// The first block the sink refuses ends the batch: nothing more is read or
// computed, and nothing more is offered to the sink.
TEST(Batch, TheFirstRefusedWriteStopsTheBatch) {
  std::string lines;
  for (int i = 0; i < 20000; ++i) lines += "01/01/2009,02/01/2009\n";
  StringSink sink;
  sink.failAfter = 0;
  BatchProcessor processor({}, std::nullopt, kNow, sink);
  EXPECT_FALSE(processor.Feed(lines));
  const std::uint64_t done = processor.PeriodLines();
  EXPECT_LT(done, 20000u);
  EXPECT_FALSE(processor.Feed(lines));
  EXPECT_FALSE(processor.Flush());
  EXPECT_FALSE(processor.Finish());
  EXPECT_EQ(processor.PeriodLines(), done);
  EXPECT_EQ(sink.writes, 1);
}

TEST(Batch, OutputLeavesInLargeBlocks) {
  std::string input;
  for (int i = 0; i < 20000; ++i) input += "01/01/2009,02/01/2009\n";
  StringSink sink;
  BatchProcessor processor({}, std::nullopt, kNow, sink);
  processor.Feed(input);
  ASSERT_TRUE(processor.Finish());
  EXPECT_EQ(processor.PeriodLines(), 20000u);
  EXPECT_LT(sink.writes, 10);
}

}  // namespace
}  // namespace quorvane::cli
