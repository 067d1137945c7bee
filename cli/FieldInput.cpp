#include "FieldInput.h"

#include <cstdint>
#include <cstring>

#include "ByteOrder.h"
#include "quorvane/Format.h"
#include "quorvane/TextConversions.h"

namespace quorvane::cli {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// The words are typed in any case: "oggi", "Oggi", "OGGI".
bool IsWord(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char lower =
        (text[i] >= 'A' && text[i] <= 'Z') ? static_cast<char>(text[i] + 32) : text[i];
    if (lower != word[i]) return false;
  }
  return true;
}

constexpr std::string_view kToday = "oggi";
constexpr std::string_view kNow = "adesso";

// The field keeps typed (two to four digits) when the change rules let it.
// Line after line a field mostly keeps its length: its characters are then
// overwritten where they are, which costs far less than a general copy.
inline void KeepIfAllowed(FieldKind field, std::string_view typed, std::string& fieldText) {
  if (!FieldKeepsText(field, typed)) {
    fieldText.clear();
    return;
  }
  if (fieldText.size() != typed.size()) fieldText.resize(typed.size());
  char* out = fieldText.data();
  for (std::size_t i = 0; i < typed.size(); ++i) out[i] = typed[i];
}

// KeepIfAllowed for the N characters at typed, N known here: the copy is one
// move of N bytes.
template <std::size_t N>
void KeepIfAllowed(FieldKind field, const char* typed, std::string& fieldText) {
  if (!FieldKeepsText(field, std::string_view(typed, N))) {
    fieldText.clear();
    return;
  }
  if (fieldText.size() != N) fieldText.resize(N);
  std::memcpy(fieldText.data(), typed, N);
}

// The body of PutFieldText, inlined where the date and time parts are put.
inline void PutTypedText(FieldKind field, std::string_view text, std::string& fieldText) {
  if (!IsTypableDigits(text, static_cast<std::size_t>(FieldMaxLength(field)))) {
    fieldText.clear();
    return;
  }
  // Leaving a field that holds one digit gives it its leading zero, and the
  // change rules then see "0d": a lone 0 in a day or month becomes "00" and goes.
  const char padded[2] = {'0', text.front()};
  KeepIfAllowed(field, text.size() == 1 ? std::string_view(padded, 2) : text, fieldText);
}

// The full shapes, eight bytes at a time: "0" stands for any digit, every
// other character for itself. For each byte t = byte ^ shape's character is
// 0..9 on a digit and 0 on a separator exactly when (t & 0x7F) + 0x76 (or
// + 0x7F on a separator) stays below 0x80 and t itself does; no byte's sum
// carries into the next.
struct Shape {
  std::uint64_t xorWord = 0;
  std::uint64_t addWord = 0;
};

constexpr Shape ShapeOf(std::string_view pattern) {
  Shape shape;
  for (std::size_t i = 0; i < 8; ++i) {
    const bool digit = pattern[i] == '0';
    shape.xorWord |= std::uint64_t{digit ? 0x30u : static_cast<unsigned char>(pattern[i])}
                     << (8 * i);
    shape.addWord |= std::uint64_t{digit ? 0x76u : 0x7Fu} << (8 * i);
  }
  return shape;
}

// The eight bytes at c have the shape.
bool Matches(const char* c, Shape shape) {
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
  constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
  const std::uint64_t t = LoadLittle64(c) ^ shape.xorWord;
  return ((((t & kLow7) + shape.addWord) | t) & kHigh) == 0;
}

// "dd/mm/yyyy" is "00/00/00" and, two bytes on, "/00/0000"; "yyyy-mm-dd" and
// "hh:mm:ss" alike.
constexpr Shape kDayFirstHead = ShapeOf("00/00/00");
constexpr Shape kDayFirstTail = ShapeOf("/00/0000");
constexpr Shape kSlashYearFirstHead = ShapeOf("0000/00/");
constexpr Shape kSlashYearFirstTail = ShapeOf("00/00/00");
constexpr Shape kYearFirstHead = ShapeOf("0000-00-");
constexpr Shape kYearFirstTail = ShapeOf("00-00-00");
constexpr Shape kClock = ShapeOf("00:00:00");

void ClearThree(FieldTexts& fields, int first) {
  for (int i = 0; i < 3; ++i) fields[first + i].clear();
}

}  // namespace

std::optional<DateOrder> DateOrderOf(std::string_view name) {
  for (const DateOrder order :
       {DateOrder::DayMonthYear, DateOrder::MonthDayYear, DateOrder::YearMonthDay}) {
    if (name == DateOrderName(order)) return order;
  }
  return std::nullopt;
}

std::string_view DateOrderName(DateOrder order) {
  switch (order) {
    case DateOrder::MonthDayYear:
      return "mga";
    case DateOrder::YearMonthDay:
      return "amg";
    case DateOrder::DayMonthYear:
      break;
  }
  return "gma";
}

