// The perpetual calendar on a plain test form that stands in for the main
// window: two date boxes, six date fields whose change closes the calendar as
// the window's fields do, a mode panel that takes the focus, and a counter of
// ClearResults.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "HandCursor.h"
#include "RecordingPlatform.h"
#include "Twips.h"
#include "calendar/PerpetualCalendar.h"
#include "quorvane/HolidayCalendar.h"
#include "quorvane/HolidayRule.h"
#include "quorvane/SerialDate.h"

using quorvane::PerpetualCalendar;
using quorvane::forms::TwipsRect;

namespace {

// The result of MakeDate is dereferenced unchecked, so callers pass dates that exist. Days() is a
// count of days, to which some tests add a fraction for the time of day.
double Serial(int year, int month, int day) {
  return quorvane::MakeDate(year, month, day)->Days();
}

// form owns the boxes, the fields and picOption, so the raw pointers delete nothing. It is
// declared before calendar and so is destroyed after it. The connected lambdas hold this, which
// ties them to the object's address.
struct TestForm {
  QWidget form;
  std::array<QFrame*, 2> boxes{};
  // Three per side, in the order day, month, year: side * 3 + 1 is a month, so fields[4] is the
  // month of side 1.
  std::array<QLineEdit*, 6> fields{};
  QFrame* picOption = nullptr;
  std::unique_ptr<PerpetualCalendar> calendar;
  int clears = 0;

  TestForm() {
    form.resize(480, 360);
    boxes[0] = new QFrame(&form);
    boxes[0]->setGeometry(TwipsRect(240, 435, 1290, 390));
    boxes[1] = new QFrame(&form);
    boxes[1]->setGeometry(TwipsRect(2100, 435, 1290, 390));
    for (int i = 0; i < 6; ++i) fields[i] = new QLineEdit(boxes[i / 3]);
    picOption = new QFrame(&form);
    picOption->setGeometry(TwipsRect(0, 3405, 7215, 900));
    picOption->setFocusPolicy(Qt::StrongFocus);
    calendar = std::make_unique<PerpetualCalendar>(&form);
    calendar->Attach(fields, picOption, [this] { ++clears; });
    // Any change of a date field closes the calendar, as the window's change rule does.
    for (QLineEdit* field : fields)
      QObject::connect(field, &QLineEdit::textChanged, [this] { calendar->Hide(); });
  }

  // Leaves the day field alone. A text that differs from the old one emits textChanged, which
  // hides the calendar, so Open types first and opens last; the other way round the calendar would
  // close again.
  void Type(int side, const char* month, const char* year) {
    fields[side * 3 + 1]->setText(QString::fromLatin1(month));
    fields[side * 3 + 2]->setText(QString::fromLatin1(year));
  }

  void Open(int side, const char* month, const char* year) {
    Type(side, month, year);
    calendar->openBelow(side, boxes[side]);
  }

  QStringList CellTexts() const {
    QStringList texts;
    for (int k = 1; k <= PerpetualCalendar::kCells; ++k) texts << calendar->Cell(k)->text();
    return texts;
  }

  // One letter per cell, a week to a group: g greyed, r bold red, n normal.
  QString CellLooks() const {
    QString looks;
    for (int k = 1; k <= PerpetualCalendar::kCells; ++k) {
      const QLabel* cell = calendar->Cell(k);
      // The order of the tests matters: a disabled cell is g whatever its font. Bold without red
      // becomes ?, which appears in no expected string, so the comparison fails and shows the
      // cell. March 2009 begins "ggggggr": six days of February, then Sunday the 1st.
      if (!cell->isEnabled())
        looks += u'g';
      else if (cell->font().bold() &&
               cell->palette().color(QPalette::Active, QPalette::WindowText) == Qt::red)
        looks += u'r';
      else if (!cell->font().bold())
        looks += u'n';
      else
        looks += u'?';
      if (k % 7 == 0 && k < PerpetualCalendar::kCells) looks += u' ';
    }
    return looks;
  }
};

}  // namespace

class CalendarTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

  void grid_data();
  void grid();
  void todayMarker_data();
  void todayMarker();
  void opening_data();
  void opening();
  void openingPlacesPanelAndShadow();
  void stepping_data();
  void stepping();
  void pickingDay();
  void greyedDayCannotBePicked();
  void pressedLook();
  void cellsSayWhatTheirColourSays();
};

