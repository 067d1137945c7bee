// What Ctrl+C and "Copia riepilogo" put on the clipboard: the main window's
// summary of a calculation, and the sequential calculator's start value.
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

#include "AccessibilityFixture.h"
#include "CalculatorWindow.h"
#include "MainWindowFixture.h"
#include "MiniCalcFixture.h"

using quorvane::CalcMode;
using quorvane::test::MainWindowFixture;
using quorvane::test::PressKey;

namespace {

using quorvane::test::ScopedPlatform;

// What the clipboard held before: a copy replaces it, nothing else touches it.
const QString kBefore = QStringLiteral("prima");

void ResetClipboard(ScopedPlatform& platform) {
  platform->clipboardText = kBefore;
}

QString Clipboard(ScopedPlatform& platform) {
  return platform->clipboardText;
}

// A right click on the control, as the window system reports it.
void RightClick(QWidget* control) {
  const QPoint at = control->rect().center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, control->mapToGlobal(at));
  QApplication::sendEvent(control, &event);
}

// The menu that popped up, and its first action.
QAction* PoppedUpCopy() {
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu || menu->actions().isEmpty()) return nullptr;
  return menu->actions().front();
}

void ClosePopup() {
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

QString Lines(const QStringList& lines) {
  return lines.join('\n') + '\n';
}

}  // namespace

class CopyTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void nothingWhileTheResultsAreBlank();
  void summaryOfACalculation_data();
  void summaryOfACalculation();
  void contextMenuOfTheResultBoxes();
  void calculatorCopiesItsStartValue_data();
  void calculatorCopiesItsStartValue();
  void calculatorContextMenus();
};

void CopyTest::initTestCase() {
  quorvane::test::UseItalianLocale();
  minicalc_test::InstallQuietFade();
}

void CopyTest::nothingWhileTheResultsAreBlank() {
  MainWindowFixture f;
  ResetClipboard(f.platform);
  f.Type("2200");  // half a start time, no result
  PressKey(Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(Clipboard(f.platform), kBefore);
  QVERIFY(f.window->Summary().SummaryText().isEmpty());
  // The menu still shows what it would do, greyed.
  RightClick(f.Controls().periodHours);
  QAction* copy = PoppedUpCopy();
  QVERIFY(copy);
  QCOMPARE(copy->text(), QString("Copia riepilogo"));
  QVERIFY(!copy->isEnabled());
  ClosePopup();
  // The typing went on untouched by the key: the fields still refuse it.
  QCOMPARE(f.TimeTexts(), QString("22|00||||"));
}

void CopyTest::summaryOfACalculation_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<bool>("wholeDay");
  QTest::addColumn<bool>("saturday");
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("summary");
  // clang-format off
  QTest::newRow("Ora, into the next day")
      << int(CalcMode::TimeOnly) << false << false << "220000020000"
      << Lines({"Modalità\tOra", "Inizio\t22:00:00", "Fine\t02:00:00",
                "ore\t04", "minuti\t00", "secondi\t00",
                "Totale ore\t04", "Totale minuti\t240", "Totale secondi\t14.400"});
  QTest::newRow("Data, 2005 as whole days")
      << int(CalcMode::DateOnly) << true << false << "0101200531122005"
      << Lines({"Modalità\tData", "Inizio\t01/01/2005", "Fine\t31/12/2005",
                "Opzione\tCalcola la data 'Fine' come giorno intero",
                "anni\t01", "mesi\t00", "giorni\t00",
                "Totale giorni\t365", "Totale settimane\t52", "Totale giorni lavorativi\t304",
                "Totale sabati\t53", "Totale domeniche\t52", "Totale festivi\t09"});
  // 2005 without its last day, Saturdays counted as holidays: 364 days less
  // 52 Sundays, 52 Saturdays and the 8 holidays on other days.
  QTest::newRow("Data, Saturdays as holidays")
      << int(CalcMode::DateOnly) << false << true << "0101200531122005"
      << Lines({"Modalità\tData", "Inizio\t01/01/2005", "Fine\t31/12/2005",
                "Opzione\tCalcola il sabato come festivo",
                "anni\t00", "mesi\t11", "giorni\t30",
                "Totale giorni\t364", "Totale settimane\t52", "Totale giorni lavorativi\t252",
                "Totale sabati\t52", "Totale domeniche\t52", "Totale festivi\t08"});
  // "Data+Ora" keeps the whole-day tick without applying it: not an option here.
  QTest::newRow("Data+Ora, across noon")
      << int(CalcMode::DateAndTime) << true << false << "0101200903012009\r080000160000"
      << Lines({"Modalità\tData+Ora", "Inizio\t01/01/2009 08:00:00", "Fine\t03/01/2009 16:00:00",
                "anni\t00", "mesi\t00", "giorni\t02", "ore\t08", "minuti\t00", "secondi\t00",
                "Totale giorni\t02", "Totale settimane\t00", "Totale giorni lavorativi\t01",
                "Totale sabati\t00", "Totale domeniche\t00", "Totale festivi\t01",
                "Totale ore\t56", "Totale minuti\t3.360", "Totale secondi\t201.600"});
  // clang-format on
}

