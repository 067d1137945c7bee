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

SingleInstance::SingleInstance(const QString& name) : name_(name), path_(LockPathFor(name)) {}

bool SingleInstance::TryAcquire() {
  Platform& platform = CurrentPlatform();
  const FileLock::Result file = platform.HoldFileLock(path_);
  if (file != FileLock::Result::Unavailable) return file == FileLock::Result::Locked;
  // Where the file cannot be used, a lock of another kind still tells a
  // second copy; only where neither can be had does the start go on alone.
  return platform.HoldUserLock(name_) != FileLock::Result::HeldByOther;
}

}  // namespace quorvane
