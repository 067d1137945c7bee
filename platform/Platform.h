// The one door from the windows to the platform: the clock, sounds, message
// boxes, the shell, processes, window order, the clipboard, temporary files
// and folders, the user's runtime folder, file locks, the user's settings and
// the choice and reading of a file.
//
// Windows never call these platform services directly; they go through
// CurrentPlatform(). Tests install a RecordingPlatform (see
// tests/support/RecordingPlatform.h) to fix the clock, count beeps and sounds,
// answer message boxes at once and see what the windows asked for.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>

#include "FileLock.h"
#include "PrivateFiles.h"
#include "RegularFiles.h"
#include "SoundEffects.h"
#include "quorvane/SerialDate.h"

class QSettings;
class QWidget;

namespace quorvane {

enum class MessageIcon { Information, Error };

// The file of the program's settings and what stands at its path.
struct SettingsFile {
  QString path;
  FileKind kind = FileKind::Missing;

  // Only a regular file, or none yet, is handed to QSettings: it would wait
  // for ever on a pipe, and take a folder for empty settings it can never save.
  bool CanOpen() const { return kind == FileKind::Missing || kind == FileKind::Regular; }
};

// The settings kept in the file, an INI file that reads as empty until it
// exists; nullptr when the file cannot be opened.
std::unique_ptr<QSettings> OpenSettings(const SettingsFile& file);

class Platform {
 public:
  virtual ~Platform() = default;

  // Local date and time, to the second.
  virtual SerialDate Now() = 0;

  // The system beep.
  virtual void Beep() = 0;

  // Starts playing a built-in sound and returns at once; a new sound cuts
  // off the one still playing.
  virtual void PlaySound(SoundEffect sound) = 0;

  // A modal message box titled "Quorvane" with one OK button; returns when it is closed.
  virtual void ShowMessage(QWidget* owner, const QString& text, MessageIcon icon) = 0;

  // Opens a file or link with the desktop's default handler. False when nothing took it.
  virtual bool OpenUrl(const QUrl& url) = 0;

  // Starts a program without waiting for it. False when it could not start.
  virtual bool StartDetached(const QString& program, const QStringList& arguments) = 0;

  // The full path of a program found on the PATH, or empty text.
  virtual QString FindExecutable(const QString& name) = 0;

  // Keeps a top-level window above all others, or returns it to the normal
  // order, without moving or resizing it.
  virtual void SetTopMost(QWidget* window, bool onTop) = 0;

  // The temporary folder, ending with a path separator; empty when unknown.
  virtual QString TempFolder() = 0;

  // Makes a folder that only this user may enter, under a name nobody can
  // guess beforehand: the trailing XXXXXX of the template become random
  // characters ("/tmp/quorvane-XXXXXX"). Its path, or empty text when it
  // cannot be made.
  virtual QString MakePrivateFolder(const QString& pathTemplate) = 0;

  // Removes the private folders from `pathTemplate` that earlier runs left
  // behind and no running copy uses (RemoveAbandonedFolders in
  // PrivateFiles.h); how many went.
  virtual int RemoveAbandonedFolders(const QString& pathTemplate, const QString& lockName,
                                     const QStringList& files) = 0;

  // A new file beside `destination`, to be written and then renamed over it
  // (PrivateFiles.h); nullptr when it cannot be created.
  virtual std::unique_ptr<ReplacementFile> NewReplacementFile(const QString& destination) = 0;

  // Puts the text on the clipboard in place of whatever was there.
  virtual void SetClipboardText(const QString& text) = 0;

  // The user's own folder for the files of running programs, or empty text
  // where the system gives none.
  virtual QString RuntimeFolder() = 0;

  // The user's login name as the environment gives it; empty when unknown.
  virtual QString UserName() = 0;

  // Takes an exclusive lock on the file and keeps it for the rest of the run
  // (FileLock.h); never waits. Asked again for a file it holds, the answer is
  // Locked; a lock that failed is tried afresh.
  virtual FileLock::Result HoldFileLock(const QString& path) = 0;

  // The program's settings file in the user's configuration
  // (~/.config/Quorvane/Quorvane.ini), as it stands now.
  virtual SettingsFile UserSettingsFile() = 0;

  // The program's settings (OpenSettings of UserSettingsFile()); nullptr
  // when what stands at their path is not a file to open.
  std::unique_ptr<QSettings> UserSettings();

  // Asks the user for an existing file to read, in a modal dialog with this
  // title and filter ("Testo (*.txt)"). Its path, or empty text when the user
  // cancelled.
  virtual QString ChooseFileToOpen(QWidget* owner, const QString& title, const QString& filter) = 0;

  // Reads a file whole when it is a regular file of at most maxSize bytes
  // (ReadRegularFile in RegularFiles.h).
  virtual FileReading ReadUserFile(const QString& path, qint64 maxSize) = 0;

  // The same with a lock of this user's outside the file system, by name
  // (UserLock in FileLock.h), for where no lock file can be used.
  virtual FileLock::Result HoldUserLock(const QString& name) = 0;
};

// The platform in use: the Qt one unless a test installed another.
Platform& CurrentPlatform();

// Installs a platform for the rest of the run (tests); nullptr restores the Qt one.
// The caller keeps ownership.
void InstallPlatform(Platform* platform);

// Today() and Now() of the current platform.
SerialDate Now();
SerialDate Today();

}  // namespace quorvane
