// The status bar's clock and year-progress panels on a plain test form,
// driven by the recording platform's clock.
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <memory>

#include "HandCursor.h"
#include "RecordingPlatform.h"
#include "StatusBar.h"
#include "quorvane/SerialDate.h"
#include "statusbar/StatusClock.h"
#include "statusbar/StatusPanel.h"

using quorvane::StatusClock;
using quorvane::StatusPanel;

namespace {

// Days since the calendar's origin plus the time as a fraction of a day, so noon adds 0.5. The
// result of MakeDate is dereferenced unchecked, so the date passed must exist.
double At(int year, int month, int day, int hours = 9, int minutes = 5, int seconds = 7) {
  return quorvane::MakeDate(year, month, day)->Days() + quorvane::MakeTime(hours, minutes, seconds);
}

constexpr double kSecond = 1.0 / 86400.0;

// Members are destroyed in reverse order, so the clock goes before the form it was built on. The
// pictures are children of the form and need no delete here.
struct TestForm {
  QWidget form;
  std::array<QWidget*, 4> toolbar{};
  std::unique_ptr<StatusClock> clock;

  TestForm() {
    form.resize(480, 339);
    for (QWidget*& picture : toolbar) picture = new QWidget(&form);
    clock = std::make_unique<StatusClock>(&form);
    clock->InitStatusBar(toolbar);
  }

  StatusPanel* Panel(int i) const { return static_cast<StatusPanel*>(clock->Panel(i)); }

  // The figures in the order of the bar: date, clock, quarter, weeks
  // elapsed and left, days elapsed and left.
  QStringList Shown() const {
    QStringList texts;
    // Panel numbers are not places on the bar: place 0 is panel 5 and place 5 is panel 3. An index
    // into the list, such as shown[5], means the place.
    for (int i : {5, 6, 0, 1, 2, 3, 4}) texts << clock->PanelText(i);
    return texts;
  }
};

// Centred as the window rounds: halves to the even neighbour.
int CentredX(const StatusPanel* panel, const QString& text) {
  // Dividing by 2.0 keeps the half for nearbyint, which in the default rounding mode turns 2.5
  // into 2 and 3.5 into 4. Integer division would give 3 for the second, std::round 3 for the
  // first.
  return static_cast<int>(std::nearbyint((panel->width() - panel->TextWidth(text)) / 2.0));
}

}  // namespace

class StatusClockTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest calls init before each test function and each data row. The default locale is shared by
  // the whole process, so it is set here to keep the machine's own from deciding the names of days
  // and months.
  void init() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

  void figures_data();
  void figures();
  void barLayout();
  void centring();
  void midnightOfNewYear();
  void sameDayOfMonthDoesNotRedraw();
  void timerFillsBarSoonAfterLoading();
};

// The expected weeks match a count of weekdays: elapsed is the Tuesdays up to and including the
// day, left is the Sundays after it. For 15 March 2009 that is 4 + 4 + 2 = 10 Tuesdays, and 52
// Sundays less the 11 reached, so 41. Days elapsed include the day itself, and with the days left
// they add up to the year.
void StatusClockTest::figures_data() {
  QTest::addColumn<double>("now");
  QTest::addColumn<QStringList>("shown");
  QTest::newRow("1 January 2009")
      << At(2009, 1, 1)
      << QStringList{" giovedì  01 gen 2009", "09.05.07", "1°", "0", "52", "1", "364"};
  QTest::newRow("5 January 2009")
      << At(2009, 1, 5)
      << QStringList{" lunedì  05 gen 2009", "09.05.07", "1°", "0", "51", "5", "360"};
  // A Tuesday counts itself among the weeks elapsed.
  QTest::newRow("6 January 2009")
      << At(2009, 1, 6)
      << QStringList{" martedì  06 gen 2009", "09.05.07", "1°", "1", "51", "6", "359"};
  // A Sunday does not count itself among the weeks left.
  QTest::newRow("15 March 2009")
      << At(2009, 3, 15, 23, 59, 58)
      << QStringList{" domenica  15 mar 2009", "23.59.58", "1°", "10", "41", "74", "291"};
  QTest::newRow("31 December 2009")
      << At(2009, 12, 31, 0, 0, 0)
      << QStringList{" giovedì  31 dic 2009", "00.00.00", "4°", "52", "0", "365", "0"};
  QTest::newRow("29 February 2024")
      << At(2024, 2, 29)
      << QStringList{" giovedì  29 feb 2024", "09.05.07", "1°", "9", "44", "60", "306"};
  // 2024 begins on a Monday and has 366 days, so its last day is a 53rd Tuesday.
  QTest::newRow("31 December 2024")
      << At(2024, 12, 31)
      << QStringList{" martedì  31 dic 2024", "09.05.07", "4°", "53", "0", "366", "0"};
}

