// The mode switch and the two date options.
#include <QTest>

#include "MainWindowFixture.h"
#include "calendar/PerpetualCalendar.h"

using quorvane::CalcMode;
using quorvane::Figure;
using quorvane::forms::EntryField;
using quorvane::test::MainWindowFixture;

namespace {

// "1" for every enabled control of a group, "0" for every disabled one.
template <class Get>
QString EnabledMap(int first, int last, Get get) {
  // Both ends are included: indexes 3 to 5 with the middle one disabled give "101". The getter
  // must return a control for every index in the range, as its result is used at once. isEnabled()
  // is also false for a control whose parent is disabled.
  QString map;
  for (int i = first; i <= last; ++i) map += get(i)->isEnabled() ? u'1' : u'0';
  return map;
}

}  // namespace

// Works the mode options, the two date options and the keyboard on a real window, and reads the
// outcome as short strings of enabled flags and field texts. A recording platform collects sounds,
// beeps and messages, so tests clear those lists after their set-up and then count only what the
// tested action caused. The mode numbers 0, 1 and 2 stand for "Ora", "Data+Ora" and "Data"; they
// are CalcMode values and also indexes into the fixture's mode options. Every test makes its own
// window, which opens in "Ora".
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

// Each row holds the complete state expected after a switch to one mode. The flag strings are read
// by position, in the order given beside each column, and modeSwitch() must join its groups in the
// same order.
void ModesTest::modeSwitch_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<QString>("dateFields");  // txtData(0..5), then cmdNowData(0..1)
  QTest::addColumn<QString>("timeFields");  // txtTime(0..5), then cmdNowTime(0..1)
  // Nineteen flags, eight for labels 0 to 7 and eleven for 10 to 20; labels 8 and 9 are not
  // tested. The rows write them as two adjacent literals, which the compiler joins into one
  // string.
  QTest::addColumn<QString>("captions");    // lblLabel(0..7), lblLabel(10..20)
  QTest::addColumn<QString>("totals");      // lblTotali(0..8)
  QTest::addColumn<QString>("separators");  // lblSeparatore(0..7)
  QTest::addColumn<QString>("options");     // chkDayInt, lblChekBox(0), chkWorkSat, lblChekBox(1)
  // The six time fields joined by bars, so five bars alone mean that all are empty.
  QTest::addColumn<QString>("times");
  QTest::addColumn<QString>("focus");
  QTest::addColumn<QRect>("border");
  QTest::addColumn<int>("picture");
  // clang-format off
  QTest::newRow("Ora") << 0 << "00000000" << "11111111" << "11111111" "00000000000" << "000000111"
                       << "00001111" << "0000" << "|||||" << "txtTime(0)" << QRect(0, 115, 481, 107) << 0;
  // With both dates and times on, the whole-day option and its caption are off, while the Saturday
  // pair stays on.
  QTest::newRow("Data+Ora") << 1 << "11111111" << "11111111" << "11111111" "11111111111" << "111111111"
                            << "11111111" << "0011" << "|||||" << "txtData(0)" << QRect(0, 10, 481, 207) << 1;
  // The time fields are off here but not empty: they show midnight for both ends.
  QTest::newRow("Data") << 2 << "11111111" << "00000000" << "00000000" "11111111111" << "111111000"
                        << "11110000" << "1111" << "00|00|00|00|00|00" << "txtData(0)" << QRect(0, 10, 481, 107) << 2;
  // clang-format on
}

