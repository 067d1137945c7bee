// somma and somma-ore: one "=" of the sequential calculator's date and time modes.
#include <array>

#include "Commands.h"
#include "FieldInput.h"
#include "InputCause.h"
#include "Output.h"
#include "quorvane/Accumulators.h"
#include "quorvane/FieldRules.h"
#include "quorvane/Format.h"
#include "quorvane/Messages.h"
#include "quorvane/TextConversions.h"

namespace quorvane::cli {

namespace {

struct AmountUnit {
  std::string_view word;  // "giorni", in any case
  std::string_view letter;
  std::string_view formerCode;  // the calculator's code it was first written with
  IntervalUnit unit;            // whose amount box gives the digits (AmountFieldKind)
  std::string_view plural;
};

constexpr std::array<AmountUnit, 5> kAmountUnits = {{
    {"giorni", "g", "d", IntervalUnit::Day, "i giorni"},
    {"settimane", "s", "ww", IntervalUnit::Week, "le settimane"},
    {"mesi", "m", "m", IntervalUnit::Month, "i mesi"},
    {"trimestri", "t", "q", IntervalUnit::Quarter, "i trimestri"},
    {"anni", "a", "", IntervalUnit::Year, "gli anni"},
}};

bool SameLetters(std::string_view typed, std::string_view name) {
  if (typed.size() != name.size()) return false;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const char c = typed[i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != name[i]) return false;
  }
  return true;
}

const AmountUnit* FindUnit(std::string_view typed) {
  for (const AmountUnit& unit : kAmountUnits) {
    if (SameLetters(typed, unit.word) || SameLetters(typed, unit.letter) ||
        (!unit.formerCode.empty() && SameLetters(typed, unit.formerCode))) {
      return &unit;
    }
  }
  return nullptr;
}

// The years a result of the date mode may fall in (those of SerialDate).
constexpr std::string_view kResultYearsMessage = "il risultato cade fuori dagli anni da 100 a 9999";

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

bool IsWholeNumber(std::string_view digits) {
  return IsTypableDigits(digits, digits.size()) && !digits.empty();
}

std::optional<int> ToValue(std::string_view digits) {
  const std::optional<std::int16_t> value = ToInteger(digits);
  if (!value) return std::nullopt;
  return *value;
}

}  // namespace

CommandOutcome RunAddCommand(const Arguments& args, SerialDate now) {
  const std::string_view dateName = ArgumentName(args.command, 0);
  const std::string_view amountName = ArgumentName(args.command, 1);
  const std::string_view unitCode = TrimBlanks(args.positionals.at(2));
  const AmountUnit* unit = FindUnit(unitCode);
  if (unit == nullptr) {
    return UsageError(args.command, "unità non valida '" + std::string(unitCode) +
                                        "' (giorni, settimane, mesi, trimestri oppure anni)");
  }
  // The amount box holds digits only; the sign is the add/subtract option.
  const std::string_view amountText = TrimBlanks(args.positionals.at(1));
  const SignedText amount = SplitSign(amountText);
  if (!IsWholeNumber(amount.digits)) {
    return UsageError(args.command,
                      "N deve essere un numero intero, non '" + std::string(amountText) + "'");
  }
  const auto maxDigits = static_cast<std::size_t>(FieldMaxLength(AmountFieldKind(unit->unit)));
  if (amount.digits.size() > maxDigits) {
    return InputError("troppe cifre per la casella della quantità: al massimo " +
                          std::to_string(maxDigits) + " per " + std::string(unit->plural),
                      amountName);
  }

  // The calculator's date boxes by their own rules: a day or month "00" they
  // keep fails the date check, and a year beyond 2300 is refused with its own
  // message.
  const NowTexts nowTexts = NowTextsOf(now);
  std::array<std::string, 3> date;
  if (const std::optional<DateParts> parts = SplitDate(args.positionals.at(0), nowTexts)) {
    PutFieldText(FieldKind::BoxDay, parts->day, date[0]);
    PutFieldText(FieldKind::BoxMonth, parts->month, date[1]);
    if (IsTypableDigits(parts->year, FieldMaxLength(FieldKind::BoxYear))) {
      date[2] = parts->year;
      const std::optional<int> year = ToValue(date[2]);
      if (year && *year > kMaxAccumulatorYear) {
        return InputError(kAccumulatorYearLimitMessage, dateName);
      }
    }
  }
  // The step checks the date first; the same check here tells a date the
  // calculator refuses from a result it cannot hold.
  if (!ReadTypedDate(date[0], date[1], date[2], FieldKind::BoxYear)) {
    return InputError(kAccumulatorInvalidDateMessage,
                      ArgumentFault(dateName, DateCause(args.positionals.at(0), nowTexts,
                                                        DateOrder::DayMonthYear, kCalculatorDate)));
  }

  const Outcome<CivilDate, DateStepError> step =
      AccumulateDate(date[0], date[1], date[2], amount.digits, unit->unit, amount.add);
  if (!step) {
    return InputError(step.Error() == DateStepError::YearLimit
                          ? std::string(DateStepMessage(step.Error()))
                          : std::string(kResultYearsMessage),
                      amountName);
  }
  return {kExitOk, DateResultText(*step, args.iso, args.json), {}};
}

