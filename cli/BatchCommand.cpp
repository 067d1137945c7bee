// batch [FILE]: reads the input in large blocks, hands them to the batch core
// and shows progress while a file is read on a terminal.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <memory>
#include <optional>

#include "Batch.h"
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
  Progress(std::FILE* err, int fd) : err_(err) {
    struct stat info {};
    if (isatty(fileno(err)) && fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
      total_ = static_cast<std::uint64_t>(info.st_size);
    }
  }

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

  const CalendarOrFailure holidays = LocalCalendar(args);
  if (!holidays.calendar) {
    std::fputs(holidays.failure.err.c_str(), streams.err);
    return holidays.failure.exitCode;
  }

  const bool fromFile = !args.positionals.empty() && args.positionals.front() != "-";
  const std::string path = fromFile ? args.positionals.front() : std::string();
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
  const NowTexts nowTexts = NowTextsOf(now);
  DescriptorSink sink(streams.out);
  BatchProcessor processor(options, delimiter, nowTexts, sink);
  std::unique_ptr<char[]> block(new char[kReadSize]);
  int readError = 0;
  bool written = true;
  {
    std::optional<Progress> progress;
    if (fromFile) progress.emplace(streams.err, in);
    for (;;) {
      const ReadResult got = ReadSome(in, block.get(), kReadSize);
      if (got.error != 0) {
        readError = got.error;
        break;
      }
      if (got.bytes == 0) break;
      written = processor.Feed(std::string_view(block.get(), got.bytes));
      if (progress) progress->Advance(got.bytes);
      // A short read means the input paused (a pipe, a terminal): what is
      // ready goes out now rather than when the block is full.
      if (written && got.bytes < kReadSize) written = processor.Flush();
      if (!written) break;
    }
  }
  // Rows made before a read failure still go out.
  if (written) written = processor.Finish();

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
  return processor.FailedLines() > 0 ? kExitInputError : kExitOk;
}

}  // namespace quorvane::cli
