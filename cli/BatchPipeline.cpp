#include "BatchPipeline.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <system_error>

#include "CsvFields.h"

namespace quorvane::cli {

namespace {

// Slots per worker: one being computed, one computed and waiting for its
// turn to be written or being filled, one more so that a slow chunk does not hold up the rest.
constexpr unsigned kSlotsPerJob = 3;
constexpr unsigned kFewestSlots = 4;

// Rows go to the sink in pieces of this size: into a pipe, a piece copied
// while it is still in the cache, and read out while it is still in the
// reader's, move faster than one large block.
constexpr std::size_t kWritePiece = std::size_t{1} << 16;

// A chunk holds its lines with their line ends, so that whole lines of the
// input go in with one copy: LF, CR LF and CR alone each end a line, as for
// the splitter, and a line longer than kMaxLineLength is one too long. A
// chunk always ends with LF, so that what is added next cannot pair with it.

// The first line end of bytes, or its end.
std::size_t EndOfFirstLine(std::string_view bytes) {
  const char* const begin = bytes.data();
  const char* const lineEnd = FindLineEnd(begin, begin + bytes.size());
  std::size_t at = static_cast<std::size_t>(lineEnd - begin);
  if (at == bytes.size()) return at;
  ++at;
  if (*lineEnd == '\r' && at < bytes.size() && bytes[at] == '\n') ++at;
  return at;
}

// How many bytes at the start of bytes are whole lines within about room
// bytes (a CR's LF may go one past): 0 when the first line does not end in
// them. A CR at the very end is left out, as its LF may be in the next read.
std::size_t WholeLines(std::string_view bytes, std::size_t room) {
  std::size_t window = std::min(bytes.size(), room);
  while (window > 0) {
    const char* const begin = bytes.data();
    const auto* lf = static_cast<const char*>(::memrchr(begin, '\n', window));
    const auto* cr = static_cast<const char*>(::memrchr(begin, '\r', window));
    const char* const last = lf == nullptr ? cr : cr == nullptr ? lf : std::max(lf, cr);
    if (last == nullptr) return 0;
    const auto at = static_cast<std::size_t>(last - begin);
    if (*last == '\n') return at + 1;
    if (at + 1 < bytes.size()) return at + 1 + (bytes[at + 1] == '\n' ? 1 : 0);
    window = at;
  }
  return 0;
}

// The lines of whole lines, as the splitter counts them.
std::uint64_t CountLines(std::string_view whole) {
  const char* p = whole.data();
  const char* const end = p + whole.size();
  std::uint64_t count = 0;
  while (p < end) {
    const char* const lineEnd = FindLineEnd(p, end);
    ++count;
    p = lineEnd + 1;
    if (*lineEnd == '\r' && p < end && *p == '\n') ++p;
  }
  return count;
}

}  // namespace

// On cache lines of its own: each worker writes its chunk's row counts and
// buffer ends at every line, and must not take the line from its neighbour's.
struct alignas(64) BatchPipeline::Chunk {
  std::uint64_t index = 0;  // in input order
  SlotState state = SlotState::Free;
  std::uint64_t firstLine = 0;  // the number of the first line packed
  bool opened = false;          // a line had settled the batch when it was handed over
  std::string opening;          // what precedes the rows, in the chunk that settled it
  ByteBuffer lines;
  ByteBuffer rows;
  std::uint64_t periodLines = 0;
  std::uint64_t failedLines = 0;

