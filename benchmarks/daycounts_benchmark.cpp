// The day counts, in one run:
// - over the widest period the entry fields allow, 01/01/1000 to 31/12/2100:
//   the closed form against the day-by-day visit (at least a hundred times
//   faster), and against the national holidays alone and with a patron and
//   ten dates of the user's own (within 1.3 times the national count), and
//   against the national holidays by the law of each year (within 1.1 times
//   today's list);
// - over many short periods in the years of those dates, as a batch of
//   periods counts them, national and local (within 1.3 times too), and by
//   the law of each year (within 1.1 times today's list), in years of each
//   law;
// - the first count of a process, that of a calendar whose tables are still
//   to be made, for the year 2009: what a one-shot call of the tool pays;
// - a million random pairs of dates in 1000-2100, Saturdays working: the day
//   counts alone (DateOnlyDayCounts) and every figure of the "Data" mode
//   (DateOnlyFigures), the engine's own loops that the module for Python is
//   held against (benchmarks/python_benchmark.py); and the same loops on N
//   threads at once (...OnThreads), what the machine gives N threads of them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <thread>
#include <utility>
#include <vector>

#include "quorvane/CalcCommand.h"
#include "quorvane/DayCounts.h"
#include "quorvane/Patroni.h"
#include "quorvane/SerialDate.h"
#include "reference/DayCounts.h"

