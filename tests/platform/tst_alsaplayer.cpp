// The ALSA sound module's parts: reading WAVE images, and the player thread
// on ALSA's "null" device, which takes the samples without a sound card.
#include <QFile>
#include <QtTest>
#include <optional>
#include <string>

#include "AlsaPlayer.h"
#include "WaveSound.h"

using quorvane::sound::AlsaPlayer;
using quorvane::sound::ReadWave;
using quorvane::sound::WaveSound;

namespace {

using Bytes = std::string;

// Builds WAVE images byte by byte, gives them to ReadWave, and plays sounds from the resources
// through AlsaPlayer. The small builders nest: U16 and U32 write little-endian numbers, Chunk
// wraps a body, Format makes the format chunk and Riff puts the file header in front. The player
// tests call Play, then WaitUntilIdle, and read the outcome counts last, since playing goes on in
// another thread.
Bytes U32(std::uint32_t v) {
  return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
}
Bytes U16(std::uint16_t v) {
  return {char(v), char(v >> 8)};
}
// The size field counts the body without its pad byte: "abc" is stored with size 3 but takes 4 + 4
// + 3 + 1 = 12 bytes.
Bytes Chunk(const char* id, const Bytes& body) {
  Bytes chunk = id + U32(static_cast<std::uint32_t>(body.size())) + body;
  if (body.size() % 2) chunk += '\0';
  return chunk;
}
Bytes Format(int tag, int channels, int rate, int bits) {
  // Bytes in one frame, all channels together: 16-bit stereo gives 2 * 16 / 8 = 4, and 44100 * 4 =
  // 176400 bytes a second.
  const int block = channels * bits / 8;
  return Chunk("fmt ",
               U16(tag) + U16(channels) + U32(rate) + U32(rate * block) + U16(block) + U16(bits));
}
Bytes Riff(const Bytes& chunks) {
  // The RIFF size includes the four letters of "WAVE". Whatever a test appends to the returned
  // bytes lies outside that size.
  return "RIFF" + U32(static_cast<std::uint32_t>(chunks.size() + 4)) + "WAVE" + chunks;
}

std::optional<WaveSound> Read(const Bytes& image) {
  return ReadWave({reinterpret_cast<const std::uint8_t*>(image.data()), image.size()});
}

Bytes Resource(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

std::shared_ptr<const WaveSound> Sound(const Bytes& image) {
  // An unreadable image becomes a null pointer, which the caller has to check before it plays the
  // sound.
  auto sound = Read(image);
  return sound ? std::make_shared<const WaveSound>(std::move(*sound)) : nullptr;
}

}  // namespace

// Lets the byte strings travel as a test data column through addColumn and QFETCH.
Q_DECLARE_METATYPE(Bytes)

class TestAlsaPlayer : public QObject {
  Q_OBJECT

