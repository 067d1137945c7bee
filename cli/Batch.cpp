#include "Batch.h"

#include <array>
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

// "00" "01" ... "99".
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// The decimal digits of value at out, which has room for 16 bytes more than
// it needs. The digits are made two at a time from the right in a scratch
// block, in 32 bits (every figure but the total seconds of a long period
// fits), and copied in one fixed-size move, which costs less than finding the
// length first.
char* WriteInteger(char* out, std::int64_t value) {
  if (value < 0 || value > std::int64_t{0xFFFFFFFF}) {
    return std::to_chars(out, out + 24, value).ptr;
  }
  auto v = static_cast<std::uint32_t>(value);
  char scratch[32];
  char* const end = scratch + 16;
  char* p = end;
  while (v >= 100) {
    const std::uint32_t pair = (v % 100) * 2;
    v /= 100;
    p -= 2;
    std::memcpy(p, &kDigitPairs[pair], 2);
  }
  if (v >= 10) {
    p -= 2;
    std::memcpy(p, &kDigitPairs[v * 2], 2);
  } else {
    *--p = static_cast<char>('0' + v);
  }
  std::memcpy(out, p, 16);  // p + 16 stays inside scratch: at most 10 digits
  return out + (end - p);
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
  if (options_.dateTime) {
    const DateAndTimeText s = SplitDateAndTime(start);
    const DateAndTimeText e = SplitDateAndTime(end);
    PutDateFields(s.date, input_.dateFields, 0);
    PutDateFields(e.date, input_.dateFields, 3);
    PutTimeFields(s.time, input_.timeFields, 0);
    PutTimeFields(e.time, input_.timeFields, 3);
  } else {
    PutDateFields(start, input_.dateFields, 0);
    PutDateFields(end, input_.dateFields, 3);
  }

  const CalcFigures figures = CalculateFigures(input_);
  if (!figures.Ok()) return WriteError(ErrorText(figures.error));
  WriteFigures(figures);
}

void BatchProcessor::WriteFigures(const CalcFigures& figures) {
  // The buffer keeps room for the longest line after kFlushAt.
  char* out = buffer_.data() + used_;
  auto put = [&out, &figures](std::span<const Figure> columns) {
    for (Figure f : columns) {
      out = WriteInteger(out, figures.Value(f));
      *out++ = ',';
    }
  };
  put(kDateColumns);
  if (options_.dateTime) put(kTimeColumns);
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
