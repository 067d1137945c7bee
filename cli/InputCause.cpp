#include "InputCause.h"

#include <array>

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
  for (std::size_t i = 0; i < N; ++i) {
    const Part& part = parts[i];
    if (!AllDigits(part.typed)) return Quoted(whole) + " non è " + std::string(notA);
    if (part.typed.size() > static_cast<std::size_t>(FieldMaxLength(part.field))) {
      return std::string(part.name) + " " + std::string(part.typed) + " ha troppe cifre";
    }
    PutFieldText(part.field, part.typed, kept[i]);
    if (kept[i].empty()) {
      if (part.field == FieldKind::Year) return YearRange(part.typed);
      return std::string(part.name) + " " + std::string(part.typed) + " non esiste";
    }
  }
  return {};
}

}  // namespace

std::string DateCause(std::string_view text, const NowTexts& now, DateOrder order) {
  text = TrimBlanks(text);
  if (text.empty()) return "manca la data";
  const std::optional<DateParts> parts = SplitDate(text, now, order);
  if (!parts) return Quoted(text) + " non è una data";
  const std::array<Part, 3> named = {{
      {FieldKind::Day, parts->day, "il giorno"},
      {FieldKind::Month, parts->month, "il mese"},
      {FieldKind::Year, parts->year, "l'anno"},
  }};
  std::array<std::string, 3> kept;
  if (std::string wiped = WipedPart(named, text, "una data", kept); !wiped.empty()) return wiped;

  // The check: the date must exist (a day the month does not have fails it),
  // and then its year be in the range.
  const std::string monthAndYear = "/" + kept[1] + "/" + kept[2];
  if (!IsDateText(kept[0] + monthAndYear)) {
    int last = 31;
    while (last > 28 && !IsDateText(std::to_string(last) + monthAndYear)) --last;
    const std::optional<SerialDate> first = ParseDate("01" + monthAndYear);
    const std::string month = first ? FormatValue(*first, "mmmm") : "il mese " + kept[1];
    return month + " " + std::string(parts->year) + " ha solo " + std::to_string(last) + " giorni";
  }
  const std::optional<double> year = ToDouble(kept[2]);
  if (!year || *year < kFirstEntryYear) return YearRange(parts->year);
  return {};
}

std::string TimeCause(std::string_view text, const NowTexts& now) {
  text = TrimBlanks(text);
  if (text.empty()) return "manca l'ora";
  const std::optional<ThreeParts> parts = SplitTime(text, now);
  if (!parts) {
    const std::size_t colon = text.find(':');
    const bool hoursAndMinutes =
        colon != std::string_view::npos && text.find(':', colon + 1) == std::string_view::npos &&
        AllDigits(text.substr(0, colon)) && AllDigits(text.substr(colon + 1));
    return hoursAndMinutes ? "mancano i secondi" : Quoted(text) + " non è un'ora";
  }
  const std::array<Part, 3> named = {{
      {FieldKind::Hours, parts->first, "l'ora"},
      {FieldKind::Minutes, parts->second, "il minuto"},
      {FieldKind::Seconds, parts->third, "il secondo"},
  }};
  std::array<std::string, 3> kept;
  return WipedPart(named, text, "un'ora", kept);
}

std::string DateAndTimeCause(std::string_view text, const NowTexts& now, DateOrder order) {
  const DateAndTimeText parts = SplitDateAndTime(text, now);
  if (std::string cause = DateCause(parts.date, now, order); !cause.empty()) return cause;
  return TimeCause(parts.time, now);
}

std::string FaultOf(const CalcInput& input, CalcError error, std::string_view start,
                    std::string_view end, const NowTexts& now, DateOrder order) {
  const bool withTime = input.mode == CalcMode::DateAndTime;
  const auto cause = [&](std::string_view text) {
    if (input.mode == CalcMode::TimeOnly) return TimeCause(text, now);
    if (withTime) return DateAndTimeCause(text, now, order);
    return DateCause(text, now, order);
  };
  // The date alone of a date and time, for the date check's errors.
  const auto dateCause = [&](std::string_view text) {
    return DateCause(withTime ? SplitDateAndTime(text, now).date : text, now, order);
  };
  const auto named = [](std::string_view name, const std::string& why) {
    return why.empty() ? std::string(name) : std::string(name) + ": " + why;
  };
  switch (error) {
    case CalcError::InvalidStartDate:
    case CalcError::InvalidStartYear:
      return named("inizio", dateCause(start));
    case CalcError::InvalidEndDate:
    case CalcError::InvalidEndYear:
      return named("fine", dateCause(end));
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
      if (startEmpty && endEmpty)
        return named("inizio", cause(start)) + "; " + named("fine", cause(end));
      return startEmpty ? named("inizio", cause(start)) : named("fine", cause(end));
    }
    case CalcError::None:
      break;
  }
  return {};
}

}  // namespace quorvane::cli
