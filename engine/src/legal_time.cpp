#include "quorvane/LegalTime.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "civil.h"

namespace quorvane {

namespace {

constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::int64_t kSecondsPerMinute = 60;

// "28/03/2027".
std::string DateText(const WallClockTime& at) {
  const CivilDate c = at.date;
  char text[24];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", c.day, c.month, c.year);
  return text;
}

// "02:00", and "23:49:56" where the seconds are not zero, as the clocks of
// before 1893 changed.
std::string TimeText(const WallClockTime& t) {
  char text[16];
  if (t.second == 0) {
    std::snprintf(text, sizeof text, "%02d:%02d", t.hour, t.minute);
  } else {
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour, t.minute, t.second);
  }
  return text;
}

std::string Number(std::int64_t value, const FormatLocale& locale) {
  return FormatValue(static_cast<double>(value), "#,##0", locale);
}

// "1 minuto", "40 minuti".
std::string Counted(std::int64_t n, const char* one, const char* many, const FormatLocale& locale) {
  return Number(n, locale) + ' ' + (n == 1 ? one : many);
}

// What is left below a unit, in minutes and seconds: "49 minuti e 56 secondi";
// empty when nothing is.
std::string Rest(std::int64_t seconds, const FormatLocale& locale) {
  const std::int64_t minutes = seconds / kSecondsPerMinute;
  const std::int64_t left = seconds % kSecondsPerMinute;
  std::string text;
  if (minutes > 0) text = Counted(minutes, "minuto", "minuti", locale);
  if (left > 0) {
    if (!text.empty()) text += " e ";
    text += Counted(left, "secondo", "secondi", locale);
  }
  return text;
}

// The seconds in a unit, written whole with what is left: "7", "7 e 40
// minuti"; less than a unit is what it is, "20 minuti" (the sign of a period
// whose end came first in time, "-20 minuti", stands before it all).
std::string Amount(std::int64_t seconds, std::int64_t unit, const FormatLocale& locale) {
  const std::int64_t magnitude = seconds < 0 ? -seconds : seconds;
  const std::int64_t whole = magnitude / unit;
  const std::string rest = Rest(magnitude % unit, locale);
  std::string text = seconds < 0 ? "-" : "";
  if (whole == 0 && !rest.empty()) return text + rest;
  text += Number(whole, locale);
  if (!rest.empty()) text += " e " + rest;
  return text;
}

// What the change did: the two kinds of legal time, or any other change.
std::string WhatChanged(const OffsetChange& change, const FormatLocale& locale) {
  if (change.legalAfter && !change.legalBefore) return "l'ora è passata all'ora legale";
  if (change.legalBefore && !change.legalAfter) return "l'ora è tornata all'ora solare";
  const std::int64_t shift = std::llabs(std::int64_t{change.offsetAfter} - change.offsetBefore);
  return "l'ora ufficiale è cambiata di " + Rest(shift, locale);
}

// "le 02:30 del 28/03/2027 non esistono: contate come 03:30"; empty for a time
// that named one instant.
std::string ReadingNote(const WallTimeReading& reading) {
  const WallClockTime at = WallClockParts(reading.typed);
  const std::string typed = "le " + TimeText(at) + " del " + DateText(at);
  switch (reading.kind) {
    case WallTimeKind::Unique:
      break;
    case WallTimeKind::Skipped:
      return typed + " non esistono: contate come " + TimeText(WallClockParts(reading.countedAs));
    case WallTimeKind::Repeated:
      return typed + " ricorrono due volte: contata la prima";
  }
  return {};
}

// The window's and the command line's ways of naming when a change happened.
enum class Wording { Window, CommandLine };

std::string When(const OffsetChange& change, Wording wording) {
  if (wording == Wording::Window)
    return "alle " + TimeText(change.at) + " del " + DateText(change.at);
  return "il " + DateText(change.at) + " alle " + TimeText(change.at);
}

std::string ChangesPart(std::span<const OffsetChange> changes, Wording wording,
                        const FormatLocale& locale) {
  if (changes.empty()) return {};
  if (changes.size() == 1) {
    if (wording == Wording::CommandLine) return "cambio dell'ora " + When(changes.front(), wording);
    return When(changes.front(), wording) + ' ' + WhatChanged(changes.front(), locale);
  }
  return Number(static_cast<std::int64_t>(changes.size()), locale) + " cambi dell'ora: il primo " +
         When(changes.front(), wording) + ", l'ultimo " + When(changes.back(), wording);
}

// The parenthesis after the amount: the changes, then how a skipped or
// repeated start and end were read (once, when both are the same time).
std::string Parenthesis(const ZoneSpan& span, Wording wording, const FormatLocale& locale) {
  std::vector<std::string> parts;
  if (std::string changes = ChangesPart(span.changes, wording, locale); !changes.empty())
    parts.push_back(std::move(changes));
  const std::string startNote = ReadingNote(span.start);
  const std::string endNote = ReadingNote(span.end);
  if (!startNote.empty()) parts.push_back(startNote);
  if (!endNote.empty() && endNote != startNote) parts.push_back(endNote);
  std::string text = " (";
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text += "; ";
    text += parts[i];
  }
  return text + ')';
}

}  // namespace

