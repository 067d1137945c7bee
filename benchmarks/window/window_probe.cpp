// window_probe: times a window program from outside, through the X server it
// draws on, the way a user meets it: when its window appears, how much memory
// it holds then, and how soon it repaints after a key or a click.
//
//   window_probe launch [--rss-after MS] -- PROGRAM [ARGS...]
//     map_ms=31.84 paint_ms=38.02 rss_kib=27412 map_cpu_ms=30.12
//     spawned_at_ms=4011007.998 exit=0   (all on one line)
//
//   window_probe respond [--keys N] [--clicks N] [--settle MS] [--snapshot F.ppm]
//                        -- PROGRAM
//     the launch figures, then key_*, backspace_*, calcola_* statistics
//
// Every figure is a wait for an X event, never a poll of the screen: the
// launch time ends at the MapNotify of the program's first top-level window,
// which the probe asks for on the root window before it starts the program;
// repaints are the XDamage reports for the window's pixels. The respond run
// drives Quorvane's main window with XTest at the positions of its layout, so
// it needs a private X server without a window manager (the window's client
// origin is then its position on the root window).
//
// Output is one line of key=value pairs on standard output; failures go to
// standard error with exit status 2.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

double NowMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Intersects(const Rect& o) const {
    return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
  }
};

// Twips of the form's design to pixels, 15 to 1.
constexpr int Px(int twips) {
  return twips / 15;
}

constexpr Rect TwipsRect(int left, int top, int width, int height) {
  return {Px(left), Px(top), Px(width), Px(height)};
}

// Quorvane's main window, in pixels from its client origin. The time boxes
// PicData(2) and PicData(3) hold txtTime(0..2) and txtTime(3..5); the mode
// bar picOption sits at 0,3405 and holds "Calcola" at 5925,150.
constexpr Rect kStartTimeBox = TwipsRect(165, 2235, 1290, 390);
constexpr Rect kEndSeconds = TwipsRect(2025 + 900, 2235 + 30, 255, 315);  // txtTime(5)
constexpr Rect kCalcola = TwipsRect(0 + 5925, 3405 + 150, 1125, 600);
// What "Calcola" fills in the time-only mode: lblDati(3..5), lblTotali(6..8).
constexpr Rect kTimeResults[] = {
    TwipsRect(480, 2805, 570, 255),   TwipsRect(1785, 2805, 570, 255),
    TwipsRect(3150, 2805, 570, 255),  TwipsRect(4200, 2025, 1410, 255),
    TwipsRect(4200, 2415, 1410, 255), TwipsRect(4200, 2805, 1410, 255),
};
// A spot of bare form background, clear of every control and tooltip.
constexpr int kRestX = 2;
constexpr int kRestY = 2;

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what);
}

int ignoredXErrors = 0;

// Windows come and go while the probe looks at them; a request about a window
// that is already gone is no failure of the measurement.
int IgnoreXError(Display*, XErrorEvent*) {
  ++ignoredXErrors;
  return 0;
}

struct Stats {
  std::size_t n = 0;
  double min = 0, median = 0, p90 = 0, max = 0;
};

Stats Summarise(std::vector<double> v) {
  Stats s;
  if (v.empty()) return s;
  std::sort(v.begin(), v.end());
  s.n = v.size();
  s.min = v.front();
  s.max = v.back();
  s.median = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
  // Nearest rank.
  const auto rank = static_cast<std::size_t>(std::ceil(0.9 * static_cast<double>(v.size())));
  s.p90 = v[std::max<std::size_t>(rank, 1) - 1];
  return s;
}

void PrintStats(const char* name, const std::vector<double>& samples) {
  const Stats s = Summarise(samples);
  std::printf(" %s_n=%zu %s_min_ms=%.2f %s_median_ms=%.2f %s_p90_ms=%.2f %s_max_ms=%.2f", name, s.n,
              name, s.min, name, s.median, name, s.p90, name, s.max);
}

long ResidentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  Fail("no VmRSS for process " + std::to_string(pid));
}

// CPU time the process has used so far, all its threads, from the
// scheduler's own accounting (nanoseconds in /proc/<pid>/task/*/schedstat).
// Less disturbed than wall time by other load on the machine.
double CpuMs(pid_t pid) {
  const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
  std::error_code error;
  double ns = 0;
  for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
    std::ifstream schedstat(task.path() / "schedstat");
    double running = 0;
    if (schedstat >> running) ns += running;
  }
  return ns / 1e6;
}