void ModesTest::modeSwitch() {
  QFETCH(int, mode);
  MainWindowFixture f;
  quorvane::MainWindow& w = *f.window;
  // Start from another mode with input and results on the screen.
  w.Modes().SelectMode(mode == 1 ? CalcMode::DateOnly : CalcMode::DateAndTime);
  // Texts are put straight into a field, a result and a weekday, so the empty strings expected
  // later prove that the switch cleared them.
  f.Controls().startDay->setText("12");
  f.Controls().periodYears->setText("05");
  f.Controls().startWeekday->setText("Lunedì");
  w.Entry().openCalendar(1);
  // The set-up has switched modes too; without this its sounds would be counted with those of the
  // click.
  f.platform->sounds.clear();

  f.ModeOptions()[mode]->click();

  // Turns an array name into the getter EnabledMap wants. The inner function keeps its own copy of
  // the name pointer, since the outer call has ended by the time it runs.
  const auto named = [&f](const char* array) {
    return [&f, array](int i) { return f.Get(array, i); };
  };
  // The same for a control looked up by its full name: the index is ignored, so a range of 0 to 0
  // gives one flag.
  const auto single = [&f](const char* name) { return [&f, name](int) { return f.Get(name); }; };
  const QString dateFields =
      EnabledMap(0, 5, named("txtData")) + EnabledMap(0, 1, named("cmdNowData"));
  const QString timeFields =
      EnabledMap(0, 5, named("txtTime")) + EnabledMap(0, 1, named("cmdNowTime"));
  const QString captions =
      EnabledMap(0, 7, named("lblLabel")) + EnabledMap(10, 20, named("lblLabel"));
  // The order is option, caption, option, caption, as in the table's column.
  const QString options =
      EnabledMap(0, 0, single("chkDayInt")) + EnabledMap(0, 0, single("lblChekBox(0)")) +
      EnabledMap(0, 0, single("chkWorkSat")) + EnabledMap(1, 1, named("lblChekBox"));
  // QTEST compares with the named column of the current row, which saves a QFETCH for each.
  QTEST(dateFields, "dateFields");
  QTEST(timeFields, "timeFields");
  QTEST(captions, "captions");
  QTEST(EnabledMap(0, 8, named("lblTotali")), "totals");
  QTEST(EnabledMap(0, 7, named("lblSeparatore")), "separators");
  QTEST(options, "options");
  // The period boxes stay enabled in all three modes, so they need no column.
  QCOMPARE(EnabledMap(0, 5, named("lblDati")), QString("111111"));
  QCOMPARE(f.DateTexts(), QString("|||||"));
  QTEST(f.TimeTexts(), "times");
  QTEST(MainWindowFixture::FocusName(), "focus");
  QTEST(f.Controls().activeAreaFrame->geometry(), "border");
  QFETCH(int, picture);
  // Listed by mode number, so that the row's picture index fits. The loop wants that one visible
  // and the other two not.
  const QWidget* pictures[] = {f.Controls().timeModePicture, f.Controls().dateTimeModePicture,
                               f.Controls().dateModePicture};
  for (int i = 0; i < 3; ++i) QCOMPARE(pictures[i]->isVisible(), i == picture);
  QCOMPARE(f.PeriodTexts(), QString("|||||"));
  QCOMPARE(w.Results().Weekday(0), QString());
  // Comparing the whole list asks for exactly one click sound and nothing else.
  QCOMPARE(f.platform->sounds, QList<quorvane::SoundEffect>{quorvane::SoundEffect::Click});
  QVERIFY(!w.Calendar()->IsOpen());
  QCOMPARE(w.Modes().Mode(), static_cast<CalcMode>(mode));
}

void ModesTest::switchBeepsOncePerFieldItEmpties() {
  MainWindowFixture f;
  quorvane::MainWindow& w = *f.window;
  w.Modes().SelectMode(CalcMode::DateAndTime);
  // Four fields are filled but three beeps are expected: the two date fields give one each, the
  // two time fields only one between them.
  for (const char* field : {"txtData(0)", "txtData(4)", "txtTime(0)", "txtTime(5)"})
    f.Get<EntryField>(field)->setText("1");
  // Cleared after the filling, so that only the switch below is measured.
  f.platform->beeps = 0;
  f.platform->sounds.clear();

  w.Modes().SelectMode(CalcMode::DateOnly);

  // Two date fields, and the first time field while the time fields were on.
  QCOMPARE(f.platform->beeps, 3);
  QCOMPARE(f.platform->sounds, QList<quorvane::SoundEffect>{quorvane::SoundEffect::Click});
}

