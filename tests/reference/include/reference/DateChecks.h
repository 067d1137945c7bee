// The date checks of "Calcola" word for word: the texts joined, then read.
#pragma once

#include <optional>
#include <string>

#include "quorvane/CalcCommand.h"

namespace quorvane::reference {

// The message of the first date that fails (start, then end), or nullopt.
// Each date's check joins day + "/" + month + "/" + year and asks IsDateText,
// then reads the year text with ToDouble (below 1000 or not a number fails).
std::optional<std::string> ValidateDatesByText(const FieldTexts& dateFields);

}  // namespace quorvane::reference
