/*
 * Hands out the platform in use, an installed one before the Qt default, and answers the clock
 * helpers from it.
 */
#include "Platform.h"

#include <QSettings>

#include "QtPlatform.h"

namespace quorvane {

namespace {
Platform* g_installed = nullptr;
}  // namespace

Platform& CurrentPlatform() {
  if (g_installed != nullptr) return *g_installed;
  // Built on the first call that finds none installed, then kept.
  static QtPlatform qt;
  return qt;
}

void InstallPlatform(Platform* platform) {
  g_installed = platform;
}

std::unique_ptr<QSettings> OpenSettings(const SettingsFile& file) {
  if (!file.CanOpen()) return nullptr;
  return std::make_unique<QSettings>(file.path, QSettings::IniFormat);
}

std::unique_ptr<QSettings> Platform::UserSettings() {
  return OpenSettings(UserSettingsFile());
}

SerialDate Now() {
  return CurrentPlatform().Now();
}

SerialDate Today() {
  // The argument picks the overload taking a SerialDate, so this does not call itself.
  return quorvane::Today(CurrentPlatform().Now());
}

}  // namespace quorvane
