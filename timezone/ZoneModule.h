// The one entry point of the zone module, libquorvane_zone.so: ItalianTime()
// behind a name the loader finds with dlsym. What crosses is the engine's
// plain values and a zone whose calls never throw, so the module may bring its
// own C++ runtime beside the program's.
#pragma once

#include "WallClockZone.h"

namespace quorvane {

inline constexpr const char* kZoneModuleEntry = "quorvane_italian_time";
using ZoneModuleEntry = const LoadedZone* (*)();

}  // namespace quorvane
