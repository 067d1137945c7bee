#include "WarmUp.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>

#if QUORVANE_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#if QUORVANE_HAVE_QTDBUS
#include <QDBusConnection>
#endif

namespace quorvane {

FontWarmUp::FontWarmUp() {
  worker_ = std::thread([this] { Run(); });
}

FontWarmUp::~FontWarmUp() {
  {
    std::lock_guard lock(mutex_);
    if (next_ == Next::Wait) next_ = Next::Stop;
  }
  changed_.notify_all();
  Wait();
}

void FontWarmUp::ApplicationReady() {
  {
    std::lock_guard lock(mutex_);
    if (next_ == Next::Wait) next_ = Next::FillDatabase;
  }
  changed_.notify_all();
}

void FontWarmUp::Wait() {
  if (worker_.joinable()) worker_.join();
}

void FontWarmUp::Run() {
#if QUORVANE_HAVE_FONTCONFIG
  // Safe beside Qt's own call: the library installs one configuration
  // atomically and drops a second one read at the same time.
  FcInit();
#endif
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return next_ != Next::Wait; });
  if (next_ != Next::FillDatabase) return;
  lock.unlock();
  if (QGuiApplication::instance() != nullptr) QFontDatabase::families();
}

SessionBusWarmUp::SessionBusWarmUp() {
#if QUORVANE_HAVE_QTDBUS
  if (QCoreApplication::instance() == nullptr) return;
  // Qt keeps the connection (or its failure) for every later caller.
  connector_ = std::thread([] { QDBusConnection::sessionBus(); });
#endif
}

SessionBusWarmUp::~SessionBusWarmUp() {
  if (connector_.joinable()) connector_.join();
}

}  // namespace quorvane
