#include "quorvane/FieldRules.h"

#include <cstdint>
#include <optional>

#include "quorvane/TextConversions.h"

namespace quorvane {

namespace {

struct FieldRule {
  int upperBound;
  bool refusesDoubleZero;  // "00" is no day and no month, but a fine hour
  int maxLength;
};

// Indexed by EntryField.
constexpr FieldRule kRules[] = {
    {31, true, 2},     // Day
    {12, true, 2},     // Month
    {2100, false, 4},  // Year
    {23, false, 2},    // Hours
    {59, false, 2},    // Minutes
    {59, false, 2},    // Seconds
};

const FieldRule& RuleOf(EntryField field) {
  return kRules[static_cast<int>(field)];
}

// Up to four ASCII digits, the texts the key filter and the field lengths let
// in, read directly: for them IsNumericText is true and ToInteger is their
// decimal value (at most 9999, so no rounding and no overflow). This keeps the
// check cheap for the command-line batch, which tests millions of fields; any
// other text goes through the general conversions.
// Returns -1 for any other text.
int PlainDigits(std::string_view text) {
  if (text.empty() || text.size() > 4) return -1;
  int value = 0;
  for (char c : text) {
    const unsigned digit = static_cast<unsigned char>(c) - unsigned{'0'};
    if (digit > 9) return -1;
    value = value * 10 + static_cast<int>(digit);
  }
  return value;
}

}  // namespace

bool FieldKeepsText(EntryField field, std::string_view text) {
  const FieldRule& rule = RuleOf(field);
  int value = PlainDigits(text);
  if (value < 0) {
    if (!IsNumericText(text)) return false;
    const std::optional<std::int16_t> converted = ToInteger(text);
    if (!converted) return false;
    value = *converted;
  }
  if (value > rule.upperBound) return false;
  // The window tests the literal text here, so " 00" or "0" stay.
  if (rule.refusesDoubleZero && text.size() == 2 && text[0] == '0' && text[1] == '0') return false;
  return true;
}

int FieldMaxLength(EntryField field) {
  return RuleOf(field).maxLength;
}

}  // namespace quorvane
