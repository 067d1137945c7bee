/*
 * Opens the lock file and keeps an flock on its descriptor, so that closing the descriptor, here
 * or at process end, drops the lock.
 */
#include "FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <QFile>
#include <cerrno>

namespace quorvane {

FileLock::~FileLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

FileLock::Result FileLock::TryLock() {
  if (descriptor_ >= 0) return Result::Locked;
  // Never through a link planted in a shared folder.
  const int descriptor =
      ::open(QFile::encodeName(path_).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (descriptor < 0) return Result::Unavailable;
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, since close() may overwrite errno and turn HeldByOther into Unavailable.
    const int error = errno;
    ::close(descriptor);
    return error == EWOULDBLOCK ? Result::HeldByOther : Result::Unavailable;
  }
  descriptor_ = descriptor;
  return Result::Locked;
}

}  // namespace quorvane
