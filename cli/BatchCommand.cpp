// batch [FILE]: reads the input in large blocks, hands them to the batch core
// (on one thread, or on the workers of --jobs) and shows progress while a
// file is read on a terminal.
#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "Batch.h"
#include "BatchPipeline.h"
#include "Commands.h"
#include "Diagnostics.h"
#include "LocalHolidays.h"
#include "Streams.h"

namespace quorvane::cli {

namespace {

constexpr std::size_t kReadSize = 1 << 20;
constexpr auto kProgressInterval = std::chrono::milliseconds(250);

// Rows go out with the system's write, so that the first refused block is
// seen at once with its reason, SIGPIPE ignored or not.
class DescriptorSink final : public ByteSink {
 public:
  explicit DescriptorSink(int fd) : fd_(fd) {}
  bool Write(std::string_view bytes) override {
    error_ = WriteAll(fd_, bytes);
    return error_ == 0;
  }
  int error() const { return error_; }

 private:
  int fd_;
  int error_ = 0;
};

// The percentage of the file read, redrawn in place on the terminal.
class Progress {
 public:
  // total: the size of the file, as ProgressTotal gives it.
  Progress(std::FILE* err, std::uint64_t total) : err_(err), total_(total) {}

  void Advance(std::size_t bytes) {
    if (total_ == 0) return;
    done_ += bytes;
    const auto now = std::chrono::steady_clock::now();
    if (now - shown_ < kProgressInterval) return;
    shown_ = now;
    std::fprintf(err_, "\rquorvane-calc: batch %3u%%",
                 static_cast<unsigned>(done_ * 100 / std::max(done_, total_)));
    std::fflush(err_);
    drawn_ = true;
  }

  ~Progress() {
    if (drawn_) std::fputs("\r                         \r", err_);
  }

 private:
  std::FILE* err_;
  std::uint64_t total_ = 0;
  std::uint64_t done_ = 0;
  std::chrono::steady_clock::time_point shown_{};
  bool drawn_ = false;
};

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// The delimiter --delimiter names: ",", ";", or a tab as "tab", "\t" or itself.
std::optional<char> DelimiterOf(std::string_view typed) {
  if (typed == "," || typed == ";") return typed.front();
  if (typed == "tab" || typed == "\\t" || typed == "\t") return '\t';
  return std::nullopt;
}

constexpr unsigned kMostJobs = 256;
// Past this many workers the one reader is the bottleneck: more only take
// memory and cores from the rest of the machine.
constexpr unsigned kMostDefaultJobs = 16;

// The number of --jobs: a whole number from 1 to kMostJobs.
std::optional<unsigned> JobsOf(std::string_view typed) {
  unsigned jobs = 0;
  const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), jobs);
  if (error != std::errc() || end != typed.data() + typed.size() || jobs < 1 || jobs > kMostJobs) {
    return std::nullopt;
  }
  return jobs;
}

// Without --jobs, one worker per CPU this process may run on (as nproc counts
// them, so that taskset and container limits are respected), up to a cap.
unsigned DefaultJobs() {
  cpu_set_t cpus;
  CPU_ZERO(&cpus);
  const int count = sched_getaffinity(0, sizeof cpus, &cpus) == 0 ? CPU_COUNT(&cpus) : 1;
  return static_cast<unsigned>(std::clamp(count, 1, static_cast<int>(kMostDefaultJobs)));
}

}  // namespace

