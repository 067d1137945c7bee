// The toolbar pictures in the status bar, the pushpin, and what closing the
// window takes with it.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "CalculatorWindow.h"
#include "HandCursor.h"
#include "MainWindowFixture.h"
#include "StatusBar.h"
#include "calendar/PerpetualCalendar.h"
#include "help/ShowHelp.h"
#include "statusbar/StatusClock.h"

using quorvane::CalcMode;
using quorvane::forms::Picture;
using quorvane::test::MainWindowFixture;

namespace {

// Closes the modal window that the next exec() opens, from inside its loop,
// after a look at it while it is open.
void CloseNextModal(std::function<void(QWidget*)> look) {
  // Must be called before the click that opens the window: that click blocks in the window's own
  // event loop, and the timer fires from there. look is copied into the lambda since this function
  // has returned by then; variables that look holds by reference have to outlive the click.
  QTimer::singleShot(50, [look] {
    QWidget* modal = QApplication::activeModalWidget();
    // With no modal window after 50 ms, look is not called, so the caller's variables keep their
    // starting values and its later comparisons fail.
    if (!modal) return;
    look(modal);
    modal->close();
  });
}

// Opens the calendar, which every toolbar click closes first.
void OpenCalendar(MainWindowFixture& f) {
  f.window->Modes().SelectMode(CalcMode::DateOnly);
  f.window->Entry().openCalendar(1);
  // QVERIFY returns from this helper alone: a failure is recorded, but the calling test runs on to
  // its next line.
  QVERIFY(f.window->Calendar()->IsOpen());
}

}  // namespace

// Each test builds its own MainWindowFixture, so the window and the platform's records start
// afresh; temp_ is shared by all of them.
class ToolbarTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { quorvane::test::UseItalianLocale(); }
  void init();
  void toolbarSitsInTheStatusBar();
  void dateTimeSettingsStartTheFirstToolFound_data();
  void dateTimeSettingsStartTheFirstToolFound();
  void aboutIsModal();
  void helpIsWrittenAndOpenedEachTime();
  void calculatorOpensOnceAndIsRaisedAfter();
  void calculatorClosedDuringItsFadeInOpensAgain();
  void pushpinTwiceReturnsToTheStart();
  void windowsOpenedWhilePinnedStayOnTop();
  void closingTakesTheCalculatorAndTheHelpPage();

 private:
  // Removed with its contents when the test object goes. Tests that check the help page point the
  // platform's tempFolder here.
  QTemporaryDir temp_;
};

void ToolbarTest::init() {
  QVERIFY(temp_.isValid());
}

void ToolbarTest::toolbarSitsInTheStatusBar() {
  MainWindowFixture f;
  quorvane::StatusBar* bar = f.window->Status()->Bar();
  QVERIFY(bar && bar->hwnd());
  // QRect::bottom() is top + height - 1, so the bar ends flush with the window when it equals
  // height() - 1: in a window 400 high, row 399.
  QCOMPARE(bar->hwnd()->geometry().bottom(), f.window->height() - 1);
  QCOMPARE(bar->hwnd()->y(), quorvane::MainWindow::kModeBarBottom);
  // Parts 8, 10, 9 and 7 hold the pictures 0 to 3.
  const int parts[] = {8, 10, 9, 7};
  // Picture i belongs to parts[i], so picture 1 is looked for in part 10. The pictures are
  // children of the bar's widget, so their geometry is in its coordinates.
  for (int i = 0; i < 4; ++i) {
    Picture* picture = f.ToolbarPictures()[i];
    QCOMPARE(picture->parentWidget(), bar->hwnd());
    QVERIFY(picture->isVisible());
    QVERIFY(bar->PartRect(parts[i]).contains(picture->geometry()));
    QCOMPARE(picture->cursor().shape(), quorvane::HandCursor().shape());
  }
  QCOMPARE(f.Controls().about->toolTip(), QString("Informazioni sul programma"));
}

void ToolbarTest::dateTimeSettingsStartTheFirstToolFound_data() {
  QTest::addColumn<QStringList>("found");  // programs on the PATH
  QTest::addColumn<QString>("program");    // started, or empty for none
  QTest::addColumn<QStringList>("arguments");
  // The one row with two programs on the PATH, and so the one that checks precedence:
  // gnome-control-center must win over time-admin.
  QTest::newRow("GNOME") << QStringList{"gnome-control-center", "time-admin"}
                         << "/usr/bin/gnome-control-center" << QStringList{"datetime"};
  QTest::newRow("KDE") << QStringList{"systemsettings"} << "/usr/bin/systemsettings"
                       << QStringList{"kcm_clock"};
  QTest::newRow("system tools") << QStringList{"time-admin"} << "/usr/bin/time-admin"
                                << QStringList{};
  QTest::newRow("none") << QStringList{} << "" << QStringList{};
}

