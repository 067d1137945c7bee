#include "Batch.h"

#include "CsvFields.h"

namespace quorvane::cli {

namespace {

// Output leaves in blocks of about this size.
constexpr std::size_t kFlushAt = std::size_t{1} << 18;

}  // namespace

BatchProcessor::BatchProcessor(const BatchOptions& options, std::optional<char> delimiter,
                               const NowTexts& now, ByteSink& sink)
    : options_(options), chosenDelimiter_(delimiter), now_(now), sink_(sink) {
  buffer_.Reserve(kFlushAt + 4096);
}

bool BatchProcessor::Feed(std::string_view bytes) {
  if (sinkFailed_) return false;
  lines_.Feed(bytes, [this](std::uint64_t number, std::string_view line, bool tooLong) {
    return TakeLine(number, line, tooLong);
  });
  return !sinkFailed_;
}

bool BatchProcessor::Flush() {
  if (!sinkFailed_ && buffer_.size() > 0) sinkFailed_ = !sink_.Write(buffer_.View());
  buffer_.Clear();
  return !sinkFailed_;
}

bool BatchProcessor::Finish() {
  if (!sinkFailed_) {
    lines_.Finish([this](std::uint64_t number, std::string_view line, bool tooLong) {
      return TakeLine(number, line, tooLong);
    });
  }
  if (!rows_) Begin({});
  return Flush();
}

char BatchProcessor::Begin(std::string_view firstLine) {
  const char delimiter = chosenDelimiter_.value_or(DetectDelimiter(firstLine));
  rows_.emplace(options_, delimiter, now_);
  // A file that came with a byte-order mark goes back with one, so that the
  // spreadsheet that wrote it reads the messages' accents right.
  if (!options_.json && lines_.HadByteOrderMark()) buffer_.Append(kByteOrderMark);
  buffer_.Append(rows_->Header());
  return delimiter;
}

bool BatchProcessor::TakeLine(std::uint64_t number, std::string_view line, bool tooLong) {
  if (!rows_) {
    if (!tooLong && TrimBlanks(line).empty()) return true;
    // Of a line too long only its start is sure to be kept, whatever the chunks.
    const char delimiter = Begin(line.substr(0, kMaxLineLength));
    if (!tooLong && IsHeaderLine(line, delimiter)) return true;
  }
  const RowKind kind = rows_->Append(number, line, tooLong, buffer_);
  periodLines_ += kind != RowKind::Blank;
  failedLines_ += kind == RowKind::Failed;
  return buffer_.size() < kFlushAt || Flush();
}

}  // namespace quorvane::cli
