// The closed-form day counts over any run of days of the valid years. The
// input is text: "first end split [s]", three day numbers and an optional
// 's' that counts Saturdays as holidays. Checked: the four counts add up to
// the days counted, Saturdays and Sundays are one a week, a run split in two
// counts as its halves do, short runs agree with the per-day visit, and
// counting Saturdays as holidays only moves Saturday holidays out.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "quorvane/DayCounts.h"
#include "reference/Calendar.h"
#include "reference/DayCounts.h"

using namespace quorvane;
using namespace quorvane::fuzz;
using namespace quorvane::reference;

namespace {

// Into the valid years, so that a long run is as likely as a short one.
DayNumber ValidDay(std::int64_t n) {
  return static_cast<DayNumber>(kFirstValidDay + FloorMod(n, kLastValidDay - kFirstValidDay + 1));
}

DayCounts Plus(const DayCounts& a, const DayCounts& b) {
  return {a.workingDays + b.workingDays, a.saturdays + b.saturdays, a.sundays + b.sundays,
          a.holidays + b.holidays};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text = AsText(data, size);
  const DayNumber first = ValidDay(ReadNumber(text));
  const DayNumber end = ValidDay(ReadNumber(text));
  const std::int64_t splitInput = ReadNumber(text);
  const bool saturdays = text.find('s') != std::string_view::npos;

  const DayCounts counts = CountHolidays(first, end, saturdays);
  if (end <= first) {
    FUZZ_CHECK(counts == DayCounts{});
    return 0;
  }
  const std::int64_t n = std::int64_t{end} - first;
  FUZZ_CHECK(counts.workingDays + counts.sundays + counts.holidays +
                 (saturdays ? counts.saturdays : 0) ==
             n);
  FUZZ_CHECK(counts.workingDays >= 0 && counts.holidays >= 0);
  FUZZ_CHECK(counts.sundays == n / 7 || counts.sundays == n / 7 + 1);
  FUZZ_CHECK(counts.saturdays == n / 7 || counts.saturdays == n / 7 + 1);
  std::int64_t sundays = 0;
  for (std::int64_t d = first; d < first + n % 7; ++d) sundays += WeekdayIndexOfDay(d) == 0;
  FUZZ_CHECK(counts.sundays == n / 7 + sundays);

  // Eleven fixed days and Easter Monday a year at most.
  FUZZ_CHECK(counts.holidays <= 12 * (n / 365 + 1));

  const DayNumber split = static_cast<DayNumber>(first + FloorMod(splitInput, n + 1));
  FUZZ_CHECK(Plus(CountHolidays(first, split, saturdays), CountHolidays(split, end, saturdays)) ==
             counts);

  if (n <= 2000) FUZZ_CHECK(CountHolidaysByVisit(first, end, saturdays) == counts);

  const DayCounts other = CountHolidays(first, end, !saturdays);
  const DayCounts& withSat = saturdays ? counts : other;
  const DayCounts& without = saturdays ? other : counts;
  FUZZ_CHECK(withSat.saturdays == without.saturdays && withSat.sundays == without.sundays);
  FUZZ_CHECK(withSat.holidays <= without.holidays);
  FUZZ_CHECK(without.holidays - withSat.holidays <= without.saturdays);
  return 0;
}
