/*
 * Takes two kinds of exclusive lock without waiting, flock on a file and a bound abstract socket,
 * and reports both through the same three results. In either class an open descriptor means the
 * lock is held. TryLock stores it only on success and answers Locked at once while it has one; the
 * destructor closes it to let go.
 */
#include "FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <QFile>
#include <cerrno>
#include <cstddef>
#include <cstring>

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
    // close() may overwrite errno, so the reason is saved first.
    const int error = errno;
    ::close(descriptor);
    return error == EWOULDBLOCK ? Result::HeldByOther : Result::Unavailable;
  }
  descriptor_ = descriptor;
  return Result::Locked;
}

UserLock::~UserLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

FileLock::Result UserLock::TryLock() {
  if (descriptor_ >= 0) return FileLock::Result::Locked;
  // Abstract names start with a zero byte and are never files: nothing to
  // plant, nothing left behind.
  const QByteArray name = (name_ + QStringLiteral("-%1").arg(::getuid())).toUtf8();
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (static_cast<std::size_t>(name.size()) + 1 > sizeof(address.sun_path))
    return FileLock::Result::Unavailable;
  std::memcpy(address.sun_path + 1, name.constData(), static_cast<std::size_t>(name.size()));
  // An abstract name is compared over its full length, so the count stops at the last byte used:
  // "app-1000" gives 2 + 1 + 8 = 11 on Linux, and trailing zeros would make another name.
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (descriptor < 0) return FileLock::Result::Unavailable;
  if (::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
    const int error = errno;
    ::close(descriptor);
    return error == EADDRINUSE ? FileLock::Result::HeldByOther : FileLock::Result::Unavailable;
  }
  descriptor_ = descriptor;
  return FileLock::Result::Locked;
}

}  // namespace quorvane
