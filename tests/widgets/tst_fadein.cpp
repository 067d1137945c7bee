// The fade-in: from alpha 10 to 255, one more every 3 ms, driven by the event
// loop, so the window is usable, and can be closed, while it fades.
//
// The tests drive the fade's clock themselves (setCurrentTime), so that no
// check depends on how fast the machine runs.
#include <QAbstractAnimation>
#include <QPointer>
#include <QtTest>

#include "FadeIn.h"

using namespace quorvane;

namespace {

int AlphaOf(const QWidget& window) {
  return qRound(window.windowOpacity() * 255);
}

void QuietOpacityWarnings() {
  // The offscreen platform keeps the opacity but warns at each change.
  static const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (text.contains(QLatin1String("does not support setting window opacity"))) return;
        if (previous) previous(type, context, text);
      });
}

}  // namespace

class TestFadeIn : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QuietOpacityWarnings(); }

  void supportedOnThisPlatform() { QVERIFY(CanFadeWindows()); }

  void alphaByTime_data() {
    QTest::addColumn<int>("elapsedMs");
    QTest::addColumn<int>("alpha");
    QTest::newRow("before the start") << -5 << 10;
    QTest::newRow("start") << 0 << 10;
    QTest::newRow("within the first step") << 2 << 10;
    QTest::newRow("second step") << 3 << 11;
    QTest::newRow("third step") << 6 << 12;
    QTest::newRow("half way") << 367 << 132;
    QTest::newRow("last step but one") << 732 << 254;
    QTest::newRow("just before the end") << 734 << 254;
    QTest::newRow("end") << 735 << 255;
    QTest::newRow("long after") << 10000 << 255;
  }

  void alphaByTime() {
    QFETCH(int, elapsedMs);
    QFETCH(int, alpha);
    QCOMPARE(FadeAlphaAt(elapsedMs), alpha);
  }

  void fadeGoesUpByOne_data() {
    QTest::addColumn<bool>("shownBefore");
    QTest::newRow("hidden window") << false;
    QTest::newRow("window already visible") << true;
  }

  void fadeGoesUpByOne() {
    QFETCH(bool, shownBefore);
    QWidget window;
    window.resize(200, 100);
    if (shownBefore) window.show();

    QAbstractAnimation* fade = FadeInWindow(&window);
    QVERIFY(fade);
    // The first frame the window shows is almost transparent.
    QVERIFY(window.isVisible());
    QCOMPARE(AlphaOf(window), 10);
    QCOMPARE(fade->state(), QAbstractAnimation::Running);

    fade->pause();  // the test's own clock from here
    QList<int> alphas{AlphaOf(window)};
    for (int ms = 0; ms <= kFadeDurationMs; ++ms) {
      fade->setCurrentTime(ms);
      if (AlphaOf(window) != alphas.last()) alphas << AlphaOf(window);
    }
    QCOMPARE(alphas.size(), 246);
    for (qsizetype i = 1; i < alphas.size(); ++i) QCOMPARE(alphas[i], alphas[i - 1] + 1);
    QCOMPARE(alphas.last(), 255);
    QCOMPARE(window.windowOpacity(), 1.0);
  }

  void fadeRunsFromTheEventLoop() {
    QWidget window;
    bool queuedRan = false;
    QMetaObject::invokeMethod(
        this, [&] { queuedRan = true; }, Qt::QueuedConnection);
    const QPointer<QAbstractAnimation> fade = FadeInWindow(&window);
    // Nothing ran inside the call: the fade has only begun.
    QVERIFY(!queuedRan);
    QCOMPARE(AlphaOf(window), 10);

    QTRY_COMPARE_WITH_TIMEOUT(window.windowOpacity(), 1.0, 10000);
    QVERIFY(queuedRan);
    QVERIFY(window.isVisible());
    QTRY_VERIFY(fade.isNull());  // done, and gone
  }

  void windowDeletedDuringTheFade() {
    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    const QPointer<QWidget> guard(window);
    const QPointer<QAbstractAnimation> fade = FadeInWindow(window);
    fade->setCurrentTime(300);
    QVERIFY(window->close());
    QTRY_VERIFY(guard.isNull());
    // The fade went with its window; its timer finds nothing to move.
    QVERIFY(fade.isNull());
    QTest::qWait(20);
  }

  void fadeAgainStartsOver() {
    QWidget window;
    QAbstractAnimation* first = FadeInWindow(&window);
    first->pause();
    first->setCurrentTime(600);
    QCOMPARE(AlphaOf(window), 210);
    first->resume();

    QAbstractAnimation* again = FadeInWindow(&window);
    QCOMPARE(again, first);
    QCOMPARE(AlphaOf(window), 10);
    QCOMPARE(again->state(), QAbstractAnimation::Running);
    QTRY_COMPARE_WITH_TIMEOUT(window.windowOpacity(), 1.0, 10000);
  }

  void noWindow() { QCOMPARE(FadeInWindow(nullptr), nullptr); }
};

QTEST_MAIN(TestFadeIn)
#include "tst_fadein.moc"
