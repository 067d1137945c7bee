/*
 * Makes a private folder, and replaces a file through a temporary one beside it, which Create
 * opens, Write fills and Commit renames into place.
 */
#include "PrivateFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>
#include <utility>

namespace quorvane {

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
