// The program's own pictures: read from the resources, drawn ahead where the
// build drew them, through the SVG reader elsewhere, and quiet either way.
#include <QtTest>

#include "BuiltInPictures.h"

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

 private:
  static void Record(QtMsgType, const QMessageLogContext&, const QString& text) {
    warnings_ << text;
  }

  static inline QStringList warnings_;
  QtMessageHandler previous_ = nullptr;
};

QTEST_MAIN(BuiltInPicturesTest)
#include "tst_builtinpictures.moc"