class Probe {
 public:
  Probe() {
    display_ = XOpenDisplay(nullptr);
    if (!display_) Fail("cannot open the X display (is DISPLAY set?)");
    XSetErrorHandler(IgnoreXError);
    // The program must not inherit the probe's connection.
    fcntl(ConnectionNumber(display_), F_SETFD, FD_CLOEXEC);
    root_ = DefaultRootWindow(display_);
    int error = 0;
    if (!XDamageQueryExtension(display_, &damageEvent_, &error))
      Fail("the X server has no DAMAGE extension");
    int major = 0, minor = 0;
    if (!XTestQueryExtension(display_, &error, &error, &major, &minor))
      Fail("the X server has no XTEST extension");
    netWmPid_ = XInternAtom(display_, "_NET_WM_PID", False);
    wmProtocols_ = XInternAtom(display_, "WM_PROTOCOLS", False);
    wmDelete_ = XInternAtom(display_, "WM_DELETE_WINDOW", False);
  }

  ~Probe() {
    if (pid_ > 0) Stop();
    if (pidfd_ >= 0) close(pidfd_);
    XCloseDisplay(display_);
  }

  Probe(const Probe&) = delete;
  Probe& operator=(const Probe&) = delete;

  // Starts the program and waits for its first top-level window to be
  // mapped. Returns milliseconds from the spawn to the map event.
  double Launch(std::vector<char*> argv) {
    // Asked for before the program exists, so no map event can be missed.
    XSelectInput(display_, root_, SubstructureNotifyMask);
    XSync(display_, False);
    argv.push_back(nullptr);
    const double start = NowMs();
    if (posix_spawnp(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
      Fail(std::string("cannot start ") + argv[0]);
    pidfd_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
    if (pidfd_ < 0) Fail("pidfd_open failed");
    start_ = start;

    const bool mapped = Pump(start + kLaunchTimeoutMs, [&](XEvent& ev, double t) {
      if (ev.type == CreateNotify && ev.xcreatewindow.parent == root_) {
        // Watched from birth, so that the first paint after the map is seen
        // even when the program draws before the probe has read the map.
        Watch(ev.xcreatewindow.window, 0, 0, false);
      } else if (ev.type == MapNotify && ev.xmap.event == root_ && !ev.xmap.override_redirect &&
                 IsOfProgram(ev.xmap.window)) {
        window_ = ev.xmap.window;
        mapTime_ = t;
        mapCpu_ = CpuMs(pid_);
        return true;
      } else {
        NoteDamage(ev, t);
      }
      return false;
    });
    if (!mapped) Fail("no top-level window of the program was mapped");
    XSelectInput(display_, root_, NoEventMask);
    return mapTime_ - start;
  }

  // Milliseconds from the spawn to the first repaint of the mapped window.
  std::optional<double> FirstPaintMs() {
    if (!firstPaint_)
      Pump(mapTime_ + kWaitMs, [&](XEvent& ev, double t) {
        NoteDamage(ev, t);
        return firstPaint_.has_value();
      });
    if (!firstPaint_) return std::nullopt;
    return *firstPaint_ - start_;
  }

  double MapTime() const { return mapTime_; }
  double StartTime() const { return start_; }
  double MapCpuMs() const { return mapCpu_; }

  // Lets the program run until a moment of the probe's clock, its events
  // still being read.
  void RunUntil(double when) {
    Pump(when, [&](XEvent& ev, double t) {
      NoteDamage(ev, t);
      return false;
    });
  }

  long Resident() const { return ResidentKiB(pid_); }

  // Closes the window as its close box would, and waits for the program to
  // end; a program that does not end is terminated. Returns the exit code,
  // or 128 + the signal that ended it.
  int Stop() {
    if (window_) {
      XEvent ev{};
      ev.xclient.type = ClientMessage;
      ev.xclient.window = window_;
      ev.xclient.message_type = wmProtocols_;
      ev.xclient.format = 32;
      ev.xclient.data.l[0] = static_cast<long>(wmDelete_);
      ev.xclient.data.l[1] = CurrentTime;
      XSendEvent(display_, window_, False, NoEventMask, &ev);
      XFlush(display_);
    }
    if (!WaitForExit(5000)) {
      kill(pid_, SIGTERM);
      if (!WaitForExit(2000)) kill(pid_, SIGKILL);
    }
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    window_ = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  // Prepares synthetic input: the pointer rests on the form and the window
  // holds the keyboard focus, as a window manager would give it.
  void TakeInputFocus() {
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display_, window_, root_, 0, 0, &x, &y, &child);
    originX_ = x;
    originY_ = y;
    WatchDescendants(window_, 0, 0);
    MovePointer(kRestX, kRestY);
    XSetInputFocus(display_, window_, RevertToPointerRoot, CurrentTime);
    XFlush(display_);
    Settle();
  }

  // Presses a key; returns when the press was sent.
  double PressKey(KeySym sym) {
    const KeyCode code = XKeysymToKeycode(display_, sym);
    if (!code) Fail("no key code for a key of the test");
    lastKey_ = code;
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    const double t = NowMs();
    XFlush(display_);
    return t;
  }

  void ReleaseKey() {
    XTestFakeKeyEvent(display_, lastKey_, False, CurrentTime);
    XFlush(display_);
  }

  // A key pressed and released, then the window's repaints left to settle.
  void Type(KeySym sym) {
    PressKey(sym);
    ReleaseKey();
    Settle();
  }

  void MovePointer(int x, int y) {
    XTestFakeMotionEvent(display_, DefaultScreen(display_), originX_ + x, originY_ + y,
                         CurrentTime);
    XFlush(display_);
  }

  // Moves the pointer onto a control and lets its hover look settle, then
  // clicks it; returns when the press was sent.
  double Click(const Rect& r) {
    MovePointer(r.x + r.w / 2, r.y + r.h / 2);
    Settle();
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    const double t = NowMs();
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XFlush(display_);
    return t;
  }

  // Waits until repaints have touched every one of the targets (or any one,
  // when all is false). Returns the time of the repaint that completed them.
  std::optional<double> WaitForRepaint(const std::vector<Rect>& targets, bool all) {
    std::vector<bool> hit(targets.size(), false);
    double done = 0;
    const bool ok = Pump(NowMs() + kWaitMs, [&](XEvent& ev, double t) {
      const std::optional<Rect> area = NoteDamage(ev, t);
      if (!area) return false;
      bool complete = all;
      for (std::size_t i = 0; i < targets.size(); ++i) {
        if (!hit[i] && targets[i].Intersects(*area)) hit[i] = true;
        complete = all ? complete && hit[i] : complete || hit[i];
      }
      if (complete) done = t;
      return complete;
    });
    if (!ok) return std::nullopt;
    return done;
  }

  // Writes the window's pixels as a binary PPM.
  void Snapshot(const std::string& path) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, window_, &attributes)) Fail("the window is gone");
    XImage* image = XGetImage(display_, window_, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image) Fail("cannot read the window's pixels");
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << attributes.width << ' ' << attributes.height << "\n255\n";
    for (int y = 0; y < attributes.height; ++y) {
      for (int x = 0; x < attributes.width; ++x) {
        const unsigned long pixel = XGetPixel(image, x, y);
        const char rgb[3] = {static_cast<char>((pixel & image->red_mask) >> 16),
                             static_cast<char>((pixel & image->green_mask) >> 8),
                             static_cast<char>(pixel & image->blue_mask)};
        out.write(rgb, 3);
      }
    }
    XDestroyImage(image);
    if (!out) Fail("cannot write " + path);
  }

  // Waits until the window has had no repaint for kQuietMs.
  void Settle() {
    const double limit = NowMs() + kWaitMs;
    double last = NowMs();
    for (;;) {
      const double deadline = std::min(last + kQuietMs, limit);
      const bool damaged = Pump(deadline, [&](XEvent& ev, double t) {
        if (!NoteDamage(ev, t)) return false;
        last = t;
        return true;
      });
      if (!damaged) return;
    }
  }

 private:
  static constexpr double kLaunchTimeoutMs = 30000;
  static constexpr double kWaitMs = 2000;
  static constexpr double kQuietMs = 20;

  // Reads events until the handler returns true (then true) or the deadline
  // passes (then false). Sleeps in poll() on the X connection and the
  // program's pidfd; the program ending is a failure of the measurement.
  template <class Handler>
  bool Pump(double deadline, Handler&& handler) {
    const int xfd = ConnectionNumber(display_);
    for (;;) {
      while (XPending(display_)) {
        XEvent ev;
        XNextEvent(display_, &ev);
        if (handler(ev, NowMs())) return true;
      }
      const double now = NowMs();
      if (now >= deadline) return false;
      pollfd fds[2] = {{xfd, POLLIN, 0}, {pidfd_, POLLIN, 0}};
      const int wait = static_cast<int>(std::ceil(deadline - now));
      if (poll(fds, 2, wait) < 0 && errno != EINTR) Fail("poll failed");
      if (fds[1].revents & POLLIN) {
        pid_ = -1;
        Fail("the program ended during the measurement");
      }
    }
  }

  bool IsOfProgram(Window w) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int rc = XGetWindowProperty(display_, w, netWmPid_, 0, 1, False, XA_CARDINAL, &type,
                                      &format, &count, &after, &data);
    if (rc != Success) return false;
    // On the private server every window is the program's; one that does
    // not name its process is taken as the program's too.
    bool ours = true;
    if (data && count == 1 && format == 32)
      ours = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid_;
    if (data) XFree(data);
    return ours;
  }

  struct Watched {
    Window window;
    int dx, dy;       // offset from the top-level window's origin
    bool descendant;  // of the mapped window; else a top-level one
  };

  void Watch(Window w, int dx, int dy, bool descendant) {
    const Damage damage = XDamageCreate(display_, w, XDamageReportRawRectangles);
    damages_[damage] = {w, dx, dy, descendant};
  }

  void WatchDescendants(Window w, int dx, int dy) {
    Window rootReturn = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display_, w, &rootReturn, &parent, &children, &count)) return;
    for (unsigned int i = 0; i < count; ++i) {
      XWindowAttributes attributes;
      if (!XGetWindowAttributes(display_, children[i], &attributes)) continue;
      const int cx = dx + attributes.x + attributes.border_width;
      const int cy = dy + attributes.y + attributes.border_width;
      Watch(children[i], cx, cy, true);
      WatchDescendants(children[i], cx, cy);
    }
    if (children) XFree(children);
  }

  // A repaint of the mapped window or of one of its descendants: its area in
  // the window's coordinates.
  std::optional<Rect> NoteDamage(const XEvent& ev, double t) {
    if (ev.type != damageEvent_ + XDamageNotify) return std::nullopt;
    const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(ev);
    const auto it = damages_.find(notify.damage);
    if (it == damages_.end()) return std::nullopt;
    const Watched& watched = it->second;
    if (!window_ || (watched.window != window_ && !watched.descendant)) return std::nullopt;
    if (!firstPaint_ && watched.window == window_) firstPaint_ = t;
    return Rect{watched.dx + notify.area.x, watched.dy + notify.area.y, notify.area.width,
                notify.area.height};
  }

  bool WaitForExit(int ms) {
    pollfd fd = {pidfd_, POLLIN, 0};
    return poll(&fd, 1, ms) > 0;
  }

  Display* display_ = nullptr;
  Window root_ = 0;
  int damageEvent_ = 0;
  Atom netWmPid_ = 0, wmProtocols_ = 0, wmDelete_ = 0;
  pid_t pid_ = -1;
  int pidfd_ = -1;
  double start_ = 0;
  double mapTime_ = 0;
  double mapCpu_ = 0;
  std::optional<double> firstPaint_;
  Window window_ = 0;
  int originX_ = 0, originY_ = 0;
  KeyCode lastKey_ = 0;
  std::map<Damage, Watched> damages_;
};

