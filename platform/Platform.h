// The one door from the windows to the platform: the clock, sounds, message
// boxes, the shell, processes, window order and the temporary folder.
//
// Windows never call these platform services directly; they go through
// CurrentPlatform(). Tests install a RecordingPlatform (see
// tests/support/RecordingPlatform.h) to fix the clock, count beeps and sounds
// and answer message boxes at once.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include "quorvane/SerialDate.h"

class QWidget;

namespace quorvane {

enum class MessageIcon { Information, Error };

class Platform {
 public:
  virtual ~Platform() = default;

  // Local date and time.
  virtual SerialDate Now() = 0;

  // The system beep.
  virtual void Beep() = 0;

  // Starts playing a built-in sound ("CUSTOM" 201 or 202) and returns at once;
  // a new sound cuts off the one still playing. Unknown ids play nothing.
  virtual void PlaySound(int soundId) = 0;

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
