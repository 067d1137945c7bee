#include "WarmUp.h"

#include <QFontDatabase>
#include <QGuiApplication>

#if QUORVANE_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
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

}  // namespace quorvane
