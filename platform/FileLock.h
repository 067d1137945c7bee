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

// A lock that lives outside the file system: an abstract local socket named
// for the user ("<name>-<uid>"), which the system frees with the process as
// it frees a file lock. For where no lock file can be used (its folder
// unwritable, a link planted at its path).
class UserLock {
 public:
  explicit UserLock(QString name) : name_(std::move(name)) {}
  ~UserLock();
  UserLock(const UserLock&) = delete;
  UserLock& operator=(const UserLock&) = delete;

  // Never waits: Locked, HeldByOther, or Unavailable where the system has no
  // such sockets.
  FileLock::Result TryLock();

 private:
  QString name_;
  int descriptor_ = -1;
};

}  // namespace quorvane
