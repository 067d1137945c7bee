// The steps of ParseDate that the calculation's date check takes on its own,
// since it holds the three parts already apart (not part of the interface).
#pragma once

#include <optional>
#include <string_view>

#include "quorvane/SerialDate.h"

namespace quorvane::detail {

// The date of three parts already split at the slashes, as ParseDate reads
// the text day + "/" + month + "/" + year. A slash inside a part would give
// that text more than two; the parts refuse it as they refuse every character
// but digits and blanks.
std::optional<SerialDate> DateOfParts(std::string_view day, std::string_view month,
                                      std::string_view year);

// The date ParseDate gives for parts that read as these numbers: years 0-29
// mean 2000-2029 and 30-99 mean 1930-1999, and the day must exist.
//   DateOfNumbers(29, 2, 8) -> 29/02/2008     DateOfNumbers(31, 4, 2009) -> nullopt
std::optional<SerialDate> DateOfNumbers(int day, int month, int typedYear);

}  // namespace quorvane::detail
