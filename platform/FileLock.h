// An exclusive lock on a file, held by the system for as long as this process
// keeps it: a process that ends in any way, killed or crashed, leaves the file
// unlocked, so there is never a stale lock to recognise.
#pragma once

#include <QString>

namespace quorvane {

class FileLock {
 public:
  enum class Result {
    Locked,       // this process holds the lock (or already did)
    HeldByOther,  // another process holds it
    Unavailable,  // the file cannot be made or opened
  };

  explicit FileLock(QString path) : path_(std::move(path)) {}
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Never waits. The file is made (readable by its owner only) when missing,
  // and left in place after the lock ends.
  Result TryLock();
  const QString& Path() const { return path_; }

 private:
  QString path_;
  int descriptor_ = -1;
};

}  // namespace quorvane