// Weeks run from Monday to Sunday, so the cell of day 1 fixes the rest. March 2009 starts on a
// Sunday: day d is in cell d + 6, cell 37 is the 31st and cell 42 is 5 April. April 2009 starts on
// a Wednesday: day d is in cell d + 2, which puts Easter Monday the 13th in cell 15, the first of
// the third group, and the 25th in cell 27.
void CalendarTest::grid_data() {
  QTest::addColumn<int>("month");
  QTest::addColumn<int>("year");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("looks");
  QTest::addColumn<QString>("first");  // texts of cells 1, 7, 8 and 42
  // The 1st on a Sunday: the whole first row but its last cell is February.
  QTest::newRow("March 2009") << 3 << 2009 << " MAR 2009"
                              << "ggggggr nnnnnnr nnnnnnr nnnnnnr nnnnnnr nnggggg"
                              << "23 1 2 5";
  // The 1st on a Monday; 2 June is a holiday.
  QTest::newRow("June 2009") << 6 << 2009 << " GIU 2009"
                             << "nrnnnnr nnnnnnr nnnnnnr nnnnnnr nnggggg ggggggg"
                             << "1 7 8 12";
  // Twenty-eight days from a Monday fill four rows exactly; the grid still has six, so the last
  // two are March, up to the 14th.
  QTest::newRow("February 2010") << 2 << 2010 << " FEB 2010"
                                 << "nnnnnnr nnnnnnr nnnnnnr nnnnnnr ggggggg ggggggg"
                                 << "1 7 8 14";
  // Easter Sunday 12, Easter Monday 13 and 25 April (a Saturday) in red.
  QTest::newRow("April 2009") << 4 << 2009 << " APR 2009"
                              << "ggnnnnr nnnnnnr rnnnnnr nnnnnrr nnnnggg ggggggg"
                              << "30 5 6 10";
}

void CalendarTest::grid() {
  QFETCH(int, month);
  QFETCH(int, year);
  QFETCH(QString, caption);
  QFETCH(QString, looks);
  QFETCH(QString, first);
  // Built before the form in each test, so it outlives the calendar, which takes today's date from
  // it.
  quorvane::test::ScopedPlatform platform;
  TestForm t;
  t.calendar->DrawCalendar(month, year);
  QCOMPARE(t.calendar->CaptionText(), caption);
  QCOMPARE(t.CellLooks(), looks);
  const QStringList texts = t.CellTexts();
  QCOMPARE(QStringList({texts[0], texts[6], texts[7], texts[41]}).join(u' '), first);
  // Consecutive days throughout: each cell one more than the last, or a new month's 1.
  for (int k = 1; k < PerpetualCalendar::kCells; ++k)
    QVERIFY2(texts[k] == "1" || texts[k].toInt() == texts[k - 1].toInt() + 1,
             qPrintable(QString("cell %1").arg(k + 1)));
}

void CalendarTest::todayMarker_data() {
  QTest::addColumn<double>("today");
  QTest::addColumn<int>("month");
  QTest::addColumn<int>("year");
  QTest::addColumn<int>("cell");  // 0: no marker
  // In March 2009 the cell is the day plus 6: 15 gives 21 and 31 gives 37. 31 March is also on
  // April's page, in cell 2, and 1 April on March's, in cell 38, but greyed cells get no marker.
  // The last row has the right day and month in the wrong year.
  QTest::newRow("15 March in March") << Serial(2009, 3, 15) << 3 << 2009 << 21;
  QTest::newRow("31 March in March") << Serial(2009, 3, 31) << 3 << 2009 << 37;
  QTest::newRow("31 March greyed in April") << Serial(2009, 3, 31) << 4 << 2009 << 0;
  QTest::newRow("1 April greyed in March") << Serial(2009, 4, 1) << 3 << 2009 << 0;
  QTest::newRow("15 March in March 2010") << Serial(2009, 3, 15) << 3 << 2010 << 0;
}

