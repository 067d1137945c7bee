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

}  // namespace

bool FieldKeepsText(EntryField field, std::string_view text) {
  const FieldRule& rule = RuleOf(field);
  if (!IsNumericText(text)) return false;
  const std::optional<std::int16_t> value = ToInteger(text);
  if (!value || *value > rule.upperBound) return false;
  // The window tests the literal text here, so " 00" or "0" stay.
  if (rule.refusesDoubleZero && text == "00") return false;
  return true;
}

int FieldMaxLength(EntryField field) {
  return RuleOf(field).maxLength;
}

}  // namespace quorvane
