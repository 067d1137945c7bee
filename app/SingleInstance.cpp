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
    : path_(QDir(LockFolder()).filePath(name + UserTag() + QStringLiteral(".lock"))) {}

bool SingleInstance::TryAcquire() {
  if (lock_ && lock_->isLocked()) return true;
  lock_ = std::make_unique<QLockFile>(path_);
  // Never stale by age: a copy may run for weeks. A lock whose process is
  // gone is recognised as stale by QLockFile and taken over.
  lock_->setStaleLockTime(0);
  return lock_->tryLock(0);
}

}  // namespace quorvane
