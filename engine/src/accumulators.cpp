#include "quorvane/Accumulators.h"

#include "civil.h"
#include "quorvane/Messages.h"
#include "quorvane/TextConversions.h"

namespace quorvane {

namespace {

// Exact seconds arithmetic, for amounts so large that the serial steps would
// leave the valid years; it gives the same time of day.
ClockTime ModularTime(ClockTime start, bool add, ClockTime amount) {
  const auto seconds = [](ClockTime t) {
    return std::int64_t{t.hours} * 3600 + std::int64_t{t.minutes} * 60 + t.seconds;
  };
  const std::int64_t total =
      detail::FloorMod(seconds(start) + (add ? 1 : -1) * seconds(amount), 86400);
  return {static_cast<int>(total / 3600), static_cast<int>(total / 60 % 60),
          static_cast<int>(total % 60)};
}

}  // namespace

ClockTime AccumulateTime(ClockTime start, bool add, ClockTime amount) {
  // Serial 0 is midnight; before it the time of day still runs forward from
  // the previous midnight, so going below zero wraps round the day.
  const int sign = add ? 1 : -1;
  const struct {
    IntervalUnit unit;
    std::int64_t n;
  } steps[] = {
      {IntervalUnit::Hour, start.hours},
      {IntervalUnit::Minute, start.minutes},
      {IntervalUnit::Second, start.seconds},
      {IntervalUnit::Hour, sign * std::int64_t{amount.hours}},
      {IntervalUnit::Minute, sign * std::int64_t{amount.minutes}},
      {IntervalUnit::Second, sign * std::int64_t{amount.seconds}},
  };
  SerialDate d(0.0);
  for (const auto& step : steps) {
    const std::optional<SerialDate> next = AddInterval(step.unit, step.n, d);
    if (!next) return ModularTime(start, add, amount);
    d = *next;
  }
  return {HourOf(d), MinuteOf(d), SecondOf(d)};
}

Outcome<CivilDate, DateStepError> AccumulateDate(std::string_view dayText,
                                                 std::string_view monthText,
                                                 std::string_view yearText,
                                                 std::string_view amountText, IntervalUnit unit,
                                                 bool add) {
  // The year box refuses a year beyond the limit as it is typed, so such a
  // start never reaches "=" in the window; refuse it the same way here.
  if (const std::optional<double> year = ToDouble(yearText); year && *year > kMaxAccumulatorYear) {
    return Failed(DateStepError::YearLimit);
  }
  const Outcome<SerialDate, TypedDateError> date =
      ReadTypedDate(dayText, monthText, yearText, FieldKind::BoxYear);
  if (!date) return Failed(DateStepError::InvalidDate);

  const std::optional<std::int16_t> amount = ToInteger(amountText);
  if (!amount) return Failed(DateStepError::InvalidDate);
  const std::int64_t n = add ? *amount : -std::int64_t{*amount};

  const std::optional<SerialDate> result = AddInterval(unit, n, *date);
  if (!result) return Failed(DateStepError::InvalidDate);
  const CivilDate civil = CivilOf(*result);
  if (civil.year > kMaxAccumulatorYear) return Failed(DateStepError::YearLimit);

  return civil;
}

std::string_view DateStepMessage(DateStepError error) {
  return error == DateStepError::YearLimit ? kAccumulatorYearLimitMessage
                                           : kAccumulatorInvalidDateMessage;
}

}  // namespace quorvane
