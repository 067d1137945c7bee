// The system's local date and time as a SerialDate.
#pragma once

#include "quorvane/SerialDate.h"

namespace quorvane {

// Local date and time to the second.
SerialDate SystemNow();

}  // namespace quorvane
