#include "Startup.h"

#include "MainWindow.h"
#include "Platform.h"
#include "SingleInstance.h"
#include "help/ShowHelp.h"

namespace quorvane {

std::unique_ptr<MainWindow> StartMainWindow(SingleInstance& instance) {
  if (!instance.TryAcquire()) {
    CurrentPlatform().ShowMessage(nullptr, QString::fromUtf8(kAlreadyRunningMessage),
                                  MessageIcon::Information);
    return nullptr;
  }
  // What a killed run left in the temporary folder goes first.
  RemoveAbandonedHelpFolders();
  auto window = std::make_unique<MainWindow>();
  window->show();
  return window;
}

}  // namespace quorvane
