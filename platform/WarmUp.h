// Start-up work moved onto worker threads, so that it runs while the main
// thread connects to the display and builds the first window.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace quorvane {

// Reads the system's font configuration and fills Qt's font database; and
// connects to the session bus beside the connection to the display.
//
// The first text a window lays out makes Qt read the font configuration and
// its caches (a few hundred files) and list every installed font, which holds
// up the first frame by about as long as connecting to the display takes.
// Read beforehand, beside that connection, the configuration is ready when Qt
// asks for it (the font library keeps one for the whole process); the font
// list is made once the application object is there, while the main thread
// goes on towards the window (Qt's font database serves every thread, under
// its own lock, so the first text waits for it only if it is not done).
//
// The first control given an accessible name brings up Qt's accessibility
// bridge, which waits for the session bus; where no bus is named, the bus
// library first starts a helper program to find or launch one. The
// connection is started from the application object's start-up routines, so
// that it is under way while the main thread sets up the program and reads
// the icon (Qt keeps one session bus for the whole process).
class WarmUp {
 public:
  // Starts the reading; make it before the application object.
  WarmUp();
  // Ends the work where it is, if the application never became ready.
  ~WarmUp();
  WarmUp(const WarmUp&) = delete;
  WarmUp& operator=(const WarmUp&) = delete;

  // The application object is made: the font list may follow.
  void ApplicationReady();
  // Waits for the work to end; call it while the application object lives.
  void Wait();

 private:
  enum class Stage { BeforeApplication, ApplicationStarting, ApplicationReady, Stopped };

  static void OnApplicationStarting();
  void Advance(Stage stage);
  // Waits for the stage or a later one; false once stopped.
  bool ReachStage(Stage stage);
  void ReadFonts();
  void ConnectSessionBus();

  std::mutex mutex_;
  std::condition_variable changed_;
  Stage stage_ = Stage::BeforeApplication;
  std::thread fonts_;
  std::thread bus_;
};

}  // namespace quorvane
