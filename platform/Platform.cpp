/*
 * Hands out the installed platform, or else the Qt one, and reads the clock through it.
 */
#include "Platform.h"

#include "QtPlatform.h"

namespace quorvane {

namespace {
Platform* g_installed = nullptr;
}  // namespace

Platform& CurrentPlatform() {
  if (g_installed != nullptr) return *g_installed;
  // Built at the first call that finds nothing installed.
  static QtPlatform qt;
  return qt;
}

void InstallPlatform(Platform* platform) {
  g_installed = platform;
}

SerialDate Now() {
  return CurrentPlatform().Now();
}

SerialDate Today() {
  return quorvane::Today(CurrentPlatform().Now());
}

}  // namespace quorvane