void ToolbarTest::dateTimeSettingsStartTheFirstToolFound() {
  QFETCH(QStringList, found);
  QFETCH(QString, program);
  QFETCH(QStringList, arguments);
  MainWindowFixture f;
  // The fake PATH maps a name to a full path, which is why the program column holds the path and
  // not the bare name.
  for (const QString& name : found) f.platform->executables[name] = "/usr/bin/" + name;
  OpenCalendar(f);

  QTest::mouseClick(f.Controls().dateTimeSettings, Qt::LeftButton);

  QVERIFY(!f.window->Calendar()->IsOpen());
  QCOMPARE(f.platform->processes.size(), program.isEmpty() ? 0 : 1);
  if (!program.isEmpty()) {
    QCOMPARE(f.platform->processes[0].program, program);
    QCOMPARE(f.platform->processes[0].arguments, arguments);
  }
  QCOMPARE(f.platform->messages.size(), 0);
}

void ToolbarTest::aboutIsModal() {
  MainWindowFixture f;
  OpenCalendar(f);
  QString title;
  QWidget* owner = nullptr;
  CloseNextModal([&](QWidget* about) {
    title = about->windowTitle();
    owner = about->parentWidget();
  });
  // Returns after the timer has closed the window, so title and owner are filled in by the next
  // line.
  QTest::mouseClick(f.Controls().about, Qt::LeftButton);
  QCOMPARE(title, QString("Informazioni"));
  QCOMPARE(owner, static_cast<QWidget*>(f.window.get()));
  QVERIFY(!f.window->Calendar()->IsOpen());
}

void ToolbarTest::helpIsWrittenAndOpenedEachTime() {
  MainWindowFixture f;
  f.platform->tempFolder = temp_.path() + "/";
  OpenCalendar(f);

  QTest::mouseClick(f.Controls().help, Qt::LeftButton);
  QVERIFY(!f.window->Calendar()->IsOpen());
  const QString page = quorvane::HelpPagePath();
  QVERIFY(page.startsWith(temp_.path()));
  QVERIFY(page.endsWith("/HelpQuorvane.htm"));
  // Deleted between the two clicks: if the file exists afterwards, the second click has written it
  // again and not just reopened the first copy.
  QFile::remove(page);
  QTest::mouseClick(f.Controls().help, Qt::LeftButton);

  QVERIFY(QFile::exists(page));
  QCOMPARE(f.platform->openedUrls,
           (QList<QUrl>{QUrl::fromLocalFile(page), QUrl::fromLocalFile(page)}));
  QCOMPARE(f.platform->messages.size(), 0);
  f.window->close();
  QVERIFY(!QFile::exists(page));
}

void ToolbarTest::calculatorOpensOnceAndIsRaisedAfter() {
  MainWindowFixture f;
  OpenCalendar(f);
  // Drops any sounds recorded while the mode was chosen and the calendar opened, so the list
  // compared below holds those of the clicks alone.
  f.platform->sounds.clear();

  QTest::mouseClick(f.Controls().calculator, Qt::LeftButton);
  QVERIFY(!f.window->Calendar()->IsOpen());
  QPointer<quorvane::CalculatorWindow> calculator = f.window->MiniCalc();
  QVERIFY(calculator);
  QVERIFY(calculator->isVisible());
  QCOMPARE(calculator->parentWidget(), static_cast<QWidget*>(f.window.get()));
  // Not modal, or the main window would refuse the second click below.
  QVERIFY(!calculator->isModal());
  // The click returned at once: the fade has only begun.
  QCOMPARE(qRound(calculator->windowOpacity() * 255), 10);

  // Clicked again during the fade-in.
  QTest::mouseClick(f.Controls().calculator, Qt::LeftButton);
  QCOMPARE(f.window->MiniCalc(), calculator.data());
  QCOMPARE(f.platform->sounds,
           (QList<quorvane::SoundEffect>{quorvane::SoundEffect::CalculatorOpens,
                                         quorvane::SoundEffect::CalculatorOpens}));
  // The second click plays the sound again but makes no second window.
  QCOMPARE(f.window->findChildren<quorvane::CalculatorWindow*>().size(), 1);
}

