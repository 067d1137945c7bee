// The sound module on ALSA: the light way to the sound device on Linux, with
// nothing loaded beyond alsa-lib and whatever the user's ALSA configuration
// routes the sound through.
#include <QFile>
#include <QUrl>
#include <memory>
#include <string>
#include <unordered_map>

#include "AlsaPlayer.h"
#include "SoundModule.h"
#include "WaveSound.h"

namespace {

using quorvane::sound::AlsaPlayer;
using quorvane::sound::WaveSound;

std::shared_ptr<const WaveSound> ReadSound(const QString& source) {
  const QUrl url(source);
  const QString path =
      url.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + url.path() : url.toLocalFile();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  const QByteArray image = file.readAll();
  auto sound = quorvane::sound::ReadWave({reinterpret_cast<const std::uint8_t*>(image.constData()),
                                          static_cast<std::size_t>(image.size())});
  if (!sound) return nullptr;
  return std::make_shared<const WaveSound>(std::move(*sound));
}

}  // namespace

extern "C" Q_DECL_EXPORT void QuorvanePlaySound(const char* url) {
  if (url == nullptr) return;
  // Each sound read once; the caller is the application's thread.
  static std::unordered_map<std::string, std::shared_ptr<const WaveSound>> sounds;
  std::shared_ptr<const WaveSound>& sound = sounds[url];
  if (!sound) sound = ReadSound(QString::fromUtf8(url));
  static AlsaPlayer player;
  player.Play(sound);
}
