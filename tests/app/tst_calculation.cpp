// "Calcola" with the values typed through the fields: the figures of each
// mode, and the messages that leave everything else as it was.
#include <QApplication>
#include <QTest>

#include "BusyPointer.h"
#include "MainWindowFixture.h"
#include "calendar/PerpetualCalendar.h"
#include "quorvane/Messages.h"

using quorvane::CalcMode;
using quorvane::Figure;
using quorvane::MessageIcon;
using quorvane::test::MainWindowFixture;

namespace {

// Types the keys from the mode's first field; "\r" moves on like Tab.
void Enter(MainWindowFixture& f, CalcMode mode, bool wholeDay, const QString& keys) {
  // The mode comes first: in Ora the date fields are disabled, and a disabled control cannot take
  // the focus that the step below gives it.
  f.window->Modes().SelectMode(mode);
  if (wholeDay) f.window->Modes().TickWholeDay(true);
  // Ora has the times alone, so typing begins at txtTime(0). The other two modes begin at the
  // start date; in Data+Ora sixteen date digits are followed by "\r", which takes the focus on to
  // the twelve digits of the times.
  f.Focus(f.Get(mode == CalcMode::TimeOnly ? "txtTime(0)" : "txtData(0)"));
  f.Type(keys);
}

}  // namespace

class CalculationTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { quorvane::test::UseItalianLocale(); }
  void figures_data();
  void figures();
  void messagesChangeNothingElse_data();
  void messagesChangeNothingElse();
  void unfilledSlotsKeepTheirText();
  void calculationClosesTheCalendar();
  void busyPointerIsRestored();
};

// Ora takes an end earlier than the start as the next day's: 22:00 to 02:00 is 4 hours, so 4 × 60
// = 240 minutes and 4 × 3600 = 14.400 seconds. Slots that a mode does not fill are expected blank,
// as each row runs in a new window.
void CalculationTest::figures_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<bool>("wholeDay");
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("period");  // lblDati(0..5)
  QTest::addColumn<QString>("totals");  // lblTotali(0..8)
  QTest::addColumn<QString>("weekdays");

  const int time = static_cast<int>(CalcMode::TimeOnly);
  const int both = static_cast<int>(CalcMode::DateAndTime);
  const int date = static_cast<int>(CalcMode::DateOnly);
  // clang-format off
  QTest::newRow("Ora, 22:00 to 02:00 of the next day") << time << false << "220000020000"
      << "|||04|00|00" << "||||||04|240|14.400" << "|";
  QTest::newRow("Ora, equal times") << time << false << "101010101010"
      << "|||00|00|00" << "||||||00|00|00" << "|";
  // 1 January to 31 December 2005 is 364 days because the last day is left out. They are 303
  // working days, Saturdays among them, 52 Sundays and 9 holidays. A holiday on a Sunday, such as
  // 1 May 2005, counts once, as a Sunday.
  QTest::newRow("Data, 2005") << date << false << "0101200531122005"
      << "00|11|30|||" << "364|52|303|52|52|09|||" << "Sabato|Sabato";
  // Whole days take in 31 December too, a Saturday: working days go from 303 to 304 and Saturdays
  // from 52 to 53, while 11 months and 30 days become one full year.
  QTest::newRow("Data, 2005 as whole days") << date << true << "0101200531122005"
      << "01|00|00|||" << "365|52|304|53|52|09|||" << "Sabato|Sabato";
  QTest::newRow("Data, 2005 in reverse") << date << false << "3112200501012005"
      << "00|11|30|||" << "364|52|303|52|52|09|||" << "Sabato|Sabato";
  QTest::newRow("Data, the same date") << date << false << "1504200915042009"
      << "00|00|00|||" << "00|00|00|00|00|00|||" << "Mercoledì|Mercoledì";
  QTest::newRow("Data, the same date as a whole day") << date << true << "1504200915042009"
      << "00|00|01|||" << "01|00|01|00|00|00|||" << "Mercoledì|Mercoledì";
  // The period runs from the earlier date, and its four days from 1 March hold one Sunday and
  // three working days. The weekdays stay with the fields as typed, Thursday first. The 2005 row
  // in reverse cannot show this, as both its dates are Saturdays.
  QTest::newRow("Data, weekday under the date typed as start") << date << false << "0503200901032009"
      << "00|00|04|||" << "04|01|03|00|01|00|||" << "Giovedì|Domenica";
  // From 20:00 on the 1st to 08:00 on the 3rd is 36 hours: the end time is the earlier one, so the
  // two days between the dates give one full day and 12 hours.
  QTest::newRow("Data+Ora, end time earlier") << both << false << "0101200903012009\r200000080000"
      << "00|00|01|12|00|00" << "01|00|00|00|00|00|36|2.160|129.600" << "Giovedì|Sabato";
  QTest::newRow("Data+Ora, across noon") << both << false << "0101200903012009\r080000160000"
      << "00|00|02|08|00|00" << "02|00|01|00|00|01|56|3.360|201.600" << "Giovedì|Sabato";
  QTest::newRow("Data+Ora, typed in reverse") << both << false << "0301200901012009\r160000080000"
      << "00|00|02|08|00|00" << "02|00|01|00|00|01|56|3.360|201.600" << "Sabato|Giovedì";
  QTest::newRow("Data+Ora ignores the whole-day tick") << both << true << "0101200903012009\r080000160000"
      << "00|00|02|08|00|00" << "02|00|01|00|00|01|56|3.360|201.600" << "Giovedì|Sabato";
  // clang-format on
}

