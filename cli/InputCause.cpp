/*
 * Puts into Italian words why a typed date or time was refused, by replaying it rather than by
 * keeping notes while the fields are filled. The text is split by the same functions that fill the
 * fields, each part goes through PutFieldText, and a date whose parts all survive then meets the
 * calendar and lowest-year checks. For a failed calculation, FaultOf takes the sides from the
 * filled input but the words from the typed texts, so both must come from the same values, clock
 * reading and date order. An empty cause means that nothing wrong was found, which lets the next
 * check run.
 */
#include "InputCause.h"

#include <array>
#include <string>

#include "quorvane/FieldRules.h"
#include "quorvane/Format.h"
#include "quorvane/TextConversions.h"

namespace quorvane::cli {

namespace {

std::string Quoted(std::string_view text) {
  std::string out = "'";
  out += text;
  out += '\'';
  return out;
}

// An empty text is not digits, so "1//2009" counts as no date at all rather than as a date with a
// bad month.
bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

std::string YearRange(std::string_view year) {
  return "l'anno " + std::string(year) + " è fuori dagli anni da " +
         std::to_string(kFirstEntryYear) + " a " + std::to_string(kLastEntryYear);
}

bool IsYear(FieldKind field) {
  return field == FieldKind::Year || field == FieldKind::BoxYear;
}

// The typed view points into the caller's text, or into the NowTexts for "oggi" and "adesso", so
// both must outlive the part.
struct Part {
  FieldKind field;
  std::string_view typed;
  std::string_view name;  // "il giorno", as a sentence names the part
};

// The first part a field would wipe, said in words; empty when every part
// is kept, the kept texts then in kept.
template <std::size_t N>
std::string WipedPart(const std::array<Part, N>& parts, std::string_view whole,
                      std::string_view notA, std::array<std::string, N>& kept) {
  // The parts are tried in order and the first bad one ends the search: "35/x/2009" is blamed on
  // day 35, not on the x. The kept texts after it stay empty.
  for (std::size_t i = 0; i < N; ++i) {
    const Part& part = parts[i];
    if (!AllDigits(part.typed)) return Quoted(whole) + " non è " + std::string(notA);
    // PutFieldText clears an overlong part just as it clears a value out of range, so the length
    // is tested first to tell the two apart.
    if (part.typed.size() > static_cast<std::size_t>(FieldMaxLength(part.field))) {
      return std::string(part.name) + " " + std::string(part.typed) + " ha troppe cifre";
    }
    PutFieldText(part.field, part.typed, kept[i]);
    if (kept[i].empty()) {
      if (part.field == FieldKind::Year) return YearRange(part.typed);
      // Only BoxYear gets this far, Year having returned above; its message takes the limit from
      // the field's own rule instead of the entry years.
      if (IsYear(part.field)) {
        return "l'anno " + std::string(part.typed) + " è oltre il " +
               std::to_string(RuleOf(part.field).upperBound);
      }
      return std::string(part.name) + " " + std::string(part.typed) + " non esiste";
    }
  }
  return {};
}

}  // namespace

std::string DateCause(std::string_view text, const NowTexts& now, DateOrder order,
                      const FieldKinds& fields) {
  text = TrimBlanks(text);
  if (text.empty()) return "manca la data";
  const std::optional<DateParts> parts = SplitDate(text, now, order);
  if (!parts) return Quoted(text) + " non è una data";
  const std::array<Part, 3> named = {{
      {fields[0], parts->day, "il giorno"},
      {fields[1], parts->month, "il mese"},
      {fields[2], parts->year, "l'anno"},
  }};
  std::array<std::string, 3> kept;
  if (std::string wiped = WipedPart(named, text, "una data", kept); !wiped.empty()) return wiped;

  // The check: the date must exist (a day the month does not have fails it,
  // as does a day or month 00 that the calculator's boxes keep), and then its
  // year be in the fields' range.
  // (What a field keeps is digits, which are zero when every one is '0'.)
  const auto zero = [](const std::string& digits) {
    return digits.find_first_not_of('0') == std::string::npos;
  };
  // This must precede the calendar check: 00/01/2009 fails that too, and the search for the last
  // day would then stop at 31 and say that January has only 31 days.
  for (std::size_t i = 0; i < 2; ++i) {
    if (zero(kept[i])) {
      return std::string(named[i].name) + " " + std::string(named[i].typed) + " non esiste";
    }
  }
  const std::string monthAndYear = "/" + kept[1] + "/" + kept[2];
  if (!IsDateText(kept[0] + monthAndYear)) {
    // Counts down to the first day that exists: for 31/02/2009 the days 31, 30 and 29 fail and the
    // loop stops at 28, which is taken without a test.
    int last = 31;
    while (last > 28 && !IsDateText(std::to_string(last) + monthAndYear)) --last;
    const std::optional<SerialDate> first = ParseDate("01" + monthAndYear);
    const std::string month = first ? FormatValue(*first, "mmmm") : "il mese " + kept[1];
    return month + " " + std::string(parts->year) + " ha solo " + std::to_string(last) + " giorni";
  }
  // A lowestRead of zero or less means that the field sets no lower limit. The conversion cannot
  // fail, since the kept year is a few digits and not empty.
  const int lowest = RuleOf(fields[2]).lowestRead;
  if (lowest > 0 && std::stoi(kept[2]) < lowest) return YearRange(parts->year);
  return {};
}

std::string TimeCause(std::string_view text, const NowTexts& now, const FieldKinds& fields) {
  text = TrimBlanks(text);
  if (text.empty()) return "manca l'ora";
  const std::optional<ThreeParts> parts = SplitTime(text, now);
  if (!parts) {
    // One colon with digits on both sides, as in "10:00", is a time short of its seconds; "10" or
    // "10:" is reported as no time.
    const std::size_t colon = text.find(':');
    const bool hoursAndMinutes =
        colon != std::string_view::npos && text.find(':', colon + 1) == std::string_view::npos &&
        AllDigits(text.substr(0, colon)) && AllDigits(text.substr(colon + 1));
    return hoursAndMinutes ? "mancano i secondi" : Quoted(text) + " non è un'ora";
  }
  const std::array<Part, 3> named = {{
      {fields[0], parts->first, "l'ora"},
      {fields[1], parts->second, "il minuto"},
      {fields[2], parts->third, "il secondo"},
  }};
  std::array<std::string, 3> kept;
  return WipedPart(named, text, "un'ora", kept);
}

// The time is looked at only once the date has no fault. A date typed alone leaves an empty time,
// which gives "manca l'ora".
std::string DateAndTimeCause(std::string_view text, const NowTexts& now, DateOrder order) {
  const DateAndTimeText parts = SplitDateAndTime(text, now);
  if (std::string cause = DateCause(parts.date, now, order); !cause.empty()) return cause;
  return TimeCause(parts.time, now);
}

std::string ArgumentFault(std::string_view name, std::string_view cause) {
  std::string text(name);
  if (!cause.empty()) (text += ": ") += cause;
  return text;
}

FaultySides SidesAtFault(const CalcInput& input, CalcError error) {
  switch (error) {
    case CalcError::InvalidStartDate:
    case CalcError::InvalidStartYear:
      return {true, false};
    case CalcError::InvalidEndDate:
    case CalcError::InvalidEndYear:
      return {false, true};
    case CalcError::IncompleteData: {
      // The side whose fields are empty, or both.
      const bool dates = input.mode != CalcMode::TimeOnly;
      const bool times = input.mode != CalcMode::DateOnly;
      const auto anyEmpty = [](const FieldTexts& fields, int first) {
        return fields[first].empty() || fields[first + 1].empty() || fields[first + 2].empty();
      };
      const bool startEmpty =
          (dates && anyEmpty(input.dateFields, 0)) || (times && anyEmpty(input.timeFields, 0));
      const bool endEmpty =
          (dates && anyEmpty(input.dateFields, 3)) || (times && anyEmpty(input.timeFields, 3));
      // With no empty field at the start the end is named even if its own fields are full, so
      // incomplete data always points to at least one side.
      return {startEmpty, endEmpty || !startEmpty};
    }
    case CalcError::None:
      break;
  }
  return {};
}

std::string FaultOf(const CalcInput& input, CalcError error, std::string_view start,
                    std::string_view end, const NowTexts& now, DateOrder order) {
  const bool withTime = input.mode == CalcMode::DateAndTime;
  // The date check's errors are about the date alone of a date and time;
  // incomplete data about any of its parts.
  const bool dateCheck = error != CalcError::IncompleteData;
  const auto cause = [&](std::string_view text) {
    if (input.mode == CalcMode::TimeOnly) return TimeCause(text, now);
    if (!withTime) return DateCause(text, now, order);
    // The time is cut off first, or the year part of "31/02/2009 10:00:00" would be "2009
    // 10:00:00" and the whole would be called no date instead of naming February's length.
    if (dateCheck) return DateCause(SplitDateAndTime(text, now).date, now, order);
    return DateAndTimeCause(text, now, order);
  };
  const FaultySides sides = SidesAtFault(input, error);
  std::string fault;
  if (sides.start) fault = ArgumentFault("inizio", cause(start));
  if (sides.end) {
    if (!fault.empty()) fault += "; ";
    // A side whose typed text shows no cause still appears, by its bare name.
    fault += ArgumentFault("fine", cause(end));
  }
  return fault;
}

}  // namespace quorvane::cli