struct Options {
  std::string mode;
  double rssAfterMs = 1000;
  double settleMs = 1000;
  int keys = 300;
  int clicks = 200;
  std::string snapshot;  // respond: the window with its last results, as PPM
  std::vector<char*> program;
};

Options Parse(int argc, char** argv) {
  Options o;
  if (argc < 2) Fail("usage: window_probe launch|respond [options] -- PROGRAM [ARGS...]");
  o.mode = argv[1];
  if (o.mode != "launch" && o.mode != "respond") Fail("unknown mode " + o.mode);
  int i = 2;
  for (; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--") {
      ++i;
      break;
    }
    if (i + 1 >= argc) Fail("option " + arg + " needs a value");
    if (arg == "--snapshot") {
      o.snapshot = argv[++i];
      continue;
    }
    const double value = std::strtod(argv[++i], nullptr);
    if (arg == "--rss-after") {
      o.rssAfterMs = value;
    } else if (arg == "--settle") {
      o.settleMs = value;
    } else if (arg == "--keys") {
      o.keys = static_cast<int>(value);
    } else if (arg == "--clicks") {
      o.clicks = static_cast<int>(value);
    } else {
      Fail("unknown option " + arg);
    }
  }
  for (; i < argc; ++i) o.program.push_back(argv[i]);
  if (o.program.empty()) Fail("no program to start");
  return o;
}