void CopyTest::summaryOfACalculation() {
  QFETCH(int, mode);
  QFETCH(bool, wholeDay);
  QFETCH(bool, saturday);
  QFETCH(QString, keys);
  QFETCH(QString, summary);
  MainWindowFixture f;
  ResetClipboard(f.platform);
  quorvane::MainWindow& w = *f.window;
  w.Modes().SelectMode(static_cast<CalcMode>(mode));
  w.Modes().TickWholeDay(wholeDay);
  w.Modes().TickSaturdayIsHoliday(saturday);
  f.Focus(f.Get(mode == int(CalcMode::TimeOnly) ? "txtTime(0)" : "txtData(0)"));
  f.Type(keys);
  w.calculate();
  QVERIFY(!w.Results()
               .Text(mode == int(CalcMode::TimeOnly) ? quorvane::Figure::TotalHours
                                                     : quorvane::Figure::TotalDays)
               .isEmpty());

  // Ctrl+C from whichever control has the focus: a field, then "Calcola".
  PressKey(Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(Clipboard(f.platform), summary);
  ResetClipboard(f.platform);
  f.Controls().calculate->setFocus();
  PressKey(Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(Clipboard(f.platform), summary);
}

void CopyTest::contextMenuOfTheResultBoxes() {
  MainWindowFixture f;
  ResetClipboard(f.platform);
  f.Type("080000173000");
  f.window->calculate();
  for (QWidget* box : {f.Controls().periodHours, f.Controls().totalSeconds}) {
    ResetClipboard(f.platform);
    RightClick(box);
    QAction* copy = PoppedUpCopy();
    QVERIFY2(copy, qPrintable(box->objectName()));
    QVERIFY(copy->isEnabled());
    copy->trigger();
    ClosePopup();
    QCOMPARE(Clipboard(f.platform), f.window->Summary().SummaryText());
    QVERIFY(Clipboard(f.platform).endsWith("Totale secondi\t34.200\n"));
  }
  // Any change blanks the results, and with them the summary.
  f.Focus(f.Controls().startHours);
  f.Type("1");
  ResetClipboard(f.platform);
  PressKey(Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(Clipboard(f.platform), kBefore);
}

void CopyTest::calculatorCopiesItsStartValue_data() {
  QTest::addColumn<QString>("keys");  // typed from the start hours; "=" is Space
  QTest::addColumn<bool>("dateMode");
  QTest::addColumn<QString>("summary");
  QTest::newRow("design values") << "" << false
                                 << Lines({"Modalità\tTempo", "inizio / progressivo\t00:00:00"});
  QTest::newRow("23:00:00 + 02:00:00")
      << "230000 020000 " << false << Lines({"Modalità\tTempo", "inizio / progressivo\t01:00:00"});
  QTest::newRow("date mode opens on today")
      << "" << true << Lines({"Modalità\tData", "inizio / progressivo\t05/01/2009"});
  QTest::newRow("start hours emptied: no value") << "\b" << false << "";
}

void CopyTest::calculatorCopiesItsStartValue() {
  QFETCH(QString, keys);
  QFETCH(bool, dateMode);
  QFETCH(QString, summary);
  minicalc_test::Fixture f;
  ResetClipboard(f.platform);
  QVERIFY(f.Ready());
  if (dateMode) f.Click("optBase(1)");
  for (QChar key : keys) {
    if (key == u' ') {
      PressKey(Qt::Key_Space);  // on "=", which then sends the focus to the hours to add
    } else if (key == u'\b') {
      PressKey(Qt::Key_Backspace);
    } else {
      f.Type(QString(key));
    }
  }
  PressKey(Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(Clipboard(f.platform), summary.isEmpty() ? kBefore : summary);
  QCOMPARE(f.window->StartSummaryText(), summary);
  // The same from a button: the key goes on to the window.
  ResetClipboard(f.platform);
  f.Get("cmdClear")->setFocus();
  PressKey(Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(Clipboard(f.platform), summary.isEmpty() ? kBefore : summary);
}

void CopyTest::calculatorContextMenus() {
  minicalc_test::Fixture f;
  ResetClipboard(f.platform);
  QVERIFY(f.Ready());
  f.Type("123456");
  const QString summary = Lines({"Modalità\tTempo", "inizio / progressivo\t12:34:56"});
  // On the frame and the caption of the start: a menu of its own.
  for (const char* area : {"picCalc(0)", "lblTime(2)"}) {
    ResetClipboard(f.platform);
    RightClick(f.Get(area));
    QAction* copy = PoppedUpCopy();
    QVERIFY2(copy, area);
    QCOMPARE(copy->text(), QString("Copia riepilogo"));
    QVERIFY(copy->isEnabled());
    copy->trigger();
    ClosePopup();
    QCOMPARE(Clipboard(f.platform), summary);
  }
  // On a start box: its own menu, with the summary first.
  ResetClipboard(f.platform);
  RightClick(f.Get("txtCalc(1)"));
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(menu);
  QVERIFY(menu->actions().size() > 2);
  QAction* copy = menu->actions().front();
  QCOMPARE(copy->text(), QString("Copia riepilogo"));
  copy->trigger();
  ClosePopup();
  QCOMPARE(Clipboard(f.platform), summary);
  // The boxes to add keep their own menu only.
  RightClick(f.Get("txtCalc(3)"));
  menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(menu);
  QVERIFY(menu->actions().front()->text() != QString("Copia riepilogo"));
  ClosePopup();
}

QTEST_MAIN(CopyTest)
#include "tst_copy.moc"
