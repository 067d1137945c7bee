// What the day counts and holiday tests of a calendar look up (not part of the
// interface).
//
// The holidays of a year follow from its profile and its Easter:
// - days of fixed place (the list's fixed rows, dd/mm and N:gg:mm rules) fall
//   where the profile puts them: the set of national rows in force (an era,
//   which only changes where a row of the calendar's national list starts or
//   ends), leap or not, and the weekday of 1 January. Per profile, a bitmap
//   of those days;
// - days that follow Easter (Easter Monday, the list's other such rows in
//   force in the era, pasqua+K rules) are Easter Sunday plus a few offsets,
//   each on a weekday fixed by its offset.
// A profile and one of the 35 days Easter can fall on make a kind of year,
// and years of a kind have their holidays on the same days. Per kind and
// setting of Saturdays, made on demand, the holidays counted before each day
// of the year. Where each valid year starts, its kind and its Easter Sunday
// are a table made at compile time.
//
// A year that holds dates of the calendar has a table of its own, its kind's
// with the dates that add a holiday to it, made with the calendar; dates
// beyond the valid years are a sorted list apart.
//
// Whole years come from blocks of years, made on demand, each with the
// holidays counted before each of its years, first from the block's start
// and then, once a long period asks for it, from the first valid year: a
// period in a few nearby years makes no block or one, a long one the blocks
// up to its end, once.
//
// A count then costs a few look-ups per end of the period, whatever its length
// and whatever the calendar holds.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "national_list.h"
#include "on_demand.h"
#include "quorvane/HolidayCalendar.h"

namespace quorvane {

class HolidayCalendar::Tables {
 public:
  Tables(std::vector<LocalRule> rules, std::vector<LocalDate> dates, NationalHolidays national);

  // The tables of a national list alone, made once and kept for the whole run.
  static const Tables& National(NationalHolidays national);

  NationalHolidays national() const { return national_; }

  // What places the holidays of a valid year on the calendar's national list.
  struct YearFacts {
    std::uint16_t kind;         // profile * 35 + days from 22 March to Easter Sunday
    std::uint16_t easterIndex;  // day index of Easter Sunday
  };
  const std::vector<LocalRule>& rules() const { return rules_; }
  const std::vector<LocalDate>& dates() const { return dates_; }  // ascending, one per day

  // The holidays counted on the days [first, end), first < end: the days on
  // the list, national or local, that are not Sundays, nor Saturdays when
  // Saturdays count as holidays.
  std::int64_t Holidays(std::int64_t first, std::int64_t end, bool saturdayIsHoliday) const;

  // True when the day is on the list, whatever its weekday.
  bool IsListed(std::int64_t day) const;

 private:
  static constexpr int kValidYears = kMaxYear - kMinYear + 1;
  static constexpr int kBlockYears = 128;
  static constexpr std::size_t kBlocks = (kValidYears + kBlockYears - 1) / kBlockYears;
  static constexpr std::size_t kEasterDays = 35;  // 22 March to 25 April
  static constexpr std::size_t kYearShapes = 14;  // leap or not, by the weekday of 1 January
  static constexpr int kDayIndices = 367;         // before each day of a year, and the whole year

  struct Profile {
    std::array<std::uint64_t, 6> days{};    // bit i: day index i holds a holiday of fixed place
    std::array<std::int32_t, 2> counted{};  // of those, the ones counted, by Saturday setting
  };
  // The holidays counted before each day index of a year, for one setting.
  using YearCounts = std::array<std::uint16_t, kDayIndices>;
  // Holidays counted before each year of a block and before the year after
  // it, by setting: from the block's first year, or from the first valid year.
  struct YearBlock {
    std::array<std::array<std::int32_t, kBlockYears + 1>, 2> before;
  };
  struct EasterDay {
    int offset;                   // days after Easter Sunday
    std::array<bool, 2> counted;  // its weekday counts, by Saturday setting
  };
  struct Place {
    int year;   // years after the first valid year
    int index;  // day of that year, 0 being 1 January
  };

  static Place Locate(std::int64_t day);  // a day of the valid years
  static bool Has(const Profile& p, int index) { return (p.days[index >> 6] >> (index & 63)) & 1; }

  const YearFacts& FactsOf(int year) const { return facts_[year]; }
  std::size_t KindOf(int year) const { return FactsOf(year).kind; }
  std::size_t Kinds() const { return eras_.count * kYearShapes * kEasterDays; }

  // The counts of a year, for one setting (0: Saturdays are not holidays).
  const YearCounts& Counts(int year, int s) const;
  // The holidays of fixed place and after Easter counted in a year.
  std::int64_t RulesInYear(int year, int s) const;
  bool IsRuleHoliday(std::int64_t day) const;

  void MakeProfiles();
  void MakeEasterDays();
  void MakeDatedYears();
  std::unique_ptr<YearCounts> MakeCounts(std::size_t kind, int s) const;
  std::unique_ptr<YearBlock> MakeBlock(std::size_t block) const;
  const YearBlock& Block(std::size_t block) const;
  const YearBlock& CumulativeBlock(std::size_t block) const;

  std::vector<LocalRule> rules_;
  std::vector<LocalDate> dates_;
  NationalHolidays national_;
  const detail::Eras& eras_;  // of the national list
  const YearFacts* facts_;    // of the national list, by year

  std::vector<Profile> profiles_;                   // by profile number
  std::vector<std::vector<EasterDay>> easterDays_;  // by era: ascending offsets, one each

  // The years from firstDatedYear_ on, by setting: the counts of their own
  // for the years with dates, none for the others, and none past the last, at
  // which every later year is looked up, so that the look-up takes no branch.
  int firstDatedYear_ = 0;
  std::array<std::vector<const YearCounts*>, 2> datedYears_;
  std::vector<std::unique_ptr<YearCounts>> datedCounts_;  // owns what datedYears_ holds
  // The dates beyond the valid years that add a holiday, by setting, ascending.
  std::array<std::vector<std::int64_t>, 2> datesBeyond_;

  detail::OnDemand<YearCounts> kinds_;               // kind * 2 + setting
  detail::OnDemand<YearBlock, kBlocks> blocks_;      // counted from the block's first year
  detail::OnDemand<YearBlock, kBlocks> cumulative_;  // counted from the first valid year
};

}  // namespace quorvane
