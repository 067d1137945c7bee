#include "Startup.h"

#include "Platform.h"
#include "SingleInstance.h"
#include "frmMain.h"
#include "help/ShowHelp.h"

namespace quorvane {

std::unique_ptr<frmMain> StartMainWindow(SingleInstance& instance) {
  if (!instance.TryAcquire()) {
    CurrentPlatform().ShowMessage(nullptr, QString::fromUtf8(kAlreadyRunningMessage),
                                  MessageIcon::Information);
    return nullptr;
  }
  // What a killed run left in the temporary folder goes first.
  RemoveAbandonedHelpFolders();
  auto window = std::make_unique<frmMain>();
  window->show();
  return window;
}

}  // namespace quorvane
