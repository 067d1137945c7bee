// The production platform: the Qt services behind the Platform seam.
#pragma once

#include <QPointer>

#include "Platform.h"

class QDateTime;
class QSoundEffect;

namespace quorvane {

class QtPlatform final : public Platform {
 public:
  SerialDate Now() override;
  void Beep() override;
  void PlaySound(int soundId) override;
  void ShowMessage(QWidget* owner, const QString& text, MessageIcon icon) override;
  bool OpenUrl(const QUrl& url) override;
  bool StartDetached(const QString& program, const QStringList& arguments) override;
  QString FindExecutable(const QString& name) override;
  void SetTopMost(QWidget* window, bool onTop) override;
  QString TempFolder() override;

 private:
  QSoundEffect* Player(int soundId);

  // Made on the first sound rather than at start-up: opening the audio
  // device is slow and most runs never play anything. Owned by the
  // application object, so they go before the audio back end does.
  QPointer<QSoundEffect> chime_;  // 201
  QPointer<QSoundEffect> click_;  // 202
};

// The serial value of a local date and time, to the second.
SerialDate ToSerialDate(const QDateTime& local);

}  // namespace quorvane