std::optional<DateOrder> OrderThatReads(std::string_view date, DateOrder chosen) {
  const std::optional<ThreeParts> parts = SplitThree(TrimBlanks(date), '/');
  if (!parts) return std::nullopt;
  const std::string_view p[3] = {parts->first, parts->second, parts->third};
  for (const std::string_view part : p) {
    if (!IsTypableDigits(part, 4)) return std::nullopt;
  }
  const auto value = [&p](int i) { return *ToInteger(p[i]); };
  const bool yearFirst = p[0].size() == 4 && p[2].size() <= 2;
  const bool yearLast = p[2].size() == 4 && p[0].size() <= 2;
  if (yearFirst)
    return chosen == DateOrder::YearMonthDay ? std::nullopt
                                             : std::optional(DateOrder::YearMonthDay);
  if (!yearLast) return std::nullopt;
  // Day and month before the year: the one over 12 is the day.
  const bool firstIsDay = value(0) > 12 && value(1) <= 12;
  const bool secondIsDay = value(1) > 12 && value(0) <= 12;
  switch (chosen) {
    case DateOrder::DayMonthYear:
      if (secondIsDay) return DateOrder::MonthDayYear;
      break;
    case DateOrder::MonthDayYear:
      if (firstIsDay) return DateOrder::DayMonthYear;
      break;
    case DateOrder::YearMonthDay:
      return secondIsDay ? DateOrder::MonthDayYear : DateOrder::DayMonthYear;
  }
  return std::nullopt;
}

bool IsClockWord(std::string_view text) {
  return IsWord(text, kToday) || IsWord(text, kNow);
}

NowTexts NowTextsOf(SerialDate now) {
  return {FormatValue(now, "dd/mm/yyyy"), FormatValue(now, "hh:mm:ss")};
}

