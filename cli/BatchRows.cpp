#include "BatchRows.h"

#include <bit>
#include <charconv>
#include <cstring>
#include <utility>

#include "ByteOrder.h"
#include "CsvFields.h"
#include "Diagnostics.h"
#include "InputCause.h"
#include "Output.h"

namespace quorvane::cli {

namespace {

// How many digits a figure has at most over the valid years, which chooses its
// writer: months and days below 100, the years of 1000-2100 below 10^4. A
// larger value, which the calculation never gives, still takes the general path.
enum class Digits { UpToTwo, UpToFour, Any };

struct Column {
  Figure figure;
  Digits digits;
};

constexpr std::array<Column, 9> kDateColumns = {{
    {Figure::Years, Digits::UpToFour},
    {Figure::Months, Digits::UpToTwo},
    {Figure::Days, Digits::UpToTwo},
    {Figure::TotalDays, Digits::Any},
    {Figure::Weeks, Digits::Any},
    {Figure::WorkingDays, Digits::Any},
    {Figure::Saturdays, Digits::Any},
    {Figure::Sundays, Digits::Any},
    {Figure::Holidays, Digits::Any},
}};
constexpr std::array<Column, 6> kTimeColumns = {{
    {Figure::Hours, Digits::UpToTwo},
    {Figure::Minutes, Digits::UpToTwo},
    {Figure::Seconds, Digits::UpToTwo},
    {Figure::TotalHours, Digits::Any},
    {Figure::TotalMinutes, Digits::Any},
    {Figure::TotalSeconds, Digits::Any},
}};

// The most a row's figures take: fifteen 20-digit numbers with their
// delimiters, or with their JSON keys.
constexpr std::size_t kFiguresRoom = 15 * (21 + 16);

// The eight decimal digits of v < 10^8 as one 64-bit word, the first digit in
// the lowest byte, each byte 0..9. Arithmetic in lanes rather than a table of
// digits: the table's look-ups would compete with the day counts' tables for
// the cache.
std::uint64_t EightDigits(std::uint32_t v) {
  // Two 32-bit lanes of four digits each, the leading four in the low lane.
  std::uint64_t x = (v / 10000) | (std::uint64_t{v % 10000} << 32);
  // Each lane a < 10^4 into a / 100 and a % 100 (a * 10486 >> 20 is a / 100
  // for a < 10^4), the leading pair in the low 16 bits.
  const std::uint64_t hundreds = ((x * 10486) >> 20) & 0x0000007F0000007FULL;
  x = ((x - hundreds * 100) << 16) + hundreds;
  // Each 16-bit lane b < 100 into b / 10 and b % 10 (b * 103 >> 10 is b / 10
  // for b < 100), the tens in the low byte.
  const std::uint64_t tens = ((x * 103) >> 10) & 0x000F000F000F000FULL;
  return ((x - tens * 10) << 8) + tens;
}

constexpr std::uint64_t kAsciiZeros = 0x3030303030303030ULL;

// The words below hold their first byte lowest; StoreLittle puts them in
// memory in that order on any machine.

constexpr std::int64_t kEightDigits = 100'000'000;
constexpr std::int64_t kSevenDigits = 10'000'000;

// The digits of value < 10^7 and the delimiter after them, stored as one word
// at out (which has room for eight bytes); returns the end of the digits.
char* WriteShort(char* out, std::uint32_t value, char delimiter) {
  const std::uint64_t digits = EightDigits(value);
  // Below 10^7 the eight digits start with a zero, which leaves room for the
  // delimiter. The bit set in the last digit's byte keeps a zero to one digit.
  const int leadingZeros = std::countr_zero(digits | (std::uint64_t{1} << 56)) / 8;
  const int length = 8 - leadingZeros;
  const std::uint64_t word = ((digits + kAsciiZeros) >> (8 * leadingZeros)) |
                             (std::uint64_t{static_cast<unsigned char>(delimiter)} << (8 * length));
  StoreLittle(out, word);
  return out + length;
}

// "0" ... "99", the tens in the low byte.
constexpr std::array<std::uint16_t, 100> kTwoDigits = [] {
  std::array<std::uint16_t, 100> table{};
  for (unsigned i = 0; i < 100; ++i) {
    table[i] = static_cast<std::uint16_t>(('0' + i / 10) | (('0' + i % 10) << 8));
  }
  return table;
}();

// value < 100 and the delimiter, stored as one word at out (room for four bytes).
char* WriteTwo(char* out, std::uint32_t value, char delimiter) {
  const unsigned two = value >= 10 ? 1u : 0u;
  const std::uint32_t word =
      (std::uint32_t{kTwoDigits[value]} >> (8 * (1 - two))) |
      (std::uint32_t{static_cast<unsigned char>(delimiter)} << (8 + 8 * two));
  StoreLittle(out, word);
  return out + 1 + two;
}

// value < 10^4 and the delimiter, stored as one word at out (room for eight
// bytes): the lanes of EightDigits, in one 32-bit lane.
char* WriteFour(char* out, std::uint32_t value, char delimiter) {
  std::uint64_t x = value;
  const std::uint64_t hundreds = (x * 10486) >> 20;
  x = ((x - hundreds * 100) << 16) + hundreds;
  const std::uint64_t tens = ((x * 103) >> 10) & 0x000F000FULL;
  x = ((x - tens * 10) << 8) + tens;
  const int leadingZeros = std::countr_zero(x | (std::uint64_t{1} << 24)) / 8;
  const int length = 4 - leadingZeros;
  const std::uint64_t word = ((x + 0x30303030ULL) >> (8 * leadingZeros)) |
                             (std::uint64_t{static_cast<unsigned char>(delimiter)} << (8 * length));
  StoreLittle(out, word);
  return out + length;
}

// A figure and a delimiter after it at out: one word for a figure below 10^7
// (nearly all of them), its leading digits and a word of the last eight up to
// 10^15.
template <Digits D>
char* WriteFigure(char* out, std::int64_t value, char delimiter) {
  if (D == Digits::UpToTwo && value >= 0 && value < 100) {
    return WriteTwo(out, static_cast<std::uint32_t>(value), delimiter) + 1;
  }
  if (D == Digits::UpToFour && value >= 0 && value < 10000) {
    return WriteFour(out, static_cast<std::uint32_t>(value), delimiter) + 1;
  }
  if (value >= 0 && value < kSevenDigits) {
    return WriteShort(out, static_cast<std::uint32_t>(value), delimiter) + 1;
  }
  if (value >= kSevenDigits && value < kEightDigits * kSevenDigits) {
    const auto leading = static_cast<std::uint32_t>(value / kEightDigits);
    if (leading != 0) out = WriteShort(out, leading, delimiter);  // its delimiter is overwritten
    const std::uint64_t tail =
        EightDigits(static_cast<std::uint32_t>(value % kEightDigits)) + kAsciiZeros;
    StoreLittle(out, tail);
    out += 8;
    *out++ = delimiter;
    return out;
  }
  out = std::to_chars(out, out + 24, value).ptr;
  *out++ = delimiter;
  return out;
}

// Each column's figure with its own writer, the columns known at compile time.
template <const auto& Columns, std::size_t... I>
char* WriteColumns(char* out, const CalcFigures& figures, char delimiter,
                   std::index_sequence<I...>) {
  ((out = WriteFigure<Columns[I].digits>(out, figures.Value(Columns[I].figure), delimiter)), ...);
  return out;
}

template <const auto& Columns>
char* WriteColumns(char* out, const CalcFigures& figures, char delimiter) {
  return WriteColumns<Columns>(out, figures, delimiter,
                               std::make_index_sequence<std::size(Columns)>());
}

// The figures as JSON members: ,"Years":0,"Months":11,...
template <std::size_t N>
char* WriteMembers(char* out, const CalcFigures& figures, const std::array<Column, N>& columns) {
  for (const Column& column : columns) {
    const Figure f = column.figure;
    const std::string_view name = SlotOf(f).name;
    *out++ = ',';
    *out++ = '"';
    std::memcpy(out, name.data(), name.size());
    out += name.size();
    *out++ = '"';
    *out++ = ':';
    out = std::to_chars(out, out + 24, figures.Value(f)).ptr;
  }
  return out;
}

char* Put(char* out, std::string_view bytes) {
  if (!bytes.empty())
    std::memcpy(out, bytes.data(), bytes.size());  // an empty view may hold no pointer
  return out + bytes.size();
}

}  // namespace

std::string FieldCountMessage(const BatchLayout& layout) {
  const char delimiter = layout.delimiter;
  const std::string_view name = delimiter == ';'    ? "un punto e virgola"
                                : delimiter == '\t' ? "una tabulazione"
                                                    : "una virgola";
  if (layout.plain) {
    return "La riga deve contenere due campi, inizio e fine, separati da " + std::string(name) +
           ".";
  }
  return "La riga deve contenere " + std::to_string(layout.width) + " campi, separati da " +
         std::string(name) + ", come la prima.";
}

std::string OtherOrderMessage(DateOrder order) {
  const std::string_view parts = order == DateOrder::MonthDayYear   ? "mese/giorno/anno"
                                 : order == DateOrder::YearMonthDay ? "anno/mese/giorno"
                                                                    : "giorno/mese/anno";
  return "La data sembra scritta in un altro ordine: con --ordine " +
         std::string(DateOrderName(order)) + " si legge come " + std::string(parts) + ".";
}

void ByteBuffer::Append(std::string_view bytes) {
  Commit(Put(Reserve(bytes.size()), bytes));
}

void ByteBuffer::Grow(std::size_t n) {
  const std::size_t capacity = std::max(2 * capacity_, size_ + n + 4096);
  std::unique_ptr<char[]> data(new char[capacity]);
  if (size_ > 0) std::memcpy(data.get(), data_.get(), size_);
  data_ = std::move(data);
  capacity_ = capacity;
}

RowMaker::RowMaker(const BatchOptions& options, const BatchLayout& layout, const NowTexts& now)
    : options_(options), layout_(layout), delimiter_(layout.delimiter), now_(now) {
  input_.mode = options.dateTime ? CalcMode::DateAndTime : CalcMode::DateOnly;
  input_.wholeDay = options.wholeDay && !options.dateTime;
  input_.saturdayIsHoliday = options.saturdayIsHoliday;
  input_.holidays = options.holidays;
  for (std::size_t i = 0; i < calcMessages_.size(); ++i) {
    calcMessages_[i] = OneLine(CalcErrorMessage(static_cast<CalcError>(i)));
  }
  fieldCountTail_ = ErrorTail(MessageLine(FieldCountMessage(layout)));
  longLineTail_ = ErrorTail(MessageLine(kLongLineMessage));
  quotingTail_ = ErrorTail(MessageLine(kQuotingMessage));
  for (const DateOrder order :
       {DateOrder::DayMonthYear, DateOrder::MonthDayYear, DateOrder::YearMonthDay}) {
    otherOrderTails_[static_cast<std::size_t>(order)] =
        ErrorTail(MessageLine(OtherOrderMessage(order)));
  }
  goodTail_ = options.json ? ",\"error\":null}\n" : "\n";
}

std::string RowMaker::ErrorTail(std::string_view text) const {
  if (options_.json) return ",\"error\":" + JsonString(text) + "}\n";
  const std::size_t columns = kDateColumns.size() + (options_.dateTime ? kTimeColumns.size() : 0);
  std::string tail;
  tail.reserve(columns + text.size() + 8);
  tail.assign(columns, delimiter_);
  tail += '"';
  // Each quote of the text doubled, the bytes between them copied at once.
  for (std::size_t quote; (quote = text.find('"')) != std::string_view::npos;) {
    tail.append(text.substr(0, quote + 1)) += '"';
    text.remove_prefix(quote + 1);
  }
  tail.append(text);
  tail += "\"\n";
  return tail;
}

std::string RowMaker::Header() const {
  if (options_.json) return {};
  std::string header = "line";
  header += delimiter_;
  if (layout_.plain) {
    for (std::string_view name : {"start", "end"}) (header += name) += delimiter_;
  } else {
    for (const std::string& name : layout_.names) {
      AppendCsvField(header, name, delimiter_);
      header += delimiter_;
    }
  }
  for (const Column& c : kDateColumns) (header += SlotOf(c.figure).name) += delimiter_;
  if (options_.dateTime) {
    for (const Column& c : kTimeColumns) (header += SlotOf(c.figure).name) += delimiter_;
  }
  header += "error\n";
  return header;
}

const std::string& RowMaker::RefusedTail(CalcError error, std::string_view start,
                                         std::string_view end) {
  for (const std::string_view value : {start, end}) {
    const std::string_view date =
        options_.dateTime ? SplitDateAndTime(value, now_).date : TrimBlanks(value);
    if (const std::optional<DateOrder> order = OrderThatReads(date, options_.order)) {
      return otherOrderTails_[static_cast<std::size_t>(*order)];
    }
  }
  // The command line's own message for the same values, the side at fault
  // and why named after it. It depends on the values of those sides alone,
  // under which its tail is kept.
  const FaultySides sides = SidesAtFault(input_, error);
  std::string& key = refusedKey_;
  key.assign(1, static_cast<char>('0' + (sides.start ? 1 : 0) + (sides.end ? 2 : 0)));
  if (sides.start) key += start;
  key += '\n';  // in no field, since it ends the line
  if (sides.end) key += end;
  auto& tails = refusedTails_[static_cast<std::size_t>(error)];
  if (const auto kept = tails.find(key); kept != tails.end()) return kept->second;
  if (tails.size() >= kKeptRefusals) tails.clear();
  std::string tail =
      ErrorTail(MessageLine(calcMessages_[static_cast<std::size_t>(error)],
                            FaultOf(input_, error, start, end, now_, options_.order)));
  return tails.emplace(key, std::move(tail)).first->second;
}

RowKind RowMaker::Append(std::uint64_t number, std::string_view line, bool tooLong,
                         ByteBuffer& out) {
  if (!layout_.plain) return AppendWide(number, line, tooLong, out);
  if (tooLong) return WriteFailed(number, {}, {}, false, longLineTail_, out);

  // Nearly every line of a real file is two fields with every digit in place
  // and nothing to quote: they go to the fields where they lie.
  const DateOrder order = options_.order;
  const std::size_t half = options_.dateTime ? 19 : 10;
  std::string_view start = line.substr(0, half);
  std::string_view end = line.size() > half ? line.substr(half + 1) : std::string_view();
  const bool fullShape =
      line.size() == 2 * half + 1 && line[half] == delimiter_ &&
      (options_.dateTime ? PutFullShapeDateAndTime(start, input_, 0, order) &&
                               PutFullShapeDateAndTime(end, input_, 3, order)
                         : PutFullShapeDate(start, input_.dateFields, 0, order) &&
                               PutFullShapeDate(end, input_.dateFields, 3, order));
  if (!fullShape) {
    const CsvLine fields = SplitCsvLine(line, delimiter_, scratch_[0], scratch_[1]);
    if (fields.allEmpty) return RowKind::Blank;
    if (fields.quotingError) return WriteFailed(number, {}, {}, false, quotingTail_, out);
    start = fields.first;
    end = fields.second;
    if (fields.count != 2) return WriteFailed(number, start, end, false, fieldCountTail_, out);
    PutPeriodFields(start, end, options_.dateTime, input_, now_, order);
  }

  const FiguresOutcome figures = CalculateFigures(input_);
  if (!figures.Ok()) {
    return WriteFailed(number, start, end, fullShape, RefusedTail(figures.Error(), start, end),
                       out);
  }
  WriteStart(number, start, end, fullShape, out);
  WriteFigures(*figures, out);
  return RowKind::Good;
}

void RowMaker::WriteStart(std::uint64_t number, std::string_view start, std::string_view end,
                          bool fullShape, ByteBuffer& out) {
  const std::size_t room = 64 + 6 * (start.size() + end.size());
  char* p = out.Reserve(room);
  if (options_.json) {
    p = Put(p, "{\"line\":");
    p = std::to_chars(p, p + 24, number).ptr;
    p = Put(p, ",\"start\":");
    if (fullShape) {
      *p++ = '"';
      p = Put(Put(p, start), "\",\"end\":\"");
      p = Put(p, end);
      *p++ = '"';
    } else {
      p = Put(Put(Put(p, JsonString(start)), ",\"end\":"), JsonString(end));
    }
    return out.Commit(p);
  }
  if (number < kSevenDigits) {
    p = WriteShort(p, static_cast<std::uint32_t>(number), delimiter_) + 1;
  } else {
    p = std::to_chars(p, p + 24, number).ptr;
    *p++ = delimiter_;
  }
  if (fullShape) {
    // Both fields have the full shape: nothing to quote, and copies of a known size.
    if (options_.dateTime) {
      std::memcpy(p, start.data(), 19);
      p[19] = delimiter_;
      std::memcpy(p + 20, end.data(), 19);
      p[39] = delimiter_;
      return out.Commit(p + 40);
    }
    std::memcpy(p, start.data(), 10);
    p[10] = delimiter_;
    std::memcpy(p + 11, end.data(), 10);
    p[21] = delimiter_;
    return out.Commit(p + 22);
  }
  for (const std::string_view field : {start, end}) {
    if (!NeedsQuotes(field, delimiter_)) {
      p = Put(p, field);
    } else {
      *p++ = '"';
      for (char c : field) {
        if (c == '"') *p++ = '"';
        *p++ = c;
      }
      *p++ = '"';
    }
    *p++ = delimiter_;
  }
  out.Commit(p);
}

RowKind RowMaker::WriteFailed(std::uint64_t number, std::string_view start, std::string_view end,
                              bool fullShape, const std::string& tail, ByteBuffer& out) {
  WriteStart(number, start, end, fullShape, out);
  out.Append(tail);
  return RowKind::Failed;
}

RowKind RowMaker::AppendWide(std::uint64_t number, std::string_view line, bool tooLong,
                             ByteBuffer& out) {
  const std::vector<std::string_view> none;
  const auto failed = [&](const std::vector<std::string_view>& values, const std::string& tail) {
    WriteWideStart(number, values, out);
    out.Append(tail);
    return RowKind::Failed;
  };
  if (tooLong) return failed(none, longLineTail_);
  SplitCsvFields(line, delimiter_, wide_, wideScratch_);
  if (wide_.allEmpty) return RowKind::Blank;
  if (wide_.quotingError) return failed(none, quotingTail_);
  const std::vector<std::string_view>& values = wide_.values;
  if (values.size() != layout_.width) return failed(values, fieldCountTail_);
  const std::string_view start = values[layout_.start];
  const std::string_view end = values[layout_.end];
  PutPeriodFields(start, end, options_.dateTime, input_, now_, options_.order);
  const FiguresOutcome figures = CalculateFigures(input_);
  if (!figures.Ok()) return failed(values, RefusedTail(figures.Error(), start, end));
  WriteWideStart(number, values, out);
  WriteFigures(*figures, out);
  return RowKind::Good;
}

void RowMaker::WriteWideStart(std::uint64_t number, const std::vector<std::string_view>& values,
                              ByteBuffer& out) {
  const auto value = [&values](std::size_t i) {
    return i < values.size() ? values[i] : std::string_view();
  };
  std::string text;
  if (options_.json) {
    text = "{\"line\":" + std::to_string(number) +
           ",\"start\":" + JsonString(value(layout_.start)) +
           ",\"end\":" + JsonString(value(layout_.end)) + ",\"fields\":{";
    bool first = true;
    for (std::size_t i = 0; i < layout_.width; ++i) {
      if (i == layout_.start || i == layout_.end) continue;
      if (!first) text += ',';
      first = false;
      text += JsonString(layout_.names[i]) + ':' + JsonString(value(i));
    }
    text += '}';
  } else {
    text = std::to_string(number);
    text += delimiter_;
    for (std::size_t i = 0; i < layout_.width; ++i) {
      AppendCsvField(text, value(i), delimiter_);
      text += delimiter_;
    }
  }
  out.Append(text);
}

void RowMaker::WriteFigures(const CalcFigures& figures, ByteBuffer& out) {
  if (options_.json) return WriteJsonFigures(figures, out);
  char* p = out.Reserve(kFiguresRoom + goodTail_.size());
  p = WriteColumns<kDateColumns>(p, figures, delimiter_);
  if (options_.dateTime) p = WriteColumns<kTimeColumns>(p, figures, delimiter_);
  out.Commit(Put(p, goodTail_));
}

void RowMaker::WriteJsonFigures(const CalcFigures& figures, ByteBuffer& out) {
  // The CSV columns stay the window's figures: only JSON says what really passed.
  std::optional<ZoneSpan> zone;
  if (options_.dateTime) zone = SpanOf(options_.zone, figures);
  const ZoneSpan* answer = zone ? &*zone : nullptr;
  char* p = out.Reserve(kFiguresRoom + ElapsedMembersRoom(answer) + goodTail_.size());
  p = WriteMembers(p, figures, kDateColumns);
  if (options_.dateTime) {
    p = WriteMembers(p, figures, kTimeColumns);
    p = WriteElapsedMembers(p, answer);
  }
  out.Commit(Put(p, goodTail_));
}

}  // namespace quorvane::cli