int RunBatchCommand(const Arguments& args, SerialDate now, const BatchStreams& streams) {
  std::optional<char> delimiter;
  if (args.delimiter) {
    delimiter = DelimiterOf(*args.delimiter);
    if (!delimiter) {
      const CommandOutcome usage = UsageError(
          args.command, "separatore non valido '" + *args.delimiter + "' (',', ';' oppure tab)");
      std::fputs(usage.err.c_str(), streams.err);
      return usage.exitCode;
    }
  }

  std::optional<std::array<ColumnRef, 2>> columns;
  if (args.columns) {
    columns = ParseColumns(*args.columns);
    if (!columns) {
      const CommandOutcome usage = UsageError(
          args.command, "colonne non valide '" + *args.columns +
                            "' (due numeri da 1 o due nomi dell'intestazione, come 2,4 o "
                            "inizio,fine)");
      std::fputs(usage.err.c_str(), streams.err);
      return usage.exitCode;
    }
  }
  DateOrder order = DateOrder::DayMonthYear;
  if (args.order) {
    const std::optional<DateOrder> chosen = DateOrderOf(*args.order);
    if (!chosen) {
      const CommandOutcome usage =
          UsageError(args.command, "ordine non valido '" + *args.order + "' (gma, mga oppure amg)");
      std::fputs(usage.err.c_str(), streams.err);
      return usage.exitCode;
    }
    order = *chosen;
  }

  unsigned jobs = 0;
  if (args.jobs) {
    const std::optional<unsigned> typed = JobsOf(*args.jobs);
    if (!typed) {
      const CommandOutcome usage =
          UsageError(args.command, "numero di thread non valido '" + *args.jobs + "' (da 1 a " +
                                       std::to_string(kMostJobs) + ")");
      std::fputs(usage.err.c_str(), streams.err);
      return usage.exitCode;
    }
    jobs = *typed;
  } else {
    jobs = DefaultJobs();
  }

  const bool fromFile = !args.positionals.empty() && args.positionals.front() != "-";
  const std::string path = fromFile ? args.positionals.front() : std::string();
  if ((!fromFile || NamesStandardInput(path)) && DaysOffReadStandardInput(args)) {
    const CommandOutcome usage = UsageError(
        args.command, "--festivi non può leggere lo standard input, da cui batch legge i periodi");
    std::fputs(usage.err.c_str(), streams.err);
    return usage.exitCode;
  }
  const CalendarOrFailure holidays = LocalCalendar(args);
  std::fputs(holidays.warnings.c_str(), streams.err);
  if (!holidays.calendar) {
    std::fputs(holidays.failure.err.c_str(), streams.err);
    return holidays.failure.exitCode;
  }

  std::optional<Descriptor> opened;
  int in = streams.in;
  if (fromFile) {
    opened.emplace(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (opened->get() < 0) {
      std::fputs(SystemError("impossibile aprire il file '" + path + "'", errno).c_str(),
                 streams.err);
      return kExitIoError;
    }
    in = opened->get();
  }

  BatchOptions options;
  options.dateTime = args.dateTime;
  options.wholeDay = args.wholeDay;
  options.saturdayIsHoliday = args.saturdayIsHoliday;
  options.json = args.json;
  options.holidays = *holidays.calendar;
  if (options.dateTime && options.json) {
    std::string warning;
    options.zone = OfficialTime(warning);
    std::fputs(warning.c_str(), streams.err);
  }
  options.order = order;
  options.columns = columns;
  const NowTexts nowTexts = NowTextsOf(now);
  DescriptorSink sink(streams.out);
  std::unique_ptr<BatchRun> run;
  int stopFd = -1;
  if (jobs > 1) {
    try {
      auto pipeline = std::make_unique<BatchPipeline>(options, delimiter, nowTexts, sink, jobs);
      stopFd = pipeline->StopDescriptor();
      // Rows leave faster than a pipe of the usual size carries them.
      WidenPipe(streams.out);
      run = std::move(pipeline);
    } catch (const std::system_error&) {
      // No threads to be had: the batch goes on, on this one.
    }
  }
  if (!run) run = std::make_unique<BatchProcessor>(options, delimiter, nowTexts, sink);
  std::unique_ptr<char[]> block(new char[kReadSize]);
  int readError = 0;
  bool written = true;
  {
    std::optional<Progress> progress;
    if (fromFile && !args.quiet) {
      if (const std::optional<std::uint64_t> total =
              ProgressTotal(in, streams.out, fileno(streams.err))) {
        progress.emplace(streams.err, *total);
      }
    }
    for (;;) {
      const ReadResult got = ReadSomeUnlessStopped(in, stopFd, block.get(), kReadSize);
      if (got.error != 0) {
        readError = got.error;
        break;
      }
      if (got.bytes == 0) break;
      written = run->Feed(std::string_view(block.get(), got.bytes));
      if (progress) progress->Advance(got.bytes);
      // A short read means the input paused (a pipe, a terminal): what is
      // ready goes out now rather than when the block is full.
      if (written && got.bytes < kReadSize) written = run->Flush();
      if (!written) break;
    }
  }
  // Rows made before a read failure still go out.
  if (written) written = readError != 0 ? run->FinishAfterReadError() : run->Finish();
  if (!run->OpeningError().empty()) {
    const CommandOutcome usage = UsageError(args.command, run->OpeningError());
    std::fputs(usage.err.c_str(), streams.err);
    return usage.exitCode;
  }

  if (!written) {
    const std::string place = StreamPlace(streams.out, "su ", "sullo standard output");
    std::fputs(SystemError("impossibile scrivere i risultati " + place, sink.error()).c_str(),
               streams.err);
    return kExitIoError;
  }
  if (readError != 0) {
    const std::string what =
        fromFile ? "impossibile leggere il file '" + path + "'"
                 : "impossibile leggere " + StreamPlace(in, "il file ", "lo standard input");
    std::fputs(SystemError(what, readError).c_str(), streams.err);
    return kExitIoError;
  }
  return run->FailedLines() > 0 ? kExitInputError : kExitOk;
}

}  // namespace quorvane::cli
