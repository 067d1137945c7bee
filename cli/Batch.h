// The streaming core of "quorvane-calc batch": periods in, one row per period
// out, in input order.
//
// Input, one period a line, START and END parted by ",", ";" or a tab: the
// delimiter of the first line that is not blank, unless one is chosen. Fields
// may be quoted (RFC 4180); a first line without digits is a header and gets
// no row; CR LF, LF and CR alone end a line; a UTF-8 byte-order mark, blanks
// around the fields and a missing final newline are accepted. Blank lines get
// no row, and the line numbers of the rows show the gap.
//
// Output (BatchRows.h): CSV in the input's delimiter, with a header and, when
// the input had one, the byte-order mark; or JSON Lines.
//
// Input arrives in chunks of any size and output leaves through a sink in
// large blocks, so memory stays the same whatever the input's length. The
// first block the sink refuses stops the batch. BatchProcessor does it all on
// the caller's thread; BatchPipeline (BatchPipeline.h) computes on several,
// with the very same output.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "BatchLayout.h"
#include "BatchRows.h"
#include "FieldInput.h"
#include "LineSplitter.h"

namespace quorvane::cli {

// Where the rows go. Write returns false when the bytes could not be written.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual bool Write(std::string_view bytes) = 0;
};

// What precedes the rows: the CSV header, after a byte-order mark when the
// input had one (so that the spreadsheet that wrote the file reads the
// messages' accents right); nothing for JSON Lines.
std::string OpeningBytes(const RowMaker& rows, bool json, bool byteOrderMark);

// A batch as the reading loop drives it, whichever way it computes.
class BatchRun {
 public:
  virtual ~BatchRun() = default;

  // Takes the next bytes of the input; lines may be split anywhere. Returns
  // false once the sink has refused output: the rest of the input is not looked at.
  virtual bool Feed(std::string_view bytes) = 0;

  // Hands what is ready to the sink now, as when the input pauses. False when
  // the sink refused it (then, or before).
  virtual bool Flush() = 0;

  // Ends the input: a last line without newline is processed, and all output
  // is handed to the sink. Returns false when the sink failed at any point.
  virtual bool Finish() = 0;

  // Ends the input after a failed read: the rows of the lines read whole go
  // out, and nothing else. A line the failure cut short gets no row, since its
  // start alone could read as another period; and a batch that read no line
  // prints no header. Returns false when the sink failed at any point.
  virtual bool FinishAfterReadError() = 0;

  virtual std::uint64_t PeriodLines() const = 0;
  virtual std::uint64_t FailedLines() const = 0;

  // Why the first line that is not blank cannot settle the batch (a column of
  // --colonne that is not there), a usage error; empty while it is none.
  // Feed stops at such a line, and nothing at all has been handed to the sink.
  virtual const std::string& OpeningError() const = 0;
};

// The batch on the caller's thread alone.
class BatchProcessor final : public BatchRun {
 public:
  // delimiter: the one chosen, or nullopt to take the first line's.
  BatchProcessor(const BatchOptions& options, std::optional<char> delimiter, const NowTexts& now,
                 ByteSink& sink);
  BatchProcessor(const BatchProcessor&) = delete;
  BatchProcessor& operator=(const BatchProcessor&) = delete;

  bool Feed(std::string_view bytes) override;
  bool Flush() override;
  bool Finish() override;
  bool FinishAfterReadError() override;

  std::uint64_t PeriodLines() const override { return periodLines_; }
  std::uint64_t FailedLines() const override { return failedLines_; }
  const std::string& OpeningError() const override { return openingError_; }

 private:
  bool TakeLine(std::uint64_t number, std::string_view line, bool tooLong);
  // Makes the rows' maker and writes what precedes the rows.
  void Begin(const BatchLayout& layout);
  bool Stopped() const { return sinkFailed_ || !openingError_.empty(); }

  BatchOptions options_;
  std::optional<char> chosenDelimiter_;
  const NowTexts& now_;
  ByteSink& sink_;
  LineSplitter lines_;
  std::optional<RowMaker> rows_;  // made at the first line that is not blank
  ByteBuffer buffer_;
  std::uint64_t periodLines_ = 0;
  std::uint64_t failedLines_ = 0;
  bool sinkFailed_ = false;
  std::string openingError_;
};

}  // namespace quorvane::cli
