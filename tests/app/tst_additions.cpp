// "Festività locali…" and "Calcolo scadenze…" found as a new user looks for
// them: the results' menu on a right click anywhere in the main window
// outside the text fields, the two entries at the end of the fields' edit
// menu, their keys from wherever the focus is, and the deadline window
// starting from the main window's start date.
//
// Run on the offscreen platform and on a virtual X display (xcb), where the
// keys come from outside through the X server (xdotool) and the line edits
// have their X key bindings: there they claim Ctrl+U, for one, before the
// window's shortcuts, which a key of the window's must survive.
#include <QAction>
#include <QMenu>
#include <QProcess>
#include <QtTest>
#include <memory>

#include "MainWindowFixture.h"
#include "deadlines/DeadlineWindow.h"

using quorvane::CalcMode;
using quorvane::test::MainWindowFixture;

namespace {

bool OnX() {
  return QGuiApplication::platformName() == QLatin1String("xcb");
}

QMenu* OpenMenu() {
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// A right click as the window gets it from the platform, at a point of a
// control: the centre unless given.
void RightClick(quorvane::MainWindow& window, QWidget* control, QPoint at = {-1, -1}) {
  if (at == QPoint(-1, -1)) at = control->rect().center();
  QTest::mouseClick(window.windowHandle(), Qt::RightButton, Qt::NoModifier,
                    control->mapTo(&window, at));
}

// Ctrl and a letter, typed as a user types it: on X from outside, through the
// X server, into whatever window has the keyboard.
void PressCtrl(char letter) {
  if (OnX()) {
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                               {QStringLiteral("key"), QStringLiteral("--clearmodifiers"),
                                QStringLiteral("ctrl+%1").arg(QLatin1Char(letter))}),
             0);
    return;
  }
  QTest::keyClick(QApplication::focusWindow(), static_cast<Qt::Key>(Qt::Key_A + (letter - 'a')),
                  Qt::ControlModifier);
}

QWidget* OpenWindowNamed(const QString& name) {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->isVisible() && widget->objectName() == name) return widget;
  return nullptr;
}

QStringList EntryNames(const QMenu& menu) {
  QStringList names;
  for (const QAction* action : menu.actions())
    names << (action->isSeparator() ? QStringLiteral("|") : action->objectName());
  return names;
}

}  // namespace

class AdditionsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void resultsMenuAnywhereOutsideTheFields_data();
  void resultsMenuAnywhereOutsideTheFields();
  void fieldsEditMenuEndsWithTheEntries_data();
  void fieldsEditMenuEndsWithTheEntries();
  void keysFromWhereverTheFocusIs_data();
  void keysFromWhereverTheFocusIs();
  void deadlinesStartFromTheStartDate_data();
  void deadlinesStartFromTheStartDate();
};

void AdditionsTest::initTestCase() {
  quorvane::test::UseItalianLocale();
  // On X the line edits have the X key bindings, Ctrl+U among them.
  if (OnX())
    QVERIFY(QKeySequence::keyBindings(QKeySequence::DeleteCompleteLine)
                .contains(QKeySequence(Qt::CTRL | Qt::Key_U)));
}

void AdditionsTest::resultsMenuAnywhereOutsideTheFields_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<QString>("control");
  QTest::addColumn<QPoint>("at");  // in the control; (-1, -1) its centre
  QTest::addColumn<bool>("calendarOpen");
  const QPoint centre(-1, -1);
  const int time = int(CalcMode::TimeOnly);
  const int date = int(CalcMode::DateOnly);
  QTest::newRow("result box") << time << "lblTotali(6)" << centre << false;
  QTest::newRow("disabled result box") << time << "lblTotali(0)" << centre << false;
  QTest::newRow("period box") << date << "lblDati(0)" << centre << false;
  QTest::newRow("caption") << time << "lblLabel(2)" << centre << false;
  QTest::newRow("disabled caption") << time << "lblLabel(10)" << centre << false;
  QTest::newRow("disabled date field") << time << "txtData(0)" << centre << false;
  QTest::newRow("separator in a date box") << date << "lblSeparatore(3)" << centre << false;
  QTest::newRow("calendar button") << date << "cmdNowData(0)" << centre << false;
  QTest::newRow("mode bar") << time << "picOption" << QPoint(470, 56) << false;
  QTest::newRow("mode option") << time << "optDataTime(1)" << centre << false;
  QTest::newRow("Calcola") << time << "cmdCalcola" << centre << false;
  QTest::newRow("pushpin") << time << "imgOnTop" << centre << false;
  QTest::newRow("status panel") << time << "picBarra(2)" << centre << false;
  QTest::newRow("toolbar picture") << time << "picToolBarra(1)" << centre << false;
  QTest::newRow("status bar") << time << "StatusBar" << QPoint(5, 1) << false;
  // The calendar's month bar has a menu of scroll steps of its own.
  QTest::newRow("calendar's month bar") << date << "hscDataScroll" << QPoint(6, 8) << true;
  QTest::newRow("calendar day") << date << "GIORNO(10)" << centre << true;
  QTest::newRow("window background") << time << "frmMain" << QPoint(30, 100) << false;
}