void ModesTest::loadingLeavesTheTimeOnlyLayout() {
  MainWindowFixture f;
  quorvane::MainWindow& w = *f.window;
  QCOMPARE(w.windowTitle(), QString("Quorvane 2.0"));
  QCOMPARE(w.Modes().Mode(), CalcMode::TimeOnly);
  QVERIFY(f.Controls().timeMode->isChecked());
  // The same frame as in the "Ora" row of modeSwitch_data(): opening the window and switching to
  // the mode must lead to one layout.
  QCOMPARE(f.Controls().activeAreaFrame->geometry(), QRect(0, 115, 481, 107));
  QVERIFY(!w.Modes().Ticks().wholeDay);
  QVERIFY(!w.Modes().Ticks().saturdayIsHoliday);
  QVERIFY(!w.Modes().SaturdayIsHoliday());
  QCOMPARE(f.Controls().gradient->geometry(), QRect(0, -1, 480, 59));
  // The window ends at the status bar below the mode bar; the parked
  // calendar and toolbar pictures lie beyond it.
  QCOMPARE(w.size(), QSize(474, 287 + 22));
  QVERIFY(w.Calendar()->Panel()->y() >= w.height());
}

void ModesTest::dayIntShowsInTheEndHourAndRecomputes() {
  MainWindowFixture f;
  quorvane::MainWindow& w = *f.window;
  w.Modes().SelectMode(CalcMode::DateOnly);
  f.platform->sounds.clear();
  QCheckBox* wholeDay = f.Controls().wholeDayOption;

  wholeDay->click();  // empty fields: the results are blanked
  // The tick is shown as hour 24 in the end time, the fourth of the six fields.
  QCOMPARE(f.TimeTexts(), QString("00|00|00|24|00|00"));
  QCOMPARE(f.platform->sounds, QList<quorvane::SoundEffect>{quorvane::SoundEffect::Click});
  QCOMPARE(f.PeriodTexts(), QString("|||||"));

  // click() does not move the focus, so the keys still go to the first date field, where the mode
  // switch left it. They fill 01/01/2005 and 31/12/2005.
  f.Type("0101200531122005");
  // This second click takes the tick away, and the results appear without a call to calculate().
  // From 1 January to 31 December 2005 there are 11 months and 30 days, or 364 days.
  wholeDay->click();
  QCOMPARE(w.Entry().TimeTexts()[3], QString("00"));
  QCOMPARE(f.PeriodTexts(), QString("00|11|30|||"));
  QCOMPARE(w.Results().Text(Figure::TotalDays), QString("364"));

  wholeDay->click();
  // Ticked again, the last day counts in full: the end becomes the start of 1 January 2006, which
  // makes one year, or 365 days.
  QCOMPARE(f.PeriodTexts(), QString("01|00|00|||"));
  QCOMPARE(w.Results().Text(Figure::TotalDays), QString("365"));
  // This covers the first click as well: ticking with empty dates blanks the results and shows no
  // message.
  QCOMPARE(f.platform->messages.size(), 0);
}

void ModesTest::dayIntTickSurvivesDateAndTime() {
  MainWindowFixture f;
  quorvane::MainWindow& w = *f.window;
  w.Modes().SelectMode(CalcMode::DateOnly);
  f.Controls().wholeDayOption->click();
  w.Modes().SelectMode(CalcMode::DateAndTime);
  // The tick is kept while its option is disabled and the time fields are empty, so the return to
  // "Data" can bring hour 24 back.
  QVERIFY(w.Modes().Ticks().wholeDay);
  QVERIFY(!f.Controls().wholeDayOption->isEnabled());
  QVERIFY(!f.Controls().wholeDayCaption->isEnabled());
  QCOMPARE(f.TimeTexts(), QString("|||||"));
  w.Modes().SelectMode(CalcMode::DateOnly);
  QCOMPARE(f.TimeTexts(), QString("00|00|00|24|00|00"));
}

