// The two steps of the sequential calculator with any texts and amounts. The
// input is six lines:
//
//   options           first character: the unit ('0' days, '1' weeks, '2' months,
//                     '3' quarters); '-' subtracts
//   day, month, year  the texts of the date boxes
//   amount            the text of the amount box
//   six numbers       start hours, minutes, seconds and amount hours, minutes,
//                     seconds of the time mode
//
// Checked: the date step gives the date the reference calendar reaches, or
// the message the model expects, with the year-limit mark exactly on that
// message; the time step gives the time of day of exact seconds arithmetic.
#include <charconv>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "quorvane/Accumulators.h"
#include "quorvane/Messages.h"
#include "reference/TextReadings.h"

using namespace quorvane;
using namespace quorvane::fuzz;
using namespace quorvane::reference;

namespace {

std::optional<std::int64_t> Int16Of(std::string_view text) {
  const std::optional<double> number = ReferenceNumber(text);
  if (!number) return std::nullopt;
  const std::optional<std::int16_t> value = ReferenceRound<std::int16_t>(*number);
  if (!value) return std::nullopt;
  return *value;
}

// The day reached by n units from the day, months cutting the day of the month
// to the target month; nullopt outside the valid years.
std::optional<std::int64_t> Reached(std::int64_t day, int unit, std::int64_t n) {
  std::int64_t target = 0;
  if (unit == 0 || unit == 1) {
    target = day + n * (unit == 1 ? 7 : 1);
  } else {
    const Ymd c = CivilOfDay(day);
    const std::int64_t months = c.year * 12 + (c.month - 1) + n * (unit == 3 ? 3 : 1);
    const std::int64_t year = FloorDiv(months, 12);
    const int month = static_cast<int>(FloorMod(months, 12)) + 1;
    if (year < 100 || year > 9999) return std::nullopt;
    target = *DayNumberOf(year, month, std::min(c.day, MonthLength(year, month)));
  }
  if (target < kFirstValidDay || target > kLastValidDay) return std::nullopt;
  return target;
}

void CheckDateStep(std::string_view options, const std::vector<std::string_view>& lines) {
  constexpr IntervalUnit kUnits[] = {IntervalUnit::Day, IntervalUnit::Week, IntervalUnit::Month,
                                     IntervalUnit::Quarter};
  const int unit = options.empty() ? 0 : static_cast<unsigned char>(options[0]) % 4;
  const bool add = options.find('-') == std::string_view::npos;
  const Outcome<CivilDate, DateStepError> step =
      AccumulateDate(lines[1], lines[2], lines[3], lines[4], kUnits[unit], add);

  // The model: the year box's limit, the date, the amount, the result.
  std::optional<std::string> message;
  std::optional<std::int64_t> result;
  const std::optional<double> yearNumber = ReferenceNumber(lines[3]);
  const std::optional<std::int64_t> start = ReferenceParseDate(
      std::string(lines[1]) + "/" + std::string(lines[2]) + "/" + std::string(lines[3]));
  const std::optional<std::int64_t> d = Int16Of(lines[1]), m = Int16Of(lines[2]),
                                    y = Int16Of(lines[3]), amount = Int16Of(lines[4]);
  if (yearNumber && *yearNumber > kMaxAccumulatorYear) {
    message = std::string(kAccumulatorYearLimitMessage);
  } else if (!start || !d || !m || !y || !amount) {
    message = std::string(kAccumulatorInvalidDateMessage);
  } else {
    result = Reached(*start, unit, add ? *amount : -*amount);
    if (!result) {
      message = std::string(kAccumulatorInvalidDateMessage);
    } else if (CivilOfDay(*result).year > kMaxAccumulatorYear) {
      message = std::string(kAccumulatorYearLimitMessage);
      result.reset();
    }
  }

  FUZZ_CHECK(step.Ok() == !message.has_value());
  if (message) {
    FUZZ_CHECK(DateStepMessage(step.Error()) == *message);
    FUZZ_CHECK((step.Error() == DateStepError::YearLimit) ==
               (*message == kAccumulatorYearLimitMessage));
    return;
  }
  const Ymd r = CivilOfDay(*result);
  FUZZ_CHECK(step->year == r.year && step->month == r.month && step->day == r.day);
}

void CheckTimeStep(std::string_view numbers) {
  std::int64_t v[6] = {};
  for (std::int64_t& x : v) {
    while (!numbers.empty() && numbers.front() == ' ') numbers.remove_prefix(1);
    int parsed = 0;
    const auto [end, ec] = std::from_chars(numbers.data(), numbers.data() + numbers.size(), parsed);
    numbers.remove_prefix(static_cast<std::size_t>(end - numbers.data()));
    x = ec == std::errc{} ? parsed : 0;
  }
  // The window's boxes hold at most three digits.
  for (std::int64_t& x : v) x = FloorMod(x, 1000);
  const ClockTime start{static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2])};
  const ClockTime amount{static_cast<int>(v[3]), static_cast<int>(v[4]), static_cast<int>(v[5])};
  for (bool add : {true, false}) {
    const ClockTime t = AccumulateTime(start, add, amount);
    const std::int64_t seconds =
        (v[0] * 3600 + v[1] * 60 + v[2]) + (add ? 1 : -1) * (v[3] * 3600 + v[4] * 60 + v[5]);
    const std::int64_t expected = FloorMod(seconds, kDaySeconds);
    FUZZ_CHECK(t.hours * 3600 + t.minutes * 60 + t.seconds == expected);
    FUZZ_CHECK(t.hours >= 0 && t.hours <= 23 && t.minutes >= 0 && t.minutes <= 59 &&
               t.seconds >= 0 && t.seconds <= 59);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> lines = SplitFields(AsText(data, size), 6);
  CheckDateStep(lines[0], lines);
  CheckTimeStep(lines[5]);
  return 0;
}