  bool Empty() const { return lines.size() == 0 && opening.empty(); }
};

BatchPipeline::BatchPipeline(const BatchOptions& options, std::optional<char> delimiter,
                             const NowTexts& now, ByteSink& sink, unsigned jobs)
    : options_(options),
      chosenDelimiter_(delimiter),
      now_(now),
      sink_(sink),
      jobs_(std::max(jobs, 1u)) {
  slots_.resize(std::max(kFewestSlots, kSlotsPerJob * jobs_));
  for (auto& slot : slots_) {
    slot = std::make_unique<Chunk>();
    slot->lines.Reserve(kChunkBytes + kMaxLineLength + 2);
  }
  current_ = slots_.front().get();
  stopFd_ = ::eventfd(0, EFD_CLOEXEC);
  try {
    const std::lock_guard lock(mutex_);
    StartWorker();
  } catch (...) {
    {
      const std::lock_guard lock(mutex_);
      Stop();
    }
    JoinAll();
    if (stopFd_ >= 0) ::close(stopFd_);
    throw;
  }
}

BatchPipeline::~BatchPipeline() {
  {
    const std::lock_guard lock(mutex_);
    if (!inputEnded_) Stop();
  }
  JoinAll();
  if (stopFd_ >= 0) ::close(stopFd_);
}

bool BatchPipeline::Feed(std::string_view bytes) {
  if (Stopped()) return false;
  const auto onLine = [this](std::uint64_t number, std::string_view line, bool tooLong) {
    return TakeLine(number, line, tooLong);
  };
  while (!bytes.empty()) {
    // Whole lines go into the chunk as they lie, past the splitter, once the
    // first line has settled the batch and the splitter holds no part of a
    // line; the rest goes through it a line at a time.
    std::size_t whole = 0;
    ByteBuffer& lines = current_->lines;
    if (opening_ && lines_.AtLineStart()) {
      whole = WholeLines(bytes, kChunkBytes - std::min(kChunkBytes, lines.size()));
      if (whole == 0 && lines.size() > 0) {
        if (!Submit()) return false;
        continue;
      }
    }
    if (whole == 0) {
      const std::size_t line = EndOfFirstLine(bytes);
      if (!lines_.Feed(bytes.substr(0, line), onLine)) return false;
      bytes.remove_prefix(line);
      continue;
    }
    if (lines.size() == 0) current_->firstLine = lines_.NextLineNumber();
    char* const copy = lines.Reserve(whole);
    std::memcpy(copy, bytes.data(), whole);
    if (copy[whole - 1] == '\r') copy[whole - 1] = '\n';  // a CR alone: the same line end
    lines.Commit(copy + whole);
    lines_.Skip(CountLines(bytes.substr(0, whole)));
    bytes.remove_prefix(whole);
    if (lines.size() >= kChunkBytes && !Submit()) return false;
  }
  return !Stopped();
}

bool BatchPipeline::Flush() {
  return current_->Empty() ? !Stopped() : Submit();
}

bool BatchPipeline::Finish() {
  if (!Stopped()) {
    lines_.Finish([this](std::uint64_t number, std::string_view line, bool tooLong) {
      return TakeLine(number, line, tooLong);
    });
  }
  if (!opening_ && !Stopped()) {
    // No line settled anything: the header alone, in the delimiter of no line.
    const RowMaker rows(options_, EmptyBatchLayout(chosenDelimiter_), now_);
    current_->opening = OpeningBytes(rows, options_.json, lines_.HadByteOrderMark());
  }
  return EndInput();
}

bool BatchPipeline::FinishAfterReadError() {
  return EndInput();
}

bool BatchPipeline::TakeLine(std::uint64_t number, std::string_view line, bool tooLong) {
  ByteBuffer& lines = current_->lines;
  if (lines.size() == 0) current_->firstLine = number;
  if (!opening_) {
    // Lines before the opening, and a header, are packed empty: no row, and
    // the numbers of the lines after them stay right.
    std::optional<BatchOpening> opening =
        OpenBatch(line, tooLong, chosenDelimiter_, options_.columns);
    if (opening && !opening->error.empty()) {
      const std::lock_guard lock(mutex_);
      openingError_ = std::move(opening->error);
      Stop();
      return false;
    }
    opening_ = std::move(opening);
    const bool rowless = !opening_ || opening_->headerLine;
    if (opening_) {
      const RowMaker rows(options_, opening_->layout, now_);
      current_->opening = OpeningBytes(rows, options_.json, lines_.HadByteOrderMark());
    }
    if (rowless) {
      line = {};
      tooLong = false;
    }
  }
  // Of a line too long, what shows it is one.
  if (tooLong) line = line.substr(0, kMaxLineLength + 1);
  const std::size_t length = tooLong ? kMaxLineLength + 1 : line.size();
  char* end = lines.Reserve(length + 1);
  std::memset(end, ' ', length);
  if (!line.empty())
    std::memcpy(end, line.data(), line.size());  // an empty view may hold no pointer
  end += length;
  *end++ = '\n';
  lines.Commit(end);
  return lines.size() < kChunkBytes || Submit();
}

bool BatchPipeline::Submit() {
  std::unique_lock lock(mutex_);
  if (stopped_) return false;
  HandOver();
  Chunk& next = *slots_[submitted_ % slots_.size()];
  slotFreed_.wait(lock, [&] { return stopped_ || next.state == SlotState::Free; });
  if (stopped_) return false;
  current_ = &next;
  current_->lines.Clear();
  current_->opening.clear();
  return true;
}

void BatchPipeline::HandOver() {
  current_->index = submitted_++;
  current_->opened = opening_.has_value();
  current_->state = SlotState::Filled;
  // Idle workers already woken still count as idle until they run.
  if (submitted_ - taken_ > idleWorkers_ && workers_.size() < jobs_) {
    // One worker is enough to go on with, should the system refuse another.
    try {
      StartWorker();
    } catch (const std::system_error&) {
    }
  }
  filled_.notify_one();
}

bool BatchPipeline::EndInput() {
  {
    const std::lock_guard lock(mutex_);
    if (!stopped_ && !inputEnded_ && !current_->Empty()) HandOver();
    inputEnded_ = true;
    filled_.notify_all();
  }
  JoinAll();
  return !stopped_;
}

bool BatchPipeline::Stopped() {
  const std::lock_guard lock(mutex_);
  return stopped_;
}

void BatchPipeline::StartWorker() {
  workers_.emplace_back(&BatchPipeline::Work, this);
}

void BatchPipeline::Work() {
  std::optional<RowMaker> rows;
  std::unique_lock lock(mutex_);
  for (;;) {
    ++idleWorkers_;
    filled_.wait(lock, [&] { return stopped_ || taken_ < submitted_ || inputEnded_; });
    --idleWorkers_;
    if (stopped_ || taken_ == submitted_) return;
    Chunk& chunk = *slots_[taken_++ % slots_.size()];
    lock.unlock();
    Compute(chunk, rows);
    lock.lock();
    chunk.state = SlotState::Computed;
    if (!writing_ && chunk.index == written_ && !WriteInOrder(lock)) return;
  }
}

void BatchPipeline::Compute(Chunk& chunk, std::optional<RowMaker>& rows) const {
  chunk.rows.Clear();
  chunk.rows.Append(chunk.opening);
  chunk.periodLines = 0;
  chunk.failedLines = 0;
  if (!chunk.opened) return;  // blank lines only
  // The layout is settled once for the whole batch, before this chunk was
  // handed over (under the lock the worker took it with).
  if (!rows) rows.emplace(options_, opening_->layout, now_);
  const std::string_view lines = chunk.lines.View();
  const char* p = lines.data();
  const char* const end = p + lines.size();
  std::uint64_t number = chunk.firstLine;
  std::uint64_t periodLines = 0, failedLines = 0;
  while (p < end) {
    const char* const lineEnd = FindLineEnd(p, end);  // before end: a chunk ends with LF
    const std::string_view line(p, static_cast<std::size_t>(lineEnd - p));
    const RowKind kind = rows->Append(number++, line, line.size() > kMaxLineLength, chunk.rows);
    periodLines += kind != RowKind::Blank;
    failedLines += kind == RowKind::Failed;
    p = lineEnd + 1;
    if (*lineEnd == '\r' && p < end && *p == '\n') ++p;
  }
  chunk.periodLines = periodLines;
  chunk.failedLines = failedLines;
}

bool BatchPipeline::WriteInOrder(std::unique_lock<std::mutex>& lock) {
  writing_ = true;
  for (;;) {
    Chunk& chunk = *slots_[written_ % slots_.size()];
    if (stopped_ || chunk.state != SlotState::Computed) break;
    lock.unlock();
    bool written = true;
    std::string_view rows = chunk.rows.View();
    while (written && !rows.empty()) {
      const std::string_view piece = rows.substr(0, kWritePiece);
      written = sink_.Write(piece);
      rows.remove_prefix(piece.size());
    }
    lock.lock();
    if (!written) {
      Stop();
      break;
    }
    periodLines_ += chunk.periodLines;
    failedLines_ += chunk.failedLines;
    chunk.state = SlotState::Free;
    ++written_;
    slotFreed_.notify_one();
  }
  writing_ = false;
  return !stopped_;
}

void BatchPipeline::Stop() {
  stopped_ = true;
  slotFreed_.notify_all();
  filled_.notify_all();
  if (stopFd_ >= 0) {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t done = ::write(stopFd_, &one, sizeof one);
  }
}

void BatchPipeline::JoinAll() {
  for (std::thread& worker : workers_) {
    if (worker.joinable()) worker.join();
  }
}

}  // namespace quorvane::cli
