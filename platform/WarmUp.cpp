#include "WarmUp.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <atomic>

#if QUORVANE_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#if QUORVANE_HAVE_DBUS
#include <QDBusConnection>
#endif

namespace quorvane {

namespace {

// The warm-up that the application object's first steps wake; Qt calls its
// start-up routines without an argument.
std::atomic<WarmUp*> current{nullptr};

}  // namespace

WarmUp::WarmUp() {
  current.store(this);
  // Called as the application object's constructor ends (Qt's start-up
  // routines); registered once per process.
  static const bool registered = [] {
    qAddPreRoutine(&WarmUp::OnApplicationStarting);
    return true;
  }();
  (void)registered;
  fonts_ = std::thread([this] { ReadFonts(); });
#if QUORVANE_HAVE_DBUS
  bus_ = std::thread([this] { ConnectSessionBus(); });
#endif
}

WarmUp::~WarmUp() {
  current.store(nullptr);
  Advance(Stage::Stopped);
  Wait();
}

void WarmUp::OnApplicationStarting() {
  if (WarmUp* warmUp = current.load()) warmUp->Advance(Stage::ApplicationStarting);
}

void WarmUp::ApplicationReady() {
  Advance(Stage::ApplicationReady);
}

void WarmUp::Wait() {
  if (fonts_.joinable()) fonts_.join();
  if (bus_.joinable()) bus_.join();
}

void WarmUp::Advance(Stage stage) {
  {
    std::lock_guard lock(mutex_);
    if (stage_ == Stage::Stopped || stage_ >= stage) return;
    // Stopping before the application object was ready ends the work; once
    // it is there, the work runs to its end.
    if (stage == Stage::Stopped && stage_ == Stage::ApplicationReady) return;
    stage_ = stage;
  }
  changed_.notify_all();
}

bool WarmUp::ReachStage(Stage stage) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return stage_ >= stage; });
  return stage_ != Stage::Stopped;
}

void WarmUp::ReadFonts() {
#if QUORVANE_HAVE_FONTCONFIG
  // Safe beside Qt's own call: the library installs one configuration
  // atomically and drops a second one read at the same time.
  FcInit();
#endif
  if (!ReachStage(Stage::ApplicationReady)) return;
  if (QGuiApplication::instance() != nullptr) QFontDatabase::families();
}

void WarmUp::ConnectSessionBus() {
#if QUORVANE_HAVE_DBUS
  if (!ReachStage(Stage::ApplicationStarting)) return;
  if (QCoreApplication::instance() != nullptr) QDBusConnection::sessionBus();
#endif
}

}  // namespace quorvane
