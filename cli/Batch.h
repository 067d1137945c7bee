// The streaming core of "quorvane-calc batch": periods in, CSV out.
//
// Input, one period a line: START,END with dates as dd/mm/yyyy (or, for
// date-and-time periods, "dd/mm/yyyy hh:mm:ss"). Blank lines are skipped;
// CR LF, a UTF-8 byte-order mark, blanks around the fields and a missing
// final newline are accepted.
//
// Output: a header with the figure names and an "error" column, then one line
// per period in input order:
//
//   Years,Months,Days,TotalDays,Weeks,WorkingDays,Saturdays,Sundays,Holidays,error
//   0,11,30,364,52,303,52,52,9,
//   ,,,,,,,,,"riga 2: Nella casella 'Data fine' è stata immessa una data non valida! ..."
//
// Input arrives in chunks of any size and output leaves through a sink in
// large blocks, so memory stays the same whatever the input's length.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "quorvane/CalcCommand.h"

namespace quorvane::cli {

struct BatchOptions {
  bool dateTime = false;  // the "Data+Ora" mode and its six extra columns
  bool wholeDay = false;  // the whole-day option of the "Data" mode
  bool saturdayIsHoliday = false;
};

// Where the CSV goes. Write returns false when the bytes could not be written.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual bool Write(std::string_view bytes) = 0;
};

// The batch's own messages, for lines that are not a period at all.
inline constexpr std::string_view kFieldCountMessage =
    "La riga deve contenere due campi, inizio e fine, separati da una virgola.";
inline constexpr std::string_view kLongLineMessage =
    "La riga è troppo lunga per contenere un periodo.";

// Lines longer than this cannot be a period; only this much of a line is kept.
inline constexpr std::size_t kMaxLineLength = 4096;

class BatchProcessor {
 public:
  // Writes the header at once (into the buffer).
  BatchProcessor(const BatchOptions& options, ByteSink& sink);
  BatchProcessor(const BatchProcessor&) = delete;
  BatchProcessor& operator=(const BatchProcessor&) = delete;

  // Takes the next bytes of the input; lines may be split anywhere.
  void Feed(std::string_view bytes);

  // Ends the input: a last line without newline is processed, and all output
  // is handed to the sink. Returns false when the sink failed at any point.
  bool Finish();

  std::uint64_t PeriodLines() const { return periodLines_; }
  std::uint64_t FailedLines() const { return failedLines_; }

 private:
  // tooLong: the line went on beyond what was kept of it.
  void ProcessLine(std::string_view line, bool tooLong);
  void WriteFigures(const CalcFigures& figures);
  // csvMessage: the message as the error column holds it (CsvText).
  void WriteError(std::string_view csvMessage);
  std::string_view ErrorText(CalcError error) const;
  static std::string CsvText(std::string_view message);
  void Append(std::string_view bytes);
  void Flush();

  BatchOptions options_;
  ByteSink& sink_;
  CalcInput input_;
  std::vector<char> buffer_;
  std::size_t used_ = 0;
  std::string pending_;  // the start of a line split across chunks
  bool pendingTooLong_ = false;
  std::uint64_t lineNumber_ = 0;
  std::uint64_t periodLines_ = 0;
  std::uint64_t failedLines_ = 0;
  bool sinkFailed_ = false;
  // CsvText of each CalcError's message (indexed by it) and of the batch's own.
  std::array<std::string, 6> errorTexts_;
  std::string fieldCountText_;
  std::string longLineText_;
};

}  // namespace quorvane::cli