void CalendarTest::todayMarker() {
  QFETCH(double, today);
  QFETCH(int, month);
  QFETCH(int, year);
  QFETCH(int, cell);
  quorvane::test::ScopedPlatform platform;
  platform->SetNow(today + 0.75);
  TestForm t;
  t.calendar->DrawCalendar(3, 2009);  // a marker left from an earlier month must go
  t.calendar->DrawCalendar(month, year);
  QWidget* marker = t.calendar->TodayMarker();
  // isHidden() and not isVisible(): the form is not shown here, so nothing on it is visible, while
  // isHidden() tells whether the marker itself was hidden.
  QCOMPARE(!marker->isHidden(), cell != 0);
  if (cell == 0) return;
  const QLabel* label = t.calendar->Cell(cell);
  QVERIFY(label->isEnabled());
  QCOMPARE(marker->pos(), QPoint(label->x() - 1, label->y()));
  // Beneath the day number, so the number stays readable.
  const QObjectList& children = marker->parentWidget()->children();
  // Siblings are stacked in the order of the child list, so the lower index lies beneath. A label
  // with another parent would give index -1 and fail as well.
  QVERIFY(children.indexOf(marker) < children.indexOf(label));
}

// Month and year are taken together or not at all: "02" with year "0999" gives GEN 2009, today's
// month, and not February of some year. The lowest year taken is 1000; numbers too large for 16
// bits must be refused, not wrapped round.
void CalendarTest::opening_data() {
  QTest::addColumn<int>("side");
  QTest::addColumn<QString>("month");
  QTest::addColumn<QString>("year");
  QTest::addColumn<QString>("caption");
  // The clock stands at 5 January 2009.
  QTest::newRow("end 02 2011") << 1 << "02"
                               << "2011"
                               << " FEB 2011";
  QTest::newRow("start 12 2100") << 0 << "12"
                                 << "2100"
                                 << " DIC 2100";
  QTest::newRow("lowest year") << 1 << "06"
                               << "1000"
                               << " GIU 1000";
  QTest::newRow("year below 1000") << 1 << "02"
                                   << "0999"
                                   << " GEN 2009";
  QTest::newRow("empty year") << 1 << "02"
                              << ""
                              << " GEN 2009";
  QTest::newRow("month 13") << 0 << "13"
                            << "2009"
                            << " GEN 2009";
  QTest::newRow("month 00") << 0 << "00"
                            << "2009"
                            << " GEN 2009";
  QTest::newRow("year beyond 16 bits") << 1 << "02"
                                       << "99999"
                                       << " GEN 2009";
  QTest::newRow("month beyond 16 bits") << 1 << "70000"
                                        << "2009"
                                        << " GEN 2009";
  // Side -1 is neither box. The test still types two valid dates, 07 1999 on side 0 and 02 2011 on
  // side 1, and the calendar must take neither.
  QTest::newRow("no side") << -1 << "02"
                           << "2011"
                           << " GEN 2009";
}

void CalendarTest::opening() {
  QFETCH(int, side);
  QFETCH(QString, month);
  QFETCH(QString, year);
  QFETCH(QString, caption);
  quorvane::test::ScopedPlatform platform;
  TestForm t;
  // The other side holds a valid date that must not be taken.
  t.Type(side == 0 ? 1 : 0, "07", "1999");
  t.Type(side == 0 ? 0 : 1, month.toLatin1().constData(), year.toLatin1().constData());
  // boxes[-1] does not exist, so side -1 goes straight to PrepareCalendar, which sets the caption
  // but shows no panel and clears nothing.
  if (side < 0)
    t.calendar->PrepareCalendar(side);
  else
    t.calendar->openBelow(side, t.boxes[side]);
  QCOMPARE(t.calendar->CaptionText(), caption);
  QCOMPARE(t.calendar->ScrollPosition(), t.calendar->CalendarMonth());
  QCOMPARE(t.calendar->IsOpen(), side >= 0);
  QCOMPARE(t.calendar->IsShadowShown(), side >= 0);
  // Exactly one clear per opening: the Hide() calls set off by typing before it add none.
  QCOMPARE(t.clears, side >= 0 ? 1 : 0);
  if (side >= 0) QCOMPARE(t.calendar->CalendarSide(), side);
}

