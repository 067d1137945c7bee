// Start-up work moved onto worker threads, so that it runs while the main
// thread connects to the display and builds the first window.
#pragma once

#include <thread>

namespace quorvane {

// Reads the system's font configuration.
//
// The first text a window lays out makes Qt read the font configuration and
// its caches (a few hundred files), which holds up the first frame by about as
// long as connecting to the display takes. Read beforehand, beside that
// connection, it is ready when Qt asks for it: the font library keeps one
// configuration for the whole process.
class FontWarmUp {
 public:
  // Starts the reading; make it before the application object.
  FontWarmUp();
  ~FontWarmUp();
  FontWarmUp(const FontWarmUp&) = delete;
  FontWarmUp& operator=(const FontWarmUp&) = delete;

  // Waits for the reading, before the first text is laid out: Qt would
  // otherwise read the whole configuration a second time beside it.
  void Wait();

 private:
  std::thread reader_;
};

// Connects to the session bus.
//
// The accessibility bridge starts with the window's first named control and
// waits for the session bus there; where no bus runs, the bus library first
// looks for a way to start one. Connected beside the building of the window,
// the bridge finds the connection made (or known to fail).
class SessionBusWarmUp {
 public:
  // Make it after the application object, so that it ends before it.
  SessionBusWarmUp();
  ~SessionBusWarmUp();
  SessionBusWarmUp(const SessionBusWarmUp&) = delete;
  SessionBusWarmUp& operator=(const SessionBusWarmUp&) = delete;

 private:
  std::thread connector_;
};

}  // namespace quorvane
