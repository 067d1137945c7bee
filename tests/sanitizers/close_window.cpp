// Closes a window of another program the way a window manager's close button
// does: waits for a window with the given caption on the X display and sends
// it WM_DELETE_WINDOW, so that the program shuts down through its own code and
// its exit handlers (LeakSanitizer's among them) run.
//
//   close_window "Quorvane 2.0" 30     wait up to 30 s, then ask the window to close
//
// Exit status: 0 when the request was sent, 1 when no such window appeared in
// time, 2 on wrong usage or when the display cannot be opened.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

bool IsMapped(Display* display, Window window) {
  XWindowAttributes attributes{};
  return XGetWindowAttributes(display, window, &attributes) != 0 &&
         attributes.map_state == IsViewable;
}

// Depth-first through the window tree; without a window manager the
// program's top-level windows are direct children of the root. A window
// counts once it is on the screen: before that the program is still starting.
Window FindByCaption(Display* display, Window window, const std::string& caption) {
  char* name = nullptr;
  if (XFetchName(display, window, &name) != 0 && name != nullptr) {
    const bool match = caption == name;
    XFree(name);
    if (match && IsMapped(display, window)) return window;
  }
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < count && found == 0; ++i) {
    found = FindByCaption(display, children[i], caption);
  }
  if (children != nullptr) XFree(children);
  return found;
}

// A window may vanish between XQueryTree and XFetchName while the program
// starts; that is not an error here.
int IgnoreXError(Display*, XErrorEvent*) {
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: close_window CAPTION SECONDS\n");
    return 2;
  }
  const std::string caption = argv[1];
  const auto wait = std::chrono::seconds(std::atoi(argv[2]));

  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "close_window: cannot open the display\n");
    return 2;
  }
  XSetErrorHandler(IgnoreXError);

  const auto deadline = std::chrono::steady_clock::now() + wait;
  Window window = 0;
  while ((window = FindByCaption(display, DefaultRootWindow(display), caption)) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) {
      XCloseDisplay(display);
      return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }

  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XSync(display, False);
  XCloseDisplay(display);
  return 0;
}
