// Start-up work moved onto a worker thread, so that it runs while the main
// thread connects to the display and builds the first window.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace quorvane {

// Reads the system's font configuration, then fills Qt's font database.
//
// The first text a window lays out makes Qt read the font configuration and
// its caches (a few hundred files) and list every installed font, which holds
// up the first frame by about as long as connecting to the display takes.
// Read beforehand, beside that connection, the configuration is ready when Qt
// asks for it (the font library keeps one for the whole process); the font
// list is made once the application object is there, while the main thread
// goes on towards the window (Qt's font database serves every thread, under
// its own lock, so the first text waits for it only if it is not done).
class FontWarmUp {
 public:
  // Starts the reading; make it before the application object.
  FontWarmUp();
  // Ends the work where it is, if the application never became ready.
  ~FontWarmUp();
  FontWarmUp(const FontWarmUp&) = delete;
  FontWarmUp& operator=(const FontWarmUp&) = delete;

  // The application object is made: the font list may follow.
  void ApplicationReady();
  // Waits for the work to end; call it while the application object lives.
  void Wait();

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable changed_;
  enum class Next { Wait, FillDatabase, Stop } next_ = Next::Wait;
  std::thread worker_;
};

}  // namespace quorvane
