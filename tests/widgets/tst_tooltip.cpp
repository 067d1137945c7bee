// CTooltip: settings, the one balloon per object, the title rules, and the
// balloon showing and hiding with the pointer over its window.
#include <QLabel>
#include <QPointer>
#include <QToolTip>
#include <QtTest>
#include <memory>

#include "CTooltip.h"
#include "ChildWindow.h"
#include "RecordingPlatform.h"
#include "TipWindow.h"

using namespace quorvane;

namespace {

// Counts balloons by object name, hidden ones included, so a balloon that was replaced but never
// deleted would still raise the number.
int BalloonWindows() {
  int count = 0;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == QLatin1String("BalloonTip")) ++count;
  }
  return count;
}

// The offscreen platform turns a pointer move into queued window events.
void MoveTo(QPoint global) {
  QCursor::setPos(global);
  // Delivers the queued enter, move and leave events before returning, so callers can check at
  // once any effect that needs no timer.
  QCoreApplication::processEvents();
}
void MoveTo(int x, int y) {
  MoveTo(QPoint(x, y));
}

// Gives null before Create or after Destroy, when there is no balloon to cast; callers here use
// the result without a check, so they call it only after Create.
const TipWindow* Tip(const CTooltip& tooltip) {
  return dynamic_cast<const TipWindow*>(tooltip.TipWidget());
}

}  // namespace