// Keys typed into "ore inizio", the field that has the focus after start-up:
// a digit, then Backspace to empty the field again.
void MeasureKeys(Probe& probe, int count, std::vector<double>& digit,
                 std::vector<double>& backspace) {
  const std::vector<Rect> field = {kStartTimeBox};
  for (int i = 0; i < count; ++i) {
    for (const KeySym sym : {static_cast<KeySym>(XK_1), static_cast<KeySym>(XK_BackSpace)}) {
      const double pressed = probe.PressKey(sym);
      const std::optional<double> painted = probe.WaitForRepaint(field, false);
      probe.ReleaseKey();
      if (!painted) Fail("no repaint of 'ore inizio' after a key: has it the focus?");
      (sym == XK_1 ? digit : backspace).push_back(*painted - pressed);
      probe.Settle();
    }
  }
}

// "Calcola" on 10.00.00 to 12.30.45; between clicks the end seconds are
// edited (Backspace, then the digit back), which blanks the results.
void MeasureCalcola(Probe& probe, int count, const std::string& snapshot,
                    std::vector<double>& samples) {
  for (const KeySym sym : {XK_1, XK_0, XK_0, XK_0, XK_0, XK_0, XK_1, XK_2, XK_3, XK_0, XK_4, XK_5})
    probe.Type(sym);
  const std::vector<Rect> results(std::begin(kTimeResults), std::end(kTimeResults));
  for (int i = 0; i < count; ++i) {
    const double clicked = probe.Click(kCalcola);
    const std::optional<double> painted = probe.WaitForRepaint(results, true);
    if (!painted) Fail("the results were not painted after \"Calcola\"");
    samples.push_back(*painted - clicked);
    probe.Settle();

    probe.Click(kEndSeconds);
    probe.Settle();
    probe.Type(XK_End);
    probe.PressKey(XK_BackSpace);
    const std::optional<double> blanked = probe.WaitForRepaint(results, true);
    probe.ReleaseKey();
    if (!blanked) Fail("editing a field did not blank the results");
    probe.Settle();
    probe.Type(XK_5);
  }
  if (!snapshot.empty()) {
    probe.Click(kCalcola);
    probe.WaitForRepaint(results, true);
    probe.MovePointer(kRestX, kRestY);
    probe.Settle();
    probe.Snapshot(snapshot);
  }
  probe.MovePointer(kRestX, kRestY);
}

