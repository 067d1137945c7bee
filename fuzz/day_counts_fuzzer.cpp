// The closed-form day counts over any run of days of the valid years. The
// input is text: a first line "first end split [s] [l|r]", three day numbers,
// an optional 's' that counts Saturdays as holidays and an optional 'l' for
// the national holidays by the law of each year ('r': with Rome's own); then,
// optionally, local days separated by blanks or line breaks, each a rule
// ("29/06", "1:mar:05", "pasqua+50") or a day number, that make the calendar
// counted against.
// Checked: the four counts add up to the days counted, Saturdays and Sundays
// are one a week, a run split in two counts as its halves do, short runs agree
// with the per-day visit, counting Saturdays as holidays only moves Saturday
// holidays out, local days only turn working days into holidays, and the
// holiday test of the first day agrees with its count.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "quorvane/DayCounts.h"
#include "quorvane/HolidayCalendar.h"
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

// The local days of the input, a few dozen at most so that a run stays quick;
// a day number lands anywhere from a year before the valid years to a year
// after them.
HolidayCalendar LocalDays(std::string_view text, NationalHolidays national) {
  std::vector<LocalRule> rules;
  std::vector<LocalDate> dates;
  while (!text.empty() && rules.size() + dates.size() < 40) {
    const std::size_t start = text.find_first_not_of(" \n\t\r");
    if (start == std::string_view::npos) break;
    text.remove_prefix(start);
    const std::string_view token = text.substr(0, text.find_first_of(" \n\t\r"));
    text.remove_prefix(token.size());
    if (const Outcome<HolidayRule> reading = ReadHolidayRule(token)) {
      rules.push_back({*reading, "r"});
      continue;
    }
    std::string_view number = token;
    const std::int64_t n = ReadNumber(number);
    dates.push_back({static_cast<DayNumber>(kFirstValidDay - 366 +
                                            FloorMod(n, kLastValidDay - kFirstValidDay + 733)),
                     "d"});
  }
  return HolidayCalendar(std::move(rules), std::move(dates), national);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = AsText(data, size);
  const std::size_t lineEnd = input.find('\n');
  std::string_view text = input.substr(0, lineEnd);
  const DayNumber first = ValidDay(ReadNumber(text));
  const DayNumber end = ValidDay(ReadNumber(text));
  const std::int64_t splitInput = ReadNumber(text);
  const bool saturdays = text.find('s') != std::string_view::npos;
  const NationalHolidays list =
      text.find('r') != std::string_view::npos   ? NationalHolidays::ByLawInRome
      : text.find('l') != std::string_view::npos ? NationalHolidays::ByLaw
                                                 : NationalHolidays::TodaysList;
  const HolidayCalendar calendar = LocalDays(
      lineEnd == std::string_view::npos ? std::string_view() : input.substr(lineEnd + 1), list);
  const auto localRules = static_cast<std::int64_t>(calendar.Rules().size());
  const auto localDates = static_cast<std::int64_t>(calendar.Dates().size());

  const DayCounts counts = CountHolidays(first, end, saturdays, calendar);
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

  // Today's eleven fixed days and Easter Monday a year at most (a row of the
  // laws' table each, by law), and each local day once a year (a date once).
  const std::int64_t perYear =
      list == NationalHolidays::TodaysList ? 12 : static_cast<std::int64_t>(HolidaysByLaw().size());
  if (localRules == 0 && localDates == 0) FUZZ_CHECK(counts.holidays <= perYear * (n / 365 + 1));
  // Two Easters can be 331 days apart.
  FUZZ_CHECK(counts.holidays <= (perYear + localRules) * (n / 331 + 2) + localDates);

  const DayNumber split = static_cast<DayNumber>(first + FloorMod(splitInput, n + 1));
  FUZZ_CHECK(Plus(CountHolidays(first, split, saturdays, calendar),
                  CountHolidays(split, end, saturdays, calendar)) == counts);

  if (n <= 2000) FUZZ_CHECK(CountHolidaysByVisit(first, end, saturdays, calendar) == counts);

  const DayCounts other = CountHolidays(first, end, !saturdays, calendar);
  const DayCounts& withSat = saturdays ? counts : other;
  const DayCounts& without = saturdays ? other : counts;
  FUZZ_CHECK(withSat.saturdays == without.saturdays && withSat.sundays == without.sundays);
  FUZZ_CHECK(withSat.holidays <= without.holidays);
  FUZZ_CHECK(without.holidays - withSat.holidays <= without.saturdays);

  // Local days take holidays from the working days, never from the weekends.
  const DayCounts national = CountHolidays(first, end, saturdays, HolidayCalendar(list));
  FUZZ_CHECK(counts.saturdays == national.saturdays && counts.sundays == national.sundays);
  FUZZ_CHECK(counts.holidays >= national.holidays);
  FUZZ_CHECK(counts.holidays + counts.workingDays == national.holidays + national.workingDays);

  const DayCounts one = CountHolidays(first, first + 1, false, calendar);
  FUZZ_CHECK((one.holidays == 1) == (IsListedHoliday(first, calendar) && one.sundays == 0));
  FUZZ_CHECK(IsHoliday(first, calendar) == (IsListedHoliday(first, calendar) || one.sundays == 1));
  FUZZ_CHECK(HolidayNames(first, calendar).empty() == !IsListedHoliday(first, calendar));
  return 0;
}
