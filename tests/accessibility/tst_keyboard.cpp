// The main window and the sequential calculator used with the keyboard alone:
// every key goes to whichever control has the focus, as it does for a user.
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "AboutWindow.h"
#include "AccessibilityFixture.h"
#include "CalculatorWindow.h"
#include "MainWindowFixture.h"
#include "MiniCalcFixture.h"
#include "SoundEffects.h"
#include "WindowState.h"
#include "calendar/PerpetualCalendar.h"
#include "help/ShowHelp.h"

using quorvane::CalcMode;
using quorvane::test::FocusName;
using quorvane::test::MainWindowFixture;
using quorvane::test::PressKey;
using quorvane::test::TabTo;
using quorvane::test::TabWalk;

namespace {

// Tab reaches the selected mode option, the arrows choose another one.
void ChooseMode(MainWindowFixture& f, CalcMode mode) {
  for (int step = 0; step < 3 && f.window->Modes().Mode() != mode; ++step) {
    const int selected = static_cast<int>(f.window->Modes().Mode());
    QVERIFY(TabTo(QStringLiteral("optDataTime(%1)").arg(selected)));
    // Left to right the options are "Data", "Data+Ora", "Ora".
    PressKey(static_cast<int>(mode) > selected ? Qt::Key_Left : Qt::Key_Right);
  }
  QCOMPARE(f.window->Modes().Mode(), mode);
}

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void tabOrderFollowsTheWindow();
  void calcolaByKeysOnly();
  void desktopKeys();
  void menuKeysOpenTheResultsMenu();
  void modeTabStopIsTheSelectedOption_data();
  void modeTabStopIsTheSelectedOption();
  void dateModeAndOptionByKeysOnly();
  void calendarByKeysOnly();
  void calendarStepsMonthsFromTheDays();
  void toolbarByKeysOnly_data();
  void toolbarByKeysOnly();
  void aboutLinksByKeysOnly();
  void calculatorByKeysOnly();
};

void KeyboardTest::initTestCase() {
  quorvane::test::UseItalianLocale();
  minicalc_test::InstallQuietFade();
}

void KeyboardTest::tabOrderFollowsTheWindow() {
  MainWindowFixture f;
  ChooseMode(f, CalcMode::DateAndTime);
  QVERIFY(TabTo("txtData(0)"));
  // The fields, the buttons beside them, the options and the selected mode,
  // the pushpin, "Calcola", and the toolbar as the status bar shows it.
  const QStringList expected = {
      "txtData(1)",      "txtData(2)",      "txtData(3)",      "txtData(4)",    "txtData(5)",
      "txtTime(0)",      "txtTime(1)",      "txtTime(2)",      "txtTime(3)",    "txtTime(4)",
      "txtTime(5)",      "cmdNowData(0)",   "cmdNowData(1)",   "cmdNowTime(0)", "cmdNowTime(1)",
      "chkWorkSat",      "optDataTime(1)",  "imgOnTop",        "cmdCalcola",    "picToolBarra(3)",
      "picToolBarra(0)", "picToolBarra(2)", "picToolBarra(1)", "txtData(0)"};
  QCOMPARE(TabWalk(static_cast<int>(expected.size())), expected);
}

void KeyboardTest::calcolaByKeysOnly() {
  MainWindowFixture f;
  // The window opens in "Ora" with the focus in the start hours.
  QCOMPARE(FocusName(), QString("txtTime(0)"));
  f.Type("220000020000");
  QCOMPARE(f.TimeTexts(), QString("22|00|00|02|00|00"));
  QVERIFY(TabTo("cmdCalcola"));
  PressKey(Qt::Key_Space);
  QCOMPARE(f.PeriodTexts(), QString("|||04|00|00"));
  QCOMPARE(f.TotalTexts(), QString("||||||04|240|14.400"));
}