void StatusClockTest::figures() {
  QFETCH(double, now);
  QFETCH(QStringList, shown);
  // Declared before the form, so the platform is in place while the clock is built and until it is
  // gone.
  quorvane::test::ScopedPlatform platform;
  platform->SetNow(now);
  TestForm t;
  t.clock->clockTicked();
  QCOMPARE(t.Shown(), shown);
  // What a panel shows is what a screen reader reads.
  QCOMPARE(t.Panel(3)->accessibleName(), shown[5]);
}

void StatusClockTest::barLayout() {
  quorvane::test::ScopedPlatform platform;
  TestForm t;
  t.clock->clockTicked();
  QCOMPARE(t.clock->Timer()->interval(), 400);
  QVERIFY(t.clock->Timer()->isActive());

  quorvane::StatusBar* bar = t.clock->Bar();
  QCOMPARE(bar->PartCount(), 11);
  // Right edges, each one past the last pixel of its part, hence the + 1 on QRect::right() below.
  // The last part takes what the form has left, 450 to 480.
  const int rights[] = {142, 200, 235, 270, 305, 340, 375, 400, 425, 450, t.form.width()};
  QWidget* inPart[] = {t.clock->Panel(5), t.clock->Panel(6), t.clock->Panel(0), t.clock->Panel(1),
                       t.clock->Panel(2), t.clock->Panel(3), t.clock->Panel(4), t.toolbar[3],
                       t.toolbar[0],      t.toolbar[2],      t.toolbar[1]};
  for (int part = 0; part < 11; ++part) {
    const QRect rect = bar->PartRect(part);
    QCOMPARE(rect.right() + 1, rights[part]);
    QCOMPARE(inPart[part]->parentWidget(), bar->hwnd());
    QCOMPARE(inPart[part]->geometry(),
             QRect(rect.left() + 1, rect.top() + 1, rect.width() - 4, rect.height() - 5));
    // The form is not shown in this test, so isVisible() would be false; isVisibleTo() tells
    // whether the widget would appear along with the form.
    QVERIFY(inPart[part]->isVisibleTo(&t.form));
  }

  const char* tips[] = {"Trimestre corrente", "Settimane trascorse da inizio anno",
                        "Settimane mancanti a fine anno", "Giorni trascorsi da inizio anno",
                        "Giorni mancanti a fine anno"};
  for (int i = 0; i < 5; ++i) {
    QCOMPARE(t.Panel(i)->toolTip(), QString(tips[i]));
    QCOMPARE(t.Panel(i)->accessibleDescription(), QString(tips[i]));
    QCOMPARE(t.Panel(i)->cursor().shape(), Qt::WhatsThisCursor);
  }
  for (int i : {5, 6}) {
    QCOMPARE(t.Panel(i)->toolTip(), QString());
    QCOMPARE(t.Panel(i)->cursor().shape(), Qt::ArrowCursor);
  }
  for (QWidget* picture : t.toolbar)
    QCOMPARE(picture->cursor().shape(), quorvane::HandCursor().shape());
  QCOMPARE(t.Panel(0)->font().family(), QString("Arial"));
  QCOMPARE(t.Panel(0)->font().pixelSize(), 12);
}

