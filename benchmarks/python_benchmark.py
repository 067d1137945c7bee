#!/usr/bin/python3
"""The module for Python against NumPy and against the engine's own loop, in
one run:

- a million random pairs of dates in 1000-2100, the national holidays of every
  year of that range, Saturdays working: quorvane.periodo(...)["WorkingDays"]
  on one thread beside numpy.busday_count(weekmask="1111110") given the same
  holidays (at least 8 times as fast);
- the same call on N threads beside one, for N up to the CPUs this process may
  run on (at least 0.6 N times as fast);
- the module's time per period beside the engine's own loop over pairs drawn
  the same way, every figure of the "Data" mode (daycounts_benchmark's
  BM_RandomPairsDateOnlyFigures; at most 1.5 times as long).

    benchmarks/python_benchmark.py BUILD_DIR     # a Release build, e.g. build/release

Each time is the best of several runs, each figure beside its reference.
"""
import json
import os
import subprocess
import sys
import time

ROWS = 1_000_000
RUNS = 7


def best_time(call, runs=RUNS):
    best = float("inf")
    for _ in range(runs):
        begun = time.perf_counter()
        call()
        best = min(best, time.perf_counter() - begun)
    return best


def engine_ns_per_period(build):
    done = subprocess.run(
        [os.path.join(build, "benchmarks", "daycounts_benchmark"),
         "--benchmark_filter=BM_RandomPairs", "--benchmark_format=json",
         "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"],
        capture_output=True, check=True, text=True)
    rates = {}
    for row in json.loads(done.stdout)["benchmarks"]:
        if row.get("aggregate_name") == "median":
            rates[row["run_name"]] = 1e9 / row["items_per_second"]
    return rates


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: benchmarks/python_benchmark.py BUILD_DIR")
    build = sys.argv[1]
    sys.path.insert(0, os.path.join(build, "python"))
    import numpy as np  # pylint: disable=import-outside-toplevel
    import quorvane  # pylint: disable=import-outside-toplevel

    first, last = np.datetime64("1000-01-01"), np.datetime64("2100-12-31")
    rng = np.random.default_rng(29)
    span = (last - first).astype(int) + 1
    starts = first + rng.integers(0, span, ROWS).astype("timedelta64[D]")
    ends = first + rng.integers(0, span, ROWS).astype("timedelta64[D]")
    holidays = quorvane.Calendario().festivita(first, last)
    week = np.busdaycalendar(weekmask="1111110", holidays=holidays)

    # The same figures first: busday_count counts [begin, end) as periodo does.
    low, high = np.minimum(starts, ends), np.maximum(starts, ends)
    counted = np.busday_count(low, high, busdaycal=week)
    if not np.array_equal(quorvane.periodo(starts, ends, thread=1)["WorkingDays"], counted):
        sys.exit("periodo and numpy.busday_count disagree")

    cpus = len(os.sched_getaffinity(0))
    print(f"{cpus} CPUs, load average {os.getloadavg()[0]:.1f} at the start")
    numpy_time = best_time(lambda: np.busday_count(low, high, busdaycal=week))
    one = best_time(lambda: quorvane.periodo(starts, ends, thread=1)["WorkingDays"])
    print(f"numpy.busday_count, one thread   {numpy_time * 1e3:8.1f} ms")
    print(f"quorvane.periodo, one thread     {one * 1e3:8.1f} ms   "
          f"{numpy_time / one:5.1f}x numpy (bar 8)")

    counts = sorted({n for n in (2, 4, 8, cpus) if n <= cpus})
    for n in counts:
        many = best_time(lambda n=n: quorvane.periodo(starts, ends, thread=n)["WorkingDays"])
        print(f"quorvane.periodo, {n:2d} threads     {many * 1e3:8.1f} ms   "
              f"{one / many:5.2f}x one thread = {one / many / n:4.2f} N (bar 0.6 N)")

    engine = engine_ns_per_period(build)
    module_ns = one / ROWS * 1e9
    figures = engine["BM_RandomPairsDateOnlyFigures"]
    print(f"engine loop, every figure        {figures:8.1f} ns a period")
    print(f"engine loop, day counts alone    {engine['BM_RandomPairsCountHolidays']:8.1f} ns a period")
    print(f"quorvane.periodo, one thread     {module_ns:8.1f} ns a period   "
          f"{module_ns / figures:4.2f}x the engine's loop (bar 1.5)")
    print(f"load average {os.getloadavg()[0]:.1f} at the end")


if __name__ == "__main__":
    main()
