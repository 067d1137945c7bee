// A platform for window tests: a clock the test sets, and a record of every
// beep, sound, message box, opened link, started process, top-most change,
// clipboard text, file lock and file dialog, with message boxes and file
// dialogs answered at once, and settings in a file of the test's own.
//
//   quorvane::test::ScopedPlatform platform;      // installed until the end of the scope
//   platform->SetNow(39818.5);                    // 5 January 2009, 12:00:00
//   window.TypeSomethingWrong();
//   QCOMPARE(platform->beeps, 1);
//   QCOMPARE(platform->messages.size(), 1);
//   QCOMPARE(platform->messages[0].text, QString("Data non valida"));
//   platform->Advance(0.5 / 86400);               // half a second later
//
// Every field is public and plain, so tests read and reset it directly
// (platform->sounds.clear()). Nothing here touches a real device, the shell
// or the clipboard; the only files it makes are private folders and replaced
// files, where the test's temporary folder sends them.
#pragma once

#include <QList>
#include <QPointer>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "Platform.h"

namespace quorvane::test {

class RecordingPlatform : public Platform {
 public:
  struct Message {
    QPointer<QWidget> owner;
    QString text;
    MessageIcon icon = MessageIcon::Information;
  };
  struct Process {
    QString program;
    QStringList arguments;
  };
  struct TopMost {
    QPointer<QWidget> window;
    bool onTop = false;
  };

  // The clock: Now() returns `now` and then adds `step` to it, so a test can
  // make time pass on every reading. Default 5 January 2009 at 12:00:00, no step.
  void SetNow(SerialDate value) { now = value; }
  void SetNow(double days) { now = SerialDate(days); }
  void Advance(double days) { now = now + days; }

  SerialDate now{39818.5};
  double step = 0.0;

  int beeps = 0;
  QList<SoundEffect> sounds;  // in the order played
  QList<Message> messages;    // each answered with OK at once
  QList<QUrl> openedUrls;
  bool openUrlResult = true;  // what OpenUrl answers
  QList<Process> processes;
  bool startDetachedResult = true;
  std::map<QString, QString> executables;  // FindExecutable: name -> path; others empty
  QList<TopMost> topMostCalls;
  QString tempFolder = QStringLiteral("/tmp/quorvane-test/");

  // MakePrivateFolder: every template asked for, in order. Unless the test
  // gives the answer in `privateFolder` (empty text: none can be made), a
  // real private folder is made from the template, as the Qt platform makes
  // it. NewReplacementFile writes real files as well.
  QStringList privateFolderTemplates;
  std::optional<QString> privateFolder;
  // RemoveAbandonedFolders: every template asked for, in order; the folders
  // are really looked at and removed, as the Qt platform does.
  QStringList abandonedFolderTemplates;

  // SetClipboardText puts the text here; a test may put something first.
  QString clipboardText;

  QString runtimeFolder;  // empty: the system has none
  QString userName;

  // HoldFileLock: every path asked for, in order, each answered lockResult.
  QStringList lockedFiles;
  FileLock::Result lockResult = FileLock::Result::Locked;
  // HoldUserLock: likewise, answered userLockResult.
  QStringList userLocks;
  FileLock::Result userLockResult = FileLock::Result::Locked;

  // UserSettingsFile: an INI file at this path, looked at as the Qt platform
  // looks at its own. Left empty, it becomes a file in a temporary folder of
  // this platform's own, absent at first, so that no test reads or writes the
  // user's settings; two platforms given one path see one file, as two runs
  // of the program do.
  QString settingsFile;

  // ChooseFileToOpen: every title asked with, in order, each answered
  // fileToOpen (empty text: the user cancelled). ReadUserFile reads real
  // files, as the Qt platform does.
  QStringList fileDialogTitles;
  QString fileToOpen;

  // Runs inside ShowMessage, e.g. to check the window while the box would be up.
  std::function<void(const Message&)> onMessage;

  SerialDate Now() override;
  void Beep() override { ++beeps; }
  void PlaySound(SoundEffect sound) override { sounds.append(sound); }
  void ShowMessage(QWidget* owner, const QString& text, MessageIcon icon) override;
  bool OpenUrl(const QUrl& url) override;
  bool StartDetached(const QString& program, const QStringList& arguments) override;
  QString FindExecutable(const QString& name) override;
  void SetTopMost(QWidget* window, bool onTop) override;
  QString TempFolder() override { return tempFolder; }
  QString MakePrivateFolder(const QString& pathTemplate) override;
  int RemoveAbandonedFolders(const QString& pathTemplate, const QString& lockName,
                             const QStringList& files) override;
  std::unique_ptr<ReplacementFile> NewReplacementFile(const QString& destination) override;
  void SetClipboardText(const QString& text) override { clipboardText = text; }
  QString RuntimeFolder() override { return runtimeFolder; }
  QString UserName() override { return userName; }
  FileLock::Result HoldFileLock(const QString& path) override;
  FileLock::Result HoldUserLock(const QString& name) override;
  SettingsFile UserSettingsFile() override;
  QString ChooseFileToOpen(QWidget* owner, const QString& title, const QString& filter) override;
  FileReading ReadUserFile(const QString& path, qint64 maxSize) override;

 private:
  std::unique_ptr<QTemporaryDir> settingsFolder_;
};

// Installs a RecordingPlatform for its lifetime and puts the previous state
// back when it ends (the Qt platform in practice). Use -> to reach the recorder.
class ScopedPlatform {
 public:
  ScopedPlatform();
  ~ScopedPlatform();
  ScopedPlatform(const ScopedPlatform&) = delete;
  ScopedPlatform& operator=(const ScopedPlatform&) = delete;

  RecordingPlatform* operator->() { return &platform_; }
  RecordingPlatform& operator*() { return platform_; }

 private:
  RecordingPlatform platform_;
  Platform* previous_;
};

}  // namespace quorvane::test
