#include "holiday_tables.h"

#include <algorithm>

#include "civil.h"
#include "holiday_year.h"

namespace quorvane {

namespace {

constexpr int kValidYears = kMaxYear - kMinYear + 1;
constexpr detail::Eras kEras = detail::kEras;
constexpr std::size_t kEasterDays = 35;
constexpr int kMarch22 = detail::DayOfYearIndex(3, 22, false);  // of a common year

// What places the holidays of each valid year.
struct YearFacts {
  std::uint32_t start;        // days from 1 January of the first valid year
  std::uint16_t kind;         // profile * 35 + days from 22 March to Easter Sunday
  std::uint16_t easterIndex;  // day index of Easter Sunday
  std::size_t Profile() const { return kind / kEasterDays; }
};

// One row per valid year and one past the last, whose start ends every search.
constexpr std::array<YearFacts, kValidYears + 1> MakeYearFacts() {
  std::array<YearFacts, kValidYears + 1> facts{};
  std::uint32_t start = 0;
  std::size_t era = 0;
  const int firstWeekday = detail::WeekdayIndex(detail::kFirstValidDay);
  for (int i = 0; i < kValidYears; ++i) {
    const int year = kMinYear + i;
    if (era + 1 < kEras.count && kEras.starts[era + 1] == year) ++era;
    const bool leap = detail::IsLeapYear(year);
    const detail::MonthDay easter = detail::EasterMonthDay(static_cast<unsigned>(year));
    const auto jan1 = static_cast<std::size_t>((firstWeekday + start) % 7);
    const std::size_t profile = (era * 2 + (leap ? 1 : 0)) * 7 + jan1;
    const int easterIndex = detail::DayOfYearIndex(easter.month, easter.day, leap);
    const auto fromMarch22 = static_cast<std::size_t>(easterIndex - kMarch22 - (leap ? 1 : 0));
    facts[static_cast<std::size_t>(i)] = {
        start, static_cast<std::uint16_t>(profile * kEasterDays + fromMarch22),
        static_cast<std::uint16_t>(easterIndex)};
    start += static_cast<std::uint32_t>(detail::YearLength(leap));
  }
  facts[kValidYears] = {start, 0, 0};
  return facts;
}
constexpr std::array<YearFacts, kValidYears + 1> kYearFacts = MakeYearFacts();
static_assert(kYearFacts[kValidYears].start == detail::kLastValidDay + 1 - detail::kFirstValidDay);
static_assert(kEras.count * 14 * kEasterDays <= 65536, "a kind is kept in 16 bits");

const YearFacts& FactsOf(int year) {
  return kYearFacts[static_cast<std::size_t>(year)];
}

}  // namespace

HolidayCalendar::Tables::Tables(std::vector<LocalRule> rules, std::vector<LocalDate> dates)
    : rules_(std::move(rules)), dates_(std::move(dates)) {
  std::stable_sort(dates_.begin(), dates_.end(),
                   [](const LocalDate& a, const LocalDate& b) { return a.day < b.day; });
  dates_.erase(std::unique(dates_.begin(), dates_.end(),
                           [](const LocalDate& a, const LocalDate& b) { return a.day == b.day; }),
               dates_.end());
  MakeProfiles();
  MakeEasterDays();
  MakeDatedYears();
}

const HolidayCalendar::Tables& HolidayCalendar::Tables::National() {
  // Never freed, so that it outlives every calendar and thread of the run.
  static const Tables* const national = new Tables({}, {});
  return *national;
}

void HolidayCalendar::Tables::MakeProfiles() {
  profiles_.resize(kProfiles);
  for (std::size_t profile = 0; profile < kProfiles; ++profile) {
    const std::size_t era = profile / 14;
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
    for (const ListedHoliday& h : detail::kFixedHolidays) {
      // A row the year has no such day for (29 February in a common year) is never met.
      if (detail::InForce(h, kEras.starts[era]) &&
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
  // Easter Monday, then the local days after Easter. Easter Sunday is a
  // Sunday, so the weekday of each follows from its offset alone.
  std::vector<int> offsets = {1};
  for (const LocalRule& r : rules_) {
    if (r.rule.form() == HolidayRule::Form::AfterEaster) offsets.push_back(r.rule.daysAfter());
  }
  std::sort(offsets.begin(), offsets.end());
  offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
  for (const int offset : offsets) {
    const int weekday = offset % 7;
    easterDays_.push_back(
        {offset, {detail::AddsToHolidays(weekday, false), detail::AddsToHolidays(weekday, true)}});
  }
}

void HolidayCalendar::Tables::MakeDatedYears() {
  // A date adds a holiday unless its weekday is counted otherwise or a rule
  // has made it a holiday already.
  std::array<std::vector<std::int64_t>, 2> added;
  for (const LocalDate& d : dates_) {
    if (IsRuleHoliday(d.day)) continue;
    const int weekday = detail::WeekdayIndex(d.day);
    for (std::size_t s = 0; s < 2; ++s) {
      if (!detail::AddsToHolidays(weekday, s == 1)) continue;
      (detail::IsValidDay(d.day) ? added[s] : datesBeyond_[s]).push_back(d.day);
    }
  }
  // Each year with dates: its kind's counts, and one more from each date on.
  const auto first = std::find_if(dates_.begin(), dates_.end(),
                                  [](const LocalDate& d) { return detail::IsValidDay(d.day); });
  if (first != dates_.end()) firstDatedYear_ = Locate(first->day).year;
  for (int s = 0; s < 2; ++s) {
    std::vector<const YearCounts*>& years = datedYears_[static_cast<std::size_t>(s)];
    for (const std::int64_t day : added[static_cast<std::size_t>(s)]) {
      const Place place = Locate(day);
      const auto k = static_cast<std::size_t>(place.year - firstDatedYear_);
      if (k >= years.size()) {  // the first date of its year: the dates ascend
        years.resize(k + 1, nullptr);
        datedCounts_.push_back(MakeCounts(FactsOf(place.year).kind, s));
        years[k] = datedCounts_.back().get();
      }
      YearCounts& counts = *datedCounts_.back();
      for (std::size_t i = static_cast<std::size_t>(place.index) + 1; i < kDayIndices; ++i) {
        ++counts[i];
      }
    }
    years.push_back(nullptr);
  }
}

HolidayCalendar::Tables::Place HolidayCalendar::Tables::Locate(std::int64_t day) {
  const auto offset = static_cast<std::uint32_t>(day - detail::kFirstValidDay);
  // 400 years have 146097 days, and a year never starts more than two days
  // from where that mean puts it: the estimate is the year or a neighbour.
  auto year = static_cast<std::size_t>(std::uint64_t{offset} * 400 / 146097);
  while (kYearFacts[year].start > offset) --year;
  while (kYearFacts[year + 1].start <= offset) ++year;
  return {static_cast<int>(year), static_cast<int>(offset - kYearFacts[year].start)};
}

std::unique_ptr<HolidayCalendar::Tables::YearCounts> HolidayCalendar::Tables::MakeCounts(
    std::size_t kind, int s) const {
  const std::size_t profile = kind / kEasterDays;
  const bool leap = profile / 7 % 2 == 1;
  const auto jan1 = static_cast<int>(profile % 7);
  const int easter = kMarch22 + (leap ? 1 : 0) + static_cast<int>(kind % kEasterDays);
  Profile p = profiles_[profile];
  for (const EasterDay& d : easterDays_) {
    const int index = easter + d.offset;
    p.days[static_cast<std::size_t>(index >> 6)] |= std::uint64_t{1} << (index & 63);
  }
  auto counts = std::make_unique<YearCounts>();
  (*counts)[0] = 0;
  for (int index = 0; index + 1 < kDayIndices; ++index) {
    const bool counted = Has(p, index) && detail::AddsToHolidays((jan1 + index) % 7, s == 1);
    const auto i = static_cast<std::size_t>(index);
    (*counts)[i + 1] = static_cast<std::uint16_t>((*counts)[i] + (counted ? 1 : 0));
  }
  return counts;
}

const HolidayCalendar::Tables::YearCounts& HolidayCalendar::Tables::Counts(int year, int s) const {
  const auto setting = static_cast<std::size_t>(s);
  const std::size_t kind = FactsOf(year).kind;
  const YearCounts& ofKind = kinds_.Get(kind * 2 + setting, [&] { return MakeCounts(kind, s); });
  const std::vector<const YearCounts*>& dated = datedYears_[setting];
  // Years before the first dated one wrap to beyond the last: none of their own.
  const std::size_t k =
      std::min(static_cast<std::size_t>(year - firstDatedYear_), dated.size() - 1);
  const YearCounts* own = dated[k];
  return own != nullptr ? *own : ofKind;
}

std::int64_t HolidayCalendar::Tables::RulesInYear(int year, int s) const {
  const YearFacts& facts = FactsOf(year);
  const Profile& p = profiles_[facts.Profile()];
  std::int64_t count = p.counted[static_cast<std::size_t>(s)];
  for (const EasterDay& d : easterDays_) {
    if (d.counted[static_cast<std::size_t>(s)] && !Has(p, facts.easterIndex + d.offset)) ++count;
  }
  return count;
}

std::unique_ptr<HolidayCalendar::Tables::YearBlock> HolidayCalendar::Tables::MakeBlock(
    std::size_t block) const {
  auto made = std::make_unique<YearBlock>();
  for (int s = 0; s < 2; ++s) {
    const auto setting = static_cast<std::size_t>(s);
    const std::size_t firstDated = static_cast<std::size_t>(firstDatedYear_);
    std::array<std::int32_t, kBlockYears + 1>& before = made->before[setting];
    before[0] = 0;
    for (std::size_t i = 0; i < kBlockYears; ++i) {
      const std::size_t year = block * kBlockYears + i;
      std::int64_t inYear = 0;
      if (year < kValidYears) {
        // A dated year has its own counts; the others need no table.
        const bool dated = year >= firstDated && year - firstDated < datedYears_[setting].size() &&
                           datedYears_[setting][year - firstDated] != nullptr;
        inYear = dated ? Counts(static_cast<int>(year), s)[kDayIndices - 1]
                       : RulesInYear(static_cast<int>(year), s);
      }
      before[i + 1] = before[i] + static_cast<std::int32_t>(inYear);
    }
  }
  return made;
}

const HolidayCalendar::Tables::YearBlock& HolidayCalendar::Tables::Block(std::size_t block) const {
  return blocks_.Get(block, [&] { return MakeBlock(block); });
}

const HolidayCalendar::Tables::YearBlock& HolidayCalendar::Tables::CumulativeBlock(
    std::size_t block) const {
  if (const YearBlock* made = cumulative_.Find(block)) [[likely]] {
    return *made;
  }
  // Up from the highest block below that has its counts from the first year.
  std::size_t next = block;
  while (next > 0 && cumulative_.Find(next - 1) == nullptr) --next;
  const YearBlock* below = next > 0 ? cumulative_.Find(next - 1) : nullptr;
  for (; next <= block; ++next) {
    auto made = std::make_unique<YearBlock>(Block(next));
    for (std::size_t s = 0; s < 2; ++s) {
      const std::int32_t offset = below != nullptr ? below->before[s][kBlockYears] : 0;
      for (std::int32_t& before : made->before[s]) before += offset;
    }
    below = &cumulative_.Publish(next, std::move(made));
  }
  return *below;
}

std::int64_t HolidayCalendar::Tables::Holidays(std::int64_t first, std::int64_t end,
                                               bool saturdayIsHoliday) const {
  const int s = saturdayIsHoliday ? 1 : 0;
  const auto setting = static_cast<std::size_t>(s);
  std::int64_t count = 0;
  // The tables hold the valid years.
  const std::int64_t low = std::max<std::int64_t>(first, detail::kFirstValidDay);
  const std::int64_t high = std::min<std::int64_t>(end, detail::kLastValidDay + 1);
  if (low < high) {
    const Place a = Locate(low);
    const Place b = Locate(high - 1);  // the last day counted
    const YearCounts& countsA = Counts(a.year, s);
    if (a.year == b.year) {
      count = countsA[static_cast<std::size_t>(b.index) + 1];
    } else {
      // The whole years from a's to b's, then the part of b's.
      const auto blockA = static_cast<std::size_t>(a.year / kBlockYears);
      const auto blockB = static_cast<std::size_t>(b.year / kBlockYears);
      const auto yearA = static_cast<std::size_t>(a.year % kBlockYears);
      const auto yearB = static_cast<std::size_t>(b.year % kBlockYears);
      if (b.year - a.year <= 3) {  // as most periods are: no block needed
        count = countsA[kDayIndices - 1];
        for (int year = a.year + 1; year < b.year; ++year)
          count += Counts(year, s)[kDayIndices - 1];
      } else if (blockA == blockB) {
        const YearBlock& block = Block(blockA);
        count = block.before[setting][yearB] - block.before[setting][yearA];
      } else {
        count = CumulativeBlock(blockB).before[setting][yearB] -
                CumulativeBlock(blockA).before[setting][yearA];
      }
      count += Counts(b.year, s)[static_cast<std::size_t>(b.index) + 1];
    }
    count -= countsA[static_cast<std::size_t>(a.index)];
  }
  const std::vector<std::int64_t>& beyond = datesBeyond_[setting];
  if (!beyond.empty()) [[unlikely]] {
    count += std::lower_bound(beyond.begin(), beyond.end(), end) -
             std::lower_bound(beyond.begin(), beyond.end(), first);
  }
  return count;
}

bool HolidayCalendar::Tables::IsRuleHoliday(std::int64_t day) const {
  if (!detail::IsValidDay(day)) return false;
  const Place place = Locate(day);
  const YearFacts& facts = FactsOf(place.year);
  if (Has(profiles_[facts.Profile()], place.index)) return true;
  for (const EasterDay& d : easterDays_) {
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
