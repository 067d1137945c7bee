#include "holiday_tables.h"

#include <algorithm>

#include "civil.h"
#include "holiday_year.h"

namespace quorvane {

namespace {

constexpr int kValidYears = kMaxYear - kMinYear + 1;
constexpr std::size_t kLists = detail::kNationalLists;
constexpr std::size_t kEasterDays = 35;
constexpr std::size_t kYearShapes = 14;  // leap or not, by the weekday of 1 January
constexpr int kMarch22 = detail::DayOfYearIndex(3, 22, false);  // of a common year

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
    const auto fromMarch22 = static_cast<std::size_t>(easterIndex - kMarch22 - (leap ? 1 : 0));
    facts[static_cast<std::size_t>(i)] = {
        static_cast<std::uint16_t>(profile * kEasterDays + fromMarch22),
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
static_assert(std::all_of(detail::kEras.begin(), detail::kEras.end(),
                          [](const detail::Eras& e) {
                            return e.count * kYearShapes * kEasterDays <= 65536;
                          }),
              "a kind is kept in 16 bits");

}  // namespace

HolidayCalendar::Tables::Tables(std::vector<LocalRule> rules, std::vector<LocalDate> dates,
                                NationalHolidays national)
    : rules_(std::move(rules)),
      dates_(std::move(dates)),
      national_(national),
      eras_(detail::kEras[detail::ListIndex(national)]),
      facts_(kYearFacts[detail::ListIndex(national)]->data()),
      kinds_(Kinds() * 2) {
  std::stable_sort(dates_.begin(), dates_.end(),
                   [](const LocalDate& a, const LocalDate& b) { return a.day < b.day; });
  dates_.erase(std::unique(dates_.begin(), dates_.end(),
                           [](const LocalDate& a, const LocalDate& b) { return a.day == b.day; }),
               dates_.end());
  MakeProfiles();
  MakeEasterDays();
  MakeDatedYears();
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
        datedCounts_.push_back(MakeCounts(KindOf(place.year), s));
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
  while (kYearStarts[year] > offset) --year;
  while (kYearStarts[year + 1] <= offset) ++year;
  return {static_cast<int>(year), static_cast<int>(offset - kYearStarts[year])};
}

std::unique_ptr<HolidayCalendar::Tables::YearCounts> HolidayCalendar::Tables::MakeCounts(
    std::size_t kind, int s) const {
  const std::size_t profile = kind / kEasterDays;
  const bool leap = profile / 7 % 2 == 1;
  const auto jan1 = static_cast<int>(profile % 7);
  const int easter = kMarch22 + (leap ? 1 : 0) + static_cast<int>(kind % kEasterDays);
  Profile p = profiles_[profile];
  for (const EasterDay& d : easterDays_[profile / kYearShapes]) {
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
  const std::size_t kind = KindOf(year);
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
  const std::size_t profile = KindOf(year) / kEasterDays;
  const Profile& p = profiles_[profile];
  std::int64_t count = p.counted[static_cast<std::size_t>(s)];
  for (const EasterDay& d : easterDays_[profile / kYearShapes]) {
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
  const std::size_t profile = KindOf(place.year) / kEasterDays;
  if (Has(profiles_[profile], place.index)) return true;
  for (const EasterDay& d : easterDays_[profile / kYearShapes]) {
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
