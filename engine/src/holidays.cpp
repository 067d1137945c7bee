#include "quorvane/Holidays.h"

#include "civil.h"

namespace quorvane {

namespace {

// One row per fixed holiday. A change of law is a change of one row: a new
// holiday gets its first year, an abolished one its last.
constexpr ListedHoliday kFixedHolidays[] = {
    {1, 1, kMinYear, kMaxYear, "Capodanno"},
    {1, 6, kMinYear, kMaxYear, "Epifania"},
    {4, 25, kMinYear, kMaxYear, "Festa della Liberazione"},
    {5, 1, kMinYear, kMaxYear, "Festa del Lavoro"},
    {6, 2, kMinYear, kMaxYear, "Festa della Repubblica"},
    {8, 15, kMinYear, kMaxYear, "Assunzione"},
    {10, 4, 2026, kMaxYear, "San Francesco d'Assisi"},  // national holiday from 2026 on
    {11, 1, kMinYear, kMaxYear, "Ognissanti"},
    {12, 8, kMinYear, kMaxYear, "Immacolata Concezione"},
    {12, 25, kMinYear, kMaxYear, "Natale"},
    {12, 26, kMinYear, kMaxYear, "Santo Stefano"},
};

}  // namespace

std::span<const ListedHoliday> FixedHolidays() {
  return kFixedHolidays;
}

std::optional<CivilDate> EasterDate(std::int32_t year) {
  if (year < kMinYear || year > kMaxYear) return std::nullopt;
  // Meeus/Jones/Butcher. For the valid years every intermediate value is
  // non-negative, so unsigned arithmetic gives the same results, faster.
  const unsigned y = static_cast<unsigned>(year);
  const unsigned a = y % 19;
  const unsigned b = y / 100;
  const unsigned c = y % 100;
  const unsigned d = b / 4;
  const unsigned e = b % 4;
  const unsigned f = (b + 8) / 25;
  const unsigned g = (b - f + 1) / 3;
  const unsigned h = (19 * a + b - d - g + 15) % 30;  // [0, 29]
  const unsigned i = c / 4;
  const unsigned k = c % 4;
  const unsigned l = (32 + 2 * e + 2 * i - h - k) % 7;  // [0, 6]; 32 + 2e + 2i > h + k
  const unsigned m = (a + 11 * h + 22 * l) / 451;
  const unsigned n = h + l + 114 - 7 * m;
  return CivilDate{year, static_cast<int>(n / 31), static_cast<int>(n % 31 + 1)};
}

DayNumber EasterSunday(std::int32_t year) {
  const std::optional<CivilDate> easter = EasterDate(year);
  if (!easter) return 0;
  return static_cast<DayNumber>(
      detail::SerialDayFromCivil(easter->year, easter->month, easter->day));
}

bool IsListedHoliday(DayNumber day, DayNumber easterMonday) {
  const detail::Civil c = detail::CivilFromSerialDay(day);
  if ((c.month == 3 || c.month == 4) && day == easterMonday) return true;
  for (const ListedHoliday& h : kFixedHolidays) {
    if (h.month == c.month && h.day == c.day && c.year >= h.firstYear && c.year <= h.lastYear) {
      return true;
    }
  }
  return false;
}

bool IsHoliday(DayNumber day, DayNumber easterMonday) {
  return detail::WeekdayIndex(day) == 0 || IsListedHoliday(day, easterMonday);
}

}  // namespace quorvane