void AdditionsTest::resultsMenuAnywhereOutsideTheFields() {
  QFETCH(int, mode);
  QFETCH(QString, control);
  QFETCH(QPoint, at);
  QFETCH(bool, calendarOpen);
  MainWindowFixture f;
  f.window->Modes().SelectMode(static_cast<CalcMode>(mode));
  if (calendarOpen) f.window->Entry().openCalendar(0);
  QWidget* target = control == "frmMain" ? f.window.get() : f.Get(control);
  QVERIFY(target);
  RightClick(*f.window, target, at);
  QTRY_VERIFY(OpenMenu());
  QMenu* menu = OpenMenu();
  QCOMPARE(menu->objectName(), QString("mnuRiepilogo"));
  QCOMPARE(EntryNames(*menu),
           (QStringList{"mnuCopiaRiepilogo", "mnuFestivitaLocali", "mnuScadenze"}));
  // Each entry shows its key.
  const QList<QAction*> entries = menu->actions();
  QCOMPARE(entries[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
  QCOMPARE(entries[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
  for (const QAction* entry : entries) QVERIFY(entry->isShortcutVisibleInContextMenu());
  menu->close();
  QVERIFY(f.platform->messages.isEmpty());
  QCOMPARE(f.platform->beeps, 0);
}

void AdditionsTest::fieldsEditMenuEndsWithTheEntries_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<QString>("field");
  QTest::newRow("date field") << int(CalcMode::DateOnly) << "txtData(4)";
  QTest::newRow("time field") << int(CalcMode::TimeOnly) << "txtTime(0)";
}

void AdditionsTest::fieldsEditMenuEndsWithTheEntries() {
  QFETCH(int, mode);
  QFETCH(QString, field);
  MainWindowFixture f;
  f.window->Modes().SelectMode(static_cast<CalcMode>(mode));
  RightClick(*f.window, f.Get(field));
  QTRY_VERIFY(OpenMenu());
  QMenu* menu = OpenMenu();
  QCOMPARE(menu->objectName(), QString("mnuModifica"));
  // The field's own edit menu, as it was, then the two entries.
  const std::unique_ptr<QMenu> own(f.Get<QLineEdit>(field)->createStandardContextMenu());
  QStringList texts;
  for (const QAction* action : menu->actions()) texts << action->text();
  QStringList ownTexts;
  for (const QAction* action : own->actions()) ownTexts << action->text();
  QCOMPARE(texts.mid(0, ownTexts.size()), ownTexts);
  const QStringList names = EntryNames(*menu);
  QCOMPARE(names.mid(ownTexts.size()), (QStringList{"|", "mnuFestivitaLocali", "mnuScadenze"}));
  QCOMPARE(menu->actions().back()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
  QVERIFY(menu->actions().back()->isShortcutVisibleInContextMenu());
  // Chosen there, an entry opens its window.
  menu->actions().back()->trigger();
  menu->close();
  QTRY_VERIFY(OpenWindowNamed("frmScadenze"));
  OpenWindowNamed("frmScadenze")->close();
}

void AdditionsTest::keysFromWhereverTheFocusIs_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<QString>("focus");
  QTest::addColumn<QString>("typed");  // into the focused field first
  QTest::addColumn<char>("letter");
  QTest::addColumn<QString>("opens");
  struct Place {
    const char* name;
    CalcMode mode;
    const char* focus;
    const char* typed;
  };
  const Place places[] = {
      {"date field", CalcMode::DateOnly, "txtData(0)", "1"},
      {"year field", CalcMode::DateAndTime, "txtData(2)", "20"},
      {"seconds field", CalcMode::TimeOnly, "txtTime(5)", "05"},
      {"Calcola", CalcMode::TimeOnly, "cmdCalcola", ""},
      {"mode option", CalcMode::DateOnly, "optDataTime(2)", ""},
  };
  for (const Place& place : places) {
    QTest::addRow("Ctrl+L, %s", place.name)
        << int(place.mode) << place.focus << place.typed << 'l' << "frmFestivitaLocali";
    QTest::addRow("Ctrl+T, %s", place.name)
        << int(place.mode) << place.focus << place.typed << 't' << "frmScadenze";
  }
}

void AdditionsTest::keysFromWhereverTheFocusIs() {
  QFETCH(int, mode);
  QFETCH(QString, focus);
  QFETCH(QString, typed);
  QFETCH(char, letter);
  QFETCH(QString, opens);
  MainWindowFixture f;
  QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
  f.window->Modes().SelectMode(static_cast<CalcMode>(mode));
  QWidget* control = f.Get(focus);
  f.Focus(control);
  f.Type(typed);
  const QString dates = f.DateTexts();
  const QString times = f.TimeTexts();
  f.platform->beeps = 0;

  PressCtrl(letter);
  QTRY_VERIFY(OpenWindowNamed(opens));
  // The key reached no field: nothing typed, deleted or beeped.
  QCOMPARE(f.DateTexts(), dates);
  QCOMPARE(f.TimeTexts(), times);
  QCOMPARE(f.platform->beeps, 0);
  OpenWindowNamed(opens)->close();
  QTRY_VERIFY(!OpenWindowNamed(opens));
}

void AdditionsTest::deadlinesStartFromTheStartDate_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<QString>("typed");  // from txtData(0) on
  QTest::addColumn<QString>("start");  // the deadline window's date fields
  QTest::addColumn<QString>("focus");  // and where its focus is
  const int date = int(CalcMode::DateOnly);
  QTest::newRow("typed in full") << date << "15072025"
                                 << "15|07|2025"
                                 << "txtDurata";
  QTest::newRow("with the end") << date << "1507202531122025"
                                << "15|07|2025"
                                << "txtDurata";
  QTest::newRow("Data+Ora") << int(CalcMode::DateAndTime) << "01022024"
                            << "01|02|2024"
                            << "txtDurata";
  QTest::newRow("year missing") << date << "1507"
                                << "||"
                                << "txtData(0)";
  QTest::newRow("nothing typed") << date << ""
                                 << "||"
                                 << "txtData(0)";
  QTest::newRow("Ora") << int(CalcMode::TimeOnly) << ""
                       << "||"
                       << "txtData(0)";
}

void AdditionsTest::deadlinesStartFromTheStartDate() {
  QFETCH(int, mode);
  QFETCH(QString, typed);
  QFETCH(QString, start);
  QFETCH(QString, focus);
  MainWindowFixture f;
  f.window->Modes().SelectMode(static_cast<CalcMode>(mode));
  f.Type(typed);
  f.platform->beeps = 0;
  f.window->findChild<QAction*>("mnuScadenze")->trigger();
  auto* window = f.window->findChild<quorvane::DeadlineWindow*>();
  QVERIFY(window);
  QStringList fields;
  for (int i = 0; i < 3; ++i)
    fields << std::array{window->Controls().day, window->Controls().month,
                         window->Controls().year}[i]
                  ->text();
  QCOMPARE(fields.join('|'), start);
  // Where the focus goes when the window is active.
  QCOMPARE(window->focusWidget()->objectName(), focus);
  QCOMPARE(window->Controls().deadline->text(), QString());
  QCOMPARE(f.platform->beeps, 0);

  // Asked again while it is open, it keeps what it holds.
  window->Controls().day->setText("20");
  f.window->findChild<QAction*>("mnuScadenze")->trigger();
  QCOMPARE(window->Controls().day->text(), QString("20"));
  window->close();
}

QTEST_MAIN(AdditionsTest)
#include "tst_additions.moc"
