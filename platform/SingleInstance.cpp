#include "SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

namespace quorvane {

namespace {

QString LockFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) {
    // Without a runtime folder the temporary folder is shared between users,
    // so the user's name goes into the file name.
    folder = QDir::tempPath();
  }
  return folder;
}

QString UserTag() {
  if (!QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).isEmpty()) return {};
  QString user = qEnvironmentVariable("USER");
  if (user.isEmpty()) user = qEnvironmentVariable("LOGNAME");
  return user.isEmpty() ? QString() : QStringLiteral("-") + user;
}

}  // namespace

SingleInstance::SingleInstance(const QString& name)
    : lock_(QDir(LockFolder()).filePath(name + UserTag() + QStringLiteral(".lock"))) {}

bool SingleInstance::TryAcquire() {
  return lock_.TryLock() != FileLock::Result::HeldByOther;
}

}  // namespace quorvane
