// One line of a batch to its output row: the step that depends on nothing but
// the line, its number and the batch's format, so that lines can be turned
// into rows in any order and the rows written in input order.
//
// CSV, the input's delimiter between the fields:
//   line,start,end,Years,Months,Days,TotalDays,Weeks,WorkingDays,Saturdays,Sundays,Holidays,error
//   1,01/01/2005,31/12/2005,0,11,30,364,52,303,52,52,9,
//   3,31/02/2009,01/03/2009,,,,,,,,,,"Nella casella 'Data inizio' ... (inizio: ...)"
// (with date-and-time periods Hours,...,TotalSeconds follow Holidays).
// JSON Lines, one object a line:
//   {"line":1,"start":"01/01/2005","end":"31/12/2005","Years":0,...,"Holidays":9,"error":null}
//   {"line":3,"start":"31/02/2009","end":"01/03/2009","error":"Nella casella ..."}
// (with date-and-time periods Hours,...,TotalSeconds and what really passed,
// ElapsedSeconds and LegalTimeChanges (Output.h), follow Holidays in every row
// that has figures).
//
// A file of more columns (BatchLayout.h) keeps every one in its place, the
// header naming the input's own columns, and in JSON the others go into
// "fields", under their names, so that none can clash with a key of the row:
//   line;id;inizio;x;fine;nota;Years;...;Holidays;error
//   2;7;01/01/2009;;02/01/2009;ferie;0;0;1;...
//   {"line":2,"start":"01/01/2009","end":"02/01/2009","fields":{"id":"7","x":"","nota":"ferie"},...}
//
// The start and end are the input's fields as given (quotes undone); the
// error is the message the command line gives for the same values (the
// window's on one line, the side at fault and its cause in parentheses), or
// the batch's own for a line that is no period at all, or whose date looks
// written in another order.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "BatchLayout.h"
#include "CsvFields.h"
#include "Diagnostics.h"
#include "FieldInput.h"
#include "WallClockZone.h"
#include "quorvane/CalcCommand.h"

namespace quorvane::cli {

struct BatchOptions {
  bool dateTime = false;  // the "Data+Ora" mode and its six extra columns
  bool wholeDay = false;  // the whole-day option of the "Data" mode
  bool saturdayIsHoliday = false;
  bool json = false;         // JSON Lines instead of CSV
  HolidayCalendar holidays;  // the national holidays unless local ones are chosen
  // JSON Lines of date-and-time periods: the zone that tells what really
  // passed, looked up once for the batch; without it those members are null.
  const WallClockZone* zone = nullptr;
  DateOrder order = DateOrder::DayMonthYear;          // --ordine
  std::optional<std::array<ColumnRef, 2>> columns{};  // --colonne: start, end
};

// The batch's own messages, for lines that are not a period at all.
inline constexpr std::string_view kLongLineMessage =
    "La riga è troppo lunga per contenere un periodo.";
inline constexpr std::string_view kQuotingMessage =
    "Un campo tra virgolette non è chiuso correttamente.";
// "La riga deve contenere due campi, inizio e fine, separati da una virgola."
// with the name of the delimiter; for a file of more columns, "La riga deve
// contenere 5 campi, separati da una virgola, come la prima."
std::string FieldCountMessage(const BatchLayout& layout);

// "La data sembra scritta in un altro ordine: con --ordine mga si legge come
// mese/giorno/anno."
std::string OtherOrderMessage(DateOrder order);

// A growing block of output bytes.
class ByteBuffer {
 public:
  std::size_t size() const { return size_; }
  std::string_view View() const { return {data_.get(), size_}; }
  void Clear() { size_ = 0; }
  // Room for n more bytes at the end, which Commit then takes.
  char* Reserve(std::size_t n) {
    if (capacity_ - size_ < n) Grow(n);
    return data_.get() + size_;
  }
  void Commit(const char* end) { size_ = static_cast<std::size_t>(end - data_.get()); }
  void Append(std::string_view bytes);

 private:
  void Grow(std::size_t n);
  std::unique_ptr<char[]> data_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

enum class RowKind {
  Blank,  // no row: a blank line, or one of empty fields as a spreadsheet writes an empty row
  Good,
  Failed,
};

class RowMaker {
 public:
  RowMaker(const BatchOptions& options, const BatchLayout& layout, const NowTexts& now);
  RowMaker(const RowMaker&) = delete;
  RowMaker& operator=(const RowMaker&) = delete;

  // Appends the row of line number `number` (its text without the line end)
  // to out. tooLong: the line went on beyond what was kept of it.
  RowKind Append(std::uint64_t number, std::string_view line, bool tooLong, ByteBuffer& out);

  // The CSV header line; empty for JSON Lines.
  std::string Header() const;

 private:
  // fullShape: start and end are dates (or dates and times) with every digit
  // in place, which need no quotes or escapes.
  void WriteStart(std::uint64_t number, std::string_view start, std::string_view end,
                  bool fullShape, ByteBuffer& out);
  RowKind WriteFailed(std::uint64_t number, std::string_view start, std::string_view end,
                      bool fullShape, const std::string& tail, ByteBuffer& out);
  void WriteFigures(const CalcFigures& figures, ByteBuffer& out);
  void WriteJsonFigures(const CalcFigures& figures, ByteBuffer& out);
  // What follows the start and end of a failed row with this message line.
  std::string ErrorTail(std::string_view text) const;
  // The tail of a period the calculation refused: another order's message
  // when a date reads in it, else the calculation's with its fault.
  const std::string& RefusedTail(CalcError error, std::string_view start, std::string_view end);

  // A line of a file of more columns: every field in its place.
  RowKind AppendWide(std::uint64_t number, std::string_view line, bool tooLong, ByteBuffer& out);
  // The line number and the input's fields (missing ones empty), or in JSON
  // the start, the end and the others as "fields".
  void WriteWideStart(std::uint64_t number, const std::vector<std::string_view>& values,
                      ByteBuffer& out);

  BatchOptions options_;
  BatchLayout layout_;
  char delimiter_;
  const NowTexts& now_;
  CalcInput input_;
  std::string scratch_[2];
  CsvFieldList wide_;        // the fields of a line of a wider file
  std::string wideScratch_;  // and their values with doubled quotes undone
  // What follows the start and end of a failed row, made once for each
  // message that names no value of the line.
  std::string fieldCountTail_;
  std::string longLineTail_;
  std::string quotingTail_;
  std::array<std::string, 3> otherOrderTails_;  // indexed by DateOrder
  std::string goodTail_;                        // after the figures of a good row
  // The tails of refused periods, by their error and the values at fault: a
  // file mostly repeats its mistakes (a column of empty ends, a date written
  // in words), which then cost no new message. At most kKeptRefusals of each
  // error, begun anew when full.
  static constexpr std::size_t kKeptRefusals = 256;
  std::array<std::unordered_map<std::string, std::string>, 6> refusedTails_;
  std::array<OneLine, 6> calcMessages_;  // the calculation's, by CalcError
  std::string refusedKey_;
};

}  // namespace quorvane::cli