namespace {

using quorvane::DayCounts;
using quorvane::DayNumber;
using quorvane::HolidayCalendar;

DayNumber DayOf(int year, int month, int day) {
  return static_cast<DayNumber>(quorvane::MakeDate(year, month, day).value().Days());
}

const DayNumber kFirst = DayOf(1000, 1, 1);
const DayNumber kEnd = DayOf(2100, 12, 31);

// Roma's patron and ten days off spread over 2026 and 2027.
HolidayCalendar PatronAndTenDates() {
  std::vector<quorvane::LocalDate> dates;
  for (int i = 0; i < 10; ++i) dates.push_back({DayOf(2026, 1, 7) + 67 * i, "chiusura"});
  return HolidayCalendar(quorvane::PatronRules("Roma"), std::move(dates));
}

template <typename Count>
void CountWidestPeriod(benchmark::State& state, const Count& count) {
  const bool saturdayIsHoliday = state.range(0) != 0;
  for (auto _ : state) {
    DayNumber first = kFirst;
    benchmark::DoNotOptimize(first);
    benchmark::DoNotOptimize(count(first, kEnd, saturdayIsHoliday));
  }
  state.counters["days"] = static_cast<double>(kEnd - kFirst);
}

void BM_CountHolidays(benchmark::State& state) {
  CountWidestPeriod(
      state, [](DayNumber a, DayNumber b, bool s) { return quorvane::CountHolidays(a, b, s); });
}
void BM_CountHolidaysWithLocalDays(benchmark::State& state) {
  const HolidayCalendar calendar = PatronAndTenDates();
  CountWidestPeriod(state, [&calendar](DayNumber a, DayNumber b, bool s) {
    return quorvane::CountHolidays(a, b, s, calendar);
  });
}
void BM_CountHolidaysByLaw(benchmark::State& state) {
  const HolidayCalendar calendar(quorvane::NationalHolidays::ByLaw);
  CountWidestPeriod(state, [&calendar](DayNumber a, DayNumber b, bool s) {
    return quorvane::CountHolidays(a, b, s, calendar);
  });
}
void BM_CountHolidaysByVisit(benchmark::State& state) {
  CountWidestPeriod(state, [](DayNumber a, DayNumber b, bool s) {
    return quorvane::reference::CountHolidaysByVisit(a, b, s);
  });
}

using Periods = std::vector<std::pair<DayNumber, DayNumber>>;

// Periods of up to a year and a half starting anywhere in the given years.
Periods MakeShortPeriods(int firstYear, int lastYear) {
  std::mt19937 random(2027);
  std::uniform_int_distribution<DayNumber> start(DayOf(firstYear, 1, 1), DayOf(lastYear, 12, 31));
  std::uniform_int_distribution<DayNumber> length(0, 550);
  Periods made;
  for (int i = 0; i < 4096; ++i) {
    const DayNumber first = start(random);
    made.push_back({first, first + length(random)});
  }
  return made;
}

// In 2025 to 2028, the years of the local dates.
const Periods& ShortPeriods() {
  static const Periods periods = MakeShortPeriods(2025, 2028);
  return periods;
}

// In 1970 to 2030, across every change of the national list by law.
const Periods& ShortPeriodsAcrossTheLaws() {
  static const Periods periods = MakeShortPeriods(1970, 2030);
  return periods;
}

void CountShortPeriods(benchmark::State& state, const HolidayCalendar& calendar,
                       const Periods& periods = ShortPeriods()) {
  const bool saturdayIsHoliday = state.range(0) != 0;
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& [first, end] = periods[i++ % periods.size()];
    benchmark::DoNotOptimize(quorvane::CountHolidays(first, end, saturdayIsHoliday, calendar));
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_CountShortPeriods(benchmark::State& state) {
  CountShortPeriods(state, HolidayCalendar());
}
void BM_CountShortPeriodsWithLocalDays(benchmark::State& state) {
  CountShortPeriods(state, PatronAndTenDates());
}
void BM_CountShortPeriodsAcrossTheLaws(benchmark::State& state) {
  CountShortPeriods(state, HolidayCalendar(), ShortPeriodsAcrossTheLaws());
}
void BM_CountShortPeriodsAcrossTheLawsByLaw(benchmark::State& state) {
  CountShortPeriods(state, HolidayCalendar(quorvane::NationalHolidays::ByLaw),
                    ShortPeriodsAcrossTheLaws());
}

// A calendar made afresh for each count, as a process that counts once makes
// it: the local days read, and the tables of the one year counted.
void BM_FirstCountWithLocalDays(benchmark::State& state) {
  const DayNumber first = DayOf(2009, 1, 1), end = DayOf(2009, 12, 31);
  for (auto _ : state) {
    const HolidayCalendar calendar = PatronAndTenDates();
    benchmark::DoNotOptimize(quorvane::CountHolidays(first, end, false, calendar));
  }
}

// A million pairs of days drawn evenly from 1000-2100, in either order.
const std::vector<std::pair<DayNumber, DayNumber>>& RandomPairs() {
  static const std::vector<std::pair<DayNumber, DayNumber>> pairs = [] {
    std::mt19937 random(29);
    std::uniform_int_distribution<DayNumber> day(kFirst, kEnd);
    std::vector<std::pair<DayNumber, DayNumber>> made(1'000'000);
    for (auto& [a, b] : made) a = day(random), b = day(random);
    return made;
  }();
  return pairs;
}

// Each pass goes over all the pairs; items_per_second gives the periods a second.
template <typename Period>
void CountRandomPairs(benchmark::State& state, const Period& period) {
  const std::vector<std::pair<DayNumber, DayNumber>>& pairs = RandomPairs();
  for (auto _ : state) {
    for (const auto& [a, b] : pairs) benchmark::DoNotOptimize(period(a, b));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(pairs.size()));
}

void BM_RandomPairsDateOnlyDayCounts(benchmark::State& state) {
  const HolidayCalendar national;
  CountRandomPairs(state, [&national](DayNumber a, DayNumber b) {
    return quorvane::DateOnlyDayCounts(a, b, false, false, national);
  });
}
void BM_RandomPairsDateOnlyFigures(benchmark::State& state) {
  const HolidayCalendar national;
  CountRandomPairs(state, [&national](DayNumber a, DayNumber b) {
    return quorvane::DateOnlyFigures(quorvane::SerialDate(a), quorvane::SerialDate(b), false, false,
                                     national);
  });
}

BENCHMARK(BM_CountHolidays)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_CountHolidaysWithLocalDays)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_CountHolidaysByLaw)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_CountHolidaysByVisit)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CountShortPeriods)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_CountShortPeriodsWithLocalDays)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_CountShortPeriodsAcrossTheLaws)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_CountShortPeriodsAcrossTheLawsByLaw)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_FirstCountWithLocalDays)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RandomPairsDateOnlyDayCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RandomPairsDateOnlyFigures)->Unit(benchmark::kMillisecond);

// The same loops on N threads at once, each over all the pairs, N up to the
// CPUs of the machine: what the machine gives N threads of the engine's own
// work, the bound of any speed-up of the module on N threads.
void OnThreadsUpToTheCpus(benchmark::internal::Benchmark* b) {
  const int cpus = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  for (const int n : {1, 2, 4, 8}) {
    if (n < cpus) b->Threads(n);
  }
  b->Threads(cpus);
}
BENCHMARK(BM_RandomPairsDateOnlyDayCounts)
    ->Name("BM_RandomPairsDateOnlyDayCountsOnThreads")
    ->Apply(OnThreadsUpToTheCpus)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RandomPairsDateOnlyFigures)
    ->Name("BM_RandomPairsDateOnlyFiguresOnThreads")
    ->Apply(OnThreadsUpToTheCpus)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
