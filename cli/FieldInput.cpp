#include "FieldInput.h"

namespace quorvane::cli {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

constexpr EntryField kDateKinds[] = {EntryField::Day, EntryField::Month, EntryField::Year};
constexpr EntryField kTimeKinds[] = {EntryField::Hours, EntryField::Minutes, EntryField::Seconds};

void PutThree(std::string_view text, char separator, const EntryField (&kinds)[3],
              FieldTexts& fields, int first) {
  const std::optional<ThreeParts> parts = SplitThree(TrimBlanks(text), separator);
  if (!parts) {
    for (int i = 0; i < 3; ++i) fields[first + i].clear();
    return;
  }
  PutFieldText(kinds[0], parts->first, fields[first]);
  PutFieldText(kinds[1], parts->second, fields[first + 1]);
  PutFieldText(kinds[2], parts->third, fields[first + 2]);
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
  if (!IsTypableDigits(text, static_cast<std::size_t>(FieldMaxLength(field)))) {
    fieldText.clear();
    return;
  }
  if (text.size() == 1) {
    // Leaving a field that holds one digit gives it its leading zero, and the
    // change rules then see "0d": a lone 0 in a day or month becomes "00" and goes.
    fieldText.assign(1, '0');
    fieldText += text;
  } else {
    fieldText.assign(text);
  }
  if (!FieldKeepsText(field, fieldText)) fieldText.clear();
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
  const std::size_t a = text.find(separator);
  if (a == std::string_view::npos) return std::nullopt;
  const std::size_t b = text.find(separator, a + 1);
  if (b == std::string_view::npos || text.find(separator, b + 1) != std::string_view::npos) {
    return std::nullopt;
  }
  return ThreeParts{text.substr(0, a), text.substr(a + 1, b - a - 1), text.substr(b + 1)};
}

}  // namespace quorvane::cli
