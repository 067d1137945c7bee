// The program's own pictures: read from the resources, drawn ahead where the
// build drew them, through the SVG reader elsewhere, and quiet either way.
#include <QtTest>

#include "BuiltInPictures.h"
#include "Picture.h"
#include "prerender/PixelFile.h"

using quorvane::forms::DrawPicture;
using quorvane::forms::PrerenderedPicture;
using quorvane::forms::ReadBuiltInPng;

class BuiltInPicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    warnings_.clear();
    previous_ = qInstallMessageHandler(&BuiltInPicturesTest::Record);
  }
  void cleanup() { qInstallMessageHandler(previous_); }

  // A picture that was not drawn ahead is simply not there: the caller falls
  // back to the vectors, and nothing is written on the terminal.
  void missingPicturesFailQuietly() {
    QVERIFY(ReadBuiltInPng(QStringLiteral(":/no/such/picture.png")).isNull());
    QVERIFY(
        PrerenderedPicture(QStringLiteral(":/pictures/minicalc/plus_blue.svg"), QSize(17, 19), 1.0)
            .isNull());
    QCOMPARE(warnings_, QStringList());
  }

  void picturesNotDrawnAheadComeFromTheirVectors() {
    const QPixmap picture =
        DrawPicture(QStringLiteral(":/pictures/minicalc/plus_blue.svg"), QSize(17, 19), 1.0);
    QCOMPARE(picture.size(), QSize(17, 19));
    QCOMPARE(warnings_, QStringList());
  }

  void builtInPngsAreRead() {
    QCOMPARE(ReadBuiltInPng(QStringLiteral(":/core/icons/quorvane32.png")).size(), QSize(32, 32));
  }

  // Only a drawing whose rows are each one colour is cut to its first column.
  void onlyUniformRowsAreKeptAsAColumn() {
    QImage gradient(6, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 6; ++x) gradient.setPixel(x, y, qRgb(10 * y, 20, 30));
    QCOMPARE(quorvane::ColumnIfRowsAreUniform(gradient), gradient.copy(0, 0, 1, 3));
    QImage sideways = gradient;
    sideways.setPixel(5, 1, qRgb(11, 20, 30));
    QCOMPARE(quorvane::ColumnIfRowsAreUniform(sideways), sideways);
  }

  // The opening window's gradient, drawn ahead as one column, comes back at
  // its full width, and a picture control stretches the column to the very
  // same pixels.
  void gradientsKeptAsAColumnPaintWhole() {
    const QString source = QStringLiteral(":/pictures/main/gradient_frame.svg");
    const QSize size(481, 107);
    QCOMPARE(quorvane::forms::DrawStretchablePicture(source, size, 1.0).width(), 1);
    const QImage whole =
        DrawPicture(source, size, 1.0).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(whole.size(), size);
    QVERIFY(whole.pixel(0, 0) != whole.pixel(0, 106));
    QCOMPARE(whole.pixel(480, 50), whole.pixel(0, 50));
    quorvane::forms::Picture picture;
    picture.setSource(source);
    picture.resize(size);
    QCOMPARE(picture.grab().toImage().convertToFormat(QImage::Format_RGB32), whole);
  }

  // A pixel file gives back the picture's premultiplied pixels, wherever its
  // bytes lie; an opaque picture comes back without alpha, as a pixmap keeps it.
  void pixelFilesKeepThePixels() {
    QImage seeThrough(5, 3, QImage::Format_ARGB32);
    seeThrough.fill(qRgba(200, 100, 50, 128));
    seeThrough.setPixel(4, 2, qRgba(10, 20, 30, 0));
    QImage opaque(7, 2, QImage::Format_RGB32);
    opaque.fill(qRgb(1, 2, 3));
    opaque.setPixel(6, 1, qRgb(250, 251, 252));
    for (const QImage& picture : {seeThrough, opaque}) {
      const QByteArray file = quorvane::EncodePixelFile(picture);
      const QImage expected = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
      // Once where the file's bytes are aligned, once a byte further on.
      for (int offset : {0, 1}) {
        QByteArray at(offset, '\0');
        at += file;
        const QImage read = quorvane::DecodePixelFile(
            reinterpret_cast<const uchar*>(at.constData()) + offset, file.size());
        QCOMPARE(read.size(), picture.size());
        QCOMPARE(read.hasAlphaChannel(), picture.hasAlphaChannel());
        QCOMPARE(read.convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
      }
    }
  }

  void damagedPixelFilesAreNoPictures() {
    QImage picture(4, 4, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    const QByteArray file = quorvane::EncodePixelFile(picture);
    const auto decode = [](const QByteArray& bytes) {
      return quorvane::DecodePixelFile(reinterpret_cast<const uchar*>(bytes.constData()),
                                       bytes.size());
    };
    QVERIFY(!decode(file).isNull());
    QVERIFY(decode(file.left(file.size() - 4)).isNull());  // a row cut short
    QVERIFY(decode(file + QByteArray(4, '\0')).isNull());  // bytes beyond the rows
    QVERIFY(decode(file.left(8)).isNull());                // a header cut short
    QByteArray otherTag = file;
    otherTag[0] = 'P';
    QVERIFY(decode(otherTag).isNull());
    QVERIFY(quorvane::DecodePixelFile(nullptr, 0).isNull());
  }

 private:
  static void Record(QtMsgType, const QMessageLogContext&, const QString& text) {
    warnings_ << text;
  }

  static inline QStringList warnings_;
  QtMessageHandler previous_ = nullptr;
};

QTEST_MAIN(BuiltInPicturesTest)
#include "tst_builtinpictures.moc"
