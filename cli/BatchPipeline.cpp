#include "BatchPipeline.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <system_error>

#include "CsvFields.h"

namespace quorvane::cli {

namespace {

// Slots per worker: one being computed, one computed and waiting for the
// writer or being filled, one more so that a slow chunk does not hold up the rest.
constexpr unsigned kSlotsPerJob = 3;
constexpr unsigned kFewestSlots = 4;

// Rows go to the sink in pieces of this size: into a pipe, a piece copied
// while it is still in the cache, and read out while it is still in the
// reader's, move faster than one large block.
constexpr std::size_t kWritePiece = std::size_t{1} << 16;

// Lines are packed into a chunk each followed by LF, which no line holds; a
// line too long is packed as CR LF, which no other line can be, since its row
// needs none of its text.
constexpr std::string_view kTooLongMark = "\r\n";

// Brings bytes a worker wrote into this thread's cache before they are
// written: a pipe copies them while it holds its lock, which its reader then
// waits for, so the copy had better not wait for memory.
void WarmUp(std::string_view bytes) {
  unsigned char sum = 0;
  for (std::size_t at = 0; at < bytes.size(); at += 64)
    sum ^= static_cast<unsigned char>(bytes[at]);
  // The sum is wanted by nobody: this keeps the reads that make it.
  __asm__ volatile("" : : "r"(sum));
}

}  // namespace

// On cache lines of its own: each worker writes its chunk's row counts and
// buffer ends at every line, and must not take the line from its neighbour's.
struct alignas(64) BatchPipeline::Chunk {
  std::uint64_t index = 0;  // in input order
  SlotState state = SlotState::Free;
  std::uint64_t firstLine = 0;    // the number of the first line packed
  std::optional<char> delimiter;  // unset while no line has settled it
  std::string opening;            // what precedes the rows, in the chunk that settled it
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
    writer_ = std::thread(&BatchPipeline::Write, this);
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
  lines_.Feed(bytes, [this](std::uint64_t number, std::string_view line, bool tooLong) {
    return TakeLine(number, line, tooLong);
  });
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
  if (!opening_) {
    // No line settled anything: the header alone, in the delimiter of no line.
    const RowMaker rows(options_, chosenDelimiter_.value_or(DetectDelimiter({})), now_);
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
    opening_ = OpenBatch(line, tooLong, chosenDelimiter_);
    const bool rowless = !opening_ || opening_->headerLine;
    if (opening_) {
      const RowMaker rows(options_, opening_->delimiter, now_);
      current_->opening = OpeningBytes(rows, options_.json, lines_.HadByteOrderMark());
    }
    if (rowless) {
      line = {};
      tooLong = false;
    }
  }
  if (tooLong) {
    lines.Append(kTooLongMark);
  } else {
    char* end = lines.Reserve(line.size() + 1);
    if (!line.empty())
      std::memcpy(end, line.data(), line.size());  // an empty view may hold no pointer
    end += line.size();
    *end++ = '\n';
    lines.Commit(end);
  }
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
  current_->delimiter.reset();
  if (opening_) current_->delimiter = opening_->delimiter;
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
    computed_.notify_all();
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
    if (chunk.index == written_) computed_.notify_one();
  }
}

void BatchPipeline::Compute(Chunk& chunk, std::optional<RowMaker>& rows) const {
  chunk.rows.Clear();
  chunk.rows.Append(chunk.opening);
  chunk.periodLines = 0;
  chunk.failedLines = 0;
  if (!chunk.delimiter) return;  // blank lines only
  // The delimiter is settled once for the whole batch.
  if (!rows) rows.emplace(options_, *chunk.delimiter, now_);
  const std::string_view lines = chunk.lines.View();
  const char* p = lines.data();
  const char* const end = p + lines.size();
  std::uint64_t number = chunk.firstLine;
  std::uint64_t periodLines = 0, failedLines = 0;
  while (p < end) {
    const char* lineEnd = FindLineEnd(p, end);
    const bool tooLong = *lineEnd == '\r';
    const RowKind kind = rows->Append(
        number++, std::string_view(p, static_cast<std::size_t>(lineEnd - p)), tooLong, chunk.rows);
    periodLines += kind != RowKind::Blank;
    failedLines += kind == RowKind::Failed;
    p = lineEnd + (tooLong ? kTooLongMark.size() : 1);
  }
  chunk.periodLines = periodLines;
  chunk.failedLines = failedLines;
}

void BatchPipeline::Write() {
  std::unique_lock lock(mutex_);
  for (;;) {
    Chunk& chunk = *slots_[written_ % slots_.size()];
    computed_.wait(lock, [&] {
      return stopped_ || chunk.state == SlotState::Computed ||
             (inputEnded_ && written_ == submitted_);
    });
    if (stopped_ || chunk.state != SlotState::Computed) return;
    lock.unlock();
    bool written = true;
    std::string_view rows = chunk.rows.View();
    while (written && !rows.empty()) {
      const std::string_view piece = rows.substr(0, kWritePiece);
      WarmUp(piece);
      written = sink_.Write(piece);
      rows.remove_prefix(piece.size());
    }
    lock.lock();
    if (!written) return Stop();
    periodLines_ += chunk.periodLines;
    failedLines_ += chunk.failedLines;
    chunk.state = SlotState::Free;
    ++written_;
    slotFreed_.notify_one();
  }
}

void BatchPipeline::Stop() {
  stopped_ = true;
  slotFreed_.notify_all();
  filled_.notify_all();
  computed_.notify_all();
  if (stopFd_ >= 0) {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t done = ::write(stopFd_, &one, sizeof one);
  }
}

void BatchPipeline::JoinAll() {
  for (std::thread& worker : workers_) {
    if (worker.joinable()) worker.join();
  }
  if (writer_.joinable()) writer_.join();
}

}  // namespace quorvane::cli
