// The fade-in: from alpha 10 to 255 in steps of 1, the window usable meanwhile.
#include <QElapsedTimer>
#include <QtTest>

#include "Trasparency.h"

using namespace quorvane;

namespace {

// What the window looked like when FadeInWindow reported one alpha value.
struct Step {
  int alpha;
  double opacity;
  bool visible;
};

}  // namespace

// Watches the fade through the callback that FadeInWindow runs at each step.
class TestTrasparency : public QObject {
  Q_OBJECT

 private slots:
  void supportedOnThisPlatform() { QVERIFY(IsLayeredSupported()); }

  void fade_data() {
    QTest::addColumn<bool>("shownBefore");
    QTest::newRow("hidden window") << false;
    QTest::newRow("window already visible") << true;
  }

  void fade() {
    QFETCH(bool, shownBefore);
    QWidget window;
    window.resize(200, 100);
    if (shownBefore) window.show();
    QList<Step> steps;
    QElapsedTimer timer;
    timer.start();
    FadeInWindow(&window, [&](int alpha) {
      steps.append({alpha, window.windowOpacity(), window.isVisible()});
    });
    const qint64 elapsed = timer.elapsed();

    // Both ends count: 255 - 10 + 1 = 246 steps.
    QCOMPARE(steps.size(), 246);
    QCOMPARE(steps.first().alpha, 10);
    QVERIFY(steps.first().visible);
    // Opacity is a fraction, so alpha 10 is about 0.039; rounding after scaling back avoids an
    // exact comparison.
    QCOMPARE(qRound(steps.first().opacity * 255), 10);
    QCOMPARE(steps.last().alpha, 255);
    for (qsizetype i = 1; i < steps.size(); ++i) QCOMPARE(steps[i].alpha, steps[i - 1].alpha + 1);
    QCOMPARE(window.windowOpacity(), 1.0);
    QVERIFY(window.isVisible());
    // At least 3 ms a step, 738 ms in total; there is no upper limit, so a slow machine still
    // passes.
    QVERIFY2(elapsed >= 246 * 3, qPrintable(QString::number(elapsed)));
  }

  void queuedEventsRunDuringTheFade() {
    QWidget window;
    bool ran = false;
    int alphaWhenRan = 0;
    int lastAlpha = 0;
    QMetaObject::invokeMethod(
        this,
        [&] {
          ran = true;
          alphaWhenRan = lastAlpha;
        },
        Qt::QueuedConnection);
    FadeInWindow(&window, [&](int alpha) { lastAlpha = alpha; });
    QVERIFY(ran);
    // The call was queued before the fade, so 10 shows that events run after the first step's
    // callback and before the second's.
    QCOMPARE(alphaWhenRan, 10);
  }

  void windowClosedDuringTheFade() {
    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    int steps = 0;
    FadeInWindow(window, [&](int alpha) {
      ++steps;
      // Alpha 20 is the 11th step; closing deletes the window, and the fade must stop early
      // instead of using it.
      if (alpha == 20) window->close();
    });
    QTRY_VERIFY(steps < 246);
  }

  void noWindow() {
    // QFAIL leaves only the lambda, but still marks the test as failed.
    FadeInWindow(nullptr, [](int) { QFAIL("no steps without a window"); });
  }
};

QTEST_MAIN(TestTrasparency)
#include "tst_trasparency.moc"