int Run(int argc, char** argv) {
  const Options o = Parse(argc, argv);
  Probe probe;
  const double mapMs = probe.Launch(o.program);
  const std::optional<double> paintMs = probe.FirstPaintMs();
  probe.RunUntil(probe.MapTime() + o.rssAfterMs);
  const long rss = probe.Resident();
  std::printf("map_ms=%.2f paint_ms=%.2f rss_kib=%ld map_cpu_ms=%.2f", mapMs, paintMs.value_or(-1),
              rss, probe.MapCpuMs());
  // The probe's clock at the spawn (CLOCK_MONOTONIC), to line the figures up
  // with timestamps that the program itself writes.
  std::printf(" spawned_at_ms=%.3f", probe.StartTime());
  if (o.mode == "respond") {
    probe.RunUntil(probe.MapTime() + o.settleMs);
    probe.TakeInputFocus();
    std::vector<double> digit, backspace, calcola;
    MeasureKeys(probe, o.keys, digit, backspace);
    MeasureCalcola(probe, o.clicks, o.snapshot, calcola);
    PrintStats("key", digit);
    PrintStats("backspace", backspace);
    PrintStats("calcola", calcola);
  }
  const int exitCode = probe.Stop();
  std::printf(" exit=%d\n", exitCode);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::fflush(stdout);
    std::fprintf(stderr, "\nwindow_probe: %s\n", e.what());
    return 2;
  }
}
