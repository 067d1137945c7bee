// Working-day deadlines of quorvane-calc: "day n [s]", a day number of the
// years 1000 to 2100, a number of working days and an optional 's' that counts
// Saturdays as holidays. Checked: the day reached is a working day and exactly
// |n| working days lie between it and the start (the start not counted, the
// result counted); no result means the range holds fewer than |n|.
#include <cstdint>

#include "FuzzSupport.h"
#include "quorvane/DayCounts.h"
#include "quorvane/Workdays.h"
#include "reference/Calendar.h"

using namespace quorvane;
using namespace quorvane::fuzz;
using namespace quorvane::reference;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text = AsText(data, size);
  const DayNumber first = static_cast<DayNumber>(*DayNumberOf(1000, 1, 1));
  const DayNumber last = static_cast<DayNumber>(*DayNumberOf(2100, 12, 31));
  const DayNumber from =
      static_cast<DayNumber>(first + FloorMod(ReadNumber(text), last - first + 1));
  const std::int64_t n = ReadNumber(text);
  const bool saturdays = text.find('s') != std::string_view::npos;

  const std::optional<DayNumber> r = StepWorkingDays(from, n, saturdays, first, last);
  if (n == 0) {
    FUZZ_CHECK(r == from);
    return 0;
  }
  if (!r) {
    const std::int64_t available = n > 0 ? CountHolidays(from + 1, last + 1, saturdays).workingDays
                                         : CountHolidays(first, from, saturdays).workingDays;
    const std::uint64_t wanted =
        n > 0 ? static_cast<std::uint64_t>(n) : 0 - static_cast<std::uint64_t>(n);  // INT64_MIN too
    FUZZ_CHECK(static_cast<std::uint64_t>(available) < wanted);
    return 0;
  }
  FUZZ_CHECK(*r >= first && *r <= last);
  FUZZ_CHECK(CountHolidays(*r, *r + 1, saturdays).workingDays == 1);
  if (n > 0) {
    FUZZ_CHECK(*r > from);
    FUZZ_CHECK(CountHolidays(from + 1, *r + 1, saturdays).workingDays == n);
  } else {
    FUZZ_CHECK(*r < from);
    FUZZ_CHECK(CountHolidays(*r, from, saturdays).workingDays == -n);
  }
  return 0;
}
