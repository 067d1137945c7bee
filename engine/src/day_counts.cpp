#include "quorvane/DayCounts.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "civil.h"
#include "quorvane/Holidays.h"

namespace quorvane {

namespace {

constexpr int kSunday = 0;  // detail::WeekdayIndex
constexpr int kSaturday = 6;

// Days before the first of each month in a common year.
constexpr int kDaysBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

constexpr int DayOfYearIndex(int month, int day, bool leap) {  // [0, 365]
  return kDaysBeforeMonth[month - 1] + ((leap && month > 2) ? 1 : 0) + day - 1;
}

// A listed holiday on a Sunday is counted as a Sunday, on a Saturday as a
// Saturday only while Saturdays count as holidays.
constexpr bool AddsToHolidays(int weekdayIndex, bool saturdayIsHoliday) {
  return weekdayIndex != kSunday && !(saturdayIsHoliday && weekdayIndex == kSaturday);
}

// A multiple of 7 that lifts every 32-bit day number above zero, so that
// weekdays come from plain division.
constexpr std::int64_t kWeekLift = std::int64_t{7} << 29;

// The days in [a, b) falling on the weekday (0 Sunday ... 6 Saturday).
constexpr std::int64_t CountWeekday(std::int64_t a, std::int64_t b, int weekdayIndex) {
  // Days on weekday w are those congruent to w + 1 mod 7 (day 1 was a Sunday).
  const std::int64_t r = weekdayIndex + 1 - kWeekLift;
  return (b - 1 - r) / 7 - (a - 1 - r) / 7;
}

// 0 Sunday ... 6 Saturday, for any 32-bit day number.
constexpr int WeekdayIndexOf(std::int64_t day) {
  return static_cast<int>((day + 6 + kWeekLift) % 7);
}

struct YearDay {
  int year;
  int dayIndex;  // [0, 365], 0 is 1 January
  bool leap;
};

// The year of a valid day and its place in the year: the civil conversion
// without months, in unsigned arithmetic, since from 1 March of year 0 on
// every intermediate value is non-negative.
constexpr YearDay YearDayOf(std::int64_t day) {
  const auto z = static_cast<std::uint32_t>(day - detail::kUnixEpochSerial + 719468);
  const std::uint32_t era = z / 146097;
  const std::uint32_t doe = z - era * 146097;                                       // [0, 146096]
  const std::uint32_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
  const std::uint32_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);  // [0, 365] from 1 March
  const int marchYear = static_cast<int>(yoe + era * 400);
  if (doy >= 306) {  // January or February of the next year
    const int year = marchYear + 1;
    return {year, static_cast<int>(doy - 306), detail::IsLeapYear(year)};
  }
  const bool leap = detail::IsLeapYear(marchYear);
  return {marchYear, static_cast<int>(doy) + 59 + (leap ? 1 : 0), leap};
}

static_assert(YearDayOf(detail::kFirstValidDay).year == kMinYear);
static_assert(YearDayOf(detail::kFirstValidDay).dayIndex == 0);
static_assert(YearDayOf(detail::kLastValidDay).year == kMaxYear);
static_assert(YearDayOf(detail::kLastValidDay).dayIndex == 364);
static_assert(YearDayOf(detail::SerialDayFromCivil(2008, 12, 31)).dayIndex == 365);
static_assert(YearDayOf(detail::SerialDayFromCivil(2008, 3, 1)).dayIndex == 60);
static_assert(YearDayOf(detail::SerialDayFromCivil(2009, 3, 1)).dayIndex == 59);
static_assert(YearDayOf(detail::SerialDayFromCivil(2000, 2, 29)).dayIndex == 59);
static_assert(WeekdayIndexOf(0) == 6 && WeekdayIndexOf(39915) == 0);  // a Saturday, a Sunday

// The year's Easter Monday as a day index (0 is 1 January); nullopt outside the valid years.
std::optional<int> EasterMondayIndex(int year, bool leap) {
  const std::optional<CivilDate> easter = EasterDate(year);
  if (!easter) return std::nullopt;
  return DayOfYearIndex(easter->month, easter->day, leap) + 1;
}

bool InForce(const ListedHoliday& h, int year) {
  return year >= h.firstYear && year <= h.lastYear;
}

// Everything the holiday count looks up, built once on first use (about 120 KB):
//
// - the holidays counted in all valid years before each year, for both
//   settings of Saturdays: whole years cost one subtraction;
// - for each set of fixed holidays in force (it changes only where a row of
//   the list starts or ends), each leap-ness, weekday of 1 January and setting
//   of Saturdays, the fixed holidays counted before each day of the year;
// - each year's Easter Monday, unless it falls on a fixed holiday (25 April,
//   as in 2011), where it is the one holiday of that row.
//
// A day's own year then costs two look-ups, whatever the list holds.
class HolidayTables {
 public:
  static const HolidayTables& Get() {
    static const HolidayTables tables;  // initialised once, safely across threads
    return tables;
  }

