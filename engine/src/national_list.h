// The fixed rows of the national holiday list (not part of the interface;
// FixedHolidays() gives them out). Easter Monday is computed.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>

#include "quorvane/Holidays.h"

namespace quorvane::detail {

// One row per fixed holiday. A change of law is a change of one row: a new
// holiday gets its first year, an abolished one its last.
inline constexpr ListedHoliday kFixedHolidays[] = {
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

constexpr bool InForce(const ListedHoliday& h, int year) {
  return year >= h.firstYear && year <= h.lastYear;
}

// The years from which the set of rows in force changes, ascending, the
// first valid year first.
struct Eras {
  std::array<int, 2 * std::size(kFixedHolidays) + 1> starts{};
  std::size_t count = 0;
};

constexpr Eras MakeEras() {
  Eras eras;
  eras.starts[eras.count++] = kMinYear;
  for (const ListedHoliday& h : kFixedHolidays) {
    for (const int start : {h.firstYear, h.lastYear + 1}) {
      if (start <= kMinYear || start > kMaxYear) continue;
      std::size_t i = 0;
      while (i < eras.count && eras.starts[i] < start) ++i;
      if (i < eras.count && eras.starts[i] == start) continue;
      for (std::size_t j = eras.count; j > i; --j) eras.starts[j] = eras.starts[j - 1];
      eras.starts[i] = start;
      ++eras.count;
    }
  }
  return eras;
}
inline constexpr Eras kEras = MakeEras();

}  // namespace quorvane::detail
