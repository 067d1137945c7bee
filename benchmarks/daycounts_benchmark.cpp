// The day counts over the widest period the entry fields allow, 01/01/1000 to
// 31/12/2100: the closed form against the day-by-day visit, in the same run.
// The closed form should be at least a hundred times faster.
#include <benchmark/benchmark.h>

#include "quorvane/DayCounts.h"
#include "quorvane/SerialDate.h"
#include "reference/DayCounts.h"

namespace {

quorvane::DayNumber DayOf(int year, int month, int day) {
  return static_cast<quorvane::DayNumber>(quorvane::MakeDate(year, month, day).value().Days());
}

const quorvane::DayNumber kFirst = DayOf(1000, 1, 1);
const quorvane::DayNumber kEnd = DayOf(2100, 12, 31);

template <quorvane::DayCounts (*Count)(quorvane::DayNumber, quorvane::DayNumber, bool)>
void CountWidestPeriod(benchmark::State& state) {
  const bool saturdayIsHoliday = state.range(0) != 0;
  for (auto _ : state) {
    quorvane::DayNumber first = kFirst;
    benchmark::DoNotOptimize(first);
    benchmark::DoNotOptimize(Count(first, kEnd, saturdayIsHoliday));
  }
  state.counters["days"] = static_cast<double>(kEnd - kFirst);
}

void BM_CountHolidays(benchmark::State& state) {
  CountWidestPeriod<quorvane::CountHolidays>(state);
}
void BM_CountHolidaysByVisit(benchmark::State& state) {
  CountWidestPeriod<quorvane::reference::CountHolidaysByVisit>(state);
}

BENCHMARK(BM_CountHolidays)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CountHolidaysByVisit)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