void KeyboardTest::desktopKeys() {
  MainWindowFixture f;
  f.Type("220000020000");
  QCOMPARE(FocusName(), QString("txtTime(5)"));
  // Ctrl+Return runs "Calcola" from the field; the focus stays where it was.
  PressKey(Qt::Key_Return, Qt::ControlModifier);
  QCOMPARE(f.TotalTexts(), QString("||||||04|240|14.400"));
  QCOMPARE(FocusName(), QString("txtTime(5)"));
  // The keypad's Enter too, from a field of another kind.
  f.Focus(f.Controls().startMinutes);
  f.Type("3");
  QCOMPARE(f.TotalTexts(), QString("||||||||"));
  PressKey(Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
  QCOMPARE(f.TotalTexts(), QString("||||||03|237|14.220"));  // from 22:03
  // Return alone still moves on, as it always did.
  f.Focus(f.Controls().startMinutes);
  PressKey(Qt::Key_Return);
  QCOMPARE(FocusName(), QString("txtTime(2)"));

  // F1 opens the help page from wherever the focus is.
  QTemporaryDir temp;
  f.platform->tempFolder = temp.path() + "/";
  QCOMPARE(f.platform->openedUrls.size(), 0);
  PressKey(Qt::Key_F1);
  QVERIFY(f.platform->messages.isEmpty());
  QCOMPARE(f.platform->openedUrls.size(), 1);
  QVERIFY(f.platform->openedUrls[0].toLocalFile().endsWith("HelpQuorvane.htm"));
  quorvane::RemoveHelpPage();

  // Esc closes the calendar and gives the focus to the button that opened it.
  ChooseMode(f, CalcMode::DateOnly);
  QVERIFY(TabTo("cmdNowData(1)"));
  PressKey(Qt::Key_Space);
  QVERIFY(f.window->Calendar()->IsOpen());
  PressKey(Qt::Key_Tab);
  QCOMPARE(FocusName(), QString("hscDataScroll"));
  PressKey(Qt::Key_Escape);
  QVERIFY(!f.window->Calendar()->IsOpen());
  QCOMPARE(FocusName(), QString("cmdNowData(1)"));
  // With no calendar open Esc does nothing.
  PressKey(Qt::Key_Escape);
  QCOMPARE(FocusName(), QString("cmdNowData(1)"));
  QCOMPARE(f.DateTexts(), QString("|||||"));
}

void KeyboardTest::modeTabStopIsTheSelectedOption_data() {
  QTest::addColumn<int>("chosen");      // -1: none, the window as it opens
  QTest::addColumn<bool>("walkFirst");  // the focus passed through the group before
  QTest::newRow("at start") << -1 << false;
  QTest::newRow("Data by the accessible action") << 2 << false;
  QTest::newRow("Data+Ora by the action, after Tab met Ora") << 1 << true;
  QTest::newRow("Ora by the action, after Tab met Data") << 0 << true;
}

void KeyboardTest::modeTabStopIsTheSelectedOption() {
  QFETCH(int, chosen);
  QFETCH(bool, walkFirst);
  MainWindowFixture f;
  if (walkFirst) {
    if (chosen == 0) f.window->Modes().SelectMode(CalcMode::DateOnly);
    const int selected = static_cast<int>(f.window->Modes().Mode());
    QVERIFY(TabTo(QStringLiteral("optDataTime(%1)").arg(selected)));
  }
  if (chosen >= 0) {
    QAccessibleInterface* option =
        QAccessible::queryAccessibleInterface(f.Get(QStringLiteral("optDataTime(%1)").arg(chosen)));
    option->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(static_cast<int>(f.window->Modes().Mode()), chosen);
  }
  const QString selected =
      QStringLiteral("optDataTime(%1)").arg(static_cast<int>(f.window->Modes().Mode()));
  const QString fields = f.DateTexts() + f.TimeTexts();
  QVERIFY(TabTo("cmdCalcola"));
  PressKey(Qt::Key_Tab, Qt::ShiftModifier);
  QCOMPARE(FocusName(), QString("imgOnTop"));
  PressKey(Qt::Key_Tab, Qt::ShiftModifier);
  QCOMPARE(FocusName(), selected);
  // Landing there changes nothing; Tab leaves the group for the pushpin.
  QCOMPARE(f.DateTexts() + f.TimeTexts(), fields);
  PressKey(Qt::Key_Tab);
  QCOMPARE(FocusName(), QString("imgOnTop"));
}

void KeyboardTest::dateModeAndOptionByKeysOnly() {
  MainWindowFixture f;
  ChooseMode(f, CalcMode::DateOnly);
  QVERIFY(TabTo("txtData(0)"));
  f.Type("0101200531122005");
  QVERIFY(TabTo("chkWorkSat"));
  PressKey(Qt::Key_Space);
  QVERIFY(f.window->Modes().SaturdayIsHoliday());
  QVERIFY(TabTo("cmdCalcola"));
  PressKey(Qt::Key_Space);
  // 2005 without its last day: 52 Saturdays and 52 Sundays, and 8 of its
  // holidays on other days once Saturdays count as holidays (1 January was one).
  QCOMPARE(f.TotalTexts(), QString("364|52|252|52|52|08|||"));
}

void KeyboardTest::calendarByKeysOnly() {
  MainWindowFixture f;
  ChooseMode(f, CalcMode::DateOnly);
  QVERIFY(TabTo("cmdNowData(1)"));
  PressKey(Qt::Key_Space);
  quorvane::PerpetualCalendar* calendar = f.window->Calendar();
  QVERIFY(calendar->IsOpen());
  // Opening leaves the focus on the mode bar; Tab goes on into the calendar.
  QCOMPARE(FocusName(), QString("picOption"));
  PressKey(Qt::Key_Tab);
  QCOMPARE(FocusName(), QString("hscDataScroll"));
  // The month caption over the bar stays black on white.
  const QPalette caption = calendar->Caption()->palette();
  QCOMPARE(caption.color(QPalette::Active, QPalette::Base), QColor(Qt::white));
  QCOMPARE(caption.color(QPalette::Active, QPalette::Text), QColor(Qt::black));
  // January 2009 (today), the arrow steps to February.
  PressKey(Qt::Key_Right);
  QCOMPARE(calendar->CalendarMonth(), 2);
  QCOMPARE(calendar->CalendarYear(), 2009);
  // Today is not in February: Tab reaches its 1st, a Sunday in the last column.
  PressKey(Qt::Key_Tab);
  QCOMPARE(FocusName(), QString("GIORNO(7)"));
  PressKey(Qt::Key_Down);   // 8 February
  PressKey(Qt::Key_Right);  // 9 February
  PressKey(Qt::Key_Left);
  PressKey(Qt::Key_Left);  // 7 February, a Saturday
  QCOMPARE(FocusName(), QString("GIORNO(13)"));
  PressKey(Qt::Key_Up);  // above it 31 January, greyed: the focus stays
  QCOMPARE(FocusName(), QString("GIORNO(13)"));
  // The grid is one tab stop: the next Tab leaves it for the options.
  PressKey(Qt::Key_Tab);
  QCOMPARE(FocusName(), QString("optDataTime(2)"));
  PressKey(Qt::Key_Tab, Qt::ShiftModifier);
  QCOMPARE(FocusName(), QString("GIORNO(13)"));
  PressKey(Qt::Key_Return);
  QCOMPARE(f.DateTexts(), QString("|||07|02|2009"));
  QVERIFY(!calendar->IsOpen());
  QCOMPARE(FocusName(), QString("picOption"));
}

void KeyboardTest::calendarStepsMonthsFromTheDays() {
  MainWindowFixture f;
  ChooseMode(f, CalcMode::DateOnly);
  f.window->Entry().openCalendar(0);
  quorvane::PerpetualCalendar* calendar = f.window->Calendar();
  QVERIFY(TabTo("GIORNO(8)"));  // today, Monday 5 January 2009
  PressKey(Qt::Key_End);        // 31 January
  PressKey(Qt::Key_PageDown);   // February has no 31st: its last day
  QCOMPARE(calendar->CalendarMonth(), 2);
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(calendar->Cell(34)));
  QCOMPARE(calendar->Cell(34)->text(), QString("28"));
  PressKey(Qt::Key_Home);    // 1 February
  PressKey(Qt::Key_PageUp);  // 1 January
  PressKey(Qt::Key_PageUp);  // 1 December 2008, across the year
  QCOMPARE(calendar->CalendarMonth(), 12);
  QCOMPARE(calendar->CalendarYear(), 2008);
  PressKey(Qt::Key_Space);
  QCOMPARE(f.DateTexts(), QString("01|12|2008|||"));
}

