// The built-in sound effects are complete 8-bit mono PCM WAVE images of the
// exact sizes the players expect.
#include <QFile>
#include <QtEndian>
#include <QtTest>
#include <algorithm>
#include <cstdlib>

namespace {

quint32 U32(const QByteArray& bytes, int at) {
  return qFromLittleEndian<quint32>(bytes.constData() + at);
}
quint16 U16(const QByteArray& bytes, int at) {
  return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// Mean distance from silence (128) of the samples in [from, to).
double Loudness(const QByteArray& samples, qsizetype from, qsizetype to) {
  double sum = 0;
  for (qsizetype i = from; i < to; ++i) sum += std::abs(static_cast<quint8>(samples[i]) - 128);
  return sum / static_cast<double>(to - from);
}

}  // namespace

class TestSounds : public QObject {
  Q_OBJECT

 private slots:
  void header_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("dataBytes");
    QTest::newRow("chime") << ":/core/sounds/chime.wav" << 11000 << 10556;
    QTest::newRow("click") << ":/core/sounds/click.wav" << 11025 << 489;
  }

  void header() {
    QFETCH(QString, path);
    QFETCH(int, rate);
    QFETCH(int, dataBytes);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QByteArray bytes = file.readAll();

    // RIFF chunks are word aligned, so an odd data chunk carries one pad byte.
    const int padded = dataBytes + (dataBytes % 2);
    QCOMPARE(bytes.size(), 44 + padded);
    QCOMPARE(bytes.mid(0, 4), QByteArray("RIFF"));
    QCOMPARE(U32(bytes, 4), quint32(bytes.size() - 8));
    QCOMPARE(bytes.mid(8, 4), QByteArray("WAVE"));
    QCOMPARE(bytes.mid(12, 4), QByteArray("fmt "));
    QCOMPARE(U32(bytes, 16), 16u);
    QCOMPARE(U16(bytes, 20), quint16(1));  // PCM
    QCOMPARE(U16(bytes, 22), quint16(1));  // mono
    QCOMPARE(U32(bytes, 24), quint32(rate));
    QCOMPARE(U32(bytes, 28), quint32(rate));  // bytes per second at one byte a sample
    QCOMPARE(U16(bytes, 32), quint16(1));     // block align
    QCOMPARE(U16(bytes, 34), quint16(8));     // bits per sample
    QCOMPARE(bytes.mid(36, 4), QByteArray("data"));
    QCOMPARE(U32(bytes, 40), quint32(dataBytes));
  }

  void chimeIsSoftAndFadesOut() {
    QFile file(":/core/sounds/chime.wav");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray samples = file.readAll().mid(44, 10556);
    const qsizetype tenth = samples.size() / 10;
    const double start = Loudness(samples, 0, tenth);
    const double end = Loudness(samples, samples.size() - tenth, samples.size());
    QVERIFY2(start > 5 * end, qPrintable(QString("start %1, end %2").arg(start).arg(end)));
    const auto peak = std::max_element(samples.begin(), samples.end(), [](char a, char b) {
      return std::abs(static_cast<quint8>(a) - 128) < std::abs(static_cast<quint8>(b) - 128);
    });
    QVERIFY(std::abs(static_cast<quint8>(*peak) - 128) < 64);
  }

  void clickIsLoud() {
    QFile file(":/core/sounds/click.wav");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray samples = file.readAll().mid(44, 489);
    QVERIFY(Loudness(samples, 0, 50) > 40);
  }
};

QTEST_GUILESS_MAIN(TestSounds)
#include "tst_sounds.moc"
