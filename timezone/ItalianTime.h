// The official time of Italy, Europe/Rome of the system's time-zone database
// (tzdata), read through cctz: legal time since 1916, Rome's own mean time
// before 1893.
#pragma once

#include "WallClockZone.h"

namespace quorvane {

// Loaded at the first call and kept for the program's life; the zone's table
// of changes, which every answer's changes point into, lives as long. It
// lists the changes up to the end of 2100, the last year the program takes
// (kLastEntryYear); the offsets and the time that passed are the database's
// for any time. A database without the zone gives no zone and the reason.
const LoadedZone& ItalianTime();

}  // namespace quorvane
