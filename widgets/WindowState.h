// What the program's windows share about themselves while it runs. The main
// window owns it and hands it to the windows it opens; each reads it when it
// needs it, so they all follow one setting.
#pragma once

namespace quorvane {

struct WindowState {
  // True while the pushpin keeps the main window above all others; false at
  // start. Only the pushpin changes it; the About window and the calculator
  // read it when they open, the result balloons each time one appears.
  bool onTop = false;
};

}  // namespace quorvane
