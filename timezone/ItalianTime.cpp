#include "ItalianTime.h"

#include <cctz/civil_time.h>
#include <cctz/time_zone.h>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace quorvane {

namespace {

constexpr const char* kZoneName = "Europe/Rome";

// WallSeconds count from here.
constexpr std::chrono::sys_days kSerialEpochDay =
    std::chrono::year(1899) / std::chrono::December / 30;

// The civil time of a wall-clock time. Adding the seconds to the library's
// civil time of the epoch would give the same, but it normalises a large
// addition century by century and month by month, which would cost more than
// all the rest of a batch row; the standard calendar converts days directly.
cctz::civil_second CivilOf(WallSeconds wall) {
  const std::chrono::seconds since(wall);
  const auto day = std::chrono::floor<std::chrono::days>(since);
  const std::chrono::year_month_day date(kSerialEpochDay + day);
  const auto ofDay = (since - day).count();  // [0, 86399]
  return cctz::civil_second(static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                            static_cast<unsigned>(date.day()), ofDay / 3600, ofDay % 3600 / 60,
                            ofDay % 60);
}

using Instant = cctz::time_point<cctz::seconds>;

std::int64_t SecondsOf(Instant instant) {
  return instant.time_since_epoch().count();
}

class TzdbZone final : public WallClockZone {
 public:
  explicit TzdbZone(const cctz::time_zone& zone) : zone_(zone) { ListChanges(); }

  ZoneSpan Between(const WallClockPeriod& period) const noexcept override {
    ZoneSpan span;
    std::int64_t startInstant = 0, endInstant = 0;
    span.start = Read(period.start, startInstant);
    span.end = Read(period.end, endInstant);
    span.elapsedSeconds = endInstant - startInstant;
    // Crossed: after the start's instant, up to and including the end's.
    const auto first = std::upper_bound(instants_.begin(), instants_.end(), startInstant);
    const auto last =
        std::max(first, std::upper_bound(instants_.begin(), instants_.end(), endInstant));
    span.changes = std::span<const OffsetChange>(changes_).subspan(
        static_cast<std::size_t>(first - instants_.begin()),
        static_cast<std::size_t>(last - first));
    return span;
  }

 private:
  // Every change of the offset up to the end of the last year the program
  // takes, in time order; building no more keeps a one-shot call quick. The
  // database also marks changes of a zone's name alone (Rome's mean time
  // becoming its railway time in 1866): the clocks did not move, so they are
  // no change here, but they still pass their state on to the next one.
  void ListChanges() {
    Instant at = Instant::min();
    cctz::time_zone::civil_transition transition;
    std::optional<cctz::time_zone::absolute_lookup> before;
    while (zone_.next_transition(at, &transition) && transition.from.year() <= kLastEntryYear) {
      at = zone_.lookup(transition.to).trans;
      if (!before) before = zone_.lookup(at - cctz::seconds(1));
      const cctz::time_zone::absolute_lookup after = zone_.lookup(at);
      if (transition.from != transition.to) {
        const cctz::civil_second& from = transition.from;
        changes_.push_back({.at = {{static_cast<int>(from.year()), from.month(), from.day()},
                                   from.hour(),
                                   from.minute(),
                                   from.second()},
                            .offsetBefore = before->offset,
                            .offsetAfter = after.offset,
                            .legalBefore = before->is_dst,
                            .legalAfter = after.is_dst});
        instants_.push_back(SecondsOf(at));
      }
      before = after;
    }
  }

  // A skipped time is read in the offset before the change and a repeated one
  // as its first showing: both are the library's "pre" instant.
  WallTimeReading Read(WallSeconds wall, std::int64_t& instant) const {
    const cctz::time_zone::civil_lookup found = zone_.lookup(CivilOf(wall));
    instant = SecondsOf(found.pre);
    WallTimeReading reading{.kind = WallTimeKind::Unique, .typed = wall, .countedAs = wall};
    switch (found.kind) {
      case cctz::time_zone::civil_lookup::UNIQUE:
        break;
      case cctz::time_zone::civil_lookup::SKIPPED:
        // The clocks after the change show it later by the change's size, the
        // distance between its readings in the two offsets.
        reading.kind = WallTimeKind::Skipped;
        reading.countedAs = wall + SecondsOf(found.pre) - SecondsOf(found.post);
        break;
      case cctz::time_zone::civil_lookup::REPEATED:
        reading.kind = WallTimeKind::Repeated;
        break;
    }
    return reading;
  }

  cctz::time_zone zone_;
  std::vector<OffsetChange> changes_;
  std::vector<std::int64_t> instants_;  // of changes_, in seconds of universal time
};

LoadedZone Load() {
  cctz::time_zone zone;
  if (!cctz::load_time_zone(kZoneName, &zone)) {
    return {nullptr,
            "il fuso orario Europe/Rome manca nel database dei fusi orari del sistema (tzdata)"};
  }
  static const TzdbZone italy(zone);
  return {&italy, ""};
}

}  // namespace

const LoadedZone& ItalianTime() {
  static const LoadedZone loaded = Load();
  return loaded;
}

}  // namespace quorvane
