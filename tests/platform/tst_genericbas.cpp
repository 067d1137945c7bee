// GenericBas services and the Qt platform behind the seam.
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include "GenericBas.h"
#include "Platform.h"
#include "QtPlatform.h"
#include "RecordingPlatform.h"

using namespace quorvane;

// Checks the GenericBas functions in two ways. Where the call is what matters, a ScopedPlatform
// stands in, supplies the answers and records the requests; where the effect matters, a QtPlatform
// is used directly on real folders, windows and sounds. The file tests share dir_, which
// initTestCase fills before the first test runs.
class TestGenericBas : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    QFile file(dir_.path() + "/present.txt");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    // The link's target is never created, so the folder has an entry whose file does not exist.
    QVERIFY(QFile::link(dir_.path() + "/nowhere", dir_.path() + "/dangling"));
  }

  // Qt Test runs the slots in the order they are declared, so this reads the flag before any test
  // here calls SetTopMost.
  void onTopIsFalseAtStart() { QCOMPARE(bOnTop, false); }

  void fileExists_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("expected");
    const QString base = dir_.path();
    QTest::newRow("file") << base + "/present.txt" << true;
    QTest::newRow("directory") << base << false;
    QTest::newRow("directory with separator") << base + "/" << false;
    QTest::newRow("missing") << base + "/absent.txt" << false;
    QTest::newRow("below a file") << base + "/present.txt/child" << false;
    QTest::newRow("empty") << QString() << false;
    // System calls end a path at the NUL, which would leave the directory alone; the answer has to
    // be false.
    QTest::newRow("embedded NUL") << base + QChar(u'\0') + "/present.txt" << false;
    QTest::newRow("broken link") << base + "/dangling" << false;
    QTest::newRow("resource") << ":/core/sounds/custom202.wav" << true;
  }

  void fileExists() {
    QFETCH(QString, path);
    QFETCH(bool, expected);
    QCOMPARE(FileExists(path), expected);
  }

  void tempFolderEndsWithSeparator_data() {
    QTest::addColumn<QString>("reported");
    QTest::addColumn<QString>("expected");
    QTest::newRow("with separator") << "/var/tmp/"
                                    << "/var/tmp/";
    QTest::newRow("without separator") << "/var/tmp"
                                       << "/var/tmp" + QString(QDir::separator());
    // An unknown folder stays empty. With a separator added it would become "/", the root folder.
    QTest::newRow("unknown") << QString() << QString();
  }

  void tempFolderEndsWithSeparator() {
    QFETCH(QString, reported);
    QFETCH(QString, expected);
    test::ScopedPlatform platform;
    platform->tempFolder = reported;
    QCOMPARE(GetTempFolder(), expected);
  }

  void qtTempFolderIsAnExistingFolder() {
    QtPlatform qt;
    const QString folder = qt.TempFolder();
    QVERIFY(folder.endsWith(QDir::separator()));
    QVERIFY(QFileInfo(folder).isDir());
  }

  void handCursorOnClickableControlsOnly() {
    QWidget form;
    auto* check = new QCheckBox("c", &form);
    auto* option = new QRadioButton("o", &form);
    auto* button = new QPushButton("b", &form);
    auto* frame = new QFrame(&form);
    auto* nested = new QPushButton("n", frame);
    auto* label = new QLabel("l", &form);
    auto* text = new QLineEdit(&form);
    auto* scroll = new QScrollBar(Qt::Horizontal, &form);
    auto* picture = new QLabel(&form);
    // A cursor chosen before the call has to survive it.
    picture->setCursor(Qt::WhatsThisCursor);
    // A window the form owns has its own SetHandCursor call when it loads.
    auto* owned = new QDialog(&form);
    auto* ownedButton = new QPushButton("d", owned);

    SetHandCursor(&form);

    const QCursor hand = HandCursor();
    // The button inside the frame shows that the search goes down through plain containers.
    for (QWidget* clickable : {static_cast<QWidget*>(check), static_cast<QWidget*>(option),
                               static_cast<QWidget*>(button), static_cast<QWidget*>(nested)}) {
      QCOMPARE(clickable->cursor().shape(), hand.shape());
      // Every picture cursor has the shape BitmapCursor, so the hot spot is compared as well.
      QCOMPARE(clickable->cursor().hotSpot(), hand.hotSpot());
    }
    // A child without a cursor of its own reports its parent's, so the arrow here also shows that
    // the form itself was not given the hand.
    QCOMPARE(label->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(text->cursor().shape(), Qt::IBeamCursor);
    QCOMPARE(scroll->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(picture->cursor().shape(), Qt::WhatsThisCursor);
    QCOMPARE(frame->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(ownedButton->cursor().shape(), Qt::ArrowCursor);
  }

  void handCursorIsThePicture() {
    // Checked first, so that a missing resource is told apart from a wrongly built cursor.
    QVERIFY(QFile::exists(":/core/cursors/hand101.png"));
    const QCursor hand = HandCursor();
    QCOMPARE(hand.shape(), Qt::BitmapCursor);
    QCOMPARE(hand.hotSpot(), QPoint(5, 0));
    QCOMPARE(hand.pixmap().size(), QSize(32, 32));
  }

  void playSoundEffectGoesThroughTheSeamAndRunsQueuedEvents() {
    test::ScopedPlatform platform;
    bool queuedRan = false;
    // The test itself never enters an event loop, so the queued call can run only if
    // PlaySoundEffect processes events. It must run before the function returns, because it writes
    // to a local variable.
    QMetaObject::invokeMethod(
        this, [&] { queuedRan = true; }, Qt::QueuedConnection);
    PlaySoundEffect(kSoundClick);
    QVERIFY(queuedRan);
    PlaySoundEffect(kSoundCalculator);
    QCOMPARE(platform->sounds, (QList<int>{202, 201}));
  }

  void qtSoundsDoNotBlock() {
    // No audio device is needed: a sound that cannot play is simply not heard.
    QtPlatform qt;
    QElapsedTimer timer;
    timer.start();
    qt.PlaySound(201);
    qt.PlaySound(202);
    // A number that is not one of the two effects must return just as quickly.
    qt.PlaySound(999);
    QVERIFY(timer.elapsed() < 500);
  }

  void setTopMostGoesThroughTheSeam() {
    test::ScopedPlatform platform;
    QWidget window;
    SetTopMost(&window, true);
    SetTopMost(&window, false);
    QCOMPARE(platform->topMostCalls.size(), 2);
    QCOMPARE(platform->topMostCalls[0].window.data(), &window);
    QCOMPARE(platform->topMostCalls[0].onTop, true);
    QCOMPARE(platform->topMostCalls[1].onTop, false);
  }

  void qtTopMostKeepsPlaceAndVisibility() {
    QtPlatform qt;
    QWidget window;
    window.setGeometry(60, 70, 240, 130);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect before = window.geometry();
    // Each state is asked for twice, so a repeated request is covered too. Qt hides a window when
    // its flags change, so SetTopMost has to show it again in the same place.
    for (bool onTop : {true, true, false, false}) {
      qt.SetTopMost(&window, onTop);
      QCOMPARE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);
      QVERIFY(window.isVisible());
      QCOMPARE(window.geometry(), before);
    }
    // A window that was hidden gets the flag but must not be shown by it.
    QWidget hidden;
    qt.SetTopMost(&hidden, true);
    QVERIFY(hidden.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!hidden.isVisible());
  }

  void clockThroughTheSeam() {
    test::ScopedPlatform platform;
    platform->SetNow(39818.75);  // 5 January 2009, 18:00
    QCOMPARE(Now().Days(), 39818.75);
    // Today is the whole days of Now, with the fraction for the time dropped.
    QCOMPARE(Today().Days(), 39818.0);
  }

  void qtClockReading() {
    const QDateTime morning(QDate(2009, 1, 5), QTime(9, 5, 7, 800));
    // The 800 milliseconds are dropped: 9:05:07 is 32707 seconds of 86400. QCOMPARE would notice
    // them, since they change the value by about 2 parts in 10^10 and it tolerates about 1 in
    // 10^12.
    QCOMPARE(ToSerialDate(morning).Days(), 39818.0 + (9 * 3600 + 5 * 60 + 7) / 86400.0);
    QCOMPARE(ToSerialDate(QDateTime(QDate(1899, 12, 30), QTime(6, 0))).Days(), 0.25);
    // Day 0 is 30 December 1899. Before it the time still counts forward from midnight: two days
    // back plus 18 hours is -2 + 0.75 = -1.25.
    QCOMPARE(ToSerialDate(QDateTime(QDate(1899, 12, 28), QTime(18, 0))).Days(), -1.25);
  }

 private:
  QTemporaryDir dir_;
};

QTEST_MAIN(TestGenericBas)
#include "tst_genericbas.moc"
