/*
 * Catches Qt's messages while the application object is made, so that a screen that will not open
 * ends the program with one line on standard error. The constructor installs HoldMessage, which
 * stores each message in the shared State(); a fatal one goes to EndWithoutScreen, which picks the
 * reason and ends the process. Otherwise Opened(), called directly or by the destructor, puts the
 * former handler back and replays the held messages in order.
 */
#include "ScreenOpening.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace quorvane {

namespace {

constexpr std::string_view kXcbCategory = "qt.qpa.xcb";
constexpr std::string_view kPlatformCategories = "qt.qpa";

// Owns copies of the context's strings, since Qt's pointers need not outlive the handler call.
struct Held {
  QString text;
  QtMsgType type;
  std::string category;
  std::string file, function;
  int line = 0;
};

// The message handler is a plain function: what it needs lives here, from
// the ScreenOpening's start to its Opened().
struct OpeningState {
  std::mutex lock;  // Qt may report from its own threads meanwhile
  QtMessageHandler previous = nullptr;
  std::string display;
  std::vector<Held> held;
  bool active = false;
};

OpeningState& State() {
  static OpeningState state;
  return state;
}

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// The caller holds state.lock, so nothing here may log through Qt: HoldMessage would lock the same
// mutex again.
[[noreturn]] void EndWithoutScreen(std::string_view lastMessage) {
  OpeningState& state = State();
  std::vector<PlatformMessage> said;
  for (const Held& message : state.held)
    said.push_back({message.category, message.text.toStdString()});
  const std::string reason = NoScreenReason(said, state.display, lastMessage);
  std::fprintf(stderr, "quorvane: impossibile aprire lo schermo: %s\n", reason.c_str());
  std::fflush(stderr);
  // Qt is half made: nothing of it may run on the way out.
  std::_Exit(kNoScreenStatus);
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  OpeningState& state = State();
  std::unique_lock guard(state.lock);
  // A message can still arrive after Opened() clears active; it is passed on unlocked, since the
  // previous handler may log too.
  if (!state.active) {
    const QtMessageHandler previous = state.previous;
    guard.unlock();
    if (previous) previous(type, context, text);
    return;
  }
  if (type == QtFatalMsg) EndWithoutScreen(text.toStdString());
  state.held.push_back({text, type, context.category ? context.category : "",
                        context.file ? context.file : "", context.function ? context.function : "",
                        context.line});
}

}  // namespace

std::string NoScreenReason(const std::vector<PlatformMessage>& said, std::string_view display,
                           std::string_view lastMessage) {
  // An xcb message wins even behind others: qt.qpa.plugin, then qt.qpa.xcb, with display ":0"
  // gives "nessun collegamento con il server X di :0".
  for (const PlatformMessage& message : said) {
    if (message.category != kXcbCategory) continue;
    if (display.empty()) return "la variabile DISPLAY non è impostata";
    return "nessun collegamento con il server X di " + std::string(display);
  }
  for (const PlatformMessage& message : said) {
    const std::string_view text = Trimmed(message.text);
    if (message.category.starts_with(kPlatformCategories) && !text.empty())
      return std::string(text);
  }
  // Without a newline, find gives npos and substr keeps the whole message.
  const std::string_view first = Trimmed(lastMessage.substr(0, lastMessage.find('\n')));
  return first.empty() ? "la piattaforma grafica non si avvia" : std::string(first);
}

ScreenOpening::ScreenOpening(int argc, char* const argv[]) {
  OpeningState& state = State();
  const std::lock_guard guard(state.lock);
  state.display = qEnvironmentVariable("DISPLAY").toStdString();
  // The bound keeps argv[i + 1] in range, so a trailing -display is ignored; of "-display :1
  // -display :2" the last, :2, stays.
  for (int i = 1; i + 1 < argc; ++i) {
    const std::string_view arg(argv[i]);
    if (arg == "--") break;
    if (arg == "-display" || arg == "--display") state.display = argv[i + 1];
  }
  state.held.clear();
  state.active = true;
  // Installed under the lock, so a message from another thread waits until previous is set.
  state.previous = qInstallMessageHandler(&HoldMessage);
}

ScreenOpening::~ScreenOpening() {
  Opened();
}

void ScreenOpening::Opened() {
  OpeningState& state = State();
  std::vector<Held> held;
  QtMessageHandler previous = nullptr;
  {
    const std::lock_guard guard(state.lock);
    // Makes the destructor's call harmless after an explicit one.
    if (!state.active) return;
    state.active = false;
    held.swap(state.held);
    previous = state.previous;
  }
  // Must come before the replay: qt_message_output calls whichever handler is installed.
  qInstallMessageHandler(previous);
  for (const Held& message : held) {
    const QMessageLogContext context(message.file.c_str(), message.line, message.function.c_str(),
                                     message.category.c_str());
    qt_message_output(message.type, context, message.text);
  }
}

}  // namespace quorvane
