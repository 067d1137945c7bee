#include "Streams.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace quorvane::cli {

namespace {

// Which of the three standard descriptors were closed at start.
bool closedAtStart[3] = {false, false, false};

}  // namespace

void ReserveStandardDescriptors() {
  for (int fd = 0; fd < 3; ++fd) {
    if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
    // open() takes the lowest free number, which is fd: those below it are open.
    const int opened = ::open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
    if (opened != fd && opened >= 0) ::close(opened);
    closedAtStart[fd] = opened == fd;
  }
}

bool ClosedAtStart(int fd) {
  return fd >= 0 && fd < 3 && closedAtStart[fd];
}

int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // Drops what was accepted: if 4 of 10 bytes went out, the next pass sends the last 6.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

ReadResult ReadSome(int fd, char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t got = ::read(fd, buffer, size);
    // A failed read also carries 0 bytes, so only error tells it from the end of input.
    if (got >= 0) return {static_cast<std::size_t>(got), 0};
    if (errno != EINTR) return {0, errno};
  }
}

ReadResult ReadSomeUnlessStopped(int fd, int stopFd, char* buffer, std::size_t size) {
  if (stopFd < 0) return ReadSome(fd, buffer, size);
  pollfd waits[2] = {{fd, POLLIN, 0}, {stopFd, POLLIN, 0}};
  for (;;) {
    if (::poll(waits, 2, -1) >= 0) break;
    if (errno != EINTR) return ReadSome(fd, buffer, size);
  }
  if (waits[1].revents != 0) return {};
  // Whatever else poll saw (data, the end, a hang-up, an error) the read tells.
  return ReadSome(fd, buffer, size);
}

void WidenPipe(int fd) {
  // As much as an unprivileged process may ask for by default.
  constexpr int kPipeBytes = 1 << 20;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISFIFO(info.st_mode)) ::fcntl(fd, F_SETPIPE_SZ, kPipeBytes);
}

std::optional<std::uint64_t> ProgressTotal(int in, int out, int err) {
  struct stat file {
  }, terminal{}, rows{};
  if (err < 0 || !::isatty(err) || ::fstat(in, &file) != 0 || !S_ISREG(file.st_mode) ||
      file.st_size <= 0 || ::fstat(err, &terminal) != 0) {
    return std::nullopt;
  }
  if (::isatty(out) && ::fstat(out, &rows) == 0 && rows.st_rdev == terminal.st_rdev) {
    return std::nullopt;
  }
  return static_cast<std::uint64_t>(file.st_size);
}

std::string StreamPlace(int fd, std::string_view filePrefix, std::string_view fallback) {
  // Only files and devices have a path worth naming; a pipe's "pipe:[1234]"
  // tells the user nothing.
  struct stat info {};
  if (ClosedAtStart(fd) || ::fstat(fd, &info) != 0 || S_ISFIFO(info.st_mode) ||
      S_ISSOCK(info.st_mode)) {
    return std::string(fallback);
  }
  char path[4096];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t length = ::readlink(link.c_str(), path, sizeof path);
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof path || path[0] != '/') {
    return std::string(fallback);
  }
  std::string place(filePrefix);
  place += '\'';
  place.append(path, static_cast<std::size_t>(length));
  place += '\'';
  return place;
}

}  // namespace quorvane::cli
