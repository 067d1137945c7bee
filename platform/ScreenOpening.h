// Opening the screen, which the application object does as it is made. Where
// none opens (no display named, an X server that does not answer, a platform
// plugin that is missing) Qt prints its messages about platform plugins and
// aborts; the program says it in one Italian line on standard error instead,
// and ends with status 1:
//
//   quorvane: impossibile aprire lo schermo: la variabile DISPLAY non è impostata
//
//   quorvane::ScreenOpening opening(argc, argv);
//   QApplication app(argc, argv);  // the program ends here when no screen opens
//   opening.Opened();              // Qt's messages go their usual way again
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

inline constexpr int kNoScreenStatus = 1;

// What the platform said while the screen was being opened.
struct PlatformMessage {
  std::string category;  // "qt.qpa.xcb", "qt.qpa.plugin", ...
  std::string text;
};

// The reason after the colon: for an X display, which one did not answer
// (`display`, empty when none was named); otherwise the platform's own first
// word on it, or the first line of Qt's last message.
std::string NoScreenReason(const std::vector<PlatformMessage>& said, std::string_view display,
                           std::string_view lastMessage);

class ScreenOpening {
 public:
  // Holds back Qt's messages until Opened(); the display named by -display
  // on the command line, else by DISPLAY, goes into the reason.
  ScreenOpening(int argc, char* const argv[]);
  ~ScreenOpening();
  ScreenOpening(const ScreenOpening&) = delete;
  ScreenOpening& operator=(const ScreenOpening&) = delete;

  // The screen is open: the messages held back are passed on, and later
  // ones go straight through.
  void Opened();
};

}  // namespace quorvane
