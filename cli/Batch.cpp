#include "Batch.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <span>

#include "FieldInput.h"

namespace quorvane::cli {

namespace {

constexpr std::array<Figure, 9> kDateColumns = {
    Figure::Years,       Figure::Months,    Figure::Days,    Figure::TotalDays, Figure::Weeks,
    Figure::WorkingDays, Figure::Saturdays, Figure::Sundays, Figure::Holidays};
constexpr std::array<Figure, 6> kTimeColumns = {Figure::Hours,        Figure::Minutes,
                                                Figure::Seconds,      Figure::TotalHours,
                                                Figure::TotalMinutes, Figure::TotalSeconds};

// Output leaves in blocks of about this size; a line is far shorter than the
// room kept free after it.
constexpr std::size_t kBufferSize = 1 << 18;
constexpr std::size_t kFlushAt = kBufferSize - 8192;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// The four digits of each number below 10000 ("0000" ... "9999"), one byte
// each with its value 0..9, the first digit in the lowest byte: 40 KB that
// turn a figure into digits with two look-ups.
constexpr std::array<std::uint32_t, 10000> kFourDigits = [] {
  std::array<std::uint32_t, 10000> table{};
  for (std::uint32_t i = 0; i < 10000; ++i) {
    table[i] = (i / 1000) | ((i / 100 % 10) << 8) | ((i / 10 % 10) << 16) | ((i % 10) << 24);
  }
  return table;
}();

// The eight decimal digits of v < 10^8 as one 64-bit word, the first digit in
// the lowest byte, each byte 0..9.
std::uint64_t EightDigits(std::uint32_t v) {
  return kFourDigits[v / 10000] | (std::uint64_t{kFourDigits[v % 10000]} << 32);
}

constexpr std::uint64_t kAsciiZeros = 0x3030303030303030ULL;

// The words below are stored as they lie in memory, first byte first.
static_assert(std::endian::native == std::endian::little,
              "the digit words of the batch output assume a little-endian machine");

constexpr std::int64_t kEightDigits = 100'000'000;
constexpr std::int64_t kSevenDigits = 10'000'000;

// The digits of value < 10^7 and a comma after them, stored as one word at out
// (which has room for eight bytes); returns the end of the digits.
char* WriteShort(char* out, std::uint32_t value) {
  const std::uint64_t digits = EightDigits(value);
  // Below 10^7 the eight digits start with a zero, which leaves room for the
  // comma. The bit set in the last digit's byte keeps a zero to one digit.
  const int leadingZeros = std::countr_zero(digits | (std::uint64_t{1} << 56)) / 8;
  const int length = 8 - leadingZeros;
  const std::uint64_t word =
      ((digits + kAsciiZeros) >> (8 * leadingZeros)) | (std::uint64_t{','} << (8 * length));
  std::memcpy(out, &word, 8);
  return out + length;
}

// Each figure and its comma at out: one word for a figure below 10^7 (nearly
// all of them), its leading digits and a word of the last eight up to 10^15.
template <std::size_t N>
char* WriteColumns(char* out, const CalcFigures& figures, const std::array<Figure, N>& columns) {
  for (const Figure f : columns) {
    const std::int64_t value = figures.Value(f);
    if (value >= 0 && value < kSevenDigits) {
      out = WriteShort(out, static_cast<std::uint32_t>(value)) + 1;
    } else if (value >= kSevenDigits && value < kEightDigits * kSevenDigits) {
      const auto leading = static_cast<std::uint32_t>(value / kEightDigits);
      if (leading != 0) out = WriteShort(out, leading);  // its comma is overwritten
      const std::uint64_t tail =
          EightDigits(static_cast<std::uint32_t>(value % kEightDigits)) + kAsciiZeros;
      std::memcpy(out, &tail, 8);
      out += 8;
      *out++ = ',';
    } else {
      out = std::to_chars(out, out + 24, value).ptr;
      *out++ = ',';
    }
  }
  return out;
}

}  // namespace

BatchProcessor::BatchProcessor(const BatchOptions& options, ByteSink& sink)
    : options_(options), sink_(sink), buffer_(kBufferSize) {
  input_.mode = options.dateTime ? CalcMode::DateAndTime : CalcMode::DateOnly;
  input_.wholeDay = options.wholeDay && !options.dateTime;
  input_.saturdayIsHoliday = options.saturdayIsHoliday;

  std::string header;
  for (Figure f : kDateColumns) (header += SlotOf(f).name) += ',';
  if (options.dateTime) {
    for (Figure f : kTimeColumns) (header += SlotOf(f).name) += ',';
  }
  header += "error\n";
  Append(header);

  // The error column's texts, made once: a bad line costs no more than a good one.
  for (std::size_t i = 0; i < errorTexts_.size(); ++i) {
    errorTexts_[i] = CsvText(CalcErrorMessage(static_cast<CalcError>(i)));
  }
  fieldCountText_ = CsvText(kFieldCountMessage);
  longLineText_ = CsvText(kLongLineMessage);
}

void BatchProcessor::Feed(std::string_view bytes) {
  while (!bytes.empty()) {
    const void* found = std::memchr(bytes.data(), '\n', bytes.size());
    const std::size_t lineEnd =
        found ? static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data())
              : bytes.size();
    const std::string_view piece = bytes.substr(0, lineEnd);
    if (found && pending_.empty()) {
      ProcessLine(piece, false);
    } else {
      // Keep the start of a line split across chunks, but never more than a
      // period can need (with its CR, and on the first line the byte-order
      // mark): a longer line is an error whatever follows.
      const std::size_t keep = kMaxLineLength + 1 + (lineNumber_ == 0 ? kByteOrderMark.size() : 0);
      const std::size_t room = keep - std::min(pending_.size(), keep);
      pending_.append(piece.substr(0, room));
      pendingTooLong_ = pendingTooLong_ || piece.size() > room;
      if (!found) return;
      ProcessLine(pending_, pendingTooLong_);
      pending_.clear();
      pendingTooLong_ = false;
    }
    bytes.remove_prefix(lineEnd + 1);
  }
}

