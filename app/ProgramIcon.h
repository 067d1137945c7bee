// The program icon: a ring-bound calendar page with the digits 1 and 2 and a
// red alarm clock in front of it, drawn for 16, 32 and 48 pixels.
#pragma once

#include <QIcon>

namespace quorvane {

QIcon ProgramIcon();

}  // namespace quorvane
