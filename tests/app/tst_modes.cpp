// The mode switch and the two date options.
#include <QTest>

#include "MainWindowFixture.h"
#include "calendar/PerpetualCalendar.h"

using quorvane::CalcMode;
using quorvane::test::MainWindowFixture;

namespace {

// "1" for every enabled control of a group, "0" for every disabled one.
template <class Get>
QString EnabledMap(int first, int last, Get get) {
  QString map;
  for (int i = first; i <= last; ++i) map += get(i)->isEnabled() ? u'1' : u'0';
  return map;
}

}  // namespace

class ModesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { quorvane::test::UseItalianLocale(); }
  void modeSwitch_data();
  void modeSwitch();
  void switchBeepsOncePerFieldItEmpties();
  void loadingLeavesTheTimeOnlyLayout();
  void dayIntShowsInTheEndHourAndRecomputes();
  void dayIntTickSurvivesDateAndTime();
  void workSatRecomputesOrBlanks_data();
  void workSatRecomputesOrBlanks();
  void enterActsAsTabInTextBoxesOnly();
  void arrowKeysSwitchTheModeLikeAClick_data();
  void arrowKeysSwitchTheModeLikeAClick();
};

void ModesTest::modeSwitch_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<QString>("dateFields");  // txtData(0..5), then cmdNowData(0..1)
  QTest::addColumn<QString>("timeFields");  // txtTime(0..5), then cmdNowTime(0..1)
  QTest::addColumn<QString>("captions");    // lblLabel(0..7), lblLabel(10..20)
  QTest::addColumn<QString>("totals");      // lblTotali(0..8)
  QTest::addColumn<QString>("separators");  // lblSeparatore(0..7)
  QTest::addColumn<QString>("options");     // chkDayInt, lblChekBox(0), chkWorkSat, lblChekBox(1)
  QTest::addColumn<QString>("times");
  QTest::addColumn<QString>("focus");
  QTest::addColumn<QRect>("border");
  QTest::addColumn<int>("picture");
  // clang-format off
  QTest::newRow("Ora") << 0 << "00000000" << "11111111" << "11111111" "00000000000" << "000000111"
                       << "00001111" << "0000" << "|||||" << "txtTime(0)" << QRect(0, 115, 481, 107) << 0;
  QTest::newRow("Data+Ora") << 1 << "11111111" << "11111111" << "11111111" "11111111111" << "111111111"
                            << "11111111" << "0011" << "|||||" << "txtData(0)" << QRect(0, 10, 481, 207) << 1;
  QTest::newRow("Data") << 2 << "11111111" << "00000000" << "00000000" "11111111111" << "111111000"
                        << "11110000" << "1111" << "00|00|00|00|00|00" << "txtData(0)" << QRect(0, 10, 481, 107) << 2;
  // clang-format on
}

void ModesTest::modeSwitch() {
  QFETCH(int, mode);
  MainWindowFixture f;
  frmMain& w = *f.window;
  // Start from another mode with input and results on the screen.
  w.SelectMode(mode == 1 ? CalcMode::DateOnly : CalcMode::DateAndTime);
  w.txtData(0)->setText("12");
  w.lblDati(0)->setText("05");
  w.lblWeekDay(0)->setText("Lunedì");
  w.cmdNowData_Click(1);
  f.platform->sounds.clear();

  w.optDataTime(mode)->click();

  const QString dateFields = EnabledMap(0, 5, [&](int i) { return w.txtData(i); }) +
                             EnabledMap(0, 1, [&](int i) { return w.cmdNowData(i); });
  const QString timeFields = EnabledMap(0, 5, [&](int i) { return w.txtTime(i); }) +
                             EnabledMap(0, 1, [&](int i) { return w.cmdNowTime(i); });
  const QString captions = EnabledMap(0, 7, [&](int i) { return w.lblLabel(i); }) +
                           EnabledMap(10, 20, [&](int i) { return w.lblLabel(i); });
  const QString options = EnabledMap(0, 0, [&](int) { return w.chkDayInt(); }) +
                          EnabledMap(0, 0, [&](int) { return w.lblChekBox(0); }) +
                          EnabledMap(0, 0, [&](int) { return w.chkWorkSat(); }) +
                          EnabledMap(1, 1, [&](int i) { return w.lblChekBox(i); });
  QTEST(dateFields, "dateFields");
  QTEST(timeFields, "timeFields");
  QTEST(captions, "captions");
  QTEST(EnabledMap(0, 8, [&](int i) { return w.lblTotali(i); }), "totals");
  QTEST(EnabledMap(0, 7, [&](int i) { return w.lblSeparatore(i); }), "separators");
  QTEST(options, "options");
  QCOMPARE(EnabledMap(0, 5, [&](int i) { return w.lblDati(i); }), QString("111111"));
  QCOMPARE(f.DateTexts(), QString("|||||"));
  QTEST(f.TimeTexts(), "times");
  QTEST(MainWindowFixture::FocusName(), "focus");
  QTEST(w.imgBorder()->geometry(), "border");
  QFETCH(int, picture);
  for (int i = 0; i < 3; ++i) QCOMPARE(w.imgTipoCalcolo(i)->isVisible(), i == picture);
  QCOMPARE(f.PeriodTexts(), QString("|||||"));
  QCOMPARE(w.lblWeekDay(0)->text(), QString());
  QCOMPARE(f.platform->sounds, QList<int>{202});
  QVERIFY(!w.Calendar()->IsOpen());
  QCOMPARE(w.Mode(), static_cast<CalcMode>(mode));
}