WallClockTime WallClockParts(WallSeconds at) {
  const detail::Civil c =
      detail::CivilFromSerialDay(detail::FloorDiv(at, detail::kSecondsPerDayInt));
  const auto ofDay = static_cast<int>(detail::FloorMod(at, detail::kSecondsPerDayInt));
  return {{static_cast<int>(c.year), c.month, c.day}, ofDay / 3600, ofDay % 3600 / 60, ofDay % 60};
}

std::string ElapsedSentence(const ZoneSpan& span, ElapsedUnit unit, const FormatLocale& locale) {
  if (!span.Noteworthy()) return {};
  struct UnitWords {
    const char* label;
    std::int64_t seconds;
  };
  static constexpr UnitWords kUnits[] = {
      {"Ore effettive: ", kSecondsPerHour},
      {"Minuti effettivi: ", kSecondsPerMinute},
      {"Secondi effettivi: ", 1},
  };
  const UnitWords& words = kUnits[static_cast<int>(unit)];
  return words.label + Amount(span.elapsedSeconds, words.seconds, locale) +
         Parenthesis(span, Wording::Window, locale);
}

std::string ElapsedLine(const ZoneSpan& span, const FormatLocale& locale) {
  if (!span.Noteworthy()) return {};
  return "ore effettive: " + Amount(span.elapsedSeconds, kSecondsPerHour, locale) +
         Parenthesis(span, Wording::CommandLine, locale);
}

namespace {

// value in [0, 99] as two digits.
char* TwoDigits(char* out, int value) {
  *out++ = static_cast<char>('0' + value / 10);
  *out++ = static_cast<char>('0' + value % 10);
  return out;
}

}  // namespace

char* WriteOffsetChange(char* out, const OffsetChange& change) {
  const WallClockTime& t = change.at;
  out = TwoDigits(TwoDigits(out, t.date.year / 100), t.date.year % 100);
  *out++ = '-';
  out = TwoDigits(out, t.date.month);
  *out++ = '-';
  out = TwoDigits(out, t.date.day);
  *out++ = 'T';
  out = TwoDigits(out, t.hour);
  *out++ = ':';
  out = TwoDigits(out, t.minute);
  *out++ = ':';
  out = TwoDigits(out, t.second);
  const int offset = change.offsetBefore < 0 ? -change.offsetBefore : change.offsetBefore;
  *out++ = change.offsetBefore < 0 ? '-' : '+';
  out = TwoDigits(out, offset / 3600);
  *out++ = ':';
  out = TwoDigits(out, offset % 3600 / 60);
  if (offset % 60 != 0) {
    *out++ = ':';
    out = TwoDigits(out, offset % 60);
  }
  return out;
}

}  // namespace quorvane
