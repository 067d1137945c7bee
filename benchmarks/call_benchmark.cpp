// The built quorvane-calc run as scripts run it, each figure beside its
// reference in the same run, the two taken in turn so that the load of a
// shared machine weighs on both alike; medians of the turns.
//
// - One `quorvane-calc periodo` call beside one call of coreutils `date`: what a
//   script that calls the tool in a loop pays per call.
// - `batch` on N cores (the process bound to N CPUs, --paralleli N): lines a
//   second to /dev/null beside --paralleli 1 on the same CPUs in the same run, and the time into a
//   pipe read here (as `| cat` reads) beside the time to /dev/null.
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "quorvane/SerialDate.h"

namespace {

using Clock = std::chrono::steady_clock;

enum class Output { DevNull, Pipe };

// Runs argv to its end, standard output to /dev/null or into a pipe that is
// read here and dropped; bound to the first `cpus` CPUs this process may use
// (0: all of them). Gives the wall time in seconds, or -1 when it failed.
double TimeRun(const std::vector<std::string>& args, Output output, int cpus = 0) {
  std::vector<char*> argv;
  std::vector<std::string> copies = args;
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  cpu_set_t allowed, chosen;
  CPU_ZERO(&chosen);
  if (cpus > 0 && sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < cpus; ++cpu) {
      if (CPU_ISSET(cpu, &allowed)) {
        CPU_SET(cpu, &chosen);
        ++taken;
      }
    }
  }
  int pipeFds[2] = {-1, -1};
  if (output == Output::Pipe && pipe2(pipeFds, O_CLOEXEC) != 0) return -1;

  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    if (cpus > 0) sched_setaffinity(0, sizeof chosen, &chosen);
    const int out = output == Output::Pipe ? pipeFds[1] : open("/dev/null", O_WRONLY);
    dup2(out, 1);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  if (output == Output::Pipe) {
    close(pipeFds[1]);
    static std::vector<char> sink(std::size_t{1} << 17);  // cat's reads
    while (read(pipeFds[0], sink.data(), sink.size()) > 0) {
    }
    close(pipeFds[0]);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    return -1;
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

void BM_OneCallBesideCoreutilsDate(benchmark::State& state) {
  const std::vector<std::string> tool = {QUORVANE_CALC_PATH, "periodo", "01/01/2005", "31/12/2005"};
  const std::vector<std::string> date = {"date"};
  std::vector<double> tools, dates;
  for (auto _ : state) {
    const double t = TimeRun(tool, Output::DevNull);
    const double d = TimeRun(date, Output::DevNull);
    if (t < 0 || d < 0) {
      state.SkipWithError("a call failed");
      return;
    }
    tools.push_back(t);
    dates.push_back(d);
  }
  state.counters["quorvane_ms"] = Median(tools) * 1e3;
  state.counters["date_ms"] = Median(dates) * 1e3;
  state.counters["ratio"] = Median(tools) / Median(dates);
}
BENCHMARK(BM_OneCallBesideCoreutilsDate)->Iterations(400)->Unit(benchmark::kMillisecond);

constexpr int kBatchLines = 4'000'000;

// A file in the temporary folder, removed at the end of the run.
struct TemporaryFile {
  std::string path;
  ~TemporaryFile() { std::remove(path.c_str()); }
};

// Random periods in the valid years, dd/mm/yyyy,dd/mm/yyyy, written once.
const std::string& BatchFile() {
  static const TemporaryFile written{[] {
    const char* dir = std::getenv("TMPDIR");
    std::string file = std::string(dir && *dir ? dir : "/tmp") + "/quorvane-batch-XXXXXX";
    const int fd = mkstemp(file.data());
    if (fd >= 0) close(fd);
    std::ofstream out(file, std::ios::binary);
    std::mt19937 random(2019);
    const auto first = quorvane::MakeDate(1000, 1, 1).value().Days();
    const auto last = quorvane::MakeDate(2100, 12, 31).value().Days();
    std::uniform_int_distribution<std::int64_t> days(static_cast<std::int64_t>(first),
                                                     static_cast<std::int64_t>(last));
    std::string block;
    for (int i = 0; i < kBatchLines; ++i) {
      char line[32];
      const quorvane::CivilDate a = quorvane::CivilOf(quorvane::SerialDate(days(random)));
      const quorvane::CivilDate b = quorvane::CivilOf(quorvane::SerialDate(days(random)));
      std::snprintf(line, sizeof line, "%02d/%02d/%04d,%02d/%02d/%04d\n", a.day, a.month, a.year,
                    b.day, b.month, b.year);
      block += line;
      if (block.size() > (1 << 20)) {
        out << block;
        block.clear();
      }
    }
    out << block;
    return file;
  }()};
  return written.path;
}

// Arg: the cores. The machine's own count when it has fewer, shown as "cores".
void BM_BatchOnCores(benchmark::State& state) {
  cpu_set_t allowed;
  const int available =
      sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? CPU_COUNT(&allowed) : 1;
  const int cores = std::min(static_cast<int>(state.range(0)), available);
  const std::string jobs = std::to_string(state.range(0));
  const std::string& file = BatchFile();
  const std::vector<std::string> one = {QUORVANE_CALC_PATH, "batch", file, "--paralleli", "1"};
  const std::vector<std::string> many = {QUORVANE_CALC_PATH, "batch", file, "--paralleli", jobs};
  std::vector<double> ones, toNull, toPipe;
  for (auto _ : state) {
    // One thread on the same CPUs as the many, so that what else runs there
    // weighs on both alike.
    const double a = TimeRun(one, Output::DevNull, cores);
    const double b = TimeRun(many, Output::DevNull, cores);
    const double c = TimeRun(many, Output::Pipe, cores);
    if (a < 0 || b < 0 || c < 0) {
      state.SkipWithError("a batch failed");
      return;
    }
    ones.push_back(a);
    toNull.push_back(b);
    toPipe.push_back(c);
  }
  state.counters["cores"] = cores;
  state.counters["one_thread_Mlines_s"] = kBatchLines / Median(ones) / 1e6;
  state.counters["Mlines_s"] = kBatchLines / Median(toNull) / 1e6;
  state.counters["speedup"] = Median(ones) / Median(toNull);
  state.counters["pipe_over_devnull"] = Median(toPipe) / Median(toNull);
}
BENCHMARK(BM_BatchOnCores)->Arg(4)->Arg(16)->Iterations(7)->Unit(benchmark::kMillisecond);

}  // namespace
