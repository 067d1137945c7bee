// Working-day deadlines for the lavorativi command: the engine's rule, which the
// windows share (quorvane/Workdays.h).
#pragma once

#include "quorvane/Workdays.h"

namespace quorvane::cli {

using quorvane::StepWorkingDays;

}  // namespace quorvane::cli
