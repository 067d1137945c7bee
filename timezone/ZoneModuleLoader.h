// The official time of Italy for quorvane-calc: the zone module, loaded from
// the program's folder or where the installation (and the build tree, laid out
// the same way) puts it, at the first call that needs it and kept, so that the
// calls that need no zone do not pay for loading it.
#pragma once

#include "WallClockZone.h"

namespace quorvane {

// As ItalianTime(), or the reason the module could not be loaded.
const LoadedZone& ModuleItalianTime();

}  // namespace quorvane