void CalculationTest::figures() {
  QFETCH(int, mode);
  QFETCH(bool, wholeDay);
  QFETCH(QString, keys);
  MainWindowFixture f;
  Enter(f, static_cast<CalcMode>(mode), wholeDay, keys);

  QTest::mouseClick(f.Controls().calculate, Qt::LeftButton);

  QCOMPARE(f.platform->messages.size(), 0);
  QTEST(f.PeriodTexts(), "period");
  QTEST(f.TotalTexts(), "totals");
  QTEST(f.window->Results().Weekday(0) + "|" + f.window->Results().Weekday(1), "weekdays");
}

void CalculationTest::messagesChangeNothingElse_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("message");

  const QString incomplete = QString::fromUtf8(quorvane::kIncompleteDataMessage.data(),
                                               quorvane::kIncompleteDataMessage.size());
  const auto invalidDate = [](std::string_view box) {
    return QString::fromStdString(quorvane::InvalidDateMessage(box));
  };
  const auto invalidYear = [](std::string_view box) {
    return QString::fromStdString(quorvane::InvalidYearMessage(box));
  };
  const int time = static_cast<int>(CalcMode::TimeOnly);
  const int both = static_cast<int>(CalcMode::DateAndTime);
  const int date = static_cast<int>(CalcMode::DateOnly);
  // clang-format off
  QTest::newRow("Ora, end seconds empty") << time << "2200000200" << incomplete;
  QTest::newRow("Data, end year empty") << date << "010120050101" << incomplete;
  QTest::newRow("Data+Ora, times empty") << both << "0101200903012009" << incomplete;
  // The start is 31 April and the end lacks its year; the message expected is the one for missing
  // data, so empty fields are looked for before the dates are judged.
  QTest::newRow("empty field before an invalid date") << date << "310420090101" << incomplete;
  QTest::newRow("31 April in the start") << date << "3104200901012009" << invalidDate(quorvane::kStartDateBox);
  QTest::newRow("31 April in the end") << date << "0101200931042009" << invalidDate(quorvane::kEndDateBox);
  QTest::newRow("year 0999 in the start") << date << "0101099901012009" << invalidYear(quorvane::kStartDateBox);
  QTest::newRow("year 0999 in the end") << both << "0101200901010999\r000000000000" << invalidYear(quorvane::kEndDateBox);
  // clang-format on
}

