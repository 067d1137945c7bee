#include "quorvane/HolidayCalendar.h"

#include <algorithm>

#include "civil.h"
#include "holiday_tables.h"
#include "quorvane/Holidays.h"

namespace quorvane {

namespace {

constexpr const char* kEasterMondayName = "Lunedì dell'Angelo";

void AddName(std::vector<std::string>& names, const std::string& name) {
  if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) {
    names.push_back(name);
  }
}

}  // namespace

// The national tables are shared by every calendar without local days, and
// owned by none of them: copies of such a calendar touch no reference count.
HolidayCalendar::HolidayCalendar()
    : tables_(std::shared_ptr<const Tables>(), &Tables::National()) {}

HolidayCalendar::HolidayCalendar(std::vector<LocalRule> rules, std::vector<LocalDate> dates)
    : HolidayCalendar() {
  if (!rules.empty() || !dates.empty()) {
    tables_ = std::make_shared<const Tables>(std::move(rules), std::move(dates));
  }
}

std::span<const LocalRule> HolidayCalendar::Rules() const {
  return tables_->rules();
}

std::span<const LocalDate> HolidayCalendar::Dates() const {
  return tables_->dates();
}

bool operator==(const HolidayCalendar& a, const HolidayCalendar& b) {
  return a.tables_ == b.tables_ ||
         (a.tables_->rules() == b.tables_->rules() && a.tables_->dates() == b.tables_->dates());
}

bool IsListedHoliday(DayNumber day, const HolidayCalendar& calendar) {
  return calendar.tables().IsListed(day);
}

bool IsHoliday(DayNumber day, const HolidayCalendar& calendar) {
  return detail::WeekdayIndex(day) == 0 || IsListedHoliday(day, calendar);
}

std::vector<std::string> HolidayNames(DayNumber day, const HolidayCalendar& calendar) {
  std::vector<std::string> names;
  if (detail::IsValidDay(day)) {
    const detail::Civil c = detail::CivilFromSerialDay(day);
    const int year = static_cast<int>(c.year);
    for (const ListedHoliday& h : FixedHolidays()) {
      if (h.month == c.month && h.day == c.day && year >= h.firstYear && year <= h.lastYear) {
        AddName(names, h.name);
      }
    }
    if (day == EasterSunday(year) + 1) AddName(names, kEasterMondayName);
    for (const LocalRule& r : calendar.Rules()) {
      if (DayOfRuleIn(r.rule, year) == day) AddName(names, r.name);
    }
  }
  const std::span<const LocalDate> dates = calendar.Dates();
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
    words += i == 0 ? " (" : ", ";
    words += names[i];
  }
  if (!names.empty()) words += ')';
  return words;
}

}  // namespace quorvane
