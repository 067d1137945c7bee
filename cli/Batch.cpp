/*
 * Collects rows in a buffer as the splitter completes lines, and hands the buffer to the sink once
 * it reaches kFlushAt or a flush is asked for. The first line that is not blank settles the layout
 * and creates rows_, which then formats the lines after it. A refused write or an opening error
 * makes Stopped() true for good, and nothing more is written.
 */
#include "Batch.h"

#include "CsvFields.h"

namespace quorvane::cli {

namespace {

// Output leaves in blocks of about this size.
constexpr std::size_t kFlushAt = std::size_t{1} << 18;

}  // namespace

std::string OpeningBytes(const RowMaker& rows, bool json, bool byteOrderMark) {
  if (json) return {};
  std::string bytes = byteOrderMark ? std::string(kByteOrderMark) : std::string();
  return bytes += rows.Header();
}

BatchProcessor::BatchProcessor(const BatchOptions& options, std::optional<char> delimiter,
                               const NowTexts& now, ByteSink& sink)
    : options_(options), chosenDelimiter_(delimiter), now_(now), sink_(sink) {
  // Size is checked only after a row is appended, so the buffer can pass kFlushAt; the extra 4096
  // bytes leave room for that.
  buffer_.Reserve(kFlushAt + 4096);
}

bool BatchProcessor::Feed(std::string_view bytes) {
  if (Stopped()) return false;
  lines_.Feed(bytes, [this](std::uint64_t number, std::string_view line, bool tooLong) {
    return TakeLine(number, line, tooLong);
  });
  return !Stopped();
}

bool BatchProcessor::Flush() {
  if (!Stopped() && buffer_.size() > 0) sinkFailed_ = !sink_.Write(buffer_.View());
  // Cleared even when the write was refused: that block is dropped, not retried.
  buffer_.Clear();
  return !Stopped();
}

bool BatchProcessor::Finish() {
  if (!Stopped()) {
    lines_.Finish([this](std::uint64_t number, std::string_view line, bool tooLong) {
      return TakeLine(number, line, tooLong);
    });
  }
  if (!rows_ && !Stopped()) Begin(EmptyBatchLayout(chosenDelimiter_));
  return Flush();
}

bool BatchProcessor::FinishAfterReadError() {
  return Flush();
}

void BatchProcessor::Begin(const BatchLayout& layout) {
  rows_.emplace(options_, layout, now_);
  buffer_.Append(OpeningBytes(*rows_, options_.json, lines_.HadByteOrderMark()));
}

bool BatchProcessor::TakeLine(std::uint64_t number, std::string_view line, bool tooLong) {
  if (!rows_) {
    const std::optional<BatchOpening> opening =
        OpenBatch(line, tooLong, chosenDelimiter_, options_.columns);
    // rows_ stays empty, so the next line is tried as the opening.
    if (!opening) return true;
    if (!opening->error.empty()) {
      openingError_ = opening->error;
      return false;
    }
    Begin(opening->layout);
    if (opening->headerLine) return true;
  }
  const RowKind kind = rows_->Append(number, line, tooLong, buffer_);
  // A failed line counts in both totals: one blank, one good and one failed line give 2 and 1.
  periodLines_ += kind != RowKind::Blank;
  failedLines_ += kind == RowKind::Failed;
  return buffer_.size() < kFlushAt || Flush();
}

}  // namespace quorvane::cli