bool BatchProcessor::Finish() {
  if (!pending_.empty() || pendingTooLong_) {
    ProcessLine(pending_, pendingTooLong_);
    pending_.clear();
    pendingTooLong_ = false;
  }
  Flush();
  return !sinkFailed_;
}

void BatchProcessor::ProcessLine(std::string_view line, bool tooLong) {
  ++lineNumber_;
  if (lineNumber_ == 1 && line.starts_with(kByteOrderMark)) line.remove_prefix(3);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (used_ >= kFlushAt) Flush();
  if (tooLong || line.size() > kMaxLineLength) {
    ++periodLines_;
    return WriteError(longLineText_);
  }
  std::size_t first = 0;
  while (first < line.size() && IsBlank(line[first])) ++first;
  if (first == line.size()) return;  // a blank line

  ++periodLines_;
  const std::size_t comma = line.find(',');
  if (comma == std::string_view::npos || line.find(',', comma + 1) != std::string_view::npos) {
    return WriteError(fieldCountText_);
  }
  const std::string_view start = line.substr(0, comma);
  const std::string_view end = line.substr(comma + 1);
  PutPeriodFields(start, end, options_.dateTime, input_);

  const CalcFigures figures = CalculateFigures(input_);
  if (!figures.Ok()) return WriteError(ErrorText(figures.error));
  WriteFigures(figures);
}

void BatchProcessor::WriteFigures(const CalcFigures& figures) {
  // The buffer keeps room for the longest line after kFlushAt.
  char* out = buffer_.data() + used_;
  out = WriteColumns(out, figures, kDateColumns);
  if (options_.dateTime) out = WriteColumns(out, figures, kTimeColumns);
  *out++ = '\n';
  used_ = static_cast<std::size_t>(out - buffer_.data());
}

void BatchProcessor::WriteError(std::string_view csvMessage) {
  ++failedLines_;
  const std::size_t columns = kDateColumns.size() + (options_.dateTime ? kTimeColumns.size() : 0);
  char head[64];
  char* out = head;
  for (std::size_t i = 0; i < columns; ++i) *out++ = ',';
  for (const char c : std::string_view("\"riga ")) *out++ = c;
  out = std::to_chars(out, head + sizeof head, lineNumber_).ptr;
  *out++ = ':';
  *out++ = ' ';
  Append(std::string_view(head, static_cast<std::size_t>(out - head)));
  Append(csvMessage);
  Append("\"\n");
}

std::string_view BatchProcessor::ErrorText(CalcError error) const {
  return errorTexts_[static_cast<std::size_t>(error)];
}

std::string BatchProcessor::CsvText(std::string_view message) {
  // One CSV field on one line: the message's line breaks become blanks and
  // its quotes are doubled.
  std::string text;
  for (std::size_t i = 0; i < message.size(); ++i) {
    const char c = message[i];
    if (c == '\r' && i + 1 < message.size() && message[i + 1] == '\n') {
      text += ' ';
      ++i;
    } else if (c == '\r' || c == '\n') {
      text += ' ';
    } else if (c == '"') {
      text += "\"\"";
    } else {
      text += c;
    }
  }
  return text;
}

void BatchProcessor::Append(std::string_view bytes) {
  if (used_ + bytes.size() > buffer_.size()) Flush();
  if (bytes.size() > buffer_.size()) {
    sinkFailed_ = !sink_.Write(bytes) || sinkFailed_;
    return;
  }
  std::memcpy(buffer_.data() + used_, bytes.data(), bytes.size());
  used_ += bytes.size();
}

void BatchProcessor::Flush() {
  if (used_ == 0) return;
  if (!sink_.Write(std::string_view(buffer_.data(), used_))) sinkFailed_ = true;
  used_ = 0;
}

}  // namespace quorvane::cli
