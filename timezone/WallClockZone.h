// A zone's answer for a period of wall-clock times: the offsets from universal
// time at its two ends, the changes between them, and how a time the clocks
// skipped or showed twice was read. The answer is the engine's plain value
// (quorvane/LegalTime.h), which the engine then words.
//
//   zone.Between({27/03/2027 22:00:00, 28/03/2027 06:00:00})
//     -> elapsedSeconds 25200, one change at 28/03/2027 02:00 (+01:00 to +02:00, legal after)
//   zone.Between({28/03/2027 02:30:00, 28/03/2027 06:00:00})
//     -> elapsedSeconds 9000, no change crossed, start Skipped, counted as 03:30
#pragma once

#include <optional>

#include "quorvane/CalcCommand.h"
#include "quorvane/LegalTime.h"

namespace quorvane {

class WallClockZone {
 public:
  virtual ~WallClockZone() = default;

  // Never throws; safe from several threads at once.
  virtual ZoneSpan Between(const WallClockPeriod& period) const noexcept = 0;
};

// The zone's answer for the period of a calculation's figures; nullopt when
// the calculation read no dates and times ("Data+Ora") or gave no figures, or
// there is no zone.
inline std::optional<ZoneSpan> SpanOf(const WallClockZone* zone, const CalcFigures& figures) {
  if (zone == nullptr || !figures.wallClock) return std::nullopt;
  return zone->Between(*figures.wallClock);
}
inline std::optional<ZoneSpan> SpanOf(const WallClockZone* zone, const FiguresOutcome& figures) {
  if (!figures) return std::nullopt;
  return SpanOf(zone, *figures);
}

// A zone, or why there is none, in one Italian phrase.
struct LoadedZone {
  const WallClockZone* zone = nullptr;
  const char* reason = "";
};

}  // namespace quorvane