bool IsTypableDigits(std::string_view text, std::size_t maxLength) {
  if (text.empty() || text.size() > maxLength) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

void PutFieldText(FieldKind field, std::string_view text, std::string& fieldText) {
  PutTypedText(field, text, fieldText);
}

std::optional<DateParts> SplitDate(std::string_view text, const NowTexts& now, DateOrder order) {
  text = TrimBlanks(text);
  if (IsClockWord(text)) {
    text = now.date;
    order = DateOrder::DayMonthYear;  // the clock's date is written dd/mm/yyyy
  }
  if (text.find('/') == std::string_view::npos && text.find('-') != std::string_view::npos) {
    const std::optional<ThreeParts> parts = SplitThree(text, '-');
    if (!parts) return std::nullopt;
    return DateParts{parts->third, parts->second, parts->first};
  }
  const std::optional<ThreeParts> parts = SplitThree(text, '/');
  if (!parts) return std::nullopt;
  switch (order) {
    case DateOrder::MonthDayYear:
      return DateParts{parts->second, parts->first, parts->third};
    case DateOrder::YearMonthDay:
      return DateParts{parts->third, parts->second, parts->first};
    case DateOrder::DayMonthYear:
      break;
  }
  return DateParts{parts->first, parts->second, parts->third};
}

namespace {

// The full shapes of one order, the order known at compile time: the shape of
// nearly every line of a batch costs no test of the order.
template <DateOrder Order>
bool PutFullShapeDateIn(std::string_view text, FieldTexts& fields, int first) {
  if (text.size() != 10) return false;
  const char* c = text.data();
  if constexpr (Order == DateOrder::YearMonthDay) {
    if (c[4] == '/') {
      if (!Matches(c, kSlashYearFirstHead) || !Matches(c + 2, kSlashYearFirstTail)) return false;
      KeepIfAllowed<2>(FieldKind::Day, c + 8, fields[first]);
      KeepIfAllowed<2>(FieldKind::Month, c + 5, fields[first + 1]);
      KeepIfAllowed<4>(FieldKind::Year, c, fields[first + 2]);
      return true;
    }
  } else if (c[2] == '/') {
    if (!Matches(c, kDayFirstHead) || !Matches(c + 2, kDayFirstTail)) return false;
    constexpr int kDay = Order == DateOrder::DayMonthYear ? 0 : 3;
    KeepIfAllowed<2>(FieldKind::Day, c + kDay, fields[first]);
    KeepIfAllowed<2>(FieldKind::Month, c + 3 - kDay, fields[first + 1]);
    KeepIfAllowed<4>(FieldKind::Year, c + 6, fields[first + 2]);
    return true;
  }
  if (!Matches(c, kYearFirstHead) || !Matches(c + 2, kYearFirstTail)) return false;
  KeepIfAllowed<2>(FieldKind::Day, c + 8, fields[first]);
  KeepIfAllowed<2>(FieldKind::Month, c + 5, fields[first + 1]);
  KeepIfAllowed<4>(FieldKind::Year, c, fields[first + 2]);
  return true;
}

}  // namespace

bool PutFullShapeDate(std::string_view text, FieldTexts& fields, int first, DateOrder order) {
  switch (order) {
    case DateOrder::MonthDayYear:
      return PutFullShapeDateIn<DateOrder::MonthDayYear>(text, fields, first);
    case DateOrder::YearMonthDay:
      return PutFullShapeDateIn<DateOrder::YearMonthDay>(text, fields, first);
    case DateOrder::DayMonthYear:
      break;
  }
  return PutFullShapeDateIn<DateOrder::DayMonthYear>(text, fields, first);
}

void PutDateFields(std::string_view text, FieldTexts& fields, int first, const NowTexts& now,
                   DateOrder order) {
  text = TrimBlanks(text);
  if (PutFullShapeDate(text, fields, first, order)) return;
  const std::optional<DateParts> parts = SplitDate(text, now, order);
  if (!parts) return ClearThree(fields, first);
  PutTypedText(FieldKind::Day, parts->day, fields[first]);
  PutTypedText(FieldKind::Month, parts->month, fields[first + 1]);
  PutTypedText(FieldKind::Year, parts->year, fields[first + 2]);
}

bool PutFullShapeTime(std::string_view text, FieldTexts& fields, int first) {
  if (text.size() != 8 || !Matches(text.data(), kClock)) return false;
  for (int i = 0; i < 3; ++i) {
    KeepIfAllowed<2>(kTimeFieldKinds[i], text.data() + 3 * i, fields[first + i]);
  }
  return true;
}

bool PutFullShapeDateAndTime(std::string_view text, CalcInput& input, int first, DateOrder order) {
  return text.size() == 19 && (text[10] == ' ' || text[10] == 'T') &&
         PutFullShapeDate(text.substr(0, 10), input.dateFields, first, order) &&
         PutFullShapeTime(text.substr(11), input.timeFields, first);
}

void PutTimeFields(std::string_view text, FieldTexts& fields, int first, const NowTexts& now) {
  text = TrimBlanks(text);
  if (PutFullShapeTime(text, fields, first)) return;
  const std::optional<ThreeParts> parts = SplitTime(text, now);
  if (!parts) return ClearThree(fields, first);
  PutTypedText(FieldKind::Hours, parts->first, fields[first]);
  PutTypedText(FieldKind::Minutes, parts->second, fields[first + 1]);
  PutTypedText(FieldKind::Seconds, parts->third, fields[first + 2]);
}

std::optional<ThreeParts> SplitTime(std::string_view text, const NowTexts& now) {
  text = TrimBlanks(text);
  if (IsWord(text, kNow)) text = now.time;
  return SplitThree(text, ':');
}

DateAndTimeText SplitDateAndTime(std::string_view text, const NowTexts& now) {
  text = TrimBlanks(text);
  if (IsWord(text, kNow)) return {now.date, now.time};
  std::size_t gap = 0;
  while (gap < text.size() && !IsBlank(text[gap])) ++gap;
  if (gap == text.size()) {
    // ISO 8601 joins the two with a "T": 2009-03-05T08:00:00.
    const std::size_t t = text.find('T');
    if (t != std::string_view::npos) return {text.substr(0, t), text.substr(t + 1)};
  }
  return {text.substr(0, gap), TrimBlanks(text.substr(gap))};
}

std::optional<ThreeParts> SplitThree(std::string_view text, char separator) {
  // One pass over a short text rather than a search per separator.
  std::size_t cuts[2] = {0, 0};
  int found = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != separator) continue;
    if (found == 2) return std::nullopt;
    cuts[found++] = i;
  }
  if (found != 2) return std::nullopt;
  const std::size_t a = cuts[0], b = cuts[1];
  return ThreeParts{text.substr(0, a), text.substr(a + 1, b - a - 1), text.substr(b + 1)};
}

void PutPeriodFields(std::string_view start, std::string_view end, bool withTime, CalcInput& input,
                     const NowTexts& now, DateOrder order) {
  if (!withTime) {
    PutDateFields(start, input.dateFields, 0, now, order);
    PutDateFields(end, input.dateFields, 3, now, order);
    return;
  }
  const DateAndTimeText s = SplitDateAndTime(start, now);
  const DateAndTimeText e = SplitDateAndTime(end, now);
  PutDateFields(s.date, input.dateFields, 0, now, order);
  PutDateFields(e.date, input.dateFields, 3, now, order);
  PutTimeFields(s.time, input.timeFields, 0, now);
  PutTimeFields(e.time, input.timeFields, 3, now);
}

}  // namespace quorvane::cli
