/*
 * Joins the three texts of each date, asks the engine whether they form a date, then checks the
 * year alone. The start date's message hides the end date's.
 */
#include "reference/DateChecks.h"

#include "quorvane/Messages.h"
#include "quorvane/TextConversions.h"

namespace quorvane::reference {

namespace {

std::optional<std::string> ValidateDate(const FieldTexts& fields, int offset,
                                        std::string_view boxName) {
  const std::string text = fields[offset] + "/" + fields[offset + 1] + "/" + fields[offset + 2];
  if (!IsDateText(text)) return InvalidDateMessage(boxName);
  // A year typed as 24 reads as 24 and fails here, even if the joined text passed as a date.
  const std::optional<double> year = ToDouble(fields[offset + 2]);
  if (!year || *year < 1000) return InvalidYearMessage(boxName);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ValidateDatesByText(const FieldTexts& dateFields) {
  if (std::optional<std::string> message = ValidateDate(dateFields, 0, kStartDateBox)) {
    return message;
  }
  return ValidateDate(dateFields, 3, kEndDateBox);
}

}  // namespace quorvane::reference
