#include "PrivateFiles.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>
#include <utility>

#include "FileLock.h"

namespace quorvane {

namespace {

constexpr int kRandomLetters = 6;  // the XXXXXX of a template

// A real folder, not a link, of this user.
bool IsOwnFolder(const QString& path) {
  struct stat info {};
  if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return false;
  return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid();
}

// Nothing in the folder but what the program puts there.
bool HoldsOnlyOurs(const QDir& folder, const QString& lockName, const QStringList& files) {
  for (const QString& entry :
       folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
    bool ours = entry == lockName;
    for (const QString& file : files) {
      const bool leftBeside = entry.size() == file.size() + 1 + kRandomLetters &&
                              entry.startsWith(file + QLatin1Char('.'));
      ours = ours || entry == file || leftBeside;
    }
    if (!ours) return false;
    // A folder inside is no file of ours; a link is one, removed as a link.
    const QFileInfo info(folder.filePath(entry));
    if (info.isDir() && !info.isSymLink()) return false;
  }
  return true;
}

// The name of a folder made from the template with this prefix. Checked by
// hand: a regular expression would load and compile the pattern engine at
// every start, for a look at the names in the temporary folder.
bool MadeFromTemplate(const QString& name, const QString& prefix) {
  if (name.size() != prefix.size() + kRandomLetters || !name.startsWith(prefix)) return false;
  for (qsizetype i = prefix.size(); i < name.size(); ++i) {
    const char16_t c = name.at(i).unicode();
    const bool letterOrDigit =
        (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
    if (!letterOrDigit) return false;
  }
  return true;
}

}  // namespace

int RemoveAbandonedFolders(const QString& pathTemplate, const QString& lockName,
                           const QStringList& files) {
  const QFileInfo templateInfo(pathTemplate);
  QString prefix = templateInfo.fileName();
  if (!prefix.endsWith(QStringLiteral("XXXXXX"))) return 0;
  prefix.chop(kRandomLetters);
  const QDir parent = templateInfo.dir();
  int removed = 0;
  for (const QString& entry : parent.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
    if (!MadeFromTemplate(entry, prefix)) continue;
    const QString path = parent.filePath(entry);
    if (!IsOwnFolder(path)) continue;
    const QDir folder(path);
    if (!HoldsOnlyOurs(folder, lockName, files)) continue;
    // A running copy holds the lock of its folder for as long as it runs.
    FileLock lock(folder.filePath(lockName));
    if (lock.TryLock() != FileLock::Result::Locked) continue;
    for (const QString& file :
         folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
      QFile::remove(folder.filePath(file));
    if (QDir().rmdir(path)) ++removed;
  }
  return removed;
}

QString PathInFolder(const QString& folder, const QString& name) {
  return QDir(folder).filePath(name);
}

bool IsRealFolderIn(const QString& folder, const QString& parent) {
  const QFileInfo info(folder);
  return !info.isSymLink() && info.isDir() &&
         info.dir().canonicalPath() == QDir(parent).canonicalPath();
}

void RemoveFilesAndFolder(const QString& folder, const QStringList& files) {
  for (const QString& file : files) QFile::remove(PathInFolder(folder, file));
  QDir().rmdir(folder);
}

QString CreatePrivateFolder(const QString& pathTemplate) {
  // QTemporaryDir makes it with owner-only access under a name nobody can
  // guess beforehand; it is left in place for its owner to remove.
  QTemporaryDir created(pathTemplate);
  if (!created.isValid()) return {};
  // Otherwise the folder would be deleted as `created` goes out of scope, before the caller could
  // use it.
  created.setAutoRemove(false);
  return created.path();
}

std::unique_ptr<ReplacementFile> ReplacementFile::Create(const QString& destination) {
  auto file = std::make_unique<QTemporaryFile>(destination + QStringLiteral(".XXXXXX"));
  if (!file->open()) return nullptr;
  return std::unique_ptr<ReplacementFile>(new ReplacementFile(destination, std::move(file)));
}

ReplacementFile::ReplacementFile(QString destination, std::unique_ptr<QTemporaryFile> file)
    : destination_(std::move(destination)), file_(std::move(file)) {}

ReplacementFile::~ReplacementFile() = default;

bool ReplacementFile::Write(const QByteArray& bytes) {
  // The flush brings out errors that buffering would hide, such as a full disk.
  return file_->write(bytes) == bytes.size() && file_->flush();
}

bool ReplacementFile::Commit() {
  const QByteArray written = QFile::encodeName(file_->fileName());
  file_->close();
  std::error_code error;
  std::filesystem::rename(written.constData(), QFile::encodeName(destination_).constData(), error);
  if (error) return false;
  // Reached only once the rename has succeeded; until then the destructor still removes the new
  // file.
  file_->setAutoRemove(false);
  return true;
}

}  // namespace quorvane