void ModesTest::switchBeepsOncePerFieldItEmpties() {
  MainWindowFixture f;
  frmMain& w = *f.window;
  w.SelectMode(CalcMode::DateAndTime);
  w.txtData(0)->setText("1");
  w.txtData(4)->setText("1");
  w.txtTime(0)->setText("1");
  w.txtTime(5)->setText("1");
  f.platform->beeps = 0;
  f.platform->sounds.clear();

  w.SelectMode(CalcMode::DateOnly);

  // Two date fields, and the first time field while the time fields were on.
  QCOMPARE(f.platform->beeps, 3);
  QCOMPARE(f.platform->sounds, QList<int>{202});
}

void ModesTest::loadingLeavesTheTimeOnlyLayout() {
  MainWindowFixture f;
  frmMain& w = *f.window;
  QCOMPARE(w.windowTitle(), QString("Quorvane 2.0"));
  QCOMPARE(w.Mode(), CalcMode::TimeOnly);
  QVERIFY(w.optDataTime(0)->isChecked());
  QCOMPARE(w.imgBorder()->geometry(), QRect(0, 115, 481, 107));
  QVERIFY(!w.chkDayInt()->isChecked());
  QVERIFY(!w.chkWorkSat()->isChecked());
  QVERIFY(!w.SaturdayIsHoliday());
  QCOMPARE(w.imgGradiente()->geometry(), QRect(0, -1, 480, 59));
  // The window ends at the status bar below the mode bar; the parked
  // calendar and toolbar pictures lie beyond it.
  QCOMPARE(w.size(), QSize(474, 287 + 22));
  QVERIFY(w.Calendar()->Panel()->y() >= w.height());
}

void ModesTest::dayIntShowsInTheEndHourAndRecomputes() {
  MainWindowFixture f;
  frmMain& w = *f.window;
  w.SelectMode(CalcMode::DateOnly);
  f.platform->sounds.clear();

  w.chkDayInt()->click();  // empty fields: the results are blanked
  QCOMPARE(f.TimeTexts(), QString("00|00|00|24|00|00"));
  QCOMPARE(f.platform->sounds, QList<int>{202});
  QCOMPARE(f.PeriodTexts(), QString("|||||"));

  f.Type("0101200531122005");
  w.chkDayInt()->click();
  QCOMPARE(w.txtTime(3)->text(), QString("00"));
  QCOMPARE(f.PeriodTexts(), QString("00|11|30|||"));
  QCOMPARE(w.lblTotali(0)->text(), QString("364"));

  w.chkDayInt()->click();
  QCOMPARE(f.PeriodTexts(), QString("01|00|00|||"));
  QCOMPARE(w.lblTotali(0)->text(), QString("365"));
  QCOMPARE(f.platform->messages.size(), 0);
}

void ModesTest::dayIntTickSurvivesDateAndTime() {
  MainWindowFixture f;
  frmMain& w = *f.window;
  w.SelectMode(CalcMode::DateOnly);
  w.chkDayInt()->click();
  w.SelectMode(CalcMode::DateAndTime);
  QVERIFY(w.chkDayInt()->isChecked());
  QVERIFY(!w.chkDayInt()->isEnabled());
  QVERIFY(!w.lblChekBox(0)->isEnabled());
  QCOMPARE(f.TimeTexts(), QString("|||||"));
  w.SelectMode(CalcMode::DateOnly);
  QCOMPARE(f.TimeTexts(), QString("00|00|00|24|00|00"));
}

