// quorvane-calc batch: lines per second through the whole batch core (reading,
// checking, computing and writing CSV, or JSON Lines with the hours that
// really passed), for one-day, random and full-range periods, so that the
// per-line cost can be compared across period lengths, and random periods
// with one line in ten refused, whose rows say why (the same few mistakes
// again and again, as a file makes them, or each value refused anew);
// the core on N worker threads beside one thread; local holidays (a patron
// and ten dates) beside the national ones alone; and the day counts of the
// full range by closed form beside the per-day reference, in the same run.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Batch.h"
#include "BatchPipeline.h"
#include "ItalianTime.h"
#include "quorvane/DayCounts.h"
#include "quorvane/Patroni.h"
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

enum class Periods { OneDay, Random, FullRange, SomeRefused, SomeRefusedEachAnew };

// What a refused line of SomeRefused holds in place of its start, with dates
// and with dates and times: a day the month lacks, a month, a year beyond the
// fields', a year below 1000, a word, and an ISO date without its leap day or
// a time without seconds.
struct RefusedStart {
  const char* date;
  const char* dateAndTime;
};
constexpr std::array<RefusedStart, 6> kRefusedStarts = {{
    {"31/02/2009", "31/02/2009 08:00:00"},
    {"12/13/2009", "12/13/2009 08:00:00"},
    {"01/01/2101", "01/01/2101 08:00:00"},
    {"01/01/0999", "01/01/0999 08:00:00"},
    {"domani", "domani 08:00:00"},
    {"2009-02-29", "01/01/2009 10:00"},
}};

// A block of input lines, built once per kind of period.
std::string MakeInput(Periods periods, bool dateTime, int lines) {
  std::mt19937 random(2009);
  std::uniform_int_distribution<DayNumber> days(kFirst, kLast - 1);
  std::uniform_int_distribution<int> hours(0, 23);
  std::string input;
  for (int i = 0; i < lines; ++i) {
    DayNumber start = kFirst, end = kLast;
    if (periods == Periods::OneDay) {
      start = days(random);
      end = start + 1;
    } else if (periods != Periods::FullRange) {
      start = days(random);
      end = days(random);
    }
    char line[64];
    if (periods == Periods::SomeRefusedEachAnew && i % 10 == 9) {
      // A day the month does not have, or beyond 31, in a year of its own.
      const quorvane::CivilDate c = quorvane::CivilOf(quorvane::SerialDate(start));
      const int day = i % 20 == 9 ? 31 : 32 + c.day;
      std::snprintf(line, sizeof line, "%02d/%s/%04d%s,%s%s\n", day, i % 20 == 9 ? "02" : "01",
                    c.year, dateTime ? " 08:00:00" : "", DateText(end).c_str(),
                    dateTime ? " 08:00:00" : "");
    } else if (periods == Periods::SomeRefused && i % 10 == 9) {
      const RefusedStart& refused = kRefusedStarts[(i / 10) % kRefusedStarts.size()];
      std::snprintf(line, sizeof line, "%s,%s%s\n", dateTime ? refused.dateAndTime : refused.date,
                    DateText(end).c_str(), dateTime ? " 08:00:00" : "");
    } else if (dateTime) {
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
  options.json = state.range(0) >= 2;
  if (state.range(0) == 2) options.zone = quorvane::ItalianTime().zone;
  const std::string input = MakeInput(periods, options.dateTime, kLines);
  for (auto _ : state) {
    CountingSink sink;
    BatchProcessor processor(options, std::nullopt, kNow, sink);
    processor.Feed(input);
    processor.Finish();
    benchmark::DoNotOptimize(sink.bytes_);
  }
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
void BM_BatchSomeRefusedPeriods(benchmark::State& state) {
  RunBatch(state, Periods::SomeRefused);
}
void BM_BatchSomeRefusedEachAnewPeriods(benchmark::State& state) {
  RunBatch(state, Periods::SomeRefusedEachAnew);
}

// Arg 0: dates only; 1: with --datetime; 2: --datetime --json, which says
// what really passed where the clocks changed; 3: the same JSON without the
// time zone (its members null), the reference for the zone's own cost.
BENCHMARK(BM_BatchOneDayPeriods)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchRandomPeriods)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchFullRangePeriods)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchSomeRefusedPeriods)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchSomeRefusedEachAnewPeriods)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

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

// The core as the tool drives it: the input in blocks of the tool's reads,
// on one thread (jobs 1) or on a pipeline of `jobs` workers.
std::uint64_t RunCore(const std::string& input, const BatchOptions& options, unsigned jobs) {
  constexpr std::size_t kBlock = std::size_t{1} << 20;
  CountingSink sink;
  std::unique_ptr<quorvane::cli::BatchRun> run;
  if (jobs == 1) {
    run = std::make_unique<BatchProcessor>(options, std::nullopt, kNow, sink);
  } else {
    run = std::make_unique<quorvane::cli::BatchPipeline>(options, std::nullopt, kNow, sink, jobs);
  }
  for (std::size_t at = 0; at < input.size(); at += kBlock) {
    run->Feed(std::string_view(input).substr(at, kBlock));
  }
  run->Finish();
  return sink.bytes_;
}

constexpr int kLargeLines = 400000;

const std::string& LargeInput() {
  static const std::string input = MakeInput(Periods::Random, false, kLargeLines);
  return input;
}

// Arg: the worker threads; 1 is the batch on one thread, the reference. Wall
// time, since the work is on other threads.
void BM_BatchJobs(benchmark::State& state) {
  const auto jobs = static_cast<unsigned>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(RunCore(LargeInput(), {}, jobs));
  state.SetItemsProcessed(state.iterations() * kLargeLines);
}
BENCHMARK(BM_BatchJobs)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(16)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Roma's patron and ten days off spread over 2026 and 2027, as --patrono Roma
// --festivi with ten dates would give.
quorvane::HolidayCalendar PatronAndTenDates() {
  std::vector<quorvane::LocalDate> dates;
  for (int i = 0; i < 10; ++i) dates.push_back({DayOf(2026, 1, 7) + 67 * i, "chiusura"});
  return quorvane::HolidayCalendar(quorvane::PatronRules("Roma"), std::move(dates));
}

// Args: local holidays (0 the national ones alone, 1 a patron and ten dates),
// and the worker threads.
void BM_BatchLocalHolidays(benchmark::State& state) {
  BatchOptions options;
  if (state.range(0) != 0) options.holidays = PatronAndTenDates();
  const auto jobs = static_cast<unsigned>(state.range(1));
  for (auto _ : state) benchmark::DoNotOptimize(RunCore(LargeInput(), options, jobs));
  state.SetItemsProcessed(state.iterations() * kLargeLines);
}
BENCHMARK(BM_BatchLocalHolidays)
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 16})
    ->Args({1, 16})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_FullRangeClosedForm)->Unit(benchmark::kMicrosecond);
// The same unit as the closed form, so the two results compare without conversion.
BENCHMARK(BM_FullRangePerDayReference)->Unit(benchmark::kMicrosecond);

}  // namespace
