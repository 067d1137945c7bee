#!/usr/bin/python3
"""The module for Python against NumPy and against the engine's own loops, in
one run:

- a million random pairs of dates in 1000-2100, the national holidays of every
  year of that range, Saturdays working: quorvane.periodo(...)["WorkingDays"]
  on one thread beside numpy.busday_count(weekmask="1111110") given the same
  holidays (at least 8 times as fast), the working days alone
  (cifre=["WorkingDays"]) and with every figure;
- the same calls on N threads beside one, for N up to the CPUs this process
  may run on (at least 0.6 N times as fast);
- the module's time per period beside the engine's own loop over pairs drawn
  the same way (daycounts_benchmark: BM_RandomPairsDateOnlyDayCounts for the
  working days alone, BM_RandomPairsDateOnlyFigures for every figure; at most
  1.5 times as long), and the speed-up on N threads beside that of the
  engine's loop run on N threads at once (...OnThreads), which is what the
  machine gives N threads of that work.

    benchmarks/python_benchmark.py BUILD_DIR     # a Release build, e.g. build/release

Each time is the best of several runs, each figure beside its reference.
"""
import json
import os
import subprocess
import sys
import time

ROWS = 1_000_000
RUNS = 9


def best_time(call, runs=RUNS):
    best = float("inf")
    for _ in range(runs):
        begun = time.perf_counter()
        call()
        best = min(best, time.perf_counter() - begun)
    return best


def engine_loops(build):
    """The engine's own loops over the pairs: ns a period on one thread, by
    loop, and the periods a second on N threads at once over one thread's,
    divided by N, by loop and N."""
    done = subprocess.run(
        [os.path.join(build, "benchmarks", "daycounts_benchmark"),
         "--benchmark_filter=BM_RandomPairs", "--benchmark_format=json",
         "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"],
        capture_output=True, check=True, text=True)
    ns, on_threads = {}, {}
    for row in json.loads(done.stdout)["benchmarks"]:
        if row.get("aggregate_name") != "median":
            continue
        name = row["run_name"]
        if "OnThreads" in name:
            loop = name.split("OnThreads")[0]
            on_threads.setdefault(loop, {})[row["threads"]] = row["items_per_second"]
        else:
            ns[name] = 1e9 / row["items_per_second"]
    scaling = {loop: {n: rate / rates[1] / n for n, rate in rates.items()}
               for loop, rates in on_threads.items()}
    return ns, scaling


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
    low, high = np.minimum(starts, ends), np.maximum(starts, ends)

    calls = {
        "working days alone": lambda n: quorvane.periodo(
            starts, ends, cifre=["WorkingDays"], thread=n)["WorkingDays"],
        "every figure": lambda n: quorvane.periodo(starts, ends, thread=n)["WorkingDays"],
    }
    # The same figures first: busday_count counts [begin, end) as periodo does.
    counted = np.busday_count(low, high, weekmask="1111110", holidays=holidays)
    for name, call in calls.items():
        if not np.array_equal(call(1), counted):
            sys.exit(f"periodo ({name}) and numpy.busday_count disagree")

    cpus = len(os.sched_getaffinity(0))
    print(f"{cpus} CPUs, load average {os.getloadavg()[0]:.1f} at the start")
    numpy_time = best_time(
        lambda: np.busday_count(low, high, weekmask="1111110", holidays=holidays))
    print(f"numpy.busday_count, one thread              {numpy_time * 1e3:7.1f} ms")
    one = {}
    for name, call in calls.items():
        one[name] = best_time(lambda call=call: call(1))
        print(f"periodo, {name:18s}, one thread  {one[name] * 1e3:7.1f} ms  "
              f"{numpy_time / one[name]:5.1f}x numpy (bar 8)")
    many = {}
    for name, call in calls.items():
        for n in sorted({n for n in (2, 4, 8, cpus) if n <= cpus}):
            many[name, n] = best_time(lambda call=call, n=n: call(n))

    # The engine's loops after the module's calls, so that neither heats the
    # machine for the other; on N threads at once they show what the machine
    # gives N threads of the same work.
    engine, engine_on_threads = engine_loops(build)
    loops = {"working days alone": "BM_RandomPairsDateOnlyDayCounts",
             "every figure": "BM_RandomPairsDateOnlyFigures"}
    for (name, n), took in many.items():
        machine = engine_on_threads[loops[name]].get(n)
        beside = f", the engine's loop on {n} threads {machine:4.2f} N" if machine else ""
        print(f"periodo, {name:18s}, {n:2d} threads {took * 1e3:7.1f} ms  "
              f"{one[name] / took:5.2f}x one thread = {one[name] / took / n:4.2f} N "
              f"(bar 0.6 N){beside}")
    for name, loop in loops.items():
        module_ns = one[name] / ROWS * 1e9
        print(f"periodo, {name:18s}: {module_ns:5.1f} ns a period, the engine's loop "
              f"{engine[loop]:5.1f} ns: {module_ns / engine[loop]:4.2f}x (bar 1.5)")
    print(f"load average {os.getloadavg()[0]:.1f} at the end")


if __name__ == "__main__":
    main()