// The third figure is the one that moves. Of 30 days, taking off 5 Sundays leaves 25 working days;
// with Saturdays as holidays 4 more go, leaving 21. The count of Saturdays itself stays 04.
void ModesTest::workSatRecomputesOrBlanks_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("before");  // lblTotali(0..5) before the tick...
  QTest::addColumn<QString>("after");   // ...and after it
  // 1 to 31 March 2009: 30 days, 5 Mondays, 4 Saturdays, 5 Sundays, no holiday.
  QTest::newRow("Data, filled") << 2 << "0103200931032009"
                                << "30|05|25|04|05|00"
                                << "30|05|21|04|05|00";
  // The Enter after the eight date digits of each end moves on to the time fields, which then take
  // twelve digits, two for each.
  QTest::newRow("Data+Ora, filled") << 1 << "0103200931032009\r000000000000"
                                    << "30|05|25|04|05|00"
                                    << "30|05|21|04|05|00";
  // Ten digits leave the last time field empty. The empty "before" tells the test not to calculate
  // first, and "after" is nine empty boxes.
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
  quorvane::MainWindow& w = *f.window;
  w.Modes().SelectMode(static_cast<CalcMode>(mode));
  f.Type(keys);
  if (!before.isEmpty()) {
    w.calculate();
    QCOMPARE(f.TotalTexts().section('|', 0, 5), before);
  } else {
    // Marks every box, so that the blanks expected after the tick cannot simply be boxes that were
    // empty all along.
    for (int i = 0; i < 9; ++i) f.TotalBoxes()[i]->setText("x");
  }
  f.platform->sounds.clear();
  QCheckBox* saturday = f.Controls().saturdayOption;
  QWidget* saturdays = f.Controls().totalSaturdays;
  QWidget* saturdaysCaption = f.Controls().saturdaysCaption;

  // Nothing calls calculate() after this: the click alone must refresh the figures, or blank them
  // when a field is missing.
  saturday->click();

  QCOMPARE(f.platform->sounds, QList<quorvane::SoundEffect>{quorvane::SoundEffect::Click});
  QVERIFY(w.Modes().SaturdayIsHoliday());
  // The row without a calculation checks all nine boxes; the filled rows check the first six, as
  // the time totals are not in their strings.
  QCOMPARE(f.TotalTexts().section('|', 0, before.isEmpty() ? 8 : 5), after);
  QCOMPARE(saturdays->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::red));
  QCOMPARE(saturdaysCaption->palette().color(QPalette::Active, QPalette::WindowText),
           QColor(Qt::red));

  // The second click must undo everything: the flag, the red of the box and its caption, and in
  // the filled rows the figures.
  saturday->click();
  QVERIFY(!w.Modes().SaturdayIsHoliday());
  QCOMPARE(saturdays->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::black));
  QCOMPARE(saturdaysCaption->palette().color(QPalette::Active, QPalette::WindowText),
           QColor(Qt::black));
  if (!before.isEmpty()) QCOMPARE(f.TotalTexts().section('|', 0, 5), before);
  // The missing time field is passed over in silence by both clicks.
  QCOMPARE(f.platform->messages.size(), 0);
}

void ModesTest::enterActsAsTabInTextBoxesOnly() {
  MainWindowFixture f;
  // The window opens in "Ora", so the time fields are enabled and can take the focus.
  f.Focus(f.Controls().endMinutes);
  f.Type("\r");
  QCOMPARE(MainWindowFixture::FocusName(), QString("txtTime(5)"));

  // Enter on a button presses it as usual, and the focus stays there.
  f.Focus(f.Controls().calculate);
  f.platform->messages.clear();
  QTest::keyClick(f.Controls().calculate, Qt::Key_Return);
  QCOMPARE(MainWindowFixture::FocusName(), QString("cmdCalcola"));
  // An option is no text box either, so Enter must not carry the focus to the next control.
  f.Focus(f.Controls().timeMode);
  QTest::keyClick(f.Controls().timeMode, Qt::Key_Return);
  QCOMPARE(MainWindowFixture::FocusName(), QString("optDataTime(0)"));
}

// Going left raises the mode number by one and going right lowers it, because on screen the
// numbers run 2, 1, 0. The rows cover the four steps between neighbours.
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
  quorvane::MainWindow& w = *f.window;
  w.Modes().SelectMode(static_cast<CalcMode>(from));
  // This has to follow SelectMode(), which moves the focus to the mode's first field; the arrow
  // key works only from the option.
  f.Focus(f.ModeOptions()[from]);
  f.platform->sounds.clear();

  QTest::keyClick(f.ModeOptions()[from], static_cast<Qt::Key>(key));

  QTEST(static_cast<int>(w.Modes().Mode()), "mode");
  // The switch puts the focus on the mode's first field, after the option
  // the arrow led to has taken it.
  QTEST(MainWindowFixture::FocusName(), "focus");
  // The arrow both moves to an option and selects it, yet the switch must run once: a second run
  // would add a second click.
  QCOMPARE(f.platform->sounds, QList<quorvane::SoundEffect>{quorvane::SoundEffect::Click});
}

QTEST_MAIN(ModesTest)
#include "tst_modes.moc"
