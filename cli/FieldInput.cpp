#include "FieldInput.h"

#include <cstring>

namespace quorvane::cli {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

constexpr EntryField kDateKinds[] = {EntryField::Day, EntryField::Month, EntryField::Year};
constexpr EntryField kTimeKinds[] = {EntryField::Hours, EntryField::Minutes, EntryField::Seconds};

// The field keeps typed (two to four digits) when the change rules let it.
// Line after line a field mostly keeps its length: its characters are then
// overwritten where they are, which costs far less than a general copy.
inline void KeepIfAllowed(EntryField field, std::string_view typed, std::string& fieldText) {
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
void KeepIfAllowed(EntryField field, const char* typed, std::string& fieldText) {
  if (!FieldKeepsText(field, std::string_view(typed, N))) {
    fieldText.clear();
    return;
  }
  if (fieldText.size() != N) fieldText.resize(N);
  std::memcpy(fieldText.data(), typed, N);
}

// The body of PutFieldText, inlined where the date and time parts are put.
inline void PutTypedText(EntryField field, std::string_view text, std::string& fieldText) {
  if (!IsTypableDigits(text, static_cast<std::size_t>(FieldMaxLength(field)))) {
    fieldText.clear();
    return;
  }
  // Leaving a field that holds one digit gives it its leading zero, and the
  // change rules then see "0d": a lone 0 in a day or month becomes "00" and goes.
  const char padded[2] = {'0', text.front()};
  KeepIfAllowed(field, text.size() == 1 ? std::string_view(padded, 2) : text, fieldText);
}

// 1 for a character that is not an ASCII digit, else 0.
unsigned NotDigit(char c) {
  return static_cast<unsigned char>(c) - unsigned{'0'} > 9 ? 1u : 0u;
}

// "dd/mm/yyyy" or "hh:mm:ss" with every digit in place, the shape scripts and
// spreadsheets write: its parts are typable as they are, no padding needed.
bool HasFullShape(std::string_view text, char separator, std::size_t lastPart) {
  if ((lastPart != 2 && lastPart != 4) || text.size() != 6 + lastPart) return false;
  const char* c = text.data();
  // Every position tested without a branch: the common line passes all of them.
  const unsigned odd = NotDigit(c[0]) | NotDigit(c[1]) | (c[2] != separator ? 1u : 0u) |
                       NotDigit(c[3]) | NotDigit(c[4]) | (c[5] != separator ? 1u : 0u) |
                       NotDigit(c[6]) | NotDigit(c[7]);
  return odd == 0 && (lastPart == 2 || (NotDigit(c[8]) | NotDigit(c[9])) == 0);
}

void PutThree(std::string_view text, char separator, const EntryField (&kinds)[3],
              FieldTexts& fields, int first) {
  text = TrimBlanks(text);
  const auto lastLength = static_cast<std::size_t>(FieldMaxLength(kinds[2]));
  if (HasFullShape(text, separator, lastLength)) {
    KeepIfAllowed<2>(kinds[0], text.data(), fields[first]);
    KeepIfAllowed<2>(kinds[1], text.data() + 3, fields[first + 1]);
    if (lastLength == 4) {
      KeepIfAllowed<4>(kinds[2], text.data() + 6, fields[first + 2]);
    } else {
      KeepIfAllowed<2>(kinds[2], text.data() + 6, fields[first + 2]);
    }
    return;
  }
  const std::optional<ThreeParts> parts = SplitThree(text, separator);
  if (!parts) {
    for (int i = 0; i < 3; ++i) fields[first + i].clear();
    return;
  }
  PutTypedText(kinds[0], parts->first, fields[first]);
  PutTypedText(kinds[1], parts->second, fields[first + 1]);
  PutTypedText(kinds[2], parts->third, fields[first + 2]);
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsTypableDigits(std::string_view text, std::size_t maxLength) {
  if (text.empty() || text.size() > maxLength) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

void PutFieldText(EntryField field, std::string_view text, std::string& fieldText) {
  PutTypedText(field, text, fieldText);
}

void PutDateFields(std::string_view text, FieldTexts& fields, int first) {
  PutThree(text, '/', kDateKinds, fields, first);
}

void PutTimeFields(std::string_view text, FieldTexts& fields, int first) {
  PutThree(text, ':', kTimeKinds, fields, first);
}

DateAndTimeText SplitDateAndTime(std::string_view text) {
  text = TrimBlanks(text);
  std::size_t gap = 0;
  while (gap < text.size() && !IsBlank(text[gap])) ++gap;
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

void PutPeriodFields(std::string_view start, std::string_view end, bool withTime,
                     CalcInput& input) {
  if (!withTime) {
    PutDateFields(start, input.dateFields, 0);
    PutDateFields(end, input.dateFields, 3);
    return;
  }
  const DateAndTimeText s = SplitDateAndTime(start);
  const DateAndTimeText e = SplitDateAndTime(end);
  PutDateFields(s.date, input.dateFields, 0);
  PutDateFields(e.date, input.dateFields, 3);
  PutTimeFields(s.time, input.timeFields, 0);
  PutTimeFields(e.time, input.timeFields, 3);
}

}  // namespace quorvane::cli
