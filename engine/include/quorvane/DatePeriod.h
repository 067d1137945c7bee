// Years, months and days between two dates, with the totals and day counts.
//
//   01/01/2005 to 31/12/2005 -> 0 y 11 m 30 d; 364 days, 52 weeks,
//                               303 working, 52 Saturdays, 52 Sundays, 9 holidays
//   31/03/2008 to 01/03/2009 -> 0 y 11 m 1 d   (the start day is cut to the
//                               borrowed month's length rather than going negative)
#pragma once

#include <cstdint>

#include "quorvane/DayCounts.h"
#include "quorvane/HolidayCalendar.h"
#include "quorvane/SerialDate.h"

namespace quorvane {

// Periods longer than this many days show the busy pointer while they are computed.
inline constexpr std::int32_t kBusyPointerDays = 20000;

// Told when a long calculation begins and ends; the window shows the busy pointer.
class BusyIndicator {
 public:
  virtual ~BusyIndicator() = default;
  virtual void SetBusy(bool busy) = 0;
};

struct DatePeriod {
  std::int16_t years = 0;
  std::int16_t months = 0;  // [0, 11]
  std::int16_t days = 0;
  std::int32_t totalDays = 0;
  std::int32_t weeks = 0;  // Mondays after the start's date up to and including the end's
  DayCounts counts;
};

// Normally start <= end; either may carry a time of day. The day counts run
// over the day numbers from start up to but not including end, each rounded to
// the nearest whole day (half to even), and count nothing when the end rounds
// to an earlier day than the start (the one-day shift of the date-and-time mode
// can leave 01/01/2009 20:00:00 to 01/01/2009 08:00:00). busy, when given, is
// set for periods of more than kBusyPointerDays days and always cleared at the end.
// The holidays are the calendar's.
DatePeriod CalcDatePeriod(SerialDate start, SerialDate end, bool saturdayIsHoliday,
                          const HolidayCalendar& holidays, BusyIndicator* busy = nullptr);

// The same against the national holidays alone.
DatePeriod CalcDatePeriod(SerialDate start, SerialDate end, bool saturdayIsHoliday,
                          BusyIndicator* busy = nullptr);

}  // namespace quorvane
