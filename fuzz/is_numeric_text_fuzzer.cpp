// IsNumericText over any text: true exactly for the texts ToDouble reads and a
// plain restatement of the grammar accepts; blanks around do not matter, and
// the empty text is no number.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "quorvane/TextConversions.h"
#include "reference/TextReadings.h"

using namespace quorvane;
using namespace quorvane::fuzz;
using namespace quorvane::reference;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = AsText(data, size);
  const bool numeric = IsNumericText(text);

  FUZZ_CHECK(numeric == ToDouble(text).has_value());
  FUZZ_CHECK(numeric == ReferenceNumber(text).has_value());
  if (reference::TrimBlanks(text).empty()) FUZZ_CHECK(!numeric);

  const std::string padded = "  " + std::string(text) + "\t ";
  FUZZ_CHECK(IsNumericText(padded) == numeric);

  // A number has a digit, and no letter but the exponent's.
  if (numeric) {
    bool digit = false;
    for (char c : text) {
      digit = digit || (c >= '0' && c <= '9');
      FUZZ_CHECK(!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) || c == 'e' || c == 'E');
    }
    FUZZ_CHECK(digit);
  }
  return 0;
}
