// Windows kept above all others, through the platform door (Platform.h).
#pragma once

class QWidget;

namespace quorvane {

// Keeps the window above all others (true) or returns it to the normal order
// (false), without moving or resizing it.
void SetTopMost(QWidget* window, bool top);

}  // namespace quorvane