// Each test gets a fresh window from init() and makes its own CTooltip as a local, which is
// therefore destroyed before cleanup() deletes the window.
class TestTooltip : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // The pointer keeps its place from one test to the next, so it is moved off first: the window
    // covers x 100 to 399 and y 100 to 299, and a pointer left inside could start a balloon too
    // early.
    MoveTo(790, 590);  // away from every window
    window_ = std::make_unique<QWidget>();
    window_->setGeometry(100, 100, 300, 200);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  void cleanup() { window_.reset(); }

  void initialSettings() {
    const CTooltip tip;
    QCOMPARE(tip.Title(), QString());
    QCOMPARE(tip.Icon(), 0);
    QCOMPARE(tip.Centered(), false);
    QCOMPARE(tip.Style(), 0);
    QCOMPARE(tip.TipText(), QString());
    QCOMPARE(tip.VisibleTime(), 10000);
    QCOMPARE(tip.DelayTime(), 250);
    QVERIFY(!tip.HasTipWindow());
  }

  void createTwiceLeavesOneBalloon() {
    CTooltip tip;
    tip.SetTipText("uno");
    // A minute's delay on the first balloon means that one appearing within the 2 seconds allowed
    // below can only follow the second call's 10 ms.
    tip.SetDelayTime(60000);
    tip.Create(window_.get(), false);
    QPointer<QWidget> first = tip.TipWidget();
    tip.SetDelayTime(10);
    tip.Create(window_.get(), false);
    // No event loop runs between the two Create calls, so the first balloon must be deleted inside
    // the second call, not later.
    QVERIFY(first.isNull());
    QVERIFY(tip.HasTipWindow());
    QCOMPARE(BalloonWindows(), 1);
    // The second balloon has the second call's delay.
    MoveTo(window_->mapToGlobal(QPoint(150, 100)));
    QTRY_VERIFY_WITH_TIMEOUT(tip.TipWidget()->isVisible(), 2000);
  }

  void destroy() {
    CTooltip tip;
    // Destroy with no balloon must do nothing, both before the first Create and, below, when
    // repeated.
    tip.Destroy();
    tip.SetTitle("Totale ore");
    tip.SetIcon(1);
    tip.Create(window_.get(), false);
    QPointer<QWidget> balloon = tip.TipWidget();
    tip.Destroy();
    QVERIFY(balloon.isNull());
    QVERIFY(!tip.HasTipWindow());
    tip.Destroy();
    QCOMPARE(BalloonWindows(), 0);
    // The settings survive.
    QCOMPARE(tip.Title(), QString("Totale ore"));
    QCOMPARE(tip.Icon(), 1);
  }

  // The last three columns describe the state after the setters but before the second Create. For
  // example, a tip created with "Vecchio" and icon 0 still shows "Vecchio" after
  // SetTitle("Nuovo"), because the icon is 0; the new title is only stored until Create runs
  // again.
  void titleRules_data() {
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("newIcon");       // -1: left alone after Create
    QTest::addColumn<QString>("newTitle");  // null: left alone after Create
    QTest::addColumn<bool>("sent");
    QTest::addColumn<int>("shownIcon");
    QTest::addColumn<QString>("shownTitle");

    QTest::newRow("create: neither") << 0 << "" << -1 << QString() << false << 0 << "";
    QTest::newRow("create: icon, empty title") << 1 << "" << -1 << QString() << true << 1 << "";
    QTest::newRow("create: title, no icon")
        << 0 << "Totale" << -1 << QString() << true << 0 << "Totale";
    QTest::newRow("title with icon 0 waits") << 0 << "" << -1 << "Nuovo" << false << 0 << "";
    QTest::newRow("title with icon 0 over a sent one")
        << 0 << "Vecchio" << -1 << "Nuovo" << true << 0 << "Vecchio";
    QTest::newRow("title with icon") << 1 << "Vecchio" << -1 << "Nuovo" << true << 1 << "Nuovo";
    QTest::newRow("icon with empty title waits") << 0 << "" << 2 << QString() << false << 0 << "";
    QTest::newRow("icon with title") << 1 << "Totale" << 3 << QString() << true << 3 << "Totale";
    QTest::newRow("icon 0 sends nothing")
        << 1 << "Totale" << 0 << QString() << true << 1 << "Totale";
    QTest::newRow("empty title sends nothing")
        << 1 << "Totale" << -1 << "" << true << 1 << "Totale";
  }

  void titleRules() {
    QFETCH(int, icon);
    QFETCH(QString, title);
    QFETCH(int, newIcon);
    QFETCH(QString, newTitle);
    QFETCH(bool, sent);
    QFETCH(int, shownIcon);
    QFETCH(QString, shownTitle);

    CTooltip tip;
    tip.SetIcon(icon);
    tip.SetTitle(title);
    tip.Create(window_.get(), false);
    // Null and empty differ here: the row that sets an empty title holds "", which is not null, so
    // SetTitle is still called for it.
    if (newTitle.isNull() == false) tip.SetTitle(newTitle);
    if (newIcon >= 0) tip.SetIcon(newIcon);
    QCOMPARE(tip.TitleSent(), sent);
    QCOMPARE(tip.ShownIcon(), shownIcon);
    QCOMPARE(tip.ShownTitle(), shownTitle);

    // The next Create sends whatever is stored when either is set.
    tip.Create(window_.get(), false);
    // Either setting is enough. In the row where the title is emptied, icon 1 remains, so a title
    // is sent again but its text is now empty.
    QCOMPARE(tip.TitleSent(), !tip.Title().isEmpty() || tip.Icon() != 0);
    QCOMPARE(tip.ShownTitle(), tip.TitleSent() ? tip.Title() : QString());
  }

  void textReachesTheBalloonAtOnce() {
    CTooltip tip;
    tip.SetTipText("prima");
    tip.Create(window_.get(), false);
    QCOMPARE(tip.ShownText(), QString("prima"));
    tip.SetTipText("Intervallo di tempo complessivo, espresso in ore,\r\ntra 'Inizio ' e  'Fine'");
    // The "\r\n" counts as one break and leaves no stray character or empty line, while the double
    // space inside the second line is kept.
    QCOMPARE(Tip(tip)->Lines(), (QStringList{"Intervallo di tempo complessivo, espresso in ore,",
                                             "tra 'Inizio ' e  'Fine'"}));
  }

  void lineBreakMakesTheBalloonTaller() {
    // Title, icon and style are the same in both calls, so the difference in height comes from the
    // text alone. The tooltip is local to the lambda, so the height is read before it goes.
    auto heightFor = [this](const QString& text) {
      CTooltip tip;
      tip.SetStyle(1);
      tip.SetIcon(1);
      tip.SetTitle("Totale ore");
      tip.SetTipText(text);
      tip.Create(window_.get(), false);
      // Pops the balloon directly, with no delay or pointer move; the cast is needed because Tip()
      // returns a const pointer.
      const_cast<TipWindow*>(Tip(tip))->Pop(window_->mapToGlobal(QPoint(20, 20)));
      return tip.TipWidget()->height();
    };
    const int one = heightFor("una riga");
    const int two = heightFor("una riga\r\nseconda riga");
    QCOMPARE(two - one, QFontMetrics(QToolTip::font()).height());
  }

  void showsAfterTheDelayAndHidesWhenThePointerLeaves() {
    CTooltip tip;
    tip.SetStyle(1);
    tip.SetIcon(1);
    tip.SetDelayTime(20);
    tip.SetTitle("Totale giorni");
    tip.SetTipText("Indica il numero di giorni");
    // Labels lie on the window and count as part of it.
    auto* label = new QLabel("0", window_.get());
    label->setGeometry(40, 40, 120, 30);
    label->show();
    tip.Create(window_.get(), false);
    QWidget* balloon = tip.TipWidget();
    QVERIFY(!balloon->isVisible());

    // This point lies inside the label, which covers x 40 to 159 and y 40 to 69 of the window.
    const QPoint pointer = window_->mapToGlobal(QPoint(60, 50));
    MoveTo(pointer);
    QTRY_VERIFY_WITH_TIMEOUT(balloon->isVisible(), 2000);
    // The tail's tip touches the pointer.
    QCOMPARE(balloon->geometry().top(), pointer.y());
    QVERIFY(balloon->geometry().left() <= pointer.x() &&
            pointer.x() <= balloon->geometry().right());

    MoveTo(window_->mapToGlobal(QPoint(200, 150)));  // still on the window
    QVERIFY(balloon->isVisible());
    MoveTo(700, 500);  // off the window
    // Checked without waiting: the hiding must happen while MoveTo processes the events.
    QVERIFY(!balloon->isVisible());
  }

  // The tool is the window's own surface: the labels drawn on it, not a
  // control that is a window of its own (a status bar, a box of controls),
  // nor what that control holds.
  void childWindowsAreNotTheTool_data() {
    QTest::addColumn<QString>("under");
    QTest::addColumn<bool>("shown");
    QTest::newRow("label on the window") << "label" << true;
    QTest::newRow("child window") << "bar" << false;
    QTest::newRow("label in the child window") << "panel" << false;
  }

  void childWindowsAreNotTheTool() {
    QFETCH(QString, under);
    QFETCH(bool, shown);
    auto* label = new QLabel("0", window_.get());
    label->setObjectName("label");
    label->setGeometry(10, 10, 100, 30);
    auto* bar = new QWidget(window_.get());
    bar->setObjectName("bar");
    bar->setGeometry(0, 170, 300, 30);
    // Without this mark the bar would be a plain child like the label, and would count as part of
    // the tool's surface.
    forms::MarkChildWindow(bar);
    auto* panel = new QLabel("1°", bar);
    panel->setObjectName("panel");
    panel->setGeometry(150, 2, 40, 20);
    panel->setToolTip("Trimestre corrente");
    for (QWidget* control : {static_cast<QWidget*>(label), bar, static_cast<QWidget*>(panel)})
      control->show();
    CTooltip tip;
    tip.SetDelayTime(10);
    tip.SetTipText("testo");
    tip.Create(window_.get(), false);
    QWidget* balloon = tip.TipWidget();

    // Shown over the surface first, then the pointer goes straight on.
    MoveTo(window_->mapToGlobal(QPoint(200, 80)));
    QTRY_VERIFY_WITH_TIMEOUT(balloon->isVisible(), 2000);
    const auto* target = window_->findChild<QWidget*>(under);
    // The bar's centre is (149, 14) in its own coordinates, one pixel left of the panel, which
    // starts at x 150. So the "bar" row really lands on the bar and not on the label it holds.
    MoveTo(target->mapToGlobal(target->rect().center()));
    // Ten times the delay, so a balloon that wrongly comes back has time to do so before the
    // check.
    QTest::qWait(100);
    QCOMPARE(balloon->isVisible(), shown);
    // Back on the surface the tool's balloon shows again.
    MoveTo(window_->mapToGlobal(QPoint(200, 80)));
    QTRY_VERIFY_WITH_TIMEOUT(balloon->isVisible(), 2000);
  }

  void hidesAfterTheVisibleTimeUntilThePointerComesBack() {
    CTooltip tip;
    tip.SetDelayTime(10);
    tip.SetVisibleTime(150);
    tip.SetTipText("testo");
    tip.Create(window_.get(), false);
    QWidget* balloon = tip.TipWidget();
    MoveTo(window_->mapToGlobal(QPoint(30, 30)));
    QTRY_VERIFY_WITH_TIMEOUT(balloon->isVisible(), 2000);
    QTRY_VERIFY_WITH_TIMEOUT(!balloon->isVisible(), 2000);
    // A move within the window must not bring back a balloon whose time ran out; only leaving the
    // window and entering again, as below, starts a new delay.
    MoveTo(window_->mapToGlobal(QPoint(35, 30)));
    QTest::qWait(100);
    QVERIFY(!balloon->isVisible());
    MoveTo(700, 500);
    MoveTo(window_->mapToGlobal(QPoint(30, 30)));
    QTRY_VERIFY_WITH_TIMEOUT(balloon->isVisible(), 2000);
  }

  void staysOnTopOnRequest_data() {
    QTest::addColumn<bool>("pp");
    QTest::newRow("on top") << true;
    QTest::newRow("normal") << false;
  }

  void staysOnTopOnRequest() {
    QFETCH(bool, pp);
    // In place before Create, so that the request to stay on top is recorded, and declared before
    // the tooltip, so that it outlives it.
    test::ScopedPlatform platform;
    CTooltip tip;
    tip.Create(window_.get(), pp);
    // A failed comparison returns from the test, so the first element is read only when it exists.
    QCOMPARE(platform->topMostCalls.size(), pp ? 1 : 0);
    if (pp) {
      QCOMPARE(platform->topMostCalls[0].window.data(), tip.TipWidget());
      QVERIFY(platform->topMostCalls[0].onTop);
    }
  }

  void toolWindowClosingHidesTheBalloon() {
    CTooltip tip;
    tip.SetDelayTime(10);
    tip.SetTipText("testo");
    tip.Create(window_.get(), false);
    MoveTo(window_->mapToGlobal(QPoint(30, 30)));
    QTRY_VERIFY_WITH_TIMEOUT(tip.TipWidget()->isVisible(), 2000);
    // The window goes while its tooltip lives on. The balloon must be hidden at once yet still
    // exist, since TipWidget() is used right after, and Destroy must still work with no tool
    // window. The later reset in cleanup() finds an empty pointer.
    window_.reset();
    QVERIFY(!tip.TipWidget()->isVisible());
    QCOMPARE(tip.ToolWindow(), nullptr);
    tip.Destroy();
  }

 private:
  std::unique_ptr<QWidget> window_;
};

QTEST_MAIN(TestTooltip)
#include "tst_tooltip.moc"
