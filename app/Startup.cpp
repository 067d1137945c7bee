/*
 * Takes the lock before building the main window, so a refused copy never constructs one.
 */
#include "Startup.h"

#include "Platform.h"
#include "SingleInstance.h"
#include "frmMain.h"

namespace quorvane {

std::unique_ptr<frmMain> StartMainWindow(SingleInstance& instance) {
  // The lock lives in the caller's instance, which must outlast the window.
  if (!instance.TryAcquire()) {
    CurrentPlatform().ShowMessage(nullptr, QString::fromUtf8(kAlreadyRunningMessage),
                                  MessageIcon::Information);
    return nullptr;
  }
  auto window = std::make_unique<frmMain>();
  window->show();
  return window;
}

}  // namespace quorvane
