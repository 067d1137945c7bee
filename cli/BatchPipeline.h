// The batch on several threads, for --jobs N above 1: the same rows, byte for
// byte, as BatchProcessor gives on one.
//
// The caller's thread reads: it settles the layout (BatchLayout.h) and the
// header on the first line that is not blank, and packs the lines into chunks of about
// kChunkBytes. The lines a read holds whole go in with one copy, their line
// ends and all, and are counted; the first lines, and a line that reads cut,
// go through the one LineSplitter, so that numbers, line ends and overlong
// lines are as on one thread. Up to N workers
// turn whole chunks into rows, each with its own RowMaker, and hand the rows
// to the sink in input order: the worker whose chunk is next writes it, and
// the chunks after it that are ready, while the others go on computing. So
// reading, computing and writing overlap, and a slow pipe on either side does
// not idle the workers until it fills the chunks in flight. No thread of its
// own writes: on as many cores as workers, one would take its turns on the
// cores from the workers and leave the pipe idle while it waits for them.
//
// Memory stays bounded whatever the input's length: a fixed ring of chunk
// slots, a few per worker, each reused once its rows are written. The reader
// waits for a free slot, the workers for a filled one; nobody spins. Workers
// start as chunks come, so a short batch does not pay for threads it never
// needs.
//
// The first write the sink refuses stops everything: the workers and the
// reader drop what they hold, and StopDescriptor() turns readable, so that a
// reader waiting on a pipe that pauses wakes up at once.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "Batch.h"

namespace quorvane::cli {

// The input bytes a chunk carries before it goes to a worker: some ten
// thousand lines, two milliseconds or so of work, so that the hand-overs and
// the wake-ups cost nothing beside the rows even when the workers share the
// cores with the reader.
inline constexpr std::size_t kChunkBytes = std::size_t{1} << 18;

class BatchPipeline final : public BatchRun {
 public:
  // jobs: the most worker threads, at least 1.
  BatchPipeline(const BatchOptions& options, std::optional<char> delimiter, const NowTexts& now,
                ByteSink& sink, unsigned jobs);
  ~BatchPipeline() override;
  BatchPipeline(const BatchPipeline&) = delete;
  BatchPipeline& operator=(const BatchPipeline&) = delete;

  bool Feed(std::string_view bytes) override;
  bool Flush() override;
  bool Finish() override;
  bool FinishAfterReadError() override;

  // Valid once Finish or FinishAfterReadError has returned.
  std::uint64_t PeriodLines() const override { return periodLines_; }
  std::uint64_t FailedLines() const override { return failedLines_; }
  // Set by the reader, on the caller's thread.
  const std::string& OpeningError() const override { return openingError_; }

  // A descriptor that turns readable once the sink has refused output, for a
  // reader to wait on beside its input; -1 when the system gave none.
  int StopDescriptor() const { return stopFd_; }

 private:
  struct Chunk;
  enum class SlotState { Free, Filled, Computed };

  bool TakeLine(std::uint64_t number, std::string_view line, bool tooLong);
  // Hands the chunk being filled to the workers, and takes the next slot,
  // once it is free. False when the batch has stopped.
  bool Submit();
  void HandOver();  // the handing part of Submit, with the lock held
  bool EndInput();
  bool Stopped();
  void StartWorker();  // with the lock held
  void Work();
  void Compute(Chunk& chunk, std::optional<RowMaker>& rows) const;
  // Writes the computed chunks that are next in input order, with the lock
  // held on entry and on return; false once the batch has stopped.
  bool WriteInOrder(std::unique_lock<std::mutex>& lock);
  void Stop();  // with the lock held
  void JoinAll();

  BatchOptions options_;
  std::optional<char> chosenDelimiter_;
  std::optional<BatchOpening> opening_;
  const NowTexts& now_;
  ByteSink& sink_;
  const unsigned jobs_;
  LineSplitter lines_;

  // The ring of chunks: chunk k lies in slot k % size.
  std::vector<std::unique_ptr<Chunk>> slots_;
  Chunk* current_ = nullptr;  // the chunk the reader fills, in a free slot

  std::mutex mutex_;
  std::condition_variable slotFreed_;  // the reader waits here
  std::condition_variable filled_;     // the workers wait here
  std::uint64_t submitted_ = 0;        // chunks handed to the workers
  std::uint64_t taken_ = 0;            // of those, taken by a worker
  std::uint64_t written_ = 0;          // chunks written or dropped
  unsigned idleWorkers_ = 0;
  bool writing_ = false;  // a worker is writing chunks in order
  bool inputEnded_ = false;
  bool stopped_ = false;  // the sink refused output
  std::uint64_t periodLines_ = 0;
  std::uint64_t failedLines_ = 0;
  std::string openingError_;

  std::vector<std::thread> workers_;
  int stopFd_ = -1;
};

}  // namespace quorvane::cli