  // The holidays counted on the valid days before `day`.
  std::int64_t HolidaysBefore(std::int64_t day, bool saturdayIsHoliday) const {
    const int s = saturdayIsHoliday ? 1 : 0;
    if (day <= detail::kFirstValidDay) return 0;
    if (day > detail::kLastValidDay) return before_[s][kYears];
    const YearDay d = YearDayOf(day);
    const std::size_t y = static_cast<std::size_t>(d.year - kMinYear);
    const int dayIndex = d.dayIndex;
    const int jan1Weekday = WeekdayIndexOf(day - dayIndex);
    std::int64_t count =
        before_[s][y] + FixedBefore(EraOf(d.year), d.leap, jan1Weekday, s)[dayIndex];
    const int easterMonday = easterMonday_[y];
    if (easterMonday < dayIndex &&
        AddsToHolidays((jan1Weekday + easterMonday) % 7, saturdayIsHoliday)) {
      ++count;
    }
    return count;
  }

 private:
  static constexpr std::size_t kYears = kMaxYear - kMinYear + 1;
  static constexpr int kDayIndices = 367;  // [0, 366]: before each day, and the whole year
  static constexpr std::uint16_t kNoEaster = 0xFFFF;  // beyond every day index
  using FixedCounts = std::array<std::uint8_t, kDayIndices>;

  HolidayTables() {
    // Eras: the years from which the set of fixed holidays in force changes.
    eraStarts_.push_back(kMinYear);
    for (const ListedHoliday& h : FixedHolidays()) {
      for (const int start : {h.firstYear, h.lastYear + 1}) {
        if (start > kMinYear && start <= kMaxYear) eraStarts_.push_back(start);
      }
    }
    std::sort(eraStarts_.begin(), eraStarts_.end());
    eraStarts_.erase(std::unique(eraStarts_.begin(), eraStarts_.end()), eraStarts_.end());
    const int eraCount = static_cast<int>(eraStarts_.size());
    fixed_.resize(eraStarts_.size() * 2 * 7 * 2);
    for (int era = 0; era < eraCount; ++era) {
      for (int leap = 0; leap < 2; ++leap) {
        for (int jan1 = 0; jan1 < 7; ++jan1) {
          for (int s = 0; s < 2; ++s) {
            FillFixed(era, leap == 1, jan1, s == 1);
          }
        }
      }
    }

    std::int64_t jan1 = detail::kFirstValidDay;
    std::int32_t sum[2] = {0, 0};
    for (int year = kMinYear; year <= kMaxYear; ++year) {
      const std::size_t y = static_cast<std::size_t>(year - kMinYear);
      const bool leap = detail::IsLeapYear(year);
      const int jan1Weekday = detail::WeekdayIndex(jan1);
      easterMonday_[y] = kNoEaster;
      const std::optional<int> easterMonday = EasterMondayIndex(year, leap);
      if (easterMonday && !IsFixedHoliday(year, leap, *easterMonday)) {
        easterMonday_[y] = static_cast<std::uint16_t>(*easterMonday);
      }
      for (int s = 0; s < 2; ++s) {
        before_[s][y] = sum[s];
        sum[s] += FixedBefore(EraOf(year), leap, jan1Weekday, s)[kDayIndices - 1];
        if (easterMonday_[y] != kNoEaster &&
            AddsToHolidays((jan1Weekday + easterMonday_[y]) % 7, s == 1)) {
          ++sum[s];
        }
      }
      jan1 += leap ? 366 : 365;
    }
    before_[0][kYears] = sum[0];
    before_[1][kYears] = sum[1];
  }

  int EraOf(int year) const {
    std::size_t era = 0;
    while (era + 1 < eraStarts_.size() && eraStarts_[era + 1] <= year) ++era;
    return static_cast<int>(era);
  }

  static std::size_t FixedIndex(int era, bool leap, int jan1Weekday, int s) {
    return ((static_cast<std::size_t>(era) * 2 + (leap ? 1 : 0)) * 7 +
            static_cast<std::size_t>(jan1Weekday)) *
               2 +
           static_cast<std::size_t>(s);
  }

  const FixedCounts& FixedBefore(int era, bool leap, int jan1Weekday, int s) const {
    return fixed_[FixedIndex(era, leap, jan1Weekday, s)];
  }

