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
//   force in the era, pasqua+K rules) are Easter Sunday plus a few offsets.
// Where each valid year starts, its profile and its Easter Sunday are a table
// made at compile time.
//
// The counts look up none of that. The valid days are cut into runs of 32
// days, each held in one word: a bit for every day that counts as a holiday
// for one setting of Saturdays (on the list, national or local, and neither
// a Sunday nor a Saturday counted as such), and the holidays counted from
// the start of its block of 512 runs to the run's first day. The holidays
// before any day are then one word's look-up and the count of the bits below
// it, with no search for the day's year. Blocks are made on demand, from the
// years they cover and the calendar's dates; a period that reaches from one
// block into another also needs the holidays before each of the two, which
// are summed once, up to the highest block asked, by years: a whole year's
// from its profile's count and its days after Easter, the dates' from their
// list. Dates beyond the valid years are a sorted list apart.
//
// A count then costs two look-ups of one word each, whatever its length and
// whatever the calendar holds; a period makes the blocks of its two ends, and
// the first that reaches far sums the years up to its end, once.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "civil.h"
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
    std::uint16_t profile;      // (era * 2 + leap) * 7 + weekday of 1 January
    std::uint16_t easterIndex;  // day index of Easter Sunday
  };
  const std::vector<LocalRule>& rules() const { return rules_; }
  const std::vector<LocalDate>& dates() const { return dates_; }  // ascending, one per day

  // The holidays counted on the days [first, end), first < end: the days on
  // the list, national or local, that are not Sundays, nor Saturdays when
  // Saturdays count as holidays.
  std::int64_t Holidays(std::int64_t first, std::int64_t end, bool saturdayIsHoliday) const {
    const auto setting = static_cast<std::size_t>(saturdayIsHoliday ? 1 : 0);
    std::int64_t count = 0;
    // The tables hold the valid years.
    const std::int64_t low = std::max<std::int64_t>(first, detail::kFirstValidDay);
    const std::int64_t high = std::min<std::int64_t>(end, detail::kLastValidDay + 1);
    if (low < high) {
      const auto a = static_cast<std::uint32_t>(low - detail::kFirstValidDay);
      const auto b = static_cast<std::uint32_t>(high - detail::kFirstValidDay);
      const std::size_t blockA = a / kBlockDays, blockB = b / kBlockDays;
      count = std::int64_t{Block(blockB, setting).Before(b % kBlockDays)} -
              Block(blockA, setting).Before(a % kBlockDays);
      if (blockA != blockB) count += Base(blockB, setting) - Base(blockA, setting);
    }
    const std::vector<std::int64_t>& beyond = datesBeyond_[setting];
    if (!beyond.empty()) [[unlikely]] {
      count += std::lower_bound(beyond.begin(), beyond.end(), end) -
               std::lower_bound(beyond.begin(), beyond.end(), first);
    }
    return count;
  }

  // True when the day is on the list, whatever its weekday.
  bool IsListed(std::int64_t day) const;

 private:
  static constexpr int kValidYears = kMaxYear - kMinYear + 1;
  static constexpr std::size_t kYearShapes = 14;  // leap or not, by the weekday of 1 January
  static constexpr std::uint32_t kRunDays = 32;   // days of a run: the bits of its word
  static constexpr std::uint32_t kBlockRuns = 512;
  static constexpr std::uint32_t kBlockDays = kRunDays * kBlockRuns;
  // Enough blocks for the valid days and the day after the last, where the
  // count of a period that ends with the valid years is looked up.
  static constexpr std::size_t kBlocks =
      static_cast<std::size_t>(detail::kLastValidDay + 1 - detail::kFirstValidDay) / kBlockDays + 1;

  struct Profile {
    std::array<std::uint64_t, 6> days{};    // bit i: day index i holds a holiday of fixed place
    std::array<std::int32_t, 2> counted{};  // of those, the ones counted, by setting of Saturdays
  };
  struct EasterDay {
    int offset;                   // days after Easter Sunday
    std::array<bool, 2> counted;  // its weekday counts, by setting of Saturdays
  };
  struct Place {
    int year;   // years after the first valid year
    int index;  // day of that year, 0 being 1 January
  };

  // The days of a block for one setting of Saturdays.
  struct CountBlock {
    // Per run: the holidays counted in the block before the run, shifted
    // above the bits of the run's own days that count.
    std::array<std::uint64_t, kBlockRuns> runs;

    // The holidays counted on the block's days before this one.
    std::uint32_t Before(std::uint32_t day) const {
      const std::uint64_t run = runs[day / kRunDays];
      const auto below =
          static_cast<std::uint32_t>(run) & ((std::uint32_t{1} << (day % kRunDays)) - 1);
      return static_cast<std::uint32_t>(run >> kRunDays) + BitsSet(below);
    }
  };

  // std::popcount is a library call on the baseline processors the program
  // is built for; the few shifts and one multiplication are not.
  static constexpr std::uint32_t BitsSet(std::uint32_t x) {
    x = x - ((x >> 1) & 0x55555555u);
    x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
    x = (x + (x >> 4)) & 0x0f0f0f0fu;
    return (x * 0x01010101u) >> 24;
  }

  static Place Locate(std::int64_t day);  // a day of the valid years
  static bool Has(const Profile& p, int index) { return (p.days[index >> 6] >> (index & 63)) & 1; }

  const YearFacts& FactsOf(int year) const { return facts_[year]; }
  bool IsRuleHoliday(std::int64_t day) const;

  const CountBlock& Block(std::size_t block, std::size_t setting) const {
    if (const CountBlock* made = blocks_.Find(setting * kBlocks + block)) [[likely]] {
      return *made;
    }
    return FillBlock(block, setting);
  }
  // The holidays counted on the valid days before a block.
  std::int64_t Base(std::size_t block, std::size_t setting) const {
    const std::int32_t base = bases_[setting * kBlocks + block].load(std::memory_order_relaxed);
    if (base >= 0) [[likely]] {
      return base;
    }
    return MakeBases(block, setting);
  }

  // The holidays of rules counted in a whole year, and in the days
  // [first, end) of it; the dates' are apart.
  std::int64_t RulesInYear(int year, std::size_t setting) const;
  std::int64_t RulesInDays(int year, int first, int end, std::size_t setting) const;
  // The holidays counted on the valid days [first, end), days from the first
  // valid day, by years rather than from the blocks.
  std::int64_t CountedBetween(std::uint32_t first, std::uint32_t end, std::size_t setting) const;

  void MakeProfiles();
  void MakeEasterDays();
  void MakeAddedDates();
  std::unique_ptr<CountBlock> MakeBlock(std::size_t block, std::size_t setting) const;
  // Out of the counts' way, which find the block made but for the first few.
  [[gnu::noinline, gnu::cold]] const CountBlock& FillBlock(std::size_t block,
                                                           std::size_t setting) const;
  [[gnu::noinline, gnu::cold]] std::int64_t MakeBases(std::size_t block, std::size_t setting) const;

  std::vector<LocalRule> rules_;
  std::vector<LocalDate> dates_;
  NationalHolidays national_;
  const detail::Eras& eras_;  // of the national list
  const YearFacts* facts_;    // of the national list, by year

  std::vector<Profile> profiles_;                   // by profile number
  std::vector<std::vector<EasterDay>> easterDays_;  // by era: ascending offsets, one each
  // The dates that add a holiday (not a rule's already, on a weekday that
  // counts), by setting, ascending: those of the valid years, and those
  // beyond them.
  std::array<std::vector<std::int64_t>, 2> datesAdded_;
  std::array<std::vector<std::int64_t>, 2> datesBeyond_;

  detail::OnDemand<CountBlock, 2 * kBlocks> blocks_;  // setting * kBlocks + block
  // As blocks_, the holidays before each block once summed, -1 until then.
  // Each is the same for every thread that sums it, so relaxed order will do.
  mutable std::array<std::atomic<std::int32_t>, 2 * kBlocks> bases_;
};

}  // namespace quorvane
