/*
 * Tells whether a day is a holiday and under which names, for a calendar that is a handle on a set
 * of tables: a national list plus any local rules and dates. The yes-or-no questions go straight
 * to the tables, while HolidayNames works the names out again from the national rows, the rules
 * and the dates. HolidayWords joins the two, asking the tables first and gathering names only for
 * a listed day.
 */
#include "quorvane/HolidayCalendar.h"

#include <algorithm>

#include "civil.h"
#include "holiday_tables.h"
#include "national_list.h"

namespace quorvane {

namespace {

// The first mention keeps its place, so a local day that repeats a national name on the same day
// is not told twice.
void AddName(std::vector<std::string>& names, const std::string& name) {
  if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) {
    names.push_back(name);
  }
}

}  // namespace

// The national tables are shared by every calendar without local days, and
// owned by none of them: copies of such a calendar touch no reference count.
HolidayCalendar::HolidayCalendar() : HolidayCalendar(NationalHolidays::TodaysList) {}

// An empty owner beside a real address makes a pointer that is not null and owns nothing, so the
// tables behind National() must outlive every calendar.
HolidayCalendar::HolidayCalendar(NationalHolidays national)
    : tables_(std::shared_ptr<const Tables>(), &Tables::National(national)) {}

HolidayCalendar::HolidayCalendar(std::vector<LocalRule> rules, std::vector<LocalDate> dates,
                                 NationalHolidays national)
    : HolidayCalendar(national) {
  // With no local days the shared national tables set by the delegated constructor stay in place.
  if (!rules.empty() || !dates.empty()) {
    tables_ = std::make_shared<const Tables>(std::move(rules), std::move(dates), national);
  }
}

NationalHolidays HolidayCalendar::National() const {
  return tables_->national();
}

std::span<const LocalRule> HolidayCalendar::Rules() const {
  return tables_->rules();
}

std::span<const LocalDate> HolidayCalendar::Dates() const {
  return tables_->dates();
}

bool operator==(const HolidayCalendar& a, const HolidayCalendar& b) {
  return a.tables_ == b.tables_ ||
         (a.tables_->national() == b.tables_->national() &&
          a.tables_->rules() == b.tables_->rules() && a.tables_->dates() == b.tables_->dates());
}

bool IsListedHoliday(DayNumber day, const HolidayCalendar& calendar) {
  return calendar.tables().IsListed(day);
}

bool IsHoliday(DayNumber day, const HolidayCalendar& calendar) {
  return detail::WeekdayIndex(day) == 0 || IsListedHoliday(day, calendar);
}

std::vector<std::string> HolidayNames(DayNumber day, const HolidayCalendar& calendar) {
  std::vector<std::string> names;
  // The conversion to a civil date runs on valid days only; any other day goes on to the search
  // among the local dates.
  if (detail::IsValidDay(day)) {
    const detail::Civil c = detail::CivilFromSerialDay(day);
    const int year = static_cast<int>(c.year);
    const std::span<const ListedHoliday> national = detail::RowsOf(calendar.National());
    // The fixed days first, then those that follow Easter.
    for (const ListedHoliday& h : national) {
      if (!detail::IsAfterEaster(h) && h.month == c.month && h.day == c.day &&
          detail::InForce(h, year)) {
        AddName(names, h.name);
      }
    }
    const DayNumber easter = EasterSunday(year);
    for (const ListedHoliday& h : national) {
      // In these rows h.day is a distance from Easter, not a day of the month: 1 stands for Easter
      // Monday.
      if (detail::IsAfterEaster(h) && day == easter + h.day && detail::InForce(h, year)) {
        AddName(names, h.name);
      }
    }
    for (const LocalRule& r : calendar.Rules()) {
      // A rule without a day in this year gives an empty optional, which equals no day.
      if (DayOfRuleIn(r.rule, year) == day) AddName(names, r.name);
    }
  }
  const std::span<const LocalDate> dates = calendar.Dates();
  // The binary search needs the dates sorted by day, and only the first of several entries on one
  // day is named.
  const auto date = std::lower_bound(dates.begin(), dates.end(), day,
                                     [](const LocalDate& d, DayNumber x) { return d.day < x; });
  if (date != dates.end() && date->day == day) AddName(names, date->name);
  return names;
}

std::string HolidayWords(DayNumber day, const HolidayCalendar& calendar) {
  if (!IsListedHoliday(day, calendar)) return {};
  std::string words = "festivo";
  const std::vector<std::string> names = HolidayNames(day, calendar);
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Names A and B give "festivo (A, B)"; a listed day without a name gives "festivo" alone.
    words += i == 0 ? " (" : ", ";
    words += names[i];
  }
  if (!names.empty()) words += ')';
  return words;
}

}  // namespace quorvane
