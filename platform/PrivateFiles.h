// Files and folders that other users of the machine cannot aim at: a private
// folder under an unpredictable name, and a file replaced whole by renaming a
// new copy over it. These are what the Qt platform does behind the door
// (Platform.h); the windows reach them only through it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

class QTemporaryFile;

namespace quorvane {

// Makes a folder with owner-only access from a template whose trailing
// XXXXXX become random characters. Its path, or empty text.
QString CreatePrivateFolder(const QString& pathTemplate);

// Removes the private folders an earlier run left behind, when it was killed
// before it could remove its own: the folders made from `pathTemplate`
// ("/tmp/quorvane-XXXXXX") that belong to this user, are real folders, not
// links, hold nothing but `lockName`, the files named in `files` and the
// replacement files left beside them ("<file>.XXXXXX"), and whose lock
// file no running copy holds (FileLock). Each such folder goes with what it
// holds; links inside are removed, never followed. Returns how many went.
int RemoveAbandonedFolders(const QString& pathTemplate, const QString& lockName,
                           const QStringList& files);

// The path of the file `name` inside `folder`.
QString PathInFolder(const QString& folder, const QString& name);

// True while `folder` is a real folder, not a link, directly inside
// `parent`, both as the system resolves them: a folder made earlier in a
// temporary folder that has since been changed, or swapped for a link, is
// not taken for it.
bool IsRealFolderIn(const QString& folder, const QString& parent);

// Removes the files named in `files` from the folder (a link among them is
// removed itself, what it points to is not touched), then the folder if
// that left it empty: whatever else lies there is not the program's to
// delete.
void RemoveFilesAndFolder(const QString& folder, const QStringList& files);

// A new file written beside its destination and then renamed over it. The
// new file is created exclusively under an unpredictable name, and the rename
// replaces whatever bears the destination's name, a link included, without
// looking through it; a reader still holding the old copy keeps it. (QSaveFile
// would write to a link's target.)
//
//   auto file = ReplacementFile::Create(path);
//   if (file && file->Write(bytes) && file->Commit()) { /* path holds bytes */ }
class ReplacementFile {
 public:
  // "<destination>.XXXXXX", opened for writing; nullptr when it cannot be made.
  static std::unique_ptr<ReplacementFile> Create(const QString& destination);

  // Removes the new file unless it has replaced the destination.
  ~ReplacementFile();
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  // Writes all the bytes and flushes them; false when any is not written.
  bool Write(const QByteArray& bytes);

  // Closes the new file and renames it over the destination.
  bool Commit();

 private:
  ReplacementFile(QString destination, std::unique_ptr<QTemporaryFile> file);

  QString destination_;
  std::unique_ptr<QTemporaryFile> file_;
};

}  // namespace quorvane
