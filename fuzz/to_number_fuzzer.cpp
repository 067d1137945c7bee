// ToDouble, ToInteger and ToLong over any text, and ToInteger and ToLong over
// any double: the value strtod reads, rounded half to even, range-checked for
// 16 and 32 bits; ToInteger agrees with ToLong wherever both succeed.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "FuzzSupport.h"
#include "quorvane/TextConversions.h"
#include "reference/TextReadings.h"

using namespace quorvane;
using namespace quorvane::fuzz;
using namespace quorvane::reference;

namespace {

void CheckRounding(double value) {
  const std::optional<std::int16_t> i = ToInteger(value);
  const std::optional<std::int32_t> l = ToLong(value);
  FUZZ_CHECK(i == ReferenceRound<std::int16_t>(value));
  FUZZ_CHECK(l == ReferenceRound<std::int32_t>(value));
  FUZZ_CHECK(ToLong(SerialDate(value)) == l);
  if (i) FUZZ_CHECK(l && *l == *i);
  if (l) {
    const double gap = std::fabs(value - static_cast<double>(*l));
    FUZZ_CHECK(gap <= 0.5);
    if (gap == 0.5) FUZZ_CHECK(*l % 2 == 0);
    if (*l >= INT16_MIN && *l <= INT16_MAX) FUZZ_CHECK(i.has_value());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = AsText(data, size);
  const std::optional<double> value = ToDouble(text);
  const std::optional<double> expected = ReferenceNumber(text);
  FUZZ_CHECK(value.has_value() == expected.has_value());

  const std::optional<std::int16_t> i = ToInteger(text);
  const std::optional<std::int32_t> l = ToLong(text);
  if (!value) {
    FUZZ_CHECK(!i && !l);
  } else {
    // Both read the decimal text to the nearest double.
    FUZZ_CHECK(*value == *expected || (std::isnan(*value) && std::isnan(*expected)));
    FUZZ_CHECK(std::isfinite(*value));
    FUZZ_CHECK(i == ToInteger(*value));
    FUZZ_CHECK(l == ToLong(*value));
    CheckRounding(*value);
  }
  if (i && l) FUZZ_CHECK(*i == *l);

  // Any bit pattern as a double: NaN, infinities, subnormals, halves.
  if (size >= sizeof(double)) {
    double raw;
    std::memcpy(&raw, data, sizeof raw);
    CheckRounding(raw);
  }
  return 0;
}