  // True when the day index of the year is a fixed holiday in force.
  static bool IsFixedHoliday(int year, bool leap, int dayIndex) {
    for (const ListedHoliday& h : FixedHolidays()) {
      if (InForce(h, year) && ExistsIn(h, leap) &&
          DayOfYearIndex(h.month, h.day, leap) == dayIndex) {
        return true;
      }
    }
    return false;
  }

  // A row the year has no such day for (29 February in a common year) is never met.
  static bool ExistsIn(const ListedHoliday& h, bool leap) {
    return h.day <= detail::DaysInMonth(leap ? 2000 : 2001, h.month);
  }

  void FillFixed(int era, bool leap, int jan1Weekday, bool saturdayIsHoliday) {
    bool counted[kDayIndices - 1] = {};
    for (const ListedHoliday& h : FixedHolidays()) {
      if (!InForce(h, eraStarts_[static_cast<std::size_t>(era)]) || !ExistsIn(h, leap)) continue;
      const int dayIndex = DayOfYearIndex(h.month, h.day, leap);
      counted[dayIndex] = AddsToHolidays((jan1Weekday + dayIndex) % 7, saturdayIsHoliday);
    }
    FixedCounts& before = fixed_[FixedIndex(era, leap, jan1Weekday, saturdayIsHoliday ? 1 : 0)];
    before[0] = 0;
    for (int i = 0; i + 1 < kDayIndices; ++i) {
      before[static_cast<std::size_t>(i + 1)] =
          static_cast<std::uint8_t>(before[static_cast<std::size_t>(i)] + (counted[i] ? 1 : 0));
    }
  }

  std::vector<int> eraStarts_;  // ascending, the first is kMinYear
  std::vector<FixedCounts> fixed_;
  std::array<std::uint16_t, kYears> easterMonday_{};
  std::array<std::int32_t, kYears + 1> before_[2]{};
};

}  // namespace

DayCounts CountHolidays(DayNumber firstDay, DayNumber endDay, bool saturdayIsHoliday) {
  if (endDay <= firstDay) return {};
  const std::int64_t a = firstDay;
  const std::int64_t b = endDay;  // exclusive
  const std::int64_t n = b - a;
  const std::int64_t sundays = CountWeekday(a, b, kSunday);
  const std::int64_t saturdays = CountWeekday(a, b, kSaturday);
  // Holidays exist only in the valid years: the list's rows and Easter are bounded by them.
  const HolidayTables& tables = HolidayTables::Get();
  const std::int64_t holidays =
      tables.HolidaysBefore(b, saturdayIsHoliday) - tables.HolidaysBefore(a, saturdayIsHoliday);

  DayCounts counts;
  counts.sundays = static_cast<std::int32_t>(sundays);
  counts.saturdays = static_cast<std::int32_t>(saturdays);
  counts.holidays = static_cast<std::int32_t>(holidays);
  counts.workingDays =
      static_cast<std::int32_t>(n - sundays - holidays - (saturdayIsHoliday ? saturdays : 0));
  return counts;
}

DayCounts CountHolidaysByVisit(DayNumber firstDay, DayNumber endDay, bool saturdayIsHoliday) {
  if (endDay <= firstDay) return {};
  const std::int64_t n = std::int64_t{endDay} - firstDay;
  std::int64_t sundays = 0, saturdays = 0, holidays = 0;
  int year = YearOf(SerialDate(firstDay));
  DayNumber easterMonday = EasterSunday(year) + 1;
  for (std::int64_t i = firstDay; i < endDay; ++i) {
    const SerialDate day(static_cast<double>(i));
    if (YearOf(day) != year) {
      year = YearOf(day);
      easterMonday = EasterSunday(year) + 1;
    }
    const int weekday = WeekdayOf(day, Weekday::Sunday);
    if (weekday == static_cast<int>(Weekday::Sunday)) {
      ++sundays;
      continue;
    }
    if (weekday == static_cast<int>(Weekday::Saturday)) {
      ++saturdays;
      if (saturdayIsHoliday) continue;
    }
    if (IsListedHoliday(static_cast<DayNumber>(i), easterMonday)) ++holidays;
  }
  DayCounts counts;
  counts.sundays = static_cast<std::int32_t>(sundays);
  counts.saturdays = static_cast<std::int32_t>(saturdays);
  counts.holidays = static_cast<std::int32_t>(holidays);
  counts.workingDays =
      static_cast<std::int32_t>(n - sundays - holidays - (saturdayIsHoliday ? saturdays : 0));
  return counts;
}

}  // namespace quorvane
