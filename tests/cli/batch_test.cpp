// The streaming batch core, fed in process.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "Batch.h"
#include "FieldInput.h"

namespace quorvane::cli {
namespace {

class StringSink final : public ByteSink {
 public:
  bool Write(std::string_view bytes) override {
    if (fail) return false;
    text += bytes;
    ++writes;
    return true;
  }
  std::string text;
  int writes = 0;
  bool fail = false;
};

struct Batch {
  std::string out;
  std::uint64_t failed = 0;
};

Batch RunBatch(const std::string& input, BatchOptions options = {}, std::size_t chunk = 0) {
  StringSink sink;
  BatchProcessor processor(options, sink);
  if (chunk == 0) chunk = input.size() + 1;
  for (std::size_t at = 0; at < input.size(); at += chunk) {
    processor.Feed(std::string_view(input).substr(at, chunk));
  }
  EXPECT_TRUE(processor.Finish());
  return {sink.text, processor.FailedLines()};
}

constexpr const char* kDateHeader =
    "Years,Months,Days,TotalDays,Weeks,WorkingDays,Saturdays,Sundays,Holidays,error\n";

TEST(Batch, GoodAndBadLinesInInputOrder) {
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
                "0,11,30,364,52,303,52,52,9,\n"
                ",,,,,,,,,\"riga 3: Nella casella 'Data inizio' è stata immessa una data non "
                "valida! Verificare i dati e riprovare.\"\n"
                ",,,,,,,,,\"riga 4: La riga deve contenere due campi, inizio e fine, separati da "
                "una virgola.\"\n"
                ",,,,,,,,,\"riga 5: La riga deve contenere due campi, inizio e fine, separati da "
                "una virgola.\"\n"
                ",,,,,,,,,\"riga 6:       - Impossibile eseguire il calcolo: dati incompleti -   "
                "Verificare di aver inserito le date e/o le ore dove richiesto e riprovare.\"\n"
                "0,2,25,87,13,69,13,13,5,\n");
  EXPECT_EQ(batch.failed, 4u);
}

TEST(Batch, DateAndTimeColumns) {
  BatchOptions options;
  options.dateTime = true;
  const Batch batch = RunBatch(
      "01/01/2009 08:00:00,03/01/2009 16:00:00\n"
      "01/01/2009 20:00:00,03/01/2009 08:00:00\n"
      "01/01/2009,03/01/2009\n",
      options);
  EXPECT_EQ(batch.out,
            "Years,Months,Days,TotalDays,Weeks,WorkingDays,Saturdays,Sundays,Holidays,"
            "Hours,Minutes,Seconds,TotalHours,TotalMinutes,TotalSeconds,error\n"
            "0,0,2,2,0,1,0,0,1,8,0,0,56,3360,201600,\n"
            "0,0,1,1,0,0,0,0,0,12,0,0,36,2160,129600,\n"
            ",,,,,,,,,,,,,,,\"riga 3:       - Impossibile eseguire il calcolo: dati incompleti -  "
            " Verificare di aver inserito le date e/o le ore dove richiesto e riprovare.\"\n");
  EXPECT_EQ(batch.failed, 1u);
}

// Every figure as the calculation gives it, whatever its number of digits:
// random periods, some of them over the full range (whose total seconds have
// eleven digits), with dates and times typed in full or shortened.
TEST(Batch, FiguresAreTheCalculationsNumbers) {
  std::mt19937 random(14042009);
  std::uniform_int_distribution<int> year(1000, 2100), month(1, 12), day(1, 28), hour(0, 23),
      minute(0, 59), shape(0, 4);
  const auto date = [&](int y, int m, int d) {
    char text[16];
    std::snprintf(text, sizeof text, shape(random) == 0 ? "%d/%d/%d" : "%02d/%02d/%04d", d, m, y);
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
    for (int i = 0; i < 400; ++i) {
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
      const DateAndTimeText s = SplitDateAndTime(start), e = SplitDateAndTime(end);
      PutDateFields(s.date, in.dateFields, 0);
      PutDateFields(e.date, in.dateFields, 3);
      PutTimeFields(s.time, in.timeFields, 0);
      PutTimeFields(e.time, in.timeFields, 3);
      const CalcOutcome outcome = FormatFigures(CalculateFigures(in));
      ASSERT_TRUE(outcome.Ok()) << start << "," << end;
      const Figure dateColumns[] = {Figure::Years,     Figure::Months,  Figure::Days,
                                    Figure::TotalDays, Figure::Weeks,   Figure::WorkingDays,
                                    Figure::Saturdays, Figure::Sundays, Figure::Holidays};
      const Figure timeColumns[] = {Figure::Hours,      Figure::Minutes,      Figure::Seconds,
                                    Figure::TotalHours, Figure::TotalMinutes, Figure::TotalSeconds};
      for (Figure f : dateColumns) expected += std::to_string(outcome.result.Value(f)) + ",";
      if (dateTime) {
        for (Figure f : timeColumns) expected += std::to_string(outcome.result.Value(f)) + ",";
      }
      expected += "\n";
    }
    const Batch batch = RunBatch(input, options);
    const std::string out = batch.out.substr(batch.out.find('\n') + 1);
    EXPECT_EQ(out, expected) << (dateTime ? "with times" : "dates only");
    EXPECT_EQ(batch.failed, 0u);
  }
}

TEST(Batch, OptionsReachTheCalculation) {
  BatchOptions options;
  options.wholeDay = true;
  options.saturdayIsHoliday = true;
  EXPECT_EQ(RunBatch("01/01/2009,31/12/2009\n", options).out,
            std::string(kDateHeader) + "1,0,0,365,52,254,52,52,7,\n");
}

TEST(Batch, OddLineEndsByteOrderMarkAndNoFinalNewline) {
  const std::string expected =
      std::string(kDateHeader) + "0,0,1,1,0,1,0,0,0,\n" + "0,0,1,1,1,0,0,1,0,\n";
  const char* inputs[] = {
      "\xEF\xBB\xBF"
      "31/12/2008,01/01/2009\r\n04/01/2009,05/01/2009\r\n",
      "31/12/2008,01/01/2009\r\n\r\n   \r\n04/01/2009,05/01/2009",
      "\xEF\xBB\xBF"
      "31/12/2008,01/01/2009\n\n04/01/2009,05/01/2009\r",
  };
  for (const char* input : inputs) {
    for (std::size_t chunk : {0, 1, 2, 3, 5}) {
      EXPECT_EQ(RunBatch(input, {}, chunk).out, expected) << "chunk " << chunk;
    }
  }
}

TEST(Batch, EmptyInputGivesTheHeaderAlone) {
  EXPECT_EQ(RunBatch("").out, kDateHeader);
  EXPECT_EQ(RunBatch("\n\r\n \n").out, kDateHeader);
}

// Lines split anywhere across chunks give the same output as in one piece.
TEST(Batch, ChunkBoundariesDoNotMatter) {
  std::string input = "\xEF\xBB\xBF";
  for (int i = 0; i < 40; ++i) {
    input += std::to_string(1 + i % 28) + "/" + std::to_string(1 + i % 12) + "/" +
             std::to_string(1990 + i) + " , 01/01/2020\r\n";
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
    EXPECT_EQ(batch.out, std::string(kDateHeader) +
                             ",,,,,,,,,\"riga 1: La riga è troppo lunga per contenere un "
                             "periodo.\"\n0,0,1,1,0,0,0,0,1,\n")
        << "chunk " << chunk;
  }
}

TEST(Batch, ASinkThatFailsIsReported) {
  StringSink sink;
  sink.fail = true;
  BatchProcessor processor({}, sink);
  processor.Feed("01/01/2009,02/01/2009\n");
  EXPECT_FALSE(processor.Finish());
}

TEST(Batch, OutputLeavesInLargeBlocks) {
  std::string input;
  for (int i = 0; i < 20000; ++i) input += "01/01/2009,02/01/2009\n";
  StringSink sink;
  BatchProcessor processor({}, sink);
  processor.Feed(input);
  ASSERT_TRUE(processor.Finish());
  EXPECT_EQ(processor.PeriodLines(), 20000u);
  EXPECT_LT(sink.writes, 10);
}

}  // namespace
}  // namespace quorvane::cli