void CalendarTest::openingPlacesPanelAndShadow() {
  quorvane::test::ScopedPlatform platform;
  TestForm t;
  t.form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&t.form));
  t.form.activateWindow();
  t.fields[0]->setFocus();
  // Side 0 is opened while the calendar still hangs under side 1, so the second round checks that
  // an open panel moves.
  for (int side : {1, 0}) {
    t.calendar->openBelow(side, t.boxes[side]);
    const QRect box = t.boxes[side]->geometry();
    const QRect panel = t.calendar->Panel()->geometry();
    // bottom() is the last row inside the box, so + 1 is the first row below it and + 2 the gap: a
    // box at y 10 and 20 high has bottom() 29, and the panel starts at 32.
    QCOMPARE(panel.topLeft(), QPoint(box.left() - 2, box.bottom() + 1 + 2));
    QCOMPARE(panel.size(), QSize(119, 149));
    QCOMPARE(t.calendar->Shadow()->geometry(), panel.translated(5, 5));
    QVERIFY(t.calendar->Panel()->isVisible());
    QVERIFY(t.calendar->Shadow()->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), t.picOption);
  }
  // The caption never keeps the focus: it goes on to the scroll bar.
  t.calendar->Caption()->setFocus();
  QTRY_COMPARE(QApplication::focusWidget(), t.calendar->Scroll());
}

// Stepping past December or January carries into the year, except at the ends: forward from
// December 2100 and back from January 1900 the month goes round and the year stays. Back from
// January 1500 keeps the year too, yet forward from December 1500 moves on to 1501.
void CalendarTest::stepping_data() {
  QTest::addColumn<QString>("month");
  QTest::addColumn<QString>("year");
  QTest::addColumn<bool>("forward");
  QTest::addColumn<QString>("caption");
  QTest::newRow("within a year") << "05"
                                 << "2009" << true << " GIU 2009";
  QTest::newRow("December to January") << "12"
                                       << "2009" << true << " GEN 2010";
  QTest::newRow("January to December") << "01"
                                       << "2010" << false << " DIC 2009";
  QTest::newRow("forward from December 2100") << "12"
                                              << "2100" << true << " GEN 2100";
  QTest::newRow("back from January 1900") << "01"
                                          << "1900" << false << " DIC 1900";
  QTest::newRow("back from January 1500") << "01"
                                          << "1500" << false << " DIC 1500";
  QTest::newRow("forward from December 1500") << "12"
                                              << "1500" << true << " GEN 1501";
}

void CalendarTest::stepping() {
  QFETCH(QString, month);
  QFETCH(QString, year);
  QFETCH(bool, forward);
  QFETCH(QString, caption);
  quorvane::test::ScopedPlatform platform;
  TestForm t;
  t.Open(0, month.toLatin1().constData(), year.toLatin1().constData());
  t.calendar->Scroll()->triggerAction(forward ? QAbstractSlider::SliderSingleStepAdd
                                              : QAbstractSlider::SliderSingleStepSub);
  QCOMPARE(t.calendar->CaptionText(), caption);
  QCOMPARE(t.calendar->ScrollPosition(), t.calendar->CalendarMonth());
  QVERIFY(t.calendar->IsOpen());
}

void CalendarTest::pickingDay() {
  quorvane::test::ScopedPlatform platform;
  TestForm t;
  t.form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&t.form));
  t.form.activateWindow();
  t.Type(0, "07", "1999");
  t.fields[0]->setText("01");
  t.Open(1, "03", "2009");
  t.fields[3]->setFocus();
  t.clears = 0;
  // 5 March is in cell 5 + 6 = 11; the pick writes it as "05", with two digits.
  QLabel* five = t.calendar->Cell(11);
  QCOMPARE(five->text(), QString("5"));
  QTest::mouseClick(five, Qt::LeftButton);
  QCOMPARE(t.fields[3]->text(), QString("05"));
  QCOMPARE(t.fields[4]->text(), QString("03"));
  QCOMPARE(t.fields[5]->text(), QString("2009"));
  QCOMPARE(t.fields[0]->text() + t.fields[1]->text() + t.fields[2]->text(), QString("01071999"));
  QVERIFY(!t.calendar->IsOpen());
  QVERIFY(!t.calendar->IsShadowShown());
  QVERIFY(t.clears >= 1);
  QTRY_COMPARE(QApplication::focusWidget(), t.picOption);
  QVERIFY(!five->autoFillBackground());
}

