// The main window under an English system language (LANG=en_US.UTF-8, set
// for this test alone): its dates and numbers are Italian all the same, as
// the command line's are.
#include <QLabel>
#include <QLocale>
#include <QTest>
#include <memory>

#include "MainWindow.h"
#include "RecordingPlatform.h"
#include "calendar/PerpetualCalendar.h"
#include "entry/DateTimeEntry.h"
#include "modes/ModeBar.h"
#include "quorvane/SerialDate.h"
#include "results/ResultPanel.h"
#include "statusbar/StatusClock.h"

class LocaleTest : public QObject {
  Q_OBJECT

 private slots:
  void italianWhateverTheSystemSays();
};

void LocaleTest::italianWhateverTheSystemSays() {
  // The test stands where a user of an English desktop stands.
  QCOMPARE(QLocale::system().language(), QLocale::English);
  QCOMPARE(QLocale().language(), QLocale::English);

  quorvane::test::ScopedPlatform platform;
  platform->SetNow(quorvane::MakeDate(2026, 12, 18)->Days() + 0.4375);
  quorvane::MainWindow window;
  window.show();
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));

  QTRY_COMPARE(window.Status()->PanelText(5), QString(" venerdì  18 dic 2026"));

  window.Modes().SelectMode(quorvane::CalcMode::DateAndTime);
  const auto type = [&window](const char* field, const char* keys) {
    window.findChild<QWidget*>(QString::fromLatin1(field))->setFocus();
    for (const char* key = keys; *key; ++key) QTest::keyClick(QApplication::focusWidget(), *key);
  };
  type("txtData(0)", "0101202618122026");
  type("txtTime(0)", "020000220000");
  window.calculate();
  QCOMPARE(window.Results().Weekday(0), QString("Giovedì"));
  QCOMPARE(window.Results().Weekday(1), QString("Venerdì"));
  // Thousands grouped with a point, not a comma.
  QCOMPARE(window.Results().Text(quorvane::Figure::TotalHours), QString("8.444"));

  window.Entry().openCalendar(1);
  QCOMPARE(window.Calendar()->CaptionText(), QString(" DIC 2026"));
  QCOMPARE(window.Calendar()->Cell(26)->accessibleDescription(),
           QString("venerdì 25 dicembre 2026, festivo (Natale)"));
}

QTEST_MAIN(LocaleTest)
#include "tst_locale.moc"
