// The batch on several threads against the batch on one: the same bytes, the
// same counts, for every kind of line, cut into blocks of any size and long
// enough to fill many chunks; and the same stops, on a refused write or a
// failed read.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Batch.h"
#include "BatchPipeline.h"
#include "RunTool.h"
#include "StringSink.h"

namespace quorvane::cli {
namespace {

using testing::StringSink;

const NowTexts kNow{"18/12/2026", "10:30:15"};

struct Outcome {
  std::string out;
  bool finished = false;
  std::uint64_t periods = 0;
  std::uint64_t failed = 0;
};

// jobs 1: BatchProcessor; else BatchPipeline with that many workers. The
// input goes in blocks of the given sizes, in turn; a read error, when asked
// for, comes in place of the end of the input.
Outcome RunBatch(unsigned jobs, const std::string& input, const BatchOptions& options,
                 std::optional<char> delimiter, const std::vector<std::size_t>& blocks,
                 bool readError = false) {
  StringSink sink;
  std::unique_ptr<BatchRun> run;
  if (jobs == 1) {
    run = std::make_unique<BatchProcessor>(options, delimiter, kNow, sink);
  } else {
    run = std::make_unique<BatchPipeline>(options, delimiter, kNow, sink, jobs);
  }
  std::size_t at = 0;
  for (std::size_t i = 0; at < input.size(); ++i) {
    const std::size_t size = blocks[i % blocks.size()];
    run->Feed(std::string_view(input).substr(at, size));
    // As the reading loop does after a short read: what is ready goes out.
    if (i % 5 == 4) run->Flush();
    at += size;
  }
  Outcome outcome;
  outcome.finished = readError ? run->FinishAfterReadError() : run->Finish();
  outcome.periods = run->PeriodLines();
  outcome.failed = run->FailedLines();
  outcome.out = sink.text;
  return outcome;
}

// Lines of every kind the batch tells apart, in random order and with random
// line ends: good periods in each form, bad dates, quotes of every sort,
// blank and empty-field lines, lines of one or three fields, overlong lines,
// bytes that are not UTF-8, and, with times, date-and-time periods.
std::string VariedInput(std::mt19937& random, int lines, bool dateTime, char delimiter,
                        bool wide = false) {
  const std::string d(1, delimiter);
  const std::vector<std::string> dates = {
      "01/01/2005" + d + "31/12/2005",
      "2009-01-15" + d + "2009-03-10",
      "1/2/2009" + d + "  3/4/2010 ",
      "31/02/2009" + d + "01/03/2009",
      "15/11/2008" + d + "35/02/2009",
      "01/01/0999" + d + "01/01/2009",
      "oggi" + d + "25/12/2027",
      "\"01/01/2009\"" + d + "\"02/01/2009\"",
      "\"01/01" + d + "2009\"" + d + "02/01/2009",
      "\"0\"\"1/01/2009\"" + d + "02/01/2009",
      "\"01/01/2009" + d + "02/01/2009",
      "01/01/2009",
      "01/01/2009" + d + "02/01/2009" + d + "03/01/2009",
      "",
      "   \t ",
      d,
      "\"\"" + d + "\"\"",
      "Inizio" + d + "Fine",
      "\xC3\xA8\xFF\xFE" + d + "02/01/2009",
      "01/01/2009" + d + std::string(kMaxLineLength, ' ') + "02/01/2009",
  };
  const std::vector<std::string> times = {
      "01/01/2009 08:00:00" + d + "03/01/2009 16:00:00",
      "2009-01-01T20:00:00" + d + "2009-01-03 08:00:00",
      "01/01/2009 8:0:0" + d + "adesso",
      "01/01/2009" + d + "03/01/2009",
      "01/01/2009 25:00:00" + d + "03/01/2009 16:00:00",
  };
  const char* const ends[] = {"\n", "\r\n", "\r", "\n", "\n"};
  std::uniform_int_distribution<std::size_t> pickDate(0, dates.size() - 1);
  std::uniform_int_distribution<std::size_t> pickTime(0, times.size() - 1);
  std::uniform_int_distribution<std::size_t> pickEnd(0, std::size(ends) - 1);
  std::uniform_int_distribution<int> coin(0, 3);
  std::string input;
  for (int i = 0; i < lines; ++i) {
    // A wide file: the period between a name and a note, some of them quoted.
    if (wide) input += coin(random) == 0 ? "\"n" + d + std::to_string(i) + "\"" + d : "n" + d;
    input += dateTime && coin(random) != 0 ? times[pickTime(random)] : dates[pickDate(random)];
    if (wide) input += d + (coin(random) == 0 ? "" : "nota");
    input += ends[pickEnd(random)];
  }
  return input;
}

void ExpectSameAsOneThread(const std::string& input, const BatchOptions& options,
                           std::optional<char> delimiter, const std::string& what) {
  const std::vector<std::size_t> whole = {input.size() + 1};
  const Outcome one = RunBatch(1, input, options, delimiter, whole);
  ASSERT_TRUE(one.finished) << what;
  const struct {
    unsigned jobs;
    std::vector<std::size_t> blocks;
  } runs[] = {
      {2, whole},
      {3, {1 << 20}},
      {16, {7, 4093, 65536, 1, 100000}},
  };
  for (const auto& r : runs) {
    const Outcome many = RunBatch(r.jobs, input, options, delimiter, r.blocks);
    EXPECT_TRUE(many.finished) << what << ", jobs " << r.jobs;
    EXPECT_TRUE(many.out == one.out) << what << ", jobs " << r.jobs << ": " << many.out.size()
                                     << " bytes against " << one.out.size();
    EXPECT_EQ(many.periods, one.periods) << what << ", jobs " << r.jobs;
    EXPECT_EQ(many.failed, one.failed) << what << ", jobs " << r.jobs;
  }
}

TEST(BatchJobs, ManyThreadsWriteTheBytesOfOne) {
  std::mt19937 random(19);
  const struct {
    const char* name;
    bool dateTime;
    bool json;
    char delimiter;
    std::optional<char> chosen;
    const char* opening;  // before the lines
    bool wide = false;
    DateOrder order = DateOrder::DayMonthYear;
  } cases[] = {
      {"dates", false, false, ',', std::nullopt, ""},
      {"header and byte-order mark", false, false, ';', std::nullopt,
       "\xEF\xBB\xBF\n\r\nInizio;Fine\r\n"},
      {"JSON Lines", false, true, '\t', std::nullopt, "\xEF\xBB\xBFInizio\tFine\n"},
      {"dates and times", true, false, ',', std::nullopt, "\n\n"},
      {"dates and times as JSON", true, true, ';', std::nullopt, ""},
      {"a delimiter chosen", false, false, ';', ',', ""},
      {"four columns with a header", false, false, ';', std::nullopt, "Nome;Inizio;Fine;Nota\r\n",
       true},
      {"four columns as JSON, dates month first", false, true, ',', std::nullopt, "", true,
       DateOrder::MonthDayYear},
  };
  for (const auto& c : cases) {
    BatchOptions options;
    options.dateTime = c.dateTime;
    options.json = c.json;
    options.order = c.order;
    if (c.wide) options.columns = ParseColumns("2,3");
    // Some 40 chunks' worth of lines, of about 80 bytes each.
    const int lines = static_cast<int>(40 * kChunkBytes / 80);
    const std::string input =
        c.opening + VariedInput(random, lines, c.dateTime, c.delimiter, c.wide) + "01/01/2009";
    ASSERT_GT(input.size(), 30 * kChunkBytes);
    ExpectSameAsOneThread(input, options, c.chosen, c.name);
  }
}

TEST(BatchJobs, ShortAndEmptyInputsAsOnOneThread) {
  const char* inputs[] = {
      "",
      "\xEF\xBB\xBF",
      "\n\r\n  \n\r",
      "Inizio,Fine",
      "Inizio,Fine\n",
      "01/01/2009,02/01/2009",
      "\r01/01/2009;02/01/2009\r\n",
      "\"unclosed,01/01/2009\n01/01/2009,02/01/2009\n",
  };
  for (const char* input : inputs) {
    for (const bool json : {false, true}) {
      BatchOptions options;
      options.json = json;
      ExpectSameAsOneThread(input, options, std::nullopt, input);
    }
  }
}

// Line ends of every kind, blank lines among them, cut by reads of every
// size: a CR at the end of one read may pair with an LF at the start of the
// next, and lines taken whole must number as the splitter numbers them.
TEST(BatchJobs, LineEndsCutByAnyReadAsOnOneThread) {
  const char* const ends[] = {"\r", "\r\n", "\n", "\r\r", "\r\r\n\n", "\n\r"};
  std::string input = "Inizio,Fine\r";
  for (int i = 0; i < 300; ++i) {
    input += i % 4 == 3 ? "" : "01/01/2009,0" + std::to_string(2 + i % 7) + "/01/2009";
    input += ends[i % std::size(ends)];
  }
  const Outcome one = RunBatch(1, input, {}, std::nullopt, {input.size() + 1});
  for (std::size_t block = 1; block <= 48; ++block) {
    const Outcome many = RunBatch(2, input, {}, std::nullopt, {block, 2 * block + 1});
    EXPECT_EQ(many.out, one.out) << "reads of " << block;
  }
}

// A failed read: the rows of the lines read whole, the same on any number of
// threads; a line cut short gets no row, and no line read prints nothing.
TEST(BatchJobs, AReadErrorKeepsTheWholeLinesAlone) {
  const struct {
    const char* input;
    const char* out;
  } cases[] = {
      {"", ""},
      {"\n\n", ""},
      {"01/01/2009,02/01/2009\n01/01/2009,02/01/20",
       "line,start,end,Years,Months,Days,TotalDays,Weeks,WorkingDays,Saturdays,Sundays,Holidays,"
       "error\n1,01/01/2009,02/01/2009,0,0,1,1,0,0,0,0,1,\n"},
      {"Inizio,Fine\n01/01/2009,02/0",
       "line,start,end,Years,Months,Days,TotalDays,Weeks,WorkingDays,Saturdays,Sundays,Holidays,"
       "error\n"},
  };
  for (const auto& c : cases) {
    for (const unsigned jobs : {1u, 4u}) {
      const Outcome outcome = RunBatch(jobs, c.input, {}, std::nullopt, {3}, true);
      EXPECT_TRUE(outcome.finished) << c.input;
      EXPECT_EQ(outcome.out, c.out) << c.input << ", jobs " << jobs;
    }
  }
}

// The first refused block stops the workers and the reader: no block is
// offered after it, and what is fed after it is refused at once.
TEST(BatchJobs, TheFirstRefusedWriteStopsEveryThread) {
  std::string block;
  for (int i = 0; i < 20000; ++i) block += "01/01/2009,02/01/2009\n";
  for (const int failAfter : {0, 3}) {
    StringSink sink;
    sink.failAfter = failAfter;
    BatchPipeline pipeline({}, std::nullopt, kNow, sink, 8);
    int fed = 0;
    while (fed < 1000 && pipeline.Feed(block)) ++fed;
    EXPECT_LT(fed, 1000) << "the batch read on after its output was refused";
    EXPECT_FALSE(pipeline.Feed(block));
    EXPECT_FALSE(pipeline.Flush());
    EXPECT_FALSE(pipeline.Finish());
    EXPECT_EQ(sink.writes, failAfter + 1);
  }
}

// The built tool: any --jobs gives the output, messages and exit status of
// --jobs 1, from a file and from standard input.
TEST(BatchJobs, TheToolGivesTheSameOnAnyNumberOfThreads) {
  std::mt19937 random(2019);
  const std::string input = "Inizio;Fine\r\n" + VariedInput(random, 50000, false, ';');
  const testing::TempFile file(input);
  const std::vector<std::vector<std::string>> commands = {
      {"batch", file.path()},
      {"batch", "--json", file.path()},
      {"batch", "--giorno-intero", "--sabato-festivo", "-"},
  };
  for (const auto& command : commands) {
    std::vector<std::string> one = command;
    one.insert(one.end(), {"--paralleli", "1"});
    const testing::ToolRun reference = testing::RunTool(one, input);
    ASSERT_EQ(reference.exitCode, 1) << reference.err;
    for (const char* jobs : {"2", "16", ""}) {
      std::vector<std::string> many = command;
      if (*jobs != '\0') many.insert(many.end(), {"--paralleli", jobs});
      const testing::ToolRun run = testing::RunTool(many, input);
      EXPECT_EQ(run.exitCode, reference.exitCode) << command.back() << " --jobs " << jobs;
      EXPECT_EQ(run.err, reference.err) << command.back() << " --jobs " << jobs;
      EXPECT_TRUE(run.out == reference.out) << command.back() << " --jobs " << jobs;
    }
  }
}

TEST(BatchJobs, JobsMustBeAWholeNumberFromOneTo256) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"batch", "--paralleli", "0"}, "numero di thread non valido '0' (da 1 a 256)"},
      {{"batch", "--paralleli", "257"}, "numero di thread non valido '257' (da 1 a 256)"},
      {{"batch", "--paralleli", "-2"}, "numero di thread non valido '-2' (da 1 a 256)"},
      {{"batch", "--paralleli=4x"}, "numero di thread non valido '4x' (da 1 a 256)"},
      {{"batch", "--paralleli", ""}, "numero di thread non valido '' (da 1 a 256)"},
      {{"batch", "--paralleli", " 4"}, "numero di thread non valido ' 4' (da 1 a 256)"},
      {{"batch", "--paralleli", "99999999999"},
       "numero di thread non valido '99999999999' (da 1 a 256)"},
      {{"batch", "--paralleli"}, "manca il valore dell'opzione --paralleli"},
      {{"periodo", "01/01/2009", "02/01/2009", "--paralleli", "2"},
       "opzione non valida per il comando periodo: --paralleli"},
  };
  for (const auto& [args, reason] : cases) {
    const testing::ToolRun run = testing::RunTool(args, "01/01/2009,02/01/2009\n");
    EXPECT_EQ(run.exitCode, 2) << args.back();
    EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1), "quorvane-calc: " + reason + "\n");
    EXPECT_EQ(run.out, "") << args.back();
  }
  for (const char* jobs : {"1", "256"}) {
    const testing::ToolRun run =
        testing::RunTool({"batch", "--paralleli", jobs}, "01/01/2009,02/01/2009\n");
    EXPECT_EQ(run.exitCode, 0) << jobs << run.err;
  }
}

// A directory given as the file: the reason, and not even a header.
TEST(BatchJobs, AFileThatCannotBeReadPrintsNothing) {
  for (const char* jobs : {"1", "16"}) {
    const testing::ToolRun run = testing::RunTool({"batch", "/", "--paralleli", jobs});
    EXPECT_EQ(run.exitCode, 3) << jobs;
    EXPECT_EQ(run.out, "") << jobs;
    EXPECT_EQ(run.err.rfind("quorvane-calc: impossibile leggere il file '/': ", 0), 0u) << run.err;
  }
}

}  // namespace
}  // namespace quorvane::cli