 private slots:
  void readWave_data() {
    QTest::addColumn<Bytes>("image");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("frames");
    QTest::newRow("chime") << Resource(":/core/sounds/chime.wav") << true << 1 << 11000 << 8
                           << 10556;
    // An odd data chunk, padded to an even size.
    QTest::newRow("click") << Resource(":/core/sounds/click.wav") << true << 1 << 11025 << 8 << 489;
    // The reader has to step over LIST's pad byte to find the next chunk. Twelve bytes at four a
    // frame make 3 frames.
    QTest::newRow("16-bit stereo after an odd LIST chunk")
        << Riff(Chunk("LIST", "abc") + Format(1, 2, 44100, 16) + Chunk("data", Bytes(12, '\1')))
        << true << 2 << 44100 << 16 << 3;
    // Five bytes at two a frame make 2 frames, and the fifth byte is left out.
    QTest::newRow("a half frame at the end is dropped")
        << Riff(Format(1, 1, 8000, 16) + Chunk("data", Bytes(5, '\1'))) << true << 1 << 8000 << 16
        << 2;
    // The data chunk is appended by hand because Chunk would pad its three bytes.
    QTest::newRow("no final pad byte")
        << Riff(Format(1, 1, 8000, 8)) + "data" + U32(3) + "abc" << true << 1 << 8000 << 8 << 3;
    const Bytes samples = Chunk("data", Bytes(8, '\1'));
    QTest::newRow("not RIFF") << "RIFX" + Riff(Format(1, 1, 8000, 8) + samples).substr(4) << false
                              << 0 << 0 << 0 << 0;
    QTest::newRow("floating point")
        << Riff(Format(3, 1, 8000, 32) + samples) << false << 0 << 0 << 0 << 0;
    QTest::newRow("24 bits") << Riff(Format(1, 1, 8000, 24) + samples) << false << 0 << 0 << 0 << 0;
    QTest::newRow("no channels") << Riff(Format(1, 0, 8000, 8) + samples) << false << 0 << 0 << 0
                                 << 0;
    QTest::newRow("samples before their format")
        << Riff(samples + Format(1, 1, 8000, 8)) << false << 0 << 0 << 0 << 0;
    // The chunk announces 100 bytes and three follow, so the image is refused instead of being
    // read short.
    QTest::newRow("data running past the end")
        << Riff(Format(1, 1, 8000, 8)) + "data" + U32(100) + "abc" << false << 0 << 0 << 0 << 0;
    QTest::newRow("no data") << Riff(Format(1, 1, 8000, 8)) << false << 0 << 0 << 0 << 0;
    // The length is given because the literal contains zero bytes, where a plain C string would
    // end.
    QTest::newRow("cut inside the header")
        << Bytes("RIFF\x10\0\0\0WA", 10) << false << 0 << 0 << 0 << 0;
  }

  void readWave() {
    QFETCH(Bytes, image);
    QFETCH(bool, readable);
    const auto sound = Read(image);
    QCOMPARE(sound.has_value(), readable);
    // The zeros in the rows of unreadable images are never compared.
    if (!sound) return;
    QTEST(sound->channels, "channels");
    QTEST(static_cast<int>(sound->rate), "rate");
    QTEST(sound->bitsPerSample, "bits");
    QTEST(static_cast<int>(sound->Frames()), "frames");
    // The stored samples are a whole number of frames, so a player can step through them by
    // FrameBytes.
    QCOMPARE(sound->samples.size(), sound->Frames() * sound->FrameBytes());
  }

  void playsToTheEndOnADevice() {
    AlsaPlayer player("null");
    const auto chime = Sound(Resource(":/core/sounds/chime.wav"));
    const auto click = Sound(Resource(":/core/sounds/click.wav"));
    QVERIFY(chime && click);
    player.Play(chime);
    // The first sound has to end before the second is asked for, as both must count as finished.
    player.WaitUntilIdle();
    // Another format on the device left open.
    player.Play(click);
    player.WaitUntilIdle();
    const AlsaPlayer::Outcome outcome = player.Outcomes();
    QCOMPARE(outcome.finished, 2);
    QCOMPARE(outcome.failed, 0);
  }

  void failsQuietlyWithoutADevice() {
    AlsaPlayer player("quorvane-no-such-device");
    const auto click = Sound(Resource(":/core/sounds/click.wav"));
    // The second round shows that a failed opening does not stop the player: the next sound is
    // tried and counted too.
    for (int i = 0; i < 2; ++i) {
      player.Play(click);
      player.WaitUntilIdle();
    }
    QCOMPARE(player.Outcomes().failed, 2);
    QCOMPARE(player.Outcomes().finished, 0);
  }

  void nothingToPlayIsIgnored() {
    AlsaPlayer player("null");
    player.Play(nullptr);
    // A default WaveSound holds no sound to play. Like the null pointer it must raise none of the
    // three counts, and WaitUntilIdle must still return.
    player.Play(std::make_shared<const WaveSound>());
    player.WaitUntilIdle();
    const AlsaPlayer::Outcome outcome = player.Outcomes();
    QCOMPARE(outcome.finished + outcome.cut + outcome.failed, 0);
  }
};

QTEST_GUILESS_MAIN(TestAlsaPlayer)
#include "tst_alsaplayer.moc"
