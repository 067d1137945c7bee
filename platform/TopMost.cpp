/*
 * Passes the window and its wanted state to the current platform.
 */
#include "TopMost.h"

#include "Platform.h"

namespace quorvane {

void SetTopMost(QWidget* window, bool top) {
  CurrentPlatform().SetTopMost(window, top);
}

}  // namespace quorvane
