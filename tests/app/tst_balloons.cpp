// The balloon of a total as the pointer moves on from its box, with real
// mouse moves over the main window: the status bar, its panels, the toolbar
// pictures and the mode bar are controls of their own, and the balloon of a
// total never shows over them; their own tooltips do, as designed.
#include <QToolTip>
#include <QtTest>
#include <vector>

#include "MainWindowFixture.h"
#include "StatusBar.h"
#include "statusbar/StatusClock.h"

using quorvane::CalcMode;
using quorvane::test::MainWindowFixture;

namespace {

QWidget* VisibleBalloon() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->isVisible() && widget->objectName() == QLatin1String("BalloonTip")) return widget;
  return nullptr;
}

QString BalloonTitle() {
  const QWidget* balloon = VisibleBalloon();
  return balloon ? balloon->accessibleName() : QString();
}

void MoveOnto(QWidget* control) {
  QTest::mouseMove(control, control->rect().center());
}

// Long enough for a balloon to come up, 20 ms after the pointer rests.
constexpr int kRestMs = 150;

}  // namespace

class BalloonsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { quorvane::test::UseItalianLocale(); }
  void noBalloonOverTheBars_data();
  void noBalloonOverTheBars();
  void picturesShowTheirOwnTooltips();
};

void BalloonsTest::noBalloonOverTheBars_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("title");
  QTest::newRow("hours") << int(CalcMode::TimeOnly) << "lblTotali(6)"
                         << "Totale ore";
  QTest::newRow("holidays") << int(CalcMode::DateOnly) << "lblTotali(5)"
                            << "Totale festivi";
}

void BalloonsTest::noBalloonOverTheBars() {
  QFETCH(int, mode);
  QFETCH(QString, box);
  QFETCH(QString, title);
  MainWindowFixture f;
  f.window->Modes().SelectMode(static_cast<CalcMode>(mode));
  QWidget* total = f.Get(box);
  QTest::mouseMove(f.window.get(), QPoint(30, 100));

  std::vector<QWidget*> bars;
  for (int i = 0; i < quorvane::StatusClock::kPanels; ++i)
    bars.push_back(f.window->Status()->Panel(i));
  for (QWidget* picture : f.window->Tools().Pictures()) bars.push_back(picture);
  bars.push_back(f.window->Status()->Bar()->hwnd());
  bars.push_back(f.Controls().bar);
  bars.push_back(f.Controls().calculate);

  for (QWidget* bar : bars) {
    // Straight from the box, as a quick hand goes, without touching the
    // background between.
    MoveOnto(total);
    QTRY_COMPARE(BalloonTitle(), title);
    MoveOnto(bar);
    QTest::qWait(kRestMs);
    QVERIFY2(!VisibleBalloon(), qPrintable(bar->objectName()));
  }
  // From one panel or picture to the next, the balloon stays away.
  for (QWidget* bar : bars) {
    MoveOnto(bar);
    QTest::qWait(kRestMs);
    QVERIFY2(!VisibleBalloon(), qPrintable(bar->objectName()));
  }
  // Back over its box, the total's balloon shows again.
  MoveOnto(total);
  QTRY_COMPARE(BalloonTitle(), title);
}

void BalloonsTest::picturesShowTheirOwnTooltips() {
  MainWindowFixture f;
  QWidget* hours = f.Controls().totalHours;
  QTest::mouseMove(f.window.get(), QPoint(30, 100));
  MoveOnto(hours);
  QTRY_COMPARE(BalloonTitle(), QString("Totale ore"));
  for (QWidget* control : {f.window->Tools().Pictures()[2], f.window->Status()->Panel(2)}) {
    MoveOnto(control);
    QTRY_COMPARE(QToolTip::text(), control->toolTip());
    QVERIFY(!VisibleBalloon());
  }
}

QTEST_MAIN(BalloonsTest)
#include "tst_balloons.moc"