void CalculationTest::messagesChangeNothingElse() {
  QFETCH(int, mode);
  QFETCH(QString, keys);
  QFETCH(QString, message);
  MainWindowFixture f;
  Enter(f, static_cast<CalcMode>(mode), false, keys);
  // Figures of an earlier run, which a refused calculation leaves alone.
  for (int i = 0; i < 6; ++i) f.PeriodBoxes()[i]->setText(QString("d%1").arg(i));
  for (int i = 0; i < 9; ++i) f.TotalBoxes()[i]->setText(QString("t%1").arg(i));
  f.Controls().startWeekday->setText("Lunedì");
  const QString dates = f.DateTexts();
  const QString times = f.TimeTexts();
  QWidget* focused = QApplication::focusWidget();

  // Called directly, because a click on the button could move the focus, which the test compares
  // before and after.
  f.window->calculate();

  QCOMPARE(f.platform->messages.size(), 1);
  QCOMPARE(f.platform->messages[0].text, message);
  QCOMPARE(f.platform->messages[0].icon, MessageIcon::Information);
  QCOMPARE(f.platform->messages[0].owner.data(), static_cast<QWidget*>(f.window.get()));
  QCOMPARE(f.PeriodTexts(), QString("d0|d1|d2|d3|d4|d5"));
  QCOMPARE(f.TotalTexts(), QString("t0|t1|t2|t3|t4|t5|t6|t7|t8"));
  QCOMPARE(f.window->Results().Weekday(0), QString("Lunedì"));
  QCOMPARE(f.window->Results().Weekday(1), QString());
  QCOMPARE(f.DateTexts(), dates);
  QCOMPARE(f.TimeTexts(), times);
  QCOMPARE(QApplication::focusWidget(), focused);
}

// Ora fills the hours, minutes and seconds and must leave the text of the other boxes alone. The
// 04 hours prove that the calculation did run.
void CalculationTest::unfilledSlotsKeepTheirText() {
  MainWindowFixture f;
  Enter(f, CalcMode::TimeOnly, false, "220000020000");
  f.Controls().periodYears->setText("kept");
  f.Controls().totalDays->setText("kept");
  f.window->calculate();
  QCOMPARE(f.window->Results().Text(Figure::Years), QString("kept"));
  QCOMPARE(f.window->Results().Text(Figure::TotalDays), QString("kept"));
  QCOMPARE(f.window->Results().Text(Figure::Hours), QString("04"));
}

void CalculationTest::calculationClosesTheCalendar() {
  MainWindowFixture f;
  f.window->Modes().SelectMode(CalcMode::DateOnly);
  f.window->Entry().openCalendar(0);
  QVERIFY(f.window->Calendar()->IsOpen());
  f.window->calculate();  // refused: the fields are empty
  QCOMPARE(f.platform->messages.size(), 1);
  QVERIFY(!f.window->Calendar()->IsOpen());
}

void CalculationTest::busyPointerIsRestored() {
  {
    quorvane::BusyPointer busy;
    busy.SetBusy(true);
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    busy.SetBusy(true);  // told twice, restored once
  }
  // Qt stacks override cursors and needs one restore for each one set, so a second push without
  // its own restore would leave a wait cursor here.
  QCOMPARE(QApplication::overrideCursor(), nullptr);

  MainWindowFixture f;
  Enter(f, CalcMode::DateOnly, false, "0101100031122100");
  f.window->calculate();
  QCOMPARE(f.platform->messages.size(), 0);
  // The years 1000 to 2100 are 1101 years with 267 leap days by the Gregorian rule: 1101 × 365 +
  // 267 = 402.132 days, less the last day, which is left out without the whole-day tick.
  QCOMPARE(f.window->Results().Text(Figure::TotalDays), QString("402.131"));
  QCOMPARE(QApplication::overrideCursor(), nullptr);
}

QTEST_MAIN(CalculationTest)
#include "tst_calculation.moc"
