// The system's local date and time as a SerialDate: the one clock of the
// windows and the command line.
//
//   LocalSerialDate({2009, 1, 5}, 9, 5, 7)     -> 39818 + 9:05:07
//   LocalSerialDate({1899, 12, 28}, 18, 0, 0)  -> SerialDate(-1.25)
#pragma once

#include "quorvane/SerialDate.h"

namespace quorvane {

// Local date and time to the second, read from the system's fine clock (the
// coarse one turns to the next second a few milliseconds late). A reading
// that cannot be turned into local time gives SerialDate(0).
SerialDate SystemNow();

// A local date and time of day; a leap second reads as the last second of its
// minute. SerialDate(0) when the date is outside the valid years.
SerialDate LocalSerialDate(CivilDate date, int hours, int minutes, int seconds);

}  // namespace quorvane
