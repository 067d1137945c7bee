// The national holidays: the laws' table, and the lists of rows the
// calendars count, made from it at compile time (not part of the interface;
// HolidaysByLaw() and FixedHolidays() give them out).
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <span>

#include "quorvane/Holidays.h"

namespace quorvane::detail {

inline constexpr int kOpen = kMaxYear;  // still in force
inline constexpr int kLaw = kHolidaysByLawFromYear;

// One row for each run of years in which a day was a giorno festivo (art. 2
// of L. 260/1949, as later laws changed it). A new law is a new row, or the
// last year of a row. engine/data/festivita-per-legge.md gives the laws and sources.
inline constexpr LawHoliday kHolidaysByLaw[] = {
    {{1, 1, kLaw, kOpen, "Capodanno"}, false},
    // L. 54/1977 took effect on 08/03/1977: 6 January 1977 came before it.
    {{1, 6, kLaw, 1977, "Epifania"}, false},
    {{1, 6, 1986, kOpen, "Epifania"}, false},                  // DPR 792/1985
    {{3, 17, 2011, 2011, "150° dell'Unità d'Italia"}, false},  // D.L. 5/2011, that year only
    {{3, 19, kLaw, 1976, "San Giuseppe"}, false},
    {{0, 1, kLaw, kOpen, "Lunedì dell'Angelo"}, false},
    {{4, 25, kLaw, kOpen, "Festa della Liberazione"}, false},
    {{5, 1, kLaw, kOpen, "Festa del Lavoro"}, false},
    {{0, 39, kLaw, 1976, "Ascensione"}, false},
    {{6, 2, kLaw, 1976, "Festa della Repubblica"}, false},   // moved to a Sunday from 1977
    {{6, 2, 2001, kOpen, "Festa della Repubblica"}, false},  // L. 336/2000
    {{0, 60, kLaw, 1976, "Corpus Domini"}, false},
    {{6, 29, kLaw, 1976, "SS. Pietro e Paolo"}, false},
    {{6, 29, 1986, kOpen, "SS. Pietro e Paolo, per il comune di Roma"}, true},  // DPR 792/1985
    {{8, 15, kLaw, kOpen, "Assunzione"}, false},
    {{10, 4, 2026, kOpen, "San Francesco d'Assisi"}, false},  // L. 151/2025
    {{11, 1, kLaw, kOpen, "Ognissanti"}, false},
    {{11, 4, kLaw, 1976, "Giorno dell'unità nazionale"}, false},  // moved to a Sunday from 1977
    {{12, 8, kLaw, kOpen, "Immacolata Concezione"}, false},
    {{12, 25, kLaw, kOpen, "Natale"}, false},
    {{12, 26, kLaw, kOpen, "Santo Stefano"}, false},
};
inline constexpr std::size_t kLawRows = std::size(kHolidaysByLaw);

constexpr bool IsAfterEaster(const ListedHoliday& h) {
  return h.month == 0;
}

constexpr bool InForce(const ListedHoliday& h, int year) {
  return year >= h.firstYear && year <= h.lastYear;
}

// The rows a calendar counts, in the order of the laws' table, with the
// years it counts each in.
struct NationalRows {
  std::array<ListedHoliday, kLawRows> rows{};
  std::size_t count = 0;
  constexpr std::span<const ListedHoliday> Rows() const { return {rows.data(), count}; }
};

constexpr bool SameDay(const ListedHoliday& a, const ListedHoliday& b) {
  return a.month == b.month && a.day == b.day;
}

// The first year of the laws' list reaches back to the first valid year.
constexpr int FromYear(const ListedHoliday& h) {
  return h.firstYear == kLaw ? kMinYear : h.firstYear;
}

constexpr NationalRows MakeRows(NationalHolidays list) {
  NationalRows made;
  for (const LawHoliday& row : kHolidaysByLaw) {
    ListedHoliday h = row.holiday;
    if (list == NationalHolidays::TodaysList) {
      // Today's rows, each from the first year the laws ever made it a holiday.
      if (row.romeOnly || h.lastYear != kOpen) continue;
      for (const LawHoliday& earlier : kHolidaysByLaw) {
        if (!earlier.romeOnly && SameDay(earlier.holiday, h) &&
            earlier.holiday.firstYear < h.firstYear) {
          h.firstYear = earlier.holiday.firstYear;
        }
      }
    } else if (row.romeOnly && list != NationalHolidays::ByLawInRome) {
      continue;
    }
    h.firstYear = FromYear(h);
    made.rows[made.count++] = h;
  }
  return made;
}

inline constexpr std::size_t kNationalLists = 3;
inline constexpr std::array<NationalRows, kNationalLists> kNationalRows = {
    MakeRows(NationalHolidays::TodaysList), MakeRows(NationalHolidays::ByLaw),
    MakeRows(NationalHolidays::ByLawInRome)};

constexpr std::size_t ListIndex(NationalHolidays list) {
  return static_cast<std::size_t>(list);
}

constexpr std::span<const ListedHoliday> RowsOf(NationalHolidays list) {
  return kNationalRows[ListIndex(list)].Rows();
}

// Today's fixed rows, for the list's own interface (Holidays.h).
constexpr NationalRows MakeFixedRows() {
  NationalRows made;
  for (const ListedHoliday& h : RowsOf(NationalHolidays::TodaysList)) {
    if (!IsAfterEaster(h)) made.rows[made.count++] = h;
  }
  return made;
}
inline constexpr NationalRows kFixedHolidays = MakeFixedRows();

// The years from which the set of rows in force changes, ascending, the
// first valid year first.
struct Eras {
  std::array<int, 2 * kLawRows + 1> starts{};
  std::size_t count = 0;

  // The era of a valid year.
  constexpr std::size_t Of(int year) const {
    std::size_t era = 0;
    while (era + 1 < count && starts[era + 1] <= year) ++era;
    return era;
  }
};

constexpr Eras MakeEras(std::span<const ListedHoliday> rows) {
  Eras eras;
  eras.starts[eras.count++] = kMinYear;
  for (const ListedHoliday& h : rows) {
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

inline constexpr std::array<Eras, kNationalLists> kEras = {
    MakeEras(RowsOf(NationalHolidays::TodaysList)), MakeEras(RowsOf(NationalHolidays::ByLaw)),
    MakeEras(RowsOf(NationalHolidays::ByLawInRome))};

// Today's list as the program has always counted it: the fixed days of the
// first list and 4 October from 2026, and Easter Monday.
static_assert(kFixedHolidays.count == 11 && kEras[0].count == 2 && kEras[0].starts[1] == 2026);

}  // namespace quorvane::detail
