#include "quorvane/FieldRules.h"

#include <cstdint>
#include <optional>

#include "quorvane/TextConversions.h"

namespace quorvane {

bool detail::FieldKeepsOtherText(EntryField field, std::string_view text) {
  if (!IsNumericText(text)) return false;
  const std::optional<std::int16_t> value = ToInteger(text);
  if (!value) return false;
  const FieldRule& rule = kFieldRules[static_cast<int>(field)];
  if (*value > rule.upperBound) return false;
  // The window tests the literal text here, so " 00" stays.
  return !(rule.refusesDoubleZero && text == "00");
}

}  // namespace quorvane
