// What really passed in a period of wall-clock times, when the official time
// changed within it, and the sentences that say so.
//
// The engine keeps no time-zone rules: the time-zone database answers, outside
// the engine (timezone/), with a ZoneSpan, and the engine only words it. The
// wall-clock figures of a calculation stay what they are; these sentences come
// beside the totals of hours, minutes and seconds.
//
//   27/03/2027 22:00:00 to 28/03/2027 06:00:00 (8 hours on the clock):
//     ElapsedSentence(span, ElapsedUnit::Hours)
//       -> "Ore effettive: 7 (alle 02:00 del 28/03/2027 l'ora è passata all'ora legale)"
//     ElapsedSentence(span, ElapsedUnit::Seconds)
//       -> "Secondi effettivi: 25.200 (alle 02:00 del 28/03/2027 l'ora è passata all'ora legale)"
//     ElapsedLine(span) -> "ore effettive: 7 (cambio dell'ora il 28/03/2027 alle 02:00)"
//
// An amount that is not whole in its unit names what is left in the smaller
// ones: "Ore effettive: 7 e 49 minuti e 56 secondi (...)". A time that the
// change skipped or repeated is said after the changes, parted by "; ":
//   "(alle 03:00 del 31/10/2027 l'ora è tornata all'ora solare; le 02:30 del
//    31/10/2027 ricorrono due volte: contata la prima)"
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "quorvane/Format.h"
#include "quorvane/SerialDate.h"

namespace quorvane {

// A time as the clocks of the place read it, in whole seconds from 30/12/1899
// 00:00:00 (the SerialDate scale, in seconds).
using WallSeconds = std::int64_t;

// The date and time of day of a wall-clock time:
//   WallClockParts(4015360800) -> 28/03/2027 02:00:00
struct WallClockTime {
  CivilDate date;
  int hour = 0;    // [0, 23]
  int minute = 0;  // [0, 59]
  int second = 0;  // [0, 59]
  friend bool operator==(const WallClockTime&, const WallClockTime&) = default;
};
WallClockTime WallClockParts(WallSeconds at);

// The two moments of a period as the clocks read them, start <= end.
struct WallClockPeriod {
  WallSeconds start = 0;
  WallSeconds end = 0;
  friend bool operator==(const WallClockPeriod&, const WallClockPeriod&) = default;
};

// One change of the offset from universal time.
struct OffsetChange {
  // The clocks' reading when they changed, just before the change: 02:00 when
  // they went on to 03:00, 03:00 when they went back to 02:00. As date and
  // time, since it is written out, for every change of a long period.
  WallClockTime at;
  std::int32_t offsetBefore = 0;  // seconds east of universal time
  std::int32_t offsetAfter = 0;
  bool legalBefore = false;  // legal (daylight-saving) time in force
  bool legalAfter = false;
};

// How a wall-clock time of a period was read.
enum class WallTimeKind {
  Unique,    // it named one instant
  Skipped,   // the clocks never showed it (02:30 on the day they went on)
  Repeated,  // they showed it twice (02:30 on the day they went back)
};

struct WallTimeReading {
  WallTimeKind kind = WallTimeKind::Unique;
  WallSeconds typed = 0;  // as typed
  // The instant it was counted as, on the clocks after the change: a skipped
  // time is read in the offset before the change (02:30 solar is 03:30 legal);
  // a repeated one as its first showing, which is the time as typed.
  WallSeconds countedAs = 0;
};

// The database's answer for a period.
struct ZoneSpan {
  std::int64_t elapsedSeconds = 0;  // from the start's instant to the end's; negative when the
                                    // end's instant came first (a skipped start counted later)
  // The changes after the start's instant up to the end's, in time order. They
  // lie in the answering zone's own table, which lives as long as the program.
  std::span<const OffsetChange> changes;
  WallTimeReading start;
  WallTimeReading end;

  // True when the time that passed needs a word: a change was crossed, or a
  // time of the period fell into one.
  bool Noteworthy() const {
    return !changes.empty() || start.kind != WallTimeKind::Unique ||
           end.kind != WallTimeKind::Unique;
  }
};

// A change as ISO 8601 writes it, the clocks' reading before it and the offset
// it ended, with the offset's seconds where it has any (a mean time of old):
//   "2027-03-28T02:00:00+01:00"
// at out, which has room for kOffsetChangeRoom bytes; returns the end. The
// JSON of the command line and the module for Python both write it.
inline constexpr std::size_t kOffsetChangeRoom = 28;
char* WriteOffsetChange(char* out, const OffsetChange& change);

enum class ElapsedUnit { Hours, Minutes, Seconds };

// "Ore effettive: 7 (...)", "Minuti effettivi: 420 (...)", "Secondi effettivi:
// 25.200 (...)"; empty when the span is not noteworthy. The numbers in the
// locale's format (thousands grouped, no leading zeros).
std::string ElapsedSentence(const ZoneSpan& span, ElapsedUnit unit,
                            const FormatLocale& locale = ItalianLocale());

// The command line's one line, "ore effettive: 7 (cambio dell'ora il 28/03/2027
// alle 02:00)", or with several changes "ore effettive: 25 (4 cambi dell'ora:
// il primo il 28/03/2027 alle 02:00, l'ultimo il 29/10/2028 alle 03:00)";
// empty when the span is not noteworthy. No line end.
std::string ElapsedLine(const ZoneSpan& span, const FormatLocale& locale = ItalianLocale());

}  // namespace quorvane