void ToolbarTest::calculatorClosedDuringItsFadeInOpensAgain() {
  MainWindowFixture f;
  QTest::mouseClick(f.Controls().calculator, Qt::LeftButton);
  // QPointer turns null when the window is deleted, which is how the test sees it go; a plain
  // pointer would dangle.
  QPointer<quorvane::CalculatorWindow> first = f.window->MiniCalc();
  // Opacity below 1.0 proves that the fade-in is still running when the window is closed.
  QVERIFY(first && first->windowOpacity() < 1.0);
  QTest::mouseClick(first->findChild<QWidget*>("cmdChiudi"), Qt::LeftButton);
  // The window may be deleted some time after the click, so the check is repeated while events are
  // processed.
  QTRY_VERIFY(first.isNull());
  QVERIFY(!f.window->MiniCalc());

  QTest::mouseClick(f.Controls().calculator, Qt::LeftButton);
  QVERIFY(f.window->MiniCalc() && f.window->MiniCalc()->isVisible());
}

void ToolbarTest::pushpinTwiceReturnsToTheStart() {
  MainWindowFixture f;
  Picture* pin = f.Controls().pushpin;
  QCOMPARE(pin->source(), QString(":/core/icons/pushpin_lying.svg"));
  QVERIFY(!f.window->State().onTop);
  QCOMPARE(pin->cursor().shape(), quorvane::HandCursor().shape());
  const QRect where = f.window->geometry();

  QTest::mouseClick(pin, Qt::LeftButton);
  QVERIFY(f.window->State().onTop);
  QCOMPARE(pin->source(), QString(":/core/icons/pushpin_standing.svg"));
  QTest::mouseClick(pin, Qt::LeftButton);
  QVERIFY(!f.window->State().onTop);
  QCOMPARE(pin->source(), QString(":/core/icons/pushpin_lying.svg"));

  QCOMPARE(f.platform->topMostCalls.size(), 2);
  QCOMPARE(f.platform->topMostCalls[0].window.data(), static_cast<QWidget*>(f.window.get()));
  QVERIFY(f.platform->topMostCalls[0].onTop);
  QVERIFY(!f.platform->topMostCalls[1].onTop);
  QCOMPARE(f.window->geometry(), where);
}

void ToolbarTest::windowsOpenedWhilePinnedStayOnTop() {
  MainWindowFixture f;
  QTest::mouseClick(f.Controls().pushpin, Qt::LeftButton);
  // Forgets the call made by the pushpin itself, so call 0 is the calculator's and call 1 the
  // About window's.
  f.platform->topMostCalls.clear();
  QTest::mouseClick(f.Controls().calculator, Qt::LeftButton);
  QCOMPARE(f.platform->topMostCalls.size(), 1);
  QCOMPARE(f.platform->topMostCalls[0].window.data(), static_cast<QWidget*>(f.window->MiniCalc()));
  QVERIFY(f.platform->topMostCalls[0].onTop);

  bool aboutOnTop = false;
  // Looked at while the window is open, since the recorded pointer has to match a living window;
  // if none opens, aboutOnTop stays false and the test fails.
  CloseNextModal([&](QWidget* about) {
    aboutOnTop = f.platform->topMostCalls.size() == 2 &&
                 f.platform->topMostCalls[1].window.data() == about &&
                 f.platform->topMostCalls[1].onTop;
  });
  QTest::mouseClick(f.Controls().about, Qt::LeftButton);
  QVERIFY(aboutOnTop);
}

void ToolbarTest::closingTakesTheCalculatorAndTheHelpPage() {
  MainWindowFixture f;
  f.platform->tempFolder = temp_.path() + "/";
  // Connected before close(), or the signal would be missed; the count of 1 at the end also rules
  // out a second emission.
  QSignalSpy unloaded(f.window.get(), &quorvane::MainWindow::Unloaded);
  QTest::mouseClick(f.Controls().help, Qt::LeftButton);
  const QString page = quorvane::HelpPagePath();
  QTest::mouseClick(f.Controls().calculator, Qt::LeftButton);
  QPointer<quorvane::CalculatorWindow> calculator = f.window->MiniCalc();
  QVERIFY(calculator && calculator->isVisible());

  QVERIFY(f.window->close());

  QVERIFY(!calculator || !calculator->isVisible());
  QVERIFY(!QFile::exists(page));
  // The folder that holds the page has to go too, not the file alone.
  QVERIFY(!QFileInfo::exists(QFileInfo(page).path()));
  QCOMPARE(unloaded.size(), 1);
  QCOMPARE(f.platform->messages.size(), 0);
}

// Supplies main() and runs the private slots. The .moc include is needed because a Q_OBJECT class
// is defined in this .cpp file.
QTEST_MAIN(ToolbarTest)
#include "tst_toolbar.moc"
