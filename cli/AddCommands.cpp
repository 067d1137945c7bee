// add and addtime: one "=" of the sequential calculator's date and time modes.
#include <array>

#include "Commands.h"
#include "FieldInput.h"
#include "Output.h"
#include "quorvane/Accumulators.h"
#include "quorvane/Format.h"
#include "quorvane/Messages.h"
#include "quorvane/TextConversions.h"

namespace quorvane::cli {

namespace {

struct AmountUnit {
  std::string_view code;
  IntervalUnit unit;
  std::size_t maxDigits;  // the amount box's length for the unit
};

// At most 9999 days, 999 weeks, 999 months or 99 quarters fit the amount box.
constexpr std::array<AmountUnit, 4> kAmountUnits = {{
    {"d", IntervalUnit::Day, 4},
    {"ww", IntervalUnit::Week, 3},
    {"m", IntervalUnit::Month, 3},
    {"q", IntervalUnit::Quarter, 2},
}};

struct SignedText {
  bool add = true;
  std::string_view digits;
};

SignedText SplitSign(std::string_view text) {
  SignedText result{true, text};
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    result.add = text.front() == '+';
    result.digits = text.substr(1);
  }
  return result;
}

std::string TwoDigits(int value) {
  return FormatValue(static_cast<double>(value), "00");
}

std::string ClockText(ClockTime time) {
  return TwoDigits(time.hours) + ":" + TwoDigits(time.minutes) + ":" + TwoDigits(time.seconds);
}

std::optional<int> ToValue(std::string_view digits) {
  const std::optional<std::int16_t> value = ToInteger(digits);
  if (!value) return std::nullopt;
  return *value;
}

}  // namespace

CommandOutcome RunAddCommand(const Arguments& args) {
  const std::string_view unitCode = TrimBlanks(args.positionals.at(2));
  const AmountUnit* unit = nullptr;
  for (const AmountUnit& candidate : kAmountUnits) {
    if (candidate.code == unitCode) unit = &candidate;
  }
  if (unit == nullptr) {
    return UsageError(args.command,
                      "unità non valida '" + std::string(unitCode) + "' (d, ww, m oppure q)");
  }

  // The calculator's date boxes take the day and month like the main window's
  // fields (a day "00" they keep fails the date check all the same), but the
  // year up to 2300, and a higher year is refused with its own message.
  std::array<std::string, 3> date;
  if (const std::optional<ThreeParts> parts = SplitThree(TrimBlanks(args.positionals.at(0)), '/')) {
    PutFieldText(EntryField::Day, parts->first, date[0]);
    PutFieldText(EntryField::Month, parts->second, date[1]);
    if (IsTypableDigits(parts->third, 4)) {
      date[2] = parts->third;
      const std::optional<int> year = ToValue(date[2]);
      if (year && *year > kMaxAccumulatorYear) {
        return InputError(kAccumulatorYearLimitMessage);
      }
    }
  }

  // The amount box holds digits only; the sign is the add/subtract option.
  const SignedText amount = SplitSign(TrimBlanks(args.positionals.at(1)));
  const std::string_view amountText =
      IsTypableDigits(amount.digits, unit->maxDigits) ? amount.digits : std::string_view();

  const DateStep step =
      AccumulateDate(date[0], date[1], date[2], amountText, unit->unit, amount.add);
  if (!step.result) return InputError(step.message);
  const CivilDate& d = *step.result;
  const std::string text = TwoDigits(d.day) + "/" + TwoDigits(d.month) + "/" +
                           FormatValue(static_cast<double>(d.year), "0000");
  return {kExitOk, ResultText(text, args.json), {}};
}

CommandOutcome RunAddTimeCommand(const Arguments& args) {
  // The start boxes follow the main window's time field rules. A box the
  // calculator would wipe counts as 0 there; from a script that silently
  // changes the sum, so it is refused as missing data instead.
  const std::optional<ThreeParts> start = SplitThree(TrimBlanks(args.positionals.at(0)), ':');
  const SignedText addend = SplitSign(TrimBlanks(args.positionals.at(1)));
  const std::optional<ThreeParts> step = SplitThree(addend.digits, ':');
  if (!start || !step) return InputError(kIncompleteDataMessage);

  std::array<std::string, 4> kept;
  PutFieldText(EntryField::Hours, start->first, kept[0]);
  PutFieldText(EntryField::Minutes, start->second, kept[1]);
  PutFieldText(EntryField::Seconds, start->third, kept[2]);
  PutFieldText(EntryField::Hours, step->first, kept[3]);
  for (const std::string& text : kept) {
    if (text.empty()) return InputError(kIncompleteDataMessage);
  }
  // Minutes and seconds to add or subtract take any value of up to three
  // digits, as in the calculator's extended format.
  if (!IsTypableDigits(step->second, 3) || !IsTypableDigits(step->third, 3)) {
    return InputError(kIncompleteDataMessage);
  }

  const ClockTime from{*ToValue(kept[0]), *ToValue(kept[1]), *ToValue(kept[2])};
  const ClockTime amount{*ToValue(kept[3]), *ToValue(step->second), *ToValue(step->third)};
  return {kExitOk, ResultText(ClockText(AccumulateTime(from, addend.add, amount)), args.json), {}};
}

}  // namespace quorvane::cli