void ModesTest::workSatRecomputesOrBlanks_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("before");  // lblTotali(0..5) before the tick...
  QTest::addColumn<QString>("after");   // ...and after it
  // 1 to 31 March 2009: 30 days, 5 Mondays, 4 Saturdays, 5 Sundays, no holiday.
  QTest::newRow("Data, filled") << 2 << "0103200931032009"
                                << "30|05|25|04|05|00"
                                << "30|05|21|04|05|00";
  QTest::newRow("Data+Ora, filled") << 1 << "0103200931032009\r000000000000"
                                    << "30|05|25|04|05|00"
                                    << "30|05|21|04|05|00";
  QTest::newRow("Data+Ora, a time missing") << 1 << "0103200931032009\r0000000000"
                                            << ""
                                            << "||||||||";
}

void ModesTest::workSatRecomputesOrBlanks() {
  QFETCH(int, mode);
  QFETCH(QString, keys);
  QFETCH(QString, before);
  QFETCH(QString, after);
  MainWindowFixture f;
  frmMain& w = *f.window;
  w.SelectMode(static_cast<CalcMode>(mode));
  f.Type(keys);
  if (!before.isEmpty()) {
    w.cmdCalcola_Click();
    QCOMPARE(f.TotalTexts().section('|', 0, 5), before);
  } else {
    for (int i = 0; i < 9; ++i) w.lblTotali(i)->setText("x");
  }
  f.platform->sounds.clear();

  w.chkWorkSat()->click();

  QCOMPARE(f.platform->sounds, QList<int>{202});
  QVERIFY(w.SaturdayIsHoliday());
  QCOMPARE(f.TotalTexts().section('|', 0, before.isEmpty() ? 8 : 5), after);
  QCOMPARE(w.lblTotali(3)->palette().color(QPalette::Active, QPalette::WindowText),
           QColor(Qt::red));
  QCOMPARE(w.lblLabel(18)->palette().color(QPalette::Active, QPalette::WindowText),
           QColor(Qt::red));

  w.chkWorkSat()->click();
  QVERIFY(!w.SaturdayIsHoliday());
  QCOMPARE(w.lblTotali(3)->palette().color(QPalette::Active, QPalette::WindowText),
           QColor(Qt::black));
  QCOMPARE(w.lblLabel(18)->palette().color(QPalette::Active, QPalette::WindowText),
           QColor(Qt::black));
  if (!before.isEmpty()) QCOMPARE(f.TotalTexts().section('|', 0, 5), before);
  QCOMPARE(f.platform->messages.size(), 0);
}

void ModesTest::enterActsAsTabInTextBoxesOnly() {
  MainWindowFixture f;
  frmMain& w = *f.window;
  f.Focus(w.txtTime(4));
  f.Type("\r");
  QCOMPARE(MainWindowFixture::FocusName(), QString("txtTime(5)"));

  // Enter on a button presses it as usual, and the focus stays there.
  f.Focus(w.cmdCalcola());
  f.platform->messages.clear();
  QTest::keyClick(w.cmdCalcola(), Qt::Key_Return);
  QCOMPARE(MainWindowFixture::FocusName(), QString("cmdCalcola"));
  f.Focus(w.optDataTime(0));
  QTest::keyClick(w.optDataTime(0), Qt::Key_Return);
  QCOMPARE(MainWindowFixture::FocusName(), QString("optDataTime(0)"));
}

void ModesTest::arrowKeysSwitchTheModeLikeAClick_data() {
  QTest::addColumn<int>("from");  // the option that has the focus
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("mode");
  QTest::addColumn<QString>("focus");
  // Left to right the options are "Data", "Data+Ora", "Ora".
  QTest::newRow("Ora, left") << 0 << int(Qt::Key_Left) << 1 << "txtData(0)";
  QTest::newRow("Data+Ora, left") << 1 << int(Qt::Key_Left) << 2 << "txtData(0)";
  QTest::newRow("Data+Ora, right") << 1 << int(Qt::Key_Right) << 0 << "txtTime(0)";
  QTest::newRow("Data, right") << 2 << int(Qt::Key_Right) << 1 << "txtData(0)";
}

void ModesTest::arrowKeysSwitchTheModeLikeAClick() {
  QFETCH(int, from);
  QFETCH(int, key);
  MainWindowFixture f;
  frmMain& w = *f.window;
  w.SelectMode(static_cast<CalcMode>(from));
  f.Focus(w.optDataTime(from));
  f.platform->sounds.clear();

  QTest::keyClick(w.optDataTime(from), static_cast<Qt::Key>(key));

  QTEST(static_cast<int>(w.Mode()), "mode");
  // The switch puts the focus on the mode's first field, after the option
  // the arrow led to has taken it.
  QTEST(MainWindowFixture::FocusName(), "focus");
  QCOMPARE(f.platform->sounds, QList<int>{202});
}

QTEST_MAIN(ModesTest)
#include "tst_modes.moc"
