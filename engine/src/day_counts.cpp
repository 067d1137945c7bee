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

// The year's Easter Monday as a day index (0 is 1 January); nullopt outside the valid years.
std::optional<int> EasterMondayIndex(int year, bool leap) {
  const std::optional<CivilDate> easter = EasterDate(year);
  if (!easter) return std::nullopt;
  return DayOfYearIndex(easter->month, easter->day, leap) + 1;
}

bool InForce(const ListedHoliday& h, int year) {
  return year >= h.firstYear && year <= h.lastYear;
}

// Everything the holiday count looks up, built once on first use (about 180 KB):
//
// - one record per valid year: where it starts, the holidays counted in all
//   valid years before it for both settings of Saturdays (whole years cost
//   one subtraction), its Easter Monday unless that falls on a fixed holiday
//   (25 April, as in 2011, is one holiday), and its fixed-holiday profile;
// - per profile (the set of fixed holidays in force, which changes only where
//   a row of the list starts or ends, the leap-ness and the weekday of
//   1 January) and setting of Saturdays, the fixed holidays counted before
//   each day of the year.
//
// A day then costs an estimate of its year, a look-up of the record and one
// of its profile, whatever the list holds.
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
    if (day > detail::kLastValidDay) return years_[kYears].before[s];
    const auto offset = static_cast<std::uint32_t>(day - detail::kFirstValidDay);
    // 400 years have 146097 days, and a year never starts more than two days
    // from where that mean puts it: the estimate is the year or a neighbour.
    auto y = static_cast<std::size_t>(std::uint64_t{offset} * 400 / 146097);
    while (years_[y].start > offset) --y;
    while (years_[y + 1].start <= offset) ++y;
    const YearRecord& year = years_[y];
    const auto dayIndex = static_cast<int>(offset - year.start);
    std::int64_t count =
        year.before[s] + fixed_[year.profile * 2u + static_cast<unsigned>(s)][dayIndex];
    if (year.easterMonday < dayIndex &&
        AddsToHolidays((year.profile % 7 + year.easterMonday) % 7, saturdayIsHoliday)) {
      ++count;
    }
    return count;
  }

 private:
  static constexpr std::size_t kYears = kMaxYear - kMinYear + 1;
  static constexpr int kDayIndices = 367;  // [0, 366]: before each day, and the whole year
  static constexpr std::uint16_t kNoEaster = 0xFFFF;  // beyond every day index
  using FixedCounts = std::array<std::uint8_t, kDayIndices>;

  struct YearRecord {
    std::uint32_t start;         // days from 1 January of the first valid year
    std::int32_t before[2];      // holidays counted in the valid years before, by setting
    std::uint16_t easterMonday;  // day index, or kNoEaster
    std::uint16_t profile;       // (era * 2 + leap) * 7 + weekday of 1 January
  };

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
    fixed_.resize(eraStarts_.size() * 2 * 7 * 2);
    for (std::size_t era = 0; era < eraStarts_.size(); ++era) {
      for (int leap = 0; leap < 2; ++leap) {
        for (int jan1 = 0; jan1 < 7; ++jan1) {
          const std::size_t profile =
              (era * 2 + static_cast<std::size_t>(leap)) * 7 + static_cast<std::size_t>(jan1);
          for (int s = 0; s < 2; ++s) {
            FillFixed(fixed_[profile * 2 + static_cast<std::size_t>(s)], eraStarts_[era], leap == 1,
                      jan1, s == 1);
          }
        }
      }
    }

    years_.resize(kYears + 1);
    std::uint32_t start = 0;
    std::int32_t sum[2] = {0, 0};
    std::size_t era = 0;
    for (int year = kMinYear; year <= kMaxYear; ++year) {
      if (era + 1 < eraStarts_.size() && eraStarts_[era + 1] == year) ++era;
      YearRecord& record = years_[static_cast<std::size_t>(year - kMinYear)];
      const bool leap = detail::IsLeapYear(year);
      const int jan1Weekday = detail::WeekdayIndex(detail::kFirstValidDay + start);
      record.start = start;
      record.profile = static_cast<std::uint16_t>((era * 2 + (leap ? 1 : 0)) * 7 +
                                                  static_cast<std::size_t>(jan1Weekday));
      record.easterMonday = kNoEaster;
      const std::optional<int> easterMonday = EasterMondayIndex(year, leap);
      if (easterMonday && !IsFixedHoliday(year, leap, *easterMonday)) {
        record.easterMonday = static_cast<std::uint16_t>(*easterMonday);
      }
      for (int s = 0; s < 2; ++s) {
        record.before[s] = sum[s];
        sum[s] += fixed_[record.profile * 2u + static_cast<unsigned>(s)][kDayIndices - 1];
        if (record.easterMonday != kNoEaster &&
            AddsToHolidays((jan1Weekday + record.easterMonday) % 7, s == 1)) {
          ++sum[s];
        }
      }
      start += leap ? 366 : 365;
    }
    // Past the last year: its start ends every search, its sums are the totals.
    years_[kYears].start = start;
    years_[kYears].before[0] = sum[0];
    years_[kYears].before[1] = sum[1];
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

  static void FillFixed(FixedCounts& before, int eraStart, bool leap, int jan1Weekday,
                        bool saturdayIsHoliday) {
    bool counted[kDayIndices - 1] = {};
    for (const ListedHoliday& h : FixedHolidays()) {
      if (!InForce(h, eraStart) || !ExistsIn(h, leap)) continue;
      const int dayIndex = DayOfYearIndex(h.month, h.day, leap);
      counted[dayIndex] = AddsToHolidays((jan1Weekday + dayIndex) % 7, saturdayIsHoliday);
    }
    before[0] = 0;
    for (std::size_t i = 0; i + 1 < kDayIndices; ++i) {
      before[i + 1] = static_cast<std::uint8_t>(before[i] + (counted[i] ? 1 : 0));
    }
  }

  std::vector<int> eraStarts_;  // ascending, the first is kMinYear
  std::vector<FixedCounts> fixed_;
  std::vector<YearRecord> years_;  // one per valid year, and one past the last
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

}  // namespace quorvane
