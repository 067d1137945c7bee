#include "holiday_tables.h"

#include <algorithm>
#include <bit>

#include "civil.h"
#include "holiday_year.h"

namespace quorvane {

namespace {

constexpr int kValidYears = kMaxYear - kMinYear + 1;
constexpr std::size_t kLists = detail::kNationalLists;

// Where each valid year starts, in days from 1 January of the first valid
// year; one more entry past the last year, whose start ends every search.
constexpr std::array<std::uint32_t, kValidYears + 1> MakeYearStarts() {
  std::array<std::uint32_t, kValidYears + 1> starts{};
  for (int i = 0; i < kValidYears; ++i) {
    const auto year = static_cast<std::size_t>(i);
    starts[year + 1] = starts[year] + static_cast<std::uint32_t>(
                                          detail::YearLength(detail::IsLeapYear(kMinYear + i)));
  }
  return starts;
}
constexpr std::array<std::uint32_t, kValidYears + 1> kYearStarts = MakeYearStarts();
static_assert(kYearStarts[kValidYears] == detail::kLastValidDay + 1 - detail::kFirstValidDay);

// What places the holidays of each valid year on one national list.
using YearFacts = HolidayCalendar::Tables::YearFacts;
using YearsOfList = std::array<YearFacts, kValidYears>;

constexpr YearsOfList MakeYearFacts(std::size_t list) {
  YearsOfList facts{};
  std::size_t era = 0;
  const detail::Eras& eras = detail::kEras[list];
  const int firstWeekday = detail::WeekdayIndex(detail::kFirstValidDay);
  for (int i = 0; i < kValidYears; ++i) {
    const int year = kMinYear + i;
    if (era + 1 < eras.count && eras.starts[era + 1] == year) ++era;
    const bool leap = detail::IsLeapYear(year);
    const detail::MonthDay easter = detail::EasterMonthDay(static_cast<unsigned>(year));
    const auto jan1 =
        static_cast<std::size_t>((firstWeekday + kYearStarts[static_cast<std::size_t>(i)]) % 7);
    const std::size_t profile = (era * 2 + (leap ? 1 : 0)) * 7 + jan1;
    const int easterIndex = detail::DayOfYearIndex(easter.month, easter.day, leap);
    facts[static_cast<std::size_t>(i)] = {static_cast<std::uint16_t>(profile),
                                          static_cast<std::uint16_t>(easterIndex)};
  }
  return facts;
}
// One constant each, so that no one evaluation grows past a compiler's limit.
constexpr YearsOfList kTodaysYears = MakeYearFacts(detail::ListIndex(NationalHolidays::TodaysList));
constexpr YearsOfList kYearsByLaw = MakeYearFacts(detail::ListIndex(NationalHolidays::ByLaw));
constexpr YearsOfList kYearsInRome =
    MakeYearFacts(detail::ListIndex(NationalHolidays::ByLawInRome));
constexpr std::array<const YearsOfList*, kLists> kYearFacts = {&kTodaysYears, &kYearsByLaw,
                                                               &kYearsInRome};

// Per setting of Saturdays (0: they are not holidays), by the weekday of a
// run's first day: the days of the run whose weekday lets a holiday count.
constexpr std::array<std::array<std::uint32_t, 7>, 2> MakeCountedWeekdays() {
  std::array<std::array<std::uint32_t, 7>, 2> masks{};
  for (std::size_t s = 0; s < 2; ++s) {
    for (int first = 0; first < 7; ++first) {
      for (int day = 0; day < 32; ++day) {
        if (detail::AddsToHolidays((first + day) % 7, s == 1)) {
          masks[s][static_cast<std::size_t>(first)] |= std::uint32_t{1} << day;
        }
      }
    }
  }
  return masks;
}
constexpr std::array<std::array<std::uint32_t, 7>, 2> kCountedWeekdays = MakeCountedWeekdays();

}  // namespace

HolidayCalendar::Tables::Tables(std::vector<LocalRule> rules, std::vector<LocalDate> dates,
                                NationalHolidays national)
    : rules_(std::move(rules)),
      dates_(std::move(dates)),
      national_(national),
      eras_(detail::kEras[detail::ListIndex(national)]),
      facts_(kYearFacts[detail::ListIndex(national)]->data()) {
  std::stable_sort(dates_.begin(), dates_.end(),
                   [](const LocalDate& a, const LocalDate& b) { return a.day < b.day; });
  dates_.erase(std::unique(dates_.begin(), dates_.end(),
                           [](const LocalDate& a, const LocalDate& b) { return a.day == b.day; }),
               dates_.end());
  MakeProfiles();
  MakeEasterDays();
  MakeAddedDates();
  for (std::size_t i = 0; i < bases_.size(); ++i) {
    // Nothing is counted before the first block.
    bases_[i].store(i % kBlocks == 0 ? 0 : -1, std::memory_order_relaxed);
  }
}

const HolidayCalendar::Tables& HolidayCalendar::Tables::National(NationalHolidays national) {
  // Never freed, so that they outlive every calendar and thread of the run;
  // each made on first use, so that a run pays for the lists it counts with.
  switch (national) {
    case NationalHolidays::ByLaw: {
      static const Tables* const byLaw = new Tables({}, {}, national);
      return *byLaw;
    }
    case NationalHolidays::ByLawInRome: {
      static const Tables* const inRome = new Tables({}, {}, national);
      return *inRome;
    }
    case NationalHolidays::TodaysList:
      break;
  }
  static const Tables* const today = new Tables({}, {}, NationalHolidays::TodaysList);
  return *today;
}

void HolidayCalendar::Tables::MakeProfiles() {
  const std::span<const ListedHoliday> national = detail::RowsOf(national_);
  profiles_.resize(eras_.count * kYearShapes);
  for (std::size_t profile = 0; profile < profiles_.size(); ++profile) {
    const std::size_t era = profile / kYearShapes;
    const bool leap = profile / 7 % 2 == 1;
    const auto jan1 = static_cast<int>(profile % 7);
    Profile& p = profiles_[profile];
    // Each day once, however many rows and rules name it.
    const auto add = [&p, jan1](int index) {
      if (Has(p, index)) return;
      p.days[static_cast<std::size_t>(index >> 6)] |= std::uint64_t{1} << (index & 63);
      for (std::size_t s = 0; s < 2; ++s) {
        if (detail::AddsToHolidays((jan1 + index) % 7, s == 1)) ++p.counted[s];
      }
    };
    for (const ListedHoliday& h : national) {
      // A row the year has no such day for (29 February in a common year) is never met.
      if (!detail::IsAfterEaster(h) && detail::InForce(h, eras_.starts[era]) &&
          h.day <= detail::DaysInMonth(leap ? 2000 : 2001, h.month)) {
        add(detail::DayOfYearIndex(h.month, h.day, leap));
      }
    }
    for (const LocalRule& r : rules_) {
      if (r.rule.form() == HolidayRule::Form::AfterEaster) continue;
      if (const std::optional<int> index = detail::DayIndexOfRule(r.rule, {leap, jan1, 0})) {
        add(*index);
      }
    }
  }
}

void HolidayCalendar::Tables::MakeEasterDays() {
  // Per era, the national rows after Easter in force, then the local days
  // after Easter. Easter Sunday is a Sunday, so the weekday of each follows
  // from its offset alone.
  easterDays_.resize(eras_.count);
  for (std::size_t era = 0; era < eras_.count; ++era) {
    std::vector<int> offsets;
    for (const ListedHoliday& h : detail::RowsOf(national_)) {
      if (detail::IsAfterEaster(h) && detail::InForce(h, eras_.starts[era])) {
        offsets.push_back(h.day);
      }
    }
    for (const LocalRule& r : rules_) {
      if (r.rule.form() == HolidayRule::Form::AfterEaster) offsets.push_back(r.rule.daysAfter());
    }
    std::sort(offsets.begin(), offsets.end());
    offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
    for (const int offset : offsets) {
      const int weekday = offset % 7;
      easterDays_[era].push_back(
          {offset,
           {detail::AddsToHolidays(weekday, false), detail::AddsToHolidays(weekday, true)}});
    }
  }
}

void HolidayCalendar::Tables::MakeAddedDates() {
  // A date adds a holiday unless its weekday is counted otherwise or a rule
  // has made it a holiday already; no rule reaches beyond the valid years.
  for (const LocalDate& d : dates_) {
    if (IsRuleHoliday(d.day)) continue;
    const int weekday = detail::WeekdayIndex(d.day);
    for (std::size_t s = 0; s < 2; ++s) {
      if (!detail::AddsToHolidays(weekday, s == 1)) continue;
      (detail::IsValidDay(d.day) ? datesAdded_[s] : datesBeyond_[s]).push_back(d.day);
    }
  }
}

HolidayCalendar::Tables::Place HolidayCalendar::Tables::Locate(std::int64_t day) {
  const auto offset = static_cast<std::uint32_t>(day - detail::kFirstValidDay);
  // 400 years have 146097 days, and a year never starts more than two days
  // from where that mean puts it: the estimate is the year or a neighbour.
  auto year = static_cast<std::size_t>(std::uint64_t{offset} * 400 / 146097);
  while (kYearStarts[year] > offset) --year;
  while (kYearStarts[year + 1] <= offset) ++year;
  return {static_cast<int>(year), static_cast<int>(offset - kYearStarts[year])};
}

std::unique_ptr<HolidayCalendar::Tables::CountBlock> HolidayCalendar::Tables::MakeBlock(
    std::size_t block, std::size_t setting) const {
  auto made = std::make_unique<CountBlock>();
  std::array<std::uint32_t, kBlockRuns> listed{};  // bit d of run r: the block's day 32 r + d
  const std::uint32_t blockStart = static_cast<std::uint32_t>(block) * kBlockDays;
  const std::uint32_t validDays = kYearStarts[kValidYears];
  const std::uint32_t blockEnd = std::min(blockStart + kBlockDays, validDays);
  const auto mark = [&listed, blockStart, blockEnd](std::uint32_t day) {
    if (day < blockStart || day >= blockEnd) return;  // a year's days in the block alone
    const std::uint32_t inBlock = day - blockStart;
    listed[inBlock / kRunDays] |= std::uint32_t{1} << (inBlock % kRunDays);
  };
  if (blockStart < validDays) {
    // The days on the list of each year the block reaches, marked once
    // however many rows, rules and dates name them.
    for (int year = Locate(detail::kFirstValidDay + blockStart).year;
         year < kValidYears && kYearStarts[static_cast<std::size_t>(year)] < blockEnd; ++year) {
      const std::uint32_t yearStart = kYearStarts[static_cast<std::size_t>(year)];
      const YearFacts& facts = FactsOf(year);
      const std::array<std::uint64_t, 6>& fixed = profiles_[facts.profile].days;
      for (std::size_t word = 0; word < fixed.size(); ++word) {
        for (std::uint64_t bits = fixed[word]; bits != 0; bits &= bits - 1) {
          mark(yearStart + static_cast<std::uint32_t>(word * 64 + std::countr_zero(bits)));
        }
      }
      for (const EasterDay& d : easterDays_[facts.profile / kYearShapes]) {
        mark(yearStart + facts.easterIndex + static_cast<std::uint32_t>(d.offset));
      }
    }
    const std::int64_t firstDay = detail::kFirstValidDay + blockStart;
    auto date = std::lower_bound(dates_.begin(), dates_.end(), firstDay,
                                 [](const LocalDate& d, std::int64_t x) { return d.day < x; });
    for (; date != dates_.end() && date->day < detail::kFirstValidDay + blockEnd; ++date) {
      mark(static_cast<std::uint32_t>(date->day - detail::kFirstValidDay));
    }
  }
  // Of those, the days whose weekday lets them count, and the counts before each run.
  const int firstWeekday = detail::WeekdayIndex(detail::kFirstValidDay + blockStart);
  std::uint32_t before = 0;
  for (std::uint32_t run = 0; run < kBlockRuns; ++run) {
    const int weekday = (firstWeekday + static_cast<int>(run * kRunDays % 7)) % 7;
    const std::uint32_t counted =
        listed[run] & kCountedWeekdays[setting][static_cast<std::size_t>(weekday)];
    made->runs[run] = (std::uint64_t{before} << kRunDays) | counted;
    before += BitsSet(counted);
  }
  return made;
}

const HolidayCalendar::Tables::CountBlock& HolidayCalendar::Tables::FillBlock(
    std::size_t block, std::size_t setting) const {
  return blocks_.Publish(setting * kBlocks + block, MakeBlock(block, setting));
}

std::int64_t HolidayCalendar::Tables::MakeBases(std::size_t block, std::size_t setting) const {
  // Up from the highest block below whose base is known; the first block's
  // is. Each step counts its block's days by years, which needs no block made.
  std::atomic<std::int32_t>* bases = &bases_[setting * kBlocks];
  std::size_t known = block;
  while (bases[known].load(std::memory_order_relaxed) < 0) --known;
  std::int64_t base = bases[known].load(std::memory_order_relaxed);
  for (; known < block; ++known) {
    const auto first = static_cast<std::uint32_t>(known) * kBlockDays;
    base += CountedBetween(first, first + kBlockDays, setting);
    bases[known + 1].store(static_cast<std::int32_t>(base), std::memory_order_relaxed);
  }
  return base;
}

std::int64_t HolidayCalendar::Tables::RulesInYear(int year, std::size_t setting) const {
  const YearFacts& facts = FactsOf(year);
  const Profile& p = profiles_[facts.profile];
  std::int64_t count = p.counted[setting];
  for (const EasterDay& d : easterDays_[facts.profile / kYearShapes]) {
    if (d.counted[setting] && !Has(p, facts.easterIndex + d.offset)) ++count;
  }
  return count;
}

std::int64_t HolidayCalendar::Tables::RulesInDays(int year, int first, int end,
                                                  std::size_t setting) const {
  const YearFacts& facts = FactsOf(year);
  const Profile& p = profiles_[facts.profile];
  const int jan1 = facts.profile % 7;
  std::int64_t count = 0;
  for (std::size_t word = 0; word < p.days.size(); ++word) {
    for (std::uint64_t bits = p.days[word]; bits != 0; bits &= bits - 1) {
      const int index = static_cast<int>(word * 64) + std::countr_zero(bits);
      if (index >= first && index < end &&
          detail::AddsToHolidays((jan1 + index) % 7, setting == 1)) {
        ++count;
      }
    }
  }
  for (const EasterDay& d : easterDays_[facts.profile / kYearShapes]) {
    const int index = facts.easterIndex + d.offset;
    if (index >= first && index < end && d.counted[setting] && !Has(p, index)) ++count;
  }
  return count;
}

std::int64_t HolidayCalendar::Tables::CountedBetween(std::uint32_t first, std::uint32_t end,
                                                     std::size_t setting) const {
  end = std::min(end, kYearStarts[kValidYears]);
  if (first >= end) return 0;
  const Place a = Locate(detail::kFirstValidDay + first);
  const Place b = Locate(detail::kFirstValidDay + end - 1);  // the last day counted
  std::int64_t count = 0;
  if (a.year == b.year) {
    count = RulesInDays(a.year, a.index, b.index + 1, setting);
  } else {
    count = RulesInDays(a.year, a.index, 366, setting);  // to the end of the year
    for (int year = a.year + 1; year < b.year; ++year) count += RulesInYear(year, setting);
    count += RulesInDays(b.year, 0, b.index + 1, setting);
  }
  const std::vector<std::int64_t>& dates = datesAdded_[setting];
  return count + (std::lower_bound(dates.begin(), dates.end(), detail::kFirstValidDay + end) -
                  std::lower_bound(dates.begin(), dates.end(), detail::kFirstValidDay + first));
}

bool HolidayCalendar::Tables::IsRuleHoliday(std::int64_t day) const {
  if (!detail::IsValidDay(day)) return false;
  const Place place = Locate(day);
  const YearFacts& facts = FactsOf(place.year);
  if (Has(profiles_[facts.profile], place.index)) return true;
  for (const EasterDay& d : easterDays_[facts.profile / kYearShapes]) {
    if (facts.easterIndex + d.offset == place.index) return true;
  }
  return false;
}

bool HolidayCalendar::Tables::IsListed(std::int64_t day) const {
  if (IsRuleHoliday(day)) return true;
  const auto date = std::lower_bound(dates_.begin(), dates_.end(), day,
                                     [](const LocalDate& d, std::int64_t x) { return d.day < x; });
  return date != dates_.end() && date->day == day;
}

}  // namespace quorvane