void KeyboardTest::toolbarByKeysOnly_data() {
  QTest::addColumn<QString>("control");
  QTest::newRow("calculator") << "picToolBarra(3)";
  QTest::newRow("pushpin") << "imgOnTop";
  QTest::newRow("help") << "picToolBarra(2)";
  QTest::newRow("About") << "picToolBarra(1)";
}

void KeyboardTest::toolbarByKeysOnly() {
  QFETCH(QString, control);
  MainWindowFixture f;
  QTemporaryDir temp;
  f.platform->tempFolder = temp.path() + "/";
  QVERIFY(TabTo(control));
  bool aboutShown = false;
  if (control == "picToolBarra(1)") {
    // The About window is modal: a look at it from inside its loop, then Esc.
    QTimer::singleShot(50, [&aboutShown] {
      QWidget* modal = QApplication::activeModalWidget();
      aboutShown = qobject_cast<quorvane::AboutWindow*>(modal) != nullptr;
      if (modal) QTest::keyClick(modal, Qt::Key_Escape);
    });
  }
  PressKey(Qt::Key_Space);
  if (control == "picToolBarra(3)") {
    QVERIFY(f.window->MiniCalc());
    QVERIFY(f.window->MiniCalc()->isVisible());
    QCOMPARE(f.platform->sounds,
             QList<quorvane::SoundEffect>{quorvane::SoundEffect::CalculatorOpens});
  } else if (control == "imgOnTop") {
    QVERIFY(f.window->State().onTop);
    // Enter presses it as well: back to the normal order.
    PressKey(Qt::Key_Return);
    QVERIFY(!f.window->State().onTop);
    QCOMPARE(f.platform->topMostCalls.size(), 2);
  } else if (control == "picToolBarra(2)") {
    QCOMPARE(f.platform->openedUrls.size(), 1);
    QVERIFY(f.platform->openedUrls[0].toLocalFile().endsWith("HelpQuorvane.htm"));
  } else {
    QVERIFY(aboutShown);
  }
}

