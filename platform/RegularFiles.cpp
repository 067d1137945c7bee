#include "RegularFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <cerrno>

namespace quorvane {

namespace {

FileKind KindOf(mode_t mode) {
  if (S_ISREG(mode)) return FileKind::Regular;
  if (S_ISDIR(mode)) return FileKind::Folder;
  return FileKind::Other;
}

// An open file, closed when it goes.
class OpenFile {
 public:
  // Opened for reading without waiting: a pipe's open does not wait for a
  // writer, nor a terminal's for a carrier, and no terminal becomes ours.
  explicit OpenFile(const QString& path)
      : descriptor_(::open(QFile::encodeName(path).constData(),
                           O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)),
        error_(descriptor_ < 0 ? errno : 0) {}
  ~OpenFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  bool IsOpen() const { return descriptor_ >= 0; }
  int Error() const { return error_; }
  int Descriptor() const { return descriptor_; }

  // What the open file is; Other if the system will not say.
  FileKind Kind() const {
    struct stat info {};
    if (::fstat(descriptor_, &info) != 0) return FileKind::Other;
    return KindOf(info.st_mode);
  }

 private:
  int descriptor_;
  int error_;
};

}  // namespace

FileKind KindOfFile(const QString& path) {
  const OpenFile file(path);
  if (file.IsOpen()) return file.Kind();
  if (file.Error() == ENOENT || file.Error() == ENOTDIR) return FileKind::Missing;
  // Refused (no permission): the folder entry tells, and looking at it
  // opens nothing.
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return FileKind::Missing;
  return KindOf(info.st_mode);
}

FileReading ReadRegularFile(const QString& path, qint64 maxSize) {
  const OpenFile file(path);
  if (!file.IsOpen()) return {FileReading::Outcome::Unreadable, {}};
  switch (file.Kind()) {
    case FileKind::Regular:
      break;
    case FileKind::Folder:
      return {FileReading::Outcome::Folder, {}};
    default:
      return {FileReading::Outcome::NotRegular, {}};
  }
  // One byte past the most asked for tells a file too large from one just
  // large enough, even one that grows while it is read.
  QByteArray content;
  content.resize(maxSize + 1);
  qint64 filled = 0;
  while (filled < content.size()) {
    const ssize_t got = ::read(file.Descriptor(), content.data() + filled,
                               static_cast<std::size_t>(content.size() - filled));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return {FileReading::Outcome::Unreadable, {}};
    if (got == 0) break;
    filled += got;
  }
  if (filled > maxSize) return {FileReading::Outcome::TooLarge, {}};
  content.truncate(filled);
  return {FileReading::Outcome::Read, std::move(content)};
}

}  // namespace quorvane
