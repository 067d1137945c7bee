// A calendar to check the engine's by: std::chrono's, not the engine's own
// arithmetic, so that a comparison of the two catches a slip in either.
// Day numbers count days from 30/12/1899, as the engine's do.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace quorvane::reference {

struct Ymd {
  std::int64_t year;
  int month;
  int day;
};

inline constexpr std::chrono::sys_days kSerialOrigin =
    std::chrono::sys_days{std::chrono::year{1899} / std::chrono::December / 30};

// The day number of a real date, or nullopt.
inline std::optional<std::int64_t> DayNumberOf(std::int64_t year, std::int64_t month,
                                               std::int64_t day) {
  using namespace std::chrono;
  if (year < -30000 || year > 30000 || month < 1 || month > 12 || day < 1 || day > 31) {
    return std::nullopt;
  }
  const year_month_day ymd{std::chrono::year{static_cast<int>(year)},
                           std::chrono::month{static_cast<unsigned>(month)},
                           std::chrono::day{static_cast<unsigned>(day)}};
  if (!ymd.ok()) return std::nullopt;
  return (sys_days{ymd} - kSerialOrigin).count();
}

// The date of a day number within std::chrono's years (about ±32767).
inline Ymd CivilOfDay(std::int64_t dayNumber) {
  using namespace std::chrono;
  const year_month_day ymd{kSerialOrigin + days{dayNumber}};
  return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

inline int MonthLength(std::int64_t year, int month) {
  using namespace std::chrono;
  const year_month_day_last last{std::chrono::year{static_cast<int>(year)},
                                 month_day_last{std::chrono::month{static_cast<unsigned>(month)}}};
  return static_cast<int>(static_cast<unsigned>(last.day()));
}

// 0 Sunday ... 6 Saturday.
inline int WeekdayIndexOfDay(std::int64_t dayNumber) {
  using namespace std::chrono;
  return static_cast<int>(weekday{kSerialOrigin + days{dayNumber}}.c_encoding());
}

// Day numbers of the valid years 100 to 9999.
inline constexpr std::int64_t kFirstValidDay = -657434;  // 01/01/0100
inline constexpr std::int64_t kLastValidDay = 2958465;   // 31/12/9999

}  // namespace quorvane::reference