CommandOutcome RunAddTimeCommand(const Arguments& args, SerialDate now) {
  // The start boxes follow the main window's time field rules. A box the
  // calculator would wipe counts as 0 there; from a script that silently
  // changes the sum, so it is refused as missing data instead.
  const std::string_view startName = ArgumentName(args.command, 0);
  const std::string_view amountName = ArgumentName(args.command, 1);
  // An amount that is not three numbers is a mistake of the command line, as
  // an N that is not a number is for somma.
  const std::string_view amountText = TrimBlanks(args.positionals.at(1));
  const SignedText addend = SplitSign(amountText);
  const std::optional<ThreeParts> step = SplitThree(addend.digits, ':');
  if (!step || !IsWholeNumber(step->first) || !IsWholeNumber(step->second) ||
      !IsWholeNumber(step->third)) {
    return UsageError(args.command, "TEMPO deve essere una durata hh:mm:ss, non '" +
                                        std::string(amountText) + "'");
  }
  const NowTexts nowTexts = NowTextsOf(now);
  const std::string& startText = args.positionals.at(0);
  const auto startFault = [&] {
    return ArgumentFault(startName, TimeCause(startText, nowTexts, kCalculatorTime));
  };
  const auto amountFault = [&] {
    return ArgumentFault(amountName, TimeCause(addend.digits, nowTexts, kCalculatorStep));
  };
  const std::optional<ThreeParts> start = SplitTime(startText, nowTexts);
  if (!start) return InputError(kIncompleteDataMessage, startFault());

  std::array<std::string, 4> kept;
  PutFieldText(FieldKind::BoxHours, start->first, kept[0]);
  PutFieldText(FieldKind::BoxMinutes, start->second, kept[1]);
  PutFieldText(FieldKind::BoxSeconds, start->third, kept[2]);
  PutFieldText(FieldKind::BoxHours, step->first, kept[3]);
  for (int i = 0; i < 3; ++i) {
    if (kept[i].empty()) return InputError(kIncompleteDataMessage, startFault());
  }
  // Minutes and seconds to add or subtract take any value of up to three
  // digits, as in the calculator's extended format.
  const auto longStep = [](FieldKind kind, std::string_view text) {
    return IsTypableDigits(text, FieldMaxLength(kind)) && FieldKeepsText(kind, text);
  };
  if (kept[3].empty() || !longStep(FieldKind::LongStepMinutes, step->second) ||
      !longStep(FieldKind::LongStepSeconds, step->third)) {
    return InputError(kIncompleteDataMessage, amountFault());
  }

  const ClockTime from{*ToValue(kept[0]), *ToValue(kept[1]), *ToValue(kept[2])};
  const ClockTime amount{*ToValue(kept[3]), *ToValue(step->second), *ToValue(step->third)};
  return {kExitOk, ResultText(ClockText(AccumulateTime(from, addend.add, amount)), args.json), {}};
}

}  // namespace quorvane::cli
