/*
 * Keeps one QSoundEffect for each URL string and reuses it on later calls, after stopping whatever
 * is still playing.
 */
#include "SoundModule.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace {

// Owned by the application object, so they go before the audio back end does.
QHash<QString, QPointer<QSoundEffect>>& Players() {
  static QHash<QString, QPointer<QSoundEffect>> players;
  return players;
}

}  // namespace

extern "C" Q_DECL_EXPORT void QuorvanePlaySound(const char* url) {
  if (url == nullptr || QCoreApplication::instance() == nullptr) return;
  const QString source = QString::fromUtf8(url);
  QPointer<QSoundEffect>& slot = Players()[source];
  // Null at first use, and again if the effect was deleted meanwhile, because QPointer clears
  // itself.
  if (slot.isNull()) {
    auto* effect = new QSoundEffect(QCoreApplication::instance());
    effect->setSource(QUrl(source));
    slot = effect;
  }
  for (const QPointer<QSoundEffect>& other : Players()) {
    if (other != nullptr && other != slot && other->isPlaying()) other->stop();
  }
  // Stopping first makes a repeated sound start over from its beginning.
  if (slot->isPlaying()) slot->stop();
  slot->play();
}
