// quorvane-calc batch: lines per second through the whole batch core (reading,
// checking, computing and writing CSV), for one-day, random and full-range
// periods, so that the per-line cost can be compared across period lengths;
// and the day counts of the full range by closed form beside the per-day
// reference, in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>

#include "Batch.h"
#include "quorvane/DayCounts.h"
#include "quorvane/SerialDate.h"
#include "reference/DayCounts.h"

namespace {

using quorvane::DayNumber;
using quorvane::cli::BatchOptions;
using quorvane::cli::BatchProcessor;

// Adds up the bytes and discards them, so no file or terminal output enters the timing. Write
// reports success every time, so the processor never meets a failed write.
class CountingSink final : public quorvane::cli::ByteSink {
 public:
  bool Write(std::string_view bytes) override {
    bytes_ += bytes.size();
    benchmark::DoNotOptimize(bytes.data());
    return true;
  }
  std::size_t bytes_ = 0;
};

DayNumber DayOf(int year, int month, int day) {
  return static_cast<DayNumber>(quorvane::MakeDate(year, month, day).value().Days());
}

// A fixed date and time, so that the runs do not depend on the clock.
const quorvane::cli::NowTexts kNow{"18/12/2026", "10:30:15"};
const DayNumber kFirst = DayOf(1000, 1, 1);
const DayNumber kLast = DayOf(2100, 12, 31);

std::string DateText(DayNumber day) {
  const quorvane::CivilDate c = quorvane::CivilOf(quorvane::SerialDate(day));
  // The longest text, such as 31/12/2100, takes 10 characters and the terminator, 11 of the 16
  // bytes.
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", c.day, c.month, c.year);
  return text;
}

enum class Periods { OneDay, Random, FullRange };

// A block of input lines, built once per kind of period.
std::string MakeInput(Periods periods, bool dateTime, int lines) {
  // The fixed seed repeats the same lines from run to run, which keeps the timings comparable.
  std::mt19937 random(2009);
  // The upper bound leaves room for the one-day case: the latest start, 30/12/2100, ends on
  // 31/12/2100, still within kLast.
  std::uniform_int_distribution<DayNumber> days(kFirst, kLast - 1);
  std::uniform_int_distribution<int> hours(0, 23);
  std::string input;
  for (int i = 0; i < lines; ++i) {
    DayNumber start = kFirst, end = kLast;
    if (periods == Periods::OneDay) {
      start = days(random);
      end = start + 1;
    } else if (periods == Periods::Random) {
      // The two draws are independent, so in about half of the lines the end comes before the
      // start.
      start = days(random);
      end = days(random);
    }
    char line[64];
    if (dateTime) {
      // The hours vary the length even of one-day periods: 23:30:00 to 00:15:45 the next day is 45
      // minutes 45 seconds, while 00:30:00 to 23:15:45 is nearly 47 hours. A line takes 40
      // characters, within the 64 of the buffer.
      std::snprintf(line, sizeof line, "%s %02d:30:00,%s %02d:15:45\n", DateText(start).c_str(),
                    hours(random), DateText(end).c_str(), hours(random));
    } else {
      std::snprintf(line, sizeof line, "%s,%s\n", DateText(start).c_str(), DateText(end).c_str());
    }
    input += line;
  }
  return input;
}

void RunBatch(benchmark::State& state, Periods periods) {
  constexpr int kLines = 20000;
  BatchOptions options;
  options.dateTime = state.range(0) != 0;
  // Built before the timed loop, so that generating the text is not measured.
  const std::string input = MakeInput(periods, options.dateTime, kLines);
  for (auto _ : state) {
    CountingSink sink;
    // A fresh processor and sink for each iteration keep one pass from carrying state into the
    // next; their construction is part of the measured time.
    BatchProcessor processor(options, std::nullopt, kNow, sink);
    processor.Feed(input);
    processor.Finish();
    benchmark::DoNotOptimize(sink.bytes_);
  }
  // Makes the reported item rate lines per second: 10 iterations count as 200000 items. The byte
  // rate below is that of the input, not of what the sink received.
  state.SetItemsProcessed(state.iterations() * kLines);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(input.size()));
}

void BM_BatchOneDayPeriods(benchmark::State& state) {
  RunBatch(state, Periods::OneDay);
}
void BM_BatchRandomPeriods(benchmark::State& state) {
  RunBatch(state, Periods::Random);
}
void BM_BatchFullRangePeriods(benchmark::State& state) {
  RunBatch(state, Periods::FullRange);
}

// Arg 0: dates only; 1: with --datetime.
BENCHMARK(BM_BatchOneDayPeriods)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchRandomPeriods)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchFullRangePeriods)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The function is a template argument, so both ways of counting run through the same loop and
// differ only in the call.
template <quorvane::DayCounts (*Count)(DayNumber, DayNumber, bool)>
void CountFullRange(benchmark::State& state) {
  for (auto _ : state) {
    DayNumber first = kFirst;
    // Makes the compiler treat first as unknown, so that it cannot work the count out beforehand
    // or move it out of the loop.
    benchmark::DoNotOptimize(first);
    // The end passed is the day after kLast, 01/01/2101.
    benchmark::DoNotOptimize(Count(first, kLast + 1, false));
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_FullRangeClosedForm(benchmark::State& state) {
  CountFullRange<quorvane::CountHolidays>(state);
}
void BM_FullRangePerDayReference(benchmark::State& state) {
  CountFullRange<quorvane::reference::CountHolidaysByVisit>(state);
}

BENCHMARK(BM_FullRangeClosedForm)->Unit(benchmark::kMicrosecond);
// The same unit as the closed form, so the two results compare without conversion.
BENCHMARK(BM_FullRangePerDayReference)->Unit(benchmark::kMicrosecond);

}  // namespace
