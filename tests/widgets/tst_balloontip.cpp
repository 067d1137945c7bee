// The balloon: its settings, one balloon window per object, the title line,
// and the balloon showing and hiding with the pointer over its anchor.
#include <QLabel>
#include <QPointer>
#include <QToolTip>
#include <QtTest>
#include <memory>

#include "BalloonTip.h"
#include "ChildWindow.h"
#include "RecordingPlatform.h"

// Lets a BalloonIcon travel through QVariant, which the data columns of titleLine need. The macro
// has to stand outside any namespace.
Q_DECLARE_METATYPE(quorvane::BalloonIcon)

using namespace quorvane;
using namespace std::chrono_literals;

namespace {

// Counts hidden balloons too, since topLevelWidgets lists widgets whether or not they show. That
// is how a leftover balloon would be noticed.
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
  // Without this the enter and leave events would still be waiting when the test makes its next
  // check.
  QCoreApplication::processEvents();
}
void MoveTo(int x, int y) {
  MoveTo(QPoint(x, y));
}

}  // namespace

// Every test gets a fresh anchor of 300 x 200 at (100, 100), so global points such as (700, 500)
// are off it. Balloons are raised either by moving the pointer over the anchor or, where just the
// size matters, by calling popUp directly.
class TestBalloonTip : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // The pointer keeps its place from one test to the next, so it is moved before the window
    // appears; otherwise the window could open beneath it.
    MoveTo(790, 590);  // away from every window
    window_ = std::make_unique<QWidget>();
    window_->setGeometry(100, 100, 300, 200);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  // Harmless when a test has already destroyed the window itself, as the last one does.
  void cleanup() { window_.reset(); }

  void initialSettings() {
    const BalloonTip tip;
    QCOMPARE(tip.settings().shape, BalloonShape::PlainBox);
    QCOMPARE(tip.settings().icon, BalloonIcon::None);
    QCOMPARE(tip.settings().centred, false);
    QCOMPARE(tip.settings().visible, 10000ms);
    QCOMPARE(tip.settings().delay, 250ms);
    QVERIFY(!tip.window());
  }

  void showTwiceLeavesOneBalloon() {
    BalloonTip tip({.delay = 10ms});
    tip.show(QString(), "uno", window_.get());
    // A QPointer turns null once its widget is destroyed. Checked with no event loop in between,
    // it shows that the second show deletes the old balloon at once, not later.
    QPointer<QWidget> first = tip.window();
    tip.show(QString(), "due", window_.get());
    QVERIFY(first.isNull());
    QVERIFY(tip.window());
    QCOMPARE(BalloonWindows(), 1);
    // The second balloon is the one that shows.
    MoveTo(window_->mapToGlobal(QPoint(150, 100)));
    QTRY_VERIFY_WITH_TIMEOUT(tip.window()->isVisible(), 2000);
    QCOMPARE(tip.window()->text(), QString("due"));
  }

  void hideTakesTheBalloonAway() {
    BalloonTip tip({.icon = BalloonIcon::Information});
    // Hiding before any show, and again after a hide, must do nothing.
    tip.hide();
    tip.show("Totale ore", QString(), window_.get());
    QPointer<QWidget> balloon = tip.window();
    tip.hide();
    QVERIFY(balloon.isNull());
    QVERIFY(!tip.window());
    tip.hide();
    QCOMPARE(BalloonWindows(), 0);
    // The settings survive.
    QCOMPARE(tip.settings().icon, BalloonIcon::Information);
  }

  // A title, or an icon alone, makes a title line above the text; the
  // balloon is read out by its title, or by its text when it has none.
  void titleLine_data() {
    QTest::addColumn<BalloonIcon>("icon");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("titleLine");
    QTest::addColumn<QString>("name");
    // The line break in the text becomes a single space in the accessible name.
    QTest::newRow("neither") << BalloonIcon::None << "" << false << "prima seconda";
    // The icon alone adds the line, but an empty title gives nothing to read out, so the name
    // falls back to the text.
    QTest::newRow("icon, empty title") << BalloonIcon::Warning << "" << true << "prima seconda";
    QTest::newRow("title, no icon") << BalloonIcon::None << "Totale" << true << "Totale";
    QTest::newRow("title and icon") << BalloonIcon::Error << "Totale" << true << "Totale";
  }

  void titleLine() {
    QFETCH(BalloonIcon, icon);
    QFETCH(QString, title);
    QFETCH(bool, titleLine);
    QFETCH(QString, name);
    // popUp shows the balloon without waiting for the pointer or the delay. The tip is local, so
    // its balloon is gone before the next one is measured.
    const auto heightFor = [this](BalloonIcon shown, const QString& titled) {
      BalloonTip tip({.icon = shown});
      tip.show(titled, "prima\r\nseconda", window_.get());
      tip.window()->popUp(window_->mapToGlobal(QPoint(20, 20)));
      return tip.window()->height();
    };
    // Compares the answer to "is it taller than a bare balloon" with the column. In the "neither"
    // row both heights are the same, so the answer is false.
    QCOMPARE(heightFor(icon, title) > heightFor(BalloonIcon::None, QString()), titleLine);

    BalloonTip tip({.icon = icon});
    tip.show(title, "prima\r\nseconda", window_.get());
    QCOMPARE(tip.window()->title(), title);
    QCOMPARE(tip.window()->icon(), icon);
    QCOMPARE(tip.window()->accessibleName(), name);
  }

  void textIsSplitIntoLines() {
    BalloonTip tip;
    tip.show(QString(), "prima", window_.get());
    QCOMPARE(tip.window()->text(), QString("prima"));
    tip.show(QString(),
             "Intervallo di tempo complessivo, espresso in ore,\r\ntra 'Inizio ' e  'Fine'",
             window_.get());
    // Splitting at the line break leaves the spaces inside each line untouched, doubled ones
    // included.
    QCOMPARE(tip.window()->lines(),
             (QStringList{"Intervallo di tempo complessivo, espresso in ore,",
                          "tra 'Inizio ' e  'Fine'"}));
  }

  void lineBreakMakesTheBalloonTaller() {
    auto heightFor = [this](const QString& text) {
      BalloonTip tip({.shape = BalloonShape::Balloon, .icon = BalloonIcon::Information});
      tip.show("Totale ore", text, window_.get());
      tip.window()->popUp(window_->mapToGlobal(QPoint(20, 20)));
      return tip.window()->height();
    };
    const int one = heightFor("una riga");
    const int two = heightFor("una riga\r\nseconda riga");
    // Title, icon and shape are the same in both balloons and cancel out, which leaves exactly one
    // line of the tooltip font.
    QCOMPARE(two - one, QFontMetrics(QToolTip::font()).height());
  }

  void showsAfterTheDelayAndHidesWhenThePointerLeaves() {
    BalloonTip tip(
        {.shape = BalloonShape::Balloon, .icon = BalloonIcon::Information, .delay = 20ms});
    // Labels lie on the window and count as part of it.
    auto* label = new QLabel("0", window_.get());
    label->setGeometry(40, 40, 120, 30);
    label->show();
    tip.show("Totale giorni", "Indica il numero di giorni", window_.get());
    QWidget* balloon = tip.window();
    QVERIFY(!balloon->isVisible());

    // (60, 50) lies on the label, which spans 40 to 159 across and 40 to 69 down, so this also
    // checks that a label does not hide the anchor from the pointer.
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
    // No waiting here: leaving hides the balloon straight away, while showing it takes the delay.
    QVERIFY(!balloon->isVisible());
  }

  // The anchor is the window's own surface: the labels drawn on it, not a
  // control that is a window of its own (a status bar, a box of controls),
  // nor what that control holds.
  void childWindowsAreNotTheAnchor_data() {
    QTest::addColumn<QString>("under");
    QTest::addColumn<bool>("shown");
    QTest::newRow("label on the window") << "label" << true;
    QTest::newRow("child window") << "bar" << false;
    QTest::newRow("label in the child window") << "panel" << false;
  }

  void childWindowsAreNotTheAnchor() {
    QFETCH(QString, under);
    QFETCH(bool, shown);
    auto* label = new QLabel("0", window_.get());
    label->setObjectName("label");
    label->setGeometry(10, 10, 100, 30);
    auto* bar = new QWidget(window_.get());
    bar->setObjectName("bar");
    bar->setGeometry(0, 170, 300, 30);
    // This mark sets the bar apart from an ordinary child such as the label. It covers what the
    // bar holds as well, hence the "panel" row.
    forms::MarkChildWindow(bar);
    auto* panel = new QLabel("1°", bar);
    panel->setObjectName("panel");
    panel->setGeometry(150, 2, 40, 20);
    panel->setToolTip("Trimestre corrente");
    for (QWidget* control : {static_cast<QWidget*>(label), bar, static_cast<QWidget*>(panel)})
      control->show();
    BalloonTip tip({.delay = 10ms});
    tip.show(QString(), "testo", window_.get());
    QWidget* balloon = tip.window();

    // Shown over the surface first, then the pointer goes straight on.
    MoveTo(window_->mapToGlobal(QPoint(200, 80)));
    QTRY_VERIFY_WITH_TIMEOUT(balloon->isVisible(), 2000);
    // findChild searches all levels, so it also finds the panel inside the bar.
    const auto* target = window_->findChild<QWidget*>(under);
    MoveTo(target->mapToGlobal(target->rect().center()));
    // A fixed wait, because one row expects no change and there is nothing to poll for. It is ten
    // times the delay, enough for a balloon to come back wrongly.
    QTest::qWait(100);
    QCOMPARE(balloon->isVisible(), shown);
    // Back on the surface the anchor's balloon shows again.
    MoveTo(window_->mapToGlobal(QPoint(200, 80)));
    QTRY_VERIFY_WITH_TIMEOUT(balloon->isVisible(), 2000);
  }

  void hidesAfterTheVisibleTimeUntilThePointerComesBack() {
    // The visible time is short enough to run out within the test, yet long enough for the polling
    // to catch the balloon while it is up.
    BalloonTip tip({.delay = 10ms, .visible = 150ms});
    tip.show(QString(), "testo", window_.get());
    QWidget* balloon = tip.window();
    MoveTo(window_->mapToGlobal(QPoint(30, 30)));
    QTRY_VERIFY_WITH_TIMEOUT(balloon->isVisible(), 2000);
    QTRY_VERIFY_WITH_TIMEOUT(!balloon->isVisible(), 2000);
    // Still inside the anchor: once the time has run out, moving about on it must not bring the
    // balloon back. Leaving and entering again, below, does.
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
    // Declared before the tip, so the recorder is still installed when the tip is destroyed.
    test::ScopedPlatform platform;
    BalloonTip tip;
    tip.setKeptOnTop(pp);
    tip.show(QString(), "testo", window_.get());
    // A normal balloon makes no call at all, rather than one that passes false.
    QCOMPARE(platform->topMostCalls.size(), pp ? 1 : 0);
    if (pp) {
      QCOMPARE(platform->topMostCalls[0].window.data(), tip.window());
      QVERIFY(platform->topMostCalls[0].onTop);
    }
  }

  void anchorClosingHidesTheBalloon() {
    BalloonTip tip({.delay = 10ms});
    tip.show(QString(), "testo", window_.get());
    MoveTo(window_->mapToGlobal(QPoint(30, 30)));
    QTRY_VERIFY_WITH_TIMEOUT(tip.window()->isVisible(), 2000);
    // Destroys the anchor while its balloon is up. The balloon window itself outlives it, hidden,
    // and the tip forgets the anchor, so the hide that follows must cope without one.
    window_.reset();
    QVERIFY(!tip.window()->isVisible());
    QCOMPARE(tip.anchor(), nullptr);
    tip.hide();
  }

 private:
  std::unique_ptr<QWidget> window_;
};

QTEST_MAIN(TestBalloonTip)
#include "tst_balloontip.moc"
