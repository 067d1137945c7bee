// The production platform: the Qt services behind the Platform seam.
#pragma once

#include <QPointer>
#include <map>
#include <memory>

#include "Platform.h"

namespace quorvane {

class QtPlatform final : public Platform {
 public:
  ~QtPlatform() override;
  SerialDate Now() override;
  void Beep() override;
  void PlaySound(SoundEffect sound) override;
  void ShowMessage(QWidget* owner, const QString& text, MessageIcon icon) override;
  bool OpenUrl(const QUrl& url) override;
  bool StartDetached(const QString& program, const QStringList& arguments) override;
  QString FindExecutable(const QString& name) override;
  void SetTopMost(QWidget* window, bool onTop) override;
  QString TempFolder() override;
  QString MakePrivateFolder(const QString& pathTemplate) override;
  int RemoveAbandonedFolders(const QString& pathTemplate, const QString& lockName,
                             const QStringList& files) override;
  std::unique_ptr<ReplacementFile> NewReplacementFile(const QString& destination) override;
  void SetClipboardText(const QString& text) override;
  QString RuntimeFolder() override;
  QString UserName() override;
  FileLock::Result HoldFileLock(const QString& path) override;
  SettingsFile UserSettingsFile() override;
  QString ChooseFileToOpen(QWidget* owner, const QString& title, const QString& filter) override;
  FileReading ReadUserFile(const QString& path, qint64 maxSize) override;
  FileLock::Result HoldUserLock(const QString& name) override;

 private:
  // The sound module (sound/SoundModule.h: ALSA, else Qt Multimedia), loaded
  // at the first sound rather than at start-up: audio libraries and the
  // device are slow to bring up. Without a module the program is silent.
  using PlayFunction = void (*)(const char* url);
  PlayFunction SoundPlayer();

  bool soundLoaded_ = false;
  PlayFunction play_ = nullptr;
  QPointer<QObject> frameWatcher_;  // while the first sound waits for the first frame
  const char* pendingSound_ = nullptr;

  // The locks taken, by path, each held until the platform ends with the run.
  std::map<QString, std::unique_ptr<FileLock>> locks_;
  std::map<QString, std::unique_ptr<UserLock>> userLocks_;
};

}  // namespace quorvane
