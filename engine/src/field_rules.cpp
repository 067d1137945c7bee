#include "quorvane/FieldRules.h"

#include <cstdint>
#include <optional>

#include "quorvane/TextConversions.h"
#include "typed_date.h"

namespace quorvane {

bool detail::FieldKeepsOtherText(FieldKind kind, std::string_view text) {
  if (!IsNumericText(text)) return false;
  const std::optional<std::int16_t> value = ToInteger(text);
  if (!value) return false;
  const FieldKindRule& rule = RuleOf(kind);
  if (*value > rule.upperBound) return false;
  // The window tests the literal text here, so " 00" stays.
  return !(rule.refusesDoubleZero && text == "00");
}

TypedText ApplyTyped(FieldKind kind, std::string_view text) {
  if (!FieldKeepsText(kind, text)) return {};
  return {true, static_cast<int>(text.size()) == RuleOf(kind).fullLength};
}

std::string PaddedText(FieldKind kind, std::string_view text) {
  // A one-character text that stays is a digit: the change rules wipe any
  // other, since a lone blank, sign or point is no number.
  const FieldKindRule& rule = RuleOf(kind);
  if (!(rule.padsOnLeaving || rule.padsWhenNextEntered) || text.size() != 1 || text[0] < '0' ||
      text[0] > '9')
    return std::string(text);
  return std::string{'0', text[0]};
}

Outcome<SerialDate, TypedDateError> ReadTypedDate(std::string_view day, std::string_view month,
                                                  std::string_view year, FieldKind yearKind) {
  const detail::CheckedTypedDate checked =
      detail::CheckTypedDate(day, month, year, RuleOf(yearKind).lowestRead);
  switch (checked.result) {
    case detail::TypedDateCheck::NotADate:
      return Failed(TypedDateError::NotADate);
    case detail::TypedDateCheck::YearTooLow:
      return Failed(TypedDateError::YearTooLow);
    case detail::TypedDateCheck::Passed:
      break;
  }
  if (checked.date) return *checked.date;
  if (const std::optional<SerialDate> date = detail::DateOfIntegers(day, month, year)) return *date;
  return Failed(TypedDateError::NotADate);
}

}  // namespace quorvane
