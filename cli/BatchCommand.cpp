// batch [FILE]: reads the input in large blocks, hands them to the batch core
// and shows progress while a file is read on a terminal.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "Batch.h"
#include "Commands.h"

namespace quorvane::cli {

namespace {

constexpr std::size_t kReadSize = 1 << 20;
constexpr auto kProgressInterval = std::chrono::milliseconds(250);

class FileSink final : public ByteSink {
 public:
  explicit FileSink(std::FILE* file) : file_(file) {}
  bool Write(std::string_view bytes) override {
    return std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size();
  }

 private:
  std::FILE* file_;
};

// The percentage of the file read, redrawn in place on the terminal.
class Progress {
 public:
  Progress(std::FILE* err, std::FILE* file) : err_(err) {
    struct stat info {};
    if (isatty(fileno(err)) && fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode) &&
        info.st_size > 0) {
      total_ = static_cast<std::uint64_t>(info.st_size);
    }
  }

  void Advance(std::size_t bytes) {
    if (total_ == 0) return;
    done_ += bytes;
    const auto now = std::chrono::steady_clock::now();
    if (now - shown_ < kProgressInterval) return;
    shown_ = now;
    std::fprintf(err_, "\rquorvane-calc batch: %3u%%",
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

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

int RunBatchCommand(const Arguments& args, std::FILE* standardInput, std::FILE* out,
                    std::FILE* err) {
  std::unique_ptr<std::FILE, FileCloser> opened;
  std::FILE* in = standardInput;
  const bool fromFile = !args.positionals.empty() && args.positionals.front() != "-";
  if (fromFile) {
    const std::string& path = args.positionals.front();
    opened.reset(std::fopen(path.c_str(), "rb"));
    if (!opened) {
      std::fprintf(err, "quorvane-calc: impossibile aprire il file '%s': %s\n", path.c_str(),
                   std::strerror(errno));
      return kExitInputError;
    }
    in = opened.get();
  }

  BatchOptions options;
  options.dateTime = args.dateTime;
  options.wholeDay = args.wholeDay;
  options.saturdayIsHoliday = args.saturdayIsHoliday;
  FileSink sink(out);
  BatchProcessor processor(options, sink);
  std::vector<char> block(kReadSize);
  bool readFailed = false;
  {
    std::optional<Progress> progress;
    if (fromFile) progress.emplace(err, in);
    for (;;) {
      const std::size_t got = std::fread(block.data(), 1, block.size(), in);
      if (got > 0) processor.Feed(std::string_view(block.data(), got));
      if (progress) progress->Advance(got);
      if (got < block.size()) {
        readFailed = std::ferror(in) != 0;
        break;
      }
    }
  }
  const bool written = processor.Finish() && std::fflush(out) == 0;

  if (readFailed) {
    std::fputs("quorvane-calc: errore di lettura dell'input\n", err);
    return kExitInputError;
  }
  if (!written) {
    std::fputs("quorvane-calc: impossibile scrivere i risultati\n", err);
    return kExitInputError;
  }
  return processor.FailedLines() > 0 ? kExitInputError : kExitOk;
}

}  // namespace quorvane::cli
