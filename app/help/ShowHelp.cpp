#include "ShowHelp.h"

#include <QResource>
#include <QUrl>
#include <QWidget>
#include <memory>

#include "Platform.h"
#include "PrivateFiles.h"
#include "TempFolder.h"

namespace quorvane {

namespace {

constexpr const char* kPageResource = ":/help/help_page.htm";
constexpr const char* kPageName = "HelpQuorvane.htm";
constexpr const char* kFolderTemplate = "quorvane-XXXXXX";
// Held locked by the run that uses the folder, for as long as it runs.
constexpr const char* kInUseName = "in-use.lock";
constexpr const char* kFailure = "Impossibile visualizzare le informazioni.";

// The private folder of this run; empty until a page has been written.
QString& PrivateFolder() {
  static QString folder;
  return folder;
}

QString PageIn(const QString& folder) {
  return PathInFolder(folder, QString::fromLatin1(kPageName));
}

void RemoveFolder(const QString& folder) {
  RemoveFilesAndFolder(folder, {QString::fromLatin1(kPageName), QString::fromLatin1(kInUseName)});
}

// The folder written last time, as long as it is still a real folder of the
// current temporary folder; otherwise a new one. Empty when none can be made.
QString FolderForPage() {
  const QString temp = GetTempFolder();
  if (temp.isEmpty()) return {};
  QString& folder = PrivateFolder();
  if (!folder.isEmpty()) {
    if (IsRealFolderIn(folder, temp)) return folder;
    RemoveFolder(folder);
    folder.clear();
  }
  // Created with owner-only access under a name nobody can guess beforehand,
  // and marked in use, so that another run's clean-up leaves it alone. A
  // clean-up that came first takes the folder; a new one is made.
  Platform& platform = CurrentPlatform();
  for (int attempt = 0; attempt < 3; ++attempt) {
    folder = platform.MakePrivateFolder(temp + QString::fromLatin1(kFolderTemplate));
    if (folder.isEmpty()) return {};
    if (platform.HoldFileLock(PathInFolder(folder, QString::fromLatin1(kInUseName))) ==
        FileLock::Result::Locked)
      return folder;
    RemoveFolder(folder);
    folder.clear();
  }
  return {};
}

// Writes a new file beside the page and renames it over the page, so that a
// link planted in the page's place is replaced, not written through, and a
// viewer still showing the old copy keeps it.
bool WritePage(const QString& path, const QByteArray& bytes) {
  const std::unique_ptr<ReplacementFile> file = CurrentPlatform().NewReplacementFile(path);
  return file && file->Write(bytes) && file->Commit();
}

// The path of the freshly written page, or empty text.
QString WriteHelpPage() {
  const QResource resource(QString::fromLatin1(kPageResource));
  if (!resource.isValid()) return {};
  const QByteArray bytes = resource.uncompressedData();
  if (bytes.isEmpty()) return {};
  const QString folder = FolderForPage();
  if (folder.isEmpty()) return {};
  const QString page = PageIn(folder);
  return WritePage(page, bytes) ? page : QString();
}

}  // namespace

bool ShowHelp(QWidget* owner) {
  const QString page = WriteHelpPage();
  // A page that no viewer takes is a failure the user is told of, as one
  // that could not be written.
  if (!page.isEmpty() && FileExists(page) && CurrentPlatform().OpenUrl(QUrl::fromLocalFile(page)))
    return true;
  CurrentPlatform().ShowMessage(owner, QString::fromUtf8(kFailure), MessageIcon::Error);
  return false;
}

int RemoveAbandonedHelpFolders() {
  const QString temp = GetTempFolder();
  if (temp.isEmpty()) return 0;
  return CurrentPlatform().RemoveAbandonedFolders(temp + QString::fromLatin1(kFolderTemplate),
                                                  QString::fromLatin1(kInUseName),
                                                  {QString::fromLatin1(kPageName)});
}

void RemoveHelpPage() {
  QString& folder = PrivateFolder();
  if (folder.isEmpty()) return;
  RemoveFolder(folder);
  folder.clear();
}

QString HelpPagePath() {
  const QString& folder = PrivateFolder();
  return folder.isEmpty() ? QString() : PageIn(folder);
}

}  // namespace quorvane