void KeyboardTest::aboutLinksByKeysOnly() {
  quorvane::test::ScopedPlatform platform;
  quorvane::AboutWindow about(nullptr, quorvane::WindowState{});
  about.show();
  QVERIFY(QTest::qWaitForWindowActive(&about));
  QCOMPARE(FocusName(), QString("cmdChiudi"));
  QCOMPARE(TabWalk(3), (QStringList{"lblEmail", "imgsito", "cmdChiudi"}));
  // Enter on a link opens the link, not the default "Chiudi".
  QVERIFY(TabTo("lblEmail"));
  PressKey(Qt::Key_Return);
  QCOMPARE(platform->openedUrls.size(), 1);
  QCOMPARE(platform->openedUrls[0].scheme(), QString("mailto"));
  QVERIFY(!about.isVisible());

  quorvane::AboutWindow again(nullptr, quorvane::WindowState{});
  again.show();
  QVERIFY(QTest::qWaitForWindowActive(&again));
  QVERIFY(TabTo("imgsito"));
  PressKey(Qt::Key_Space);
  QCOMPARE(platform->openedUrls.size(), 2);
  QCOMPARE(platform->openedUrls[1].scheme(), QString("https"));
  QVERIFY(!again.isVisible());
}

void KeyboardTest::calculatorByKeysOnly() {
  minicalc_test::Fixture f;
  QVERIFY(f.Ready());
  QCOMPARE(FocusName(), QString("txtCalc(0)"));
  // The start: the focus moves on by itself, to "=" after the seconds.
  f.Type("230000");
  QCOMPARE(FocusName(), QString("cmdSommaOre"));
  QVERIFY(TabTo("txtCalc(3)"));
  f.Type("020000");
  QCOMPARE(FocusName(), QString("cmdSommaOre"));
  PressKey(Qt::Key_Return);
  QCOMPARE(f.Texts(minicalc_test::kTimeBoxes),
           (QStringList{"01", "00", "00", "000", "000", "000"}));
  // Subtract, chosen on its option.
  QVERIFY(TabTo("optSomma(1)"));
  PressKey(Qt::Key_Space);
  QVERIFY(f.Get<QRadioButton>("optSomma(1)")->isChecked());
  QCOMPARE(f.Text("lblTime(3)"), QString("Sottrai"));
  QVERIFY(TabTo("txtCalc(3)"));
  f.Type("020000");
  PressKey(Qt::Key_Space);
  QCOMPARE(f.Texts({"txtCalc(0)", "txtCalc(1)", "txtCalc(2)"}), (QStringList{"23", "00", "00"}));

  // The date mode and a unit, from the option of the mode.
  QVERIFY(TabTo("optBase(0)"));
  PressKey(Qt::Key_Right);
  QVERIFY(f.Get<QRadioButton>("optBase(1)")->isChecked());
  QCOMPARE(FocusName(), QString("txtSommaDati"));
  QVERIFY(TabTo("optTipoDati(0)"));
  PressKey(Qt::Key_Right);
  QVERIFY(f.Get<QRadioButton>("optTipoDati(1)")->isChecked());
  QVERIFY(TabTo("txtSommaDati"));
  f.Type("2");
  QVERIFY(TabTo("cmdSommaData"));
  PressKey(Qt::Key_Space);
  // 5 January 2009 plus 2 weeks.
  QCOMPARE(f.Texts(minicalc_test::kDateBoxes), (QStringList{"19", "01", "2009"}));

  QVERIFY(TabTo("cmdChiudi"));
  PressKey(Qt::Key_Space);
  QTRY_VERIFY(!f.window);
}

void KeyboardTest::menuKeysOpenTheResultsMenu() {
  MainWindowFixture f;
  f.Focus(f.Controls().startMinutes);
  // The context-menu key and Shift+F10 open the results' menu, with the
  // dialogs it offers, from wherever the focus is.
  const QString focusBefore = FocusName();
  for (const auto& [key, modifier] :
       {std::pair{Qt::Key_F10, Qt::ShiftModifier}, std::pair{Qt::Key_Menu, Qt::NoModifier}}) {
    auto* menu = f.window->findChild<QMenu*>("mnuRiepilogo");
    QVERIFY(menu);
    QVERIFY(!menu->isVisible());
    PressKey(key, modifier);
    QTRY_VERIFY(menu->isVisible());
    QStringList entries;
    for (const QAction* action : menu->actions()) entries << action->objectName();
    QCOMPARE(entries, QStringList({"mnuCopiaRiepilogo", "mnuFestivitaLocali", "mnuScadenze"}));
    // Esc closes it and the focus goes back where it was.
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
    QTRY_COMPARE(FocusName(), focusBefore);
    QTRY_VERIFY(f.window->isActiveWindow());
  }
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