void CalendarTest::greyedDayCannotBePicked() {
  quorvane::test::ScopedPlatform platform;
  TestForm t;
  t.form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&t.form));
  t.Open(0, "03", "2009");
  // Cell 42 shows "5" like cell 11 but stands for 5 April, so the number alone does not tell which
  // day may be picked.
  QLabel* april5 = t.calendar->Cell(42);
  QCOMPARE(april5->text(), QString("5"));
  QVERIFY(!april5->isEnabled());
  QTest::mouseClick(april5, Qt::LeftButton);
  QCOMPARE(t.fields[0]->text(), QString());
  QVERIFY(t.calendar->IsOpen());
  QVERIFY(!april5->autoFillBackground());
}

void CalendarTest::pressedLook() {
  quorvane::test::ScopedPlatform platform;
  TestForm t;
  t.form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&t.form));
  t.Open(0, "03", "2009");
  QLabel* cell = t.calendar->Cell(20);
  QCOMPARE(cell->cursor().shape(), quorvane::HandCursor().shape());
  QCOMPARE(cell->accessibleDescription(), QString("sabato 14 marzo 2009"));
  QCOMPARE(t.calendar->Cell(7)->accessibleDescription(), QString("domenica 1 marzo 2009"));
  // Released outside the cell: the look returns, no day is picked.
  QTest::mousePress(cell, Qt::LeftButton);
  QVERIFY(cell->autoFillBackground());
  QCOMPARE(cell->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Mid));
  // The point is relative to the cell's top left corner, so (-5, -5) lies outside it and the
  // release picks nothing.
  QTest::mouseRelease(cell, Qt::LeftButton, {}, QPoint(-5, -5));
  QVERIFY(!cell->autoFillBackground());
  QCOMPARE(cell->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Base));
  QCOMPARE(t.fields[0]->text(), QString());
  QVERIFY(t.calendar->IsOpen());
}

void CalendarTest::cellsSayWhatTheirColourSays() {
  quorvane::test::ScopedPlatform platform;
  // 0.4375 of a day is 10:30; "oggi" has to follow the date alone.
  platform->SetNow(Serial(2026, 12, 18) + 0.4375);
  TestForm t;
  // A local holiday on the 7th, as the window's calendar would hold it.
  const quorvane::HolidayCalendar local({{*quorvane::ReadHolidayRule("07/12"), "Sant'Ambrogio"}},
                                        {});
  t.calendar->UseHolidays(local);
  t.Open(0, "12", "2026");
  // December 2026 starts on a Tuesday: cell k holds day k - 1.
  const struct {
    // A holiday adds ", festivo" and its name, today adds ", oggi". Sundays such as the 6th and
    // the 27th add nothing, as the weekday already says it.
    int day;
    const char* description;
  } cells[] = {
      {1, "martedì 1 dicembre 2026"},
      {6, "domenica 6 dicembre 2026"},
      {7, "lunedì 7 dicembre 2026, festivo (Sant'Ambrogio)"},
      {8, "martedì 8 dicembre 2026, festivo (Immacolata Concezione)"},
      {18, "venerdì 18 dicembre 2026, oggi"},
      {25, "venerdì 25 dicembre 2026, festivo (Natale)"},
      {26, "sabato 26 dicembre 2026, festivo (Santo Stefano)"},
      {27, "domenica 27 dicembre 2026"},
  };
  // Day 7 is read from cell 8. Cell 42, checked after the loop, is day 41 counted from 1 December;
  // less 31 that is 10 January.
  for (const auto& cell : cells) {
    const QLabel* label = t.calendar->Cell(cell.day + 1);
    QCOMPARE(label->text(), QString::number(cell.day));
    QCOMPARE(label->accessibleDescription(), QString::fromUtf8(cell.description));
  }
  // A day of the next month, greyed, is only its date.
  QCOMPARE(t.calendar->Cell(42)->accessibleDescription(), QString("domenica 10 gennaio 2027"));

  // Without the local day the 7th is an ordinary Monday; today moves along.
  const quorvane::HolidayCalendar national;
  // Done while the calendar is open, without a call to draw it again: the new holidays must show
  // at once.
  t.calendar->UseHolidays(national);
  QCOMPARE(t.calendar->Cell(8)->accessibleDescription(), QString("lunedì 7 dicembre 2026"));
}

QTEST_MAIN(CalendarTest)
#include "tst_calendar.moc"
