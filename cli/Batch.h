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
// first block the sink refuses stops the batch.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

class BatchProcessor {
 public:
  // delimiter: the one chosen, or nullopt to take the first line's.
  BatchProcessor(const BatchOptions& options, std::optional<char> delimiter, const NowTexts& now,
                 ByteSink& sink);
  BatchProcessor(const BatchProcessor&) = delete;
  BatchProcessor& operator=(const BatchProcessor&) = delete;

  // Takes the next bytes of the input; lines may be split anywhere. Returns
  // false once the sink has refused output: the rest of the input is not looked at.
  bool Feed(std::string_view bytes);

  // Hands what is ready to the sink now, as when the input pauses. False when
  // the sink refused it (then, or before).
  bool Flush();

  // Ends the input: a last line without newline is processed, and all output
  // is handed to the sink. Returns false when the sink failed at any point.
  bool Finish();

  std::uint64_t PeriodLines() const { return periodLines_; }
  std::uint64_t FailedLines() const { return failedLines_; }

 private:
  bool TakeLine(std::uint64_t number, std::string_view line, bool tooLong);
  // Settles the delimiter, makes the rows' maker and writes the header; gives the delimiter.
  char Begin(std::string_view firstLine);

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
};

}  // namespace quorvane::cli
