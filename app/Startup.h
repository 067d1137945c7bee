// Main's steps once the application object exists.
#pragma once

#include <memory>

namespace quorvane {

class MainWindow;
class SingleInstance;

// The message a second copy shows before it ends.
inline constexpr const char* kAlreadyRunningMessage = "Quorvane è già in esecuzione";

// Refuses a second running copy with the message (information icon, title
// "Quorvane") and returns nothing; otherwise loads and shows the main window.
std::unique_ptr<MainWindow> StartMainWindow(SingleInstance& instance);

}  // namespace quorvane
