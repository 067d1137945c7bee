#include "WarmUp.h"

#include <QCoreApplication>

#if QUORVANE_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#if QUORVANE_HAVE_QTDBUS
#include <QDBusConnection>
#endif

namespace quorvane {

FontWarmUp::FontWarmUp() {
#if QUORVANE_HAVE_FONTCONFIG
  // Safe beside Qt's own call: the library installs one configuration
  // atomically and drops a second one read at the same time.
  reader_ = std::thread([] { FcInit(); });
#endif
}

FontWarmUp::~FontWarmUp() {
  Wait();
}

void FontWarmUp::Wait() {
  if (reader_.joinable()) reader_.join();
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
