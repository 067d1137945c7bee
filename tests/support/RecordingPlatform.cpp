/*
 * Answers a window's platform requests from plain fields a test has filled in, and keeps what was
 * asked in lists the test reads back. File work is different: settings, user files, replacement
 * files and folders go through the real helpers. ScopedPlatform puts its recorder in place of the
 * current platform and restores the former one at the end, so nested scopes must end in reverse
 * order.
 */
#include "RecordingPlatform.h"

namespace quorvane::test {

// The first reading is `now` as set. With step 1.0 / 86400, later readings are one second apart.
SerialDate RecordingPlatform::Now() {
  const SerialDate reading = now;
  now = now + step;
  return reading;
}

void RecordingPlatform::ShowMessage(QWidget* owner, const QString& text, MessageIcon icon) {
  messages.append({owner, text, icon});
  // Recorded first, so the callback already finds the message in `messages`.
  if (onMessage) onMessage(messages.back());
}

bool RecordingPlatform::OpenUrl(const QUrl& url) {
  openedUrls.append(url);
  return openUrlResult;
}

bool RecordingPlatform::StartDetached(const QString& program, const QStringList& arguments) {
  processes.append({program, arguments});
  return startDetachedResult;
}

QString RecordingPlatform::FindExecutable(const QString& name) {
  const auto found = executables.find(name);
  // find, unlike operator[], adds no entry for an unknown name.
  return found == executables.end() ? QString() : found->second;
}

SettingsFile RecordingPlatform::UserSettingsFile() {
  if (settingsFile.isEmpty()) {
    settingsFolder_ = std::make_unique<QTemporaryDir>();
    settingsFile = settingsFolder_->filePath(QStringLiteral("Quorvane.ini"));
  }
  return {settingsFile, KindOfFile(settingsFile)};
}

QString RecordingPlatform::ChooseFileToOpen(QWidget*, const QString& title, const QString&) {
  fileDialogTitles.append(title);
  return fileToOpen;
}

FileReading RecordingPlatform::ReadUserFile(const QString& path, qint64 maxSize) {
  return ReadRegularFile(path, maxSize);
}

void RecordingPlatform::SetTopMost(QWidget* window, bool onTop) {
  topMostCalls.append({window, onTop});
}

QString RecordingPlatform::MakePrivateFolder(const QString& pathTemplate) {
  privateFolderTemplates.append(pathTemplate);
  return privateFolder ? *privateFolder : CreatePrivateFolder(pathTemplate);
}

int RecordingPlatform::RemoveAbandonedFolders(const QString& pathTemplate, const QString& lockName,
                                              const QStringList& files) {
  abandonedFolderTemplates.append(pathTemplate);
  // Qualified, because the bare name would find this member and recurse.
  return quorvane::RemoveAbandonedFolders(pathTemplate, lockName, files);
}

std::unique_ptr<ReplacementFile> RecordingPlatform::NewReplacementFile(const QString& destination) {
  return ReplacementFile::Create(destination);
}

FileLock::Result RecordingPlatform::HoldFileLock(const QString& path) {
  lockedFiles.append(path);
  return lockResult;
}

FileLock::Result RecordingPlatform::HoldUserLock(const QString& name) {
  userLocks.append(name);
  return userLockResult;
}

ScopedPlatform::ScopedPlatform() : previous_(&CurrentPlatform()) {
  InstallPlatform(&platform_);
}

ScopedPlatform::~ScopedPlatform() {
  // Runs before platform_ is destroyed, so the installed pointer does not dangle.
  InstallPlatform(previous_);
}

}  // namespace quorvane::test
