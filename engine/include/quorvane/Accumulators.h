// The steps of the sequential calculator: a running time of day plus or minus
// a time, and a running date plus or minus days, weeks, months or quarters.
//
//   AccumulateTime({23, 0, 0}, true, {2, 0, 0})     -> 01:00:00
//   AccumulateTime({0, 0, 0}, false, {0, 0, 1})     -> 23:59:59
//   AccumulateTime({0, 0, 0}, true, {0, 999, 999})  -> 16:55:39
//   AccumulateDate({2009, 1, 31}, 1, Month)         -> 28/02/2009
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "quorvane/FieldRules.h"
#include "quorvane/Outcome.h"
#include "quorvane/SerialDate.h"

namespace quorvane {

struct ClockTime {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  friend constexpr bool operator==(const ClockTime&, const ClockTime&) = default;
};

// The time of day of start plus (add) or minus the amount, modulo a day.
// The amount's minutes and seconds may exceed 59.
ClockTime AccumulateTime(ClockTime start, bool add, ClockTime amount);

// The highest year the date accumulator accepts: its year box's bound.
inline constexpr int kMaxAccumulatorYear = RuleOf(FieldKind::BoxYear).upperBound;

// The kind of the amount box for a unit, whose length goes with it: days up
// to 9999, weeks and months 999, quarters 99. Years, which the calculator
// does not add, take the digits of its year box, beyond every year a date
// may have; the time units have no amount box.
constexpr FieldKind AmountFieldKind(IntervalUnit unit) {
  switch (unit) {
    case IntervalUnit::Day:
      return FieldKind::DayAmount;
    case IntervalUnit::Week:
      return FieldKind::WeekAmount;
    case IntervalUnit::Month:
      return FieldKind::MonthAmount;
    case IntervalUnit::Quarter:
      return FieldKind::QuarterAmount;
    case IntervalUnit::Year:
    case IntervalUnit::Hour:
    case IntervalUnit::Minute:
    case IntervalUnit::Second:
      break;
  }
  return FieldKind::BoxYear;
}

// Why "=" of the date mode gives no date.
enum class DateStepError {
  InvalidDate,  // the boxes make no date, the amount is no number, or the result leaves 100-9999
  YearLimit,    // the start or the result lies beyond kMaxAccumulatorYear
};

// The accumulator's message: kAccumulatorInvalidDateMessage or kAccumulatorYearLimitMessage.
std::string_view DateStepMessage(DateStepError error);

// One "=" of the date mode from the texts of the boxes: the day/month/year
// texts must form a real date, the amount must be a number, and the result
// must lie in the valid years and not beyond kMaxAccumulatorYear. Years typed
// below 100 are read as MakeDate reads them ("45" is 1945). A start year beyond
// kMaxAccumulatorYear, which the year box refuses as it is typed, is refused
// with YearLimit as well.
//   AccumulateDate("31", "12", "2300", "1", Day, true) -> YearLimit
//   AccumulateDate("31", "04", "2009", "1", Day, true) -> InvalidDate
Outcome<CivilDate, DateStepError> AccumulateDate(std::string_view dayText,
                                                 std::string_view monthText,
                                                 std::string_view yearText,
                                                 std::string_view amountText, IntervalUnit unit,
                                                 bool add);

}  // namespace quorvane