void StatusClockTest::centring() {
  quorvane::test::ScopedPlatform platform;
  platform->SetNow(At(2009, 3, 15));
  TestForm t;
  t.clock->clockTicked();
  for (int i = 0; i < StatusClock::kPanels; ++i) {
    const StatusPanel* panel = t.Panel(i);
    const QString text = panel->Text();
    // The date's leading blank and the two after the weekday count too.
    QCOMPARE(panel->TextOrigin(), QPoint(CentredX(panel, text), i == 6 ? 0 : 1));
  }
  // The loop measures each panel against its own text, so a date that lost its blanks would still
  // pass there. Here the text is spelled out.
  QCOMPARE(t.Panel(5)->TextOrigin().x(),
           CentredX(t.Panel(5), QString::fromUtf8(" domenica  15 mar 2009")));
  QVERIFY(t.Panel(5)->TextOrigin().x() > 0);
}

void StatusClockTest::midnightOfNewYear() {
  quorvane::test::ScopedPlatform platform;
  platform->SetNow(At(2009, 12, 31, 23, 59, 59));
  TestForm t;
  t.clock->clockTicked();
  QCOMPARE(t.Shown(),
           (QStringList{" giovedì  31 dic 2009", "23.59.59", "4°", "52", "0", "365", "0"}));
  // 59.4 seconds still reads as 59, while 59.8 rounds up to midnight although the platform's clock
  // is 0.2 seconds short of it. The date and the year's figures have to follow the same rounded
  // moment, or the old date would stand beside 00.00.00.
  platform->Advance(0.4 * kSecond);
  t.clock->clockTicked();
  QCOMPARE(t.Shown()[1], QString("23.59.59"));
  platform->Advance(0.4 * kSecond);  // 00.00.00 of 1 January, read to the second
  t.clock->clockTicked();
  // Each panel shows its new text only, nothing left over from the old year.
  QCOMPARE(t.Shown(),
           (QStringList{" venerdì  01 gen 2010", "00.00.00", "1°", "0", "52", "1", "364"}));
}

void StatusClockTest::sameDayOfMonthDoesNotRedraw() {
  quorvane::test::ScopedPlatform platform;
  platform->SetNow(At(2009, 3, 5, 12, 0, 0));
  TestForm t;
  t.clock->clockTicked();
  const QStringList before = t.Shown();
  QCOMPARE(before[0], QString(" giovedì  05 mar 2009"));

  // The system date moves a month on, to the same day of the month.
  platform->SetNow(At(2009, 4, 5, 12, 0, 3));
  t.clock->clockTicked();
  // Only the clock, at place 1, may differ: the date and the year's figures wait for a change in
  // the day of the month, and 5 March to 5 April is none.
  QStringList expected = before;
  expected[1] = "12.00.03";
  QCOMPARE(t.Shown(), expected);

  // The next change of the day of the month brings everything up to date.
  platform->SetNow(At(2009, 4, 6, 0, 0, 1));
  // 31 + 28 + 31 + 6 = 96 days elapsed, and 365 - 96 = 269 left.
  t.clock->clockTicked();
  QCOMPARE(t.Shown(),
           (QStringList{" lunedì  06 apr 2009", "00.00.01", "2°", "13", "38", "96", "269"}));
}

void StatusClockTest::timerFillsBarSoonAfterLoading() {
  quorvane::test::ScopedPlatform platform;
  TestForm t;
  t.form.show();
  // Timers fire from the event loop, which first runs in the waiting comparison below, so the
  // panel is still empty here.
  QCOMPARE(t.clock->PanelText(6), QString());
  QTRY_COMPARE_WITH_TIMEOUT(t.clock->PanelText(6), QString("12.00.00"), 1000);
  QCOMPARE(t.clock->PanelText(5), QString(" lunedì  05 gen 2009"));
}

QTEST_MAIN(StatusClockTest)
#include "tst_statusclock.moc"
