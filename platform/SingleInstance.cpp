#include "SingleInstance.h"

#include <QDir>

#include "Platform.h"

namespace quorvane {

namespace {

QString LockPathFor(const QString& name) {
  Platform& platform = CurrentPlatform();
  const QString runtime = platform.RuntimeFolder();
  if (!runtime.isEmpty()) return QDir(runtime).filePath(name + QStringLiteral(".lock"));
  // Without a runtime folder the temporary folder is shared between users,
  // so the user's name goes into the file name.
  const QString user = platform.UserName();
  const QString tag = user.isEmpty() ? QString() : QStringLiteral("-") + user;
  return QDir(platform.TempFolder()).filePath(name + tag + QStringLiteral(".lock"));
}

}  // namespace

SingleInstance::SingleInstance(const QString& name) : path_(LockPathFor(name)) {}

bool SingleInstance::TryAcquire() {
  return CurrentPlatform().HoldFileLock(path_) != FileLock::Result::HeldByOther;
}

}  // namespace quorvane
