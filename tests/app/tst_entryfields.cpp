// Typing into the segmented fields: what stays, where the focus goes, and how
// often the window beeps. A wiped field beeps twice: once for the rule that
// wiped it, once for its own change to the empty text, which is no number.
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "EntryField.h"
#include "MainWindowFixture.h"

using quorvane::CalcMode;
using quorvane::Figure;
using quorvane::forms::EntryField;
using quorvane::test::MainWindowFixture;

// Drives the entry fields of a real main window with typed keys, pastes, focus changes and button
// clicks, then compares the field texts, the focused field and a beep counter. QTest pairs each
// slot ending in _data with the test of the same name and runs that test once per row, with QFETCH
// reading the row's columns. The tests that use a window build their own MainWindowFixture, so
// texts, focus and beep count do not carry over between rows. Most select a calculation mode
// before typing, because the mode decides which fields take part and what the time fields hold at
// the start.
class EntryFieldsTest : public QObject {
  Q_OBJECT

 private slots:
  // QTest calls this slot once before the first test function, so the locale is in place before
  // any fixture builds its window.
  void initTestCase() { quorvane::test::UseItalianLocale(); }
  void typing_data();
  void typing();
  void pastedTextObeysTheChangeRules_data();
  void pastedTextObeysTheChangeRules();
  void dayKeepsOneDigitWhenTheFocusGoesElsewhere();
  void textWrittenByCodeIsNeverCut();
  void focusSelectsTheWholeText();
  void currentTimeFillsOneSideFromOneClockReading();
  void disabledTimeFieldsNeverBeep();
  void isCorrect_data();
  void isCorrect();
};

void EntryFieldsTest::typing_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<QString>("start");  // field that has the focus first
  // A \b in the keys deletes the last character and a \r acts as Enter, which leaves the field
  // even when it is not full.
  QTest::addColumn<QString>("keys");
  // Six texts joined by five bars, so "29|||||" means a filled start day and five empty fields.
  // Indexes 0 to 2 are the start side, 3 to 5 the end side.
  QTest::addColumn<QString>("dates");  // txtData(0..5) afterwards
  QTest::addColumn<QString>("times");  // txtTime(0..5) afterwards
  QTest::addColumn<QString>("focus");
  QTest::addColumn<int>("beeps");

  // The mode travels through the table as an int, which QTest can store without the enum being
  // registered as a metatype; typing() casts it back.
  const int date = static_cast<int>(CalcMode::DateOnly);
  const int time = static_cast<int>(CalcMode::TimeOnly);
  const int both = static_cast<int>(CalcMode::DateAndTime);
  // clang-format off
  QTest::newRow("day 35 is wiped") << date << "txtData(0)" << "35" << "|||||" << "00|00|00|00|00|00" << "txtData(0)" << 2;
  QTest::newRow("day 29 moves on") << date << "txtData(0)" << "29" << "29|||||" << "00|00|00|00|00|00" << "txtData(1)" << 0;
  // A lone 0 must be let through because it may begin 05, so the zero is judged only once the
  // second digit arrives.
  QTest::newRow("day 00 is wiped") << date << "txtData(3)" << "00" << "|||||" << "00|00|00|00|00|00" << "txtData(3)" << 2;
  QTest::newRow("month 13 is wiped") << date << "txtData(1)" << "13" << "|||||" << "00|00|00|00|00|00" << "txtData(1)" << 2;
  QTest::newRow("month 00 is wiped") << date << "txtData(1)" << "00" << "|||||" << "00|00|00|00|00|00" << "txtData(1)" << 2;
  // The year is full at four digits and 2100 is the highest accepted, so the focus goes on to the
  // end day; 2101 in the next row is one too many.
  QTest::newRow("year 2100 stays, on to end day") << date << "txtData(2)" << "2100" << "||2100|||" << "00|00|00|00|00|00" << "txtData(3)" << 0;
  QTest::newRow("year 2101 is wiped") << date << "txtData(2)" << "2101" << "|||||" << "00|00|00|00|00|00" << "txtData(2)" << 2;
  // Typing checks only the upper bound of a year, so 0999 stays here although IsCorrect refuses
  // 999. The focus stays too, as the end year is the last field in this mode.
  QTest::newRow("year 0999 stays") << date << "txtData(5)" << "0999" << "|||||0999" << "00|00|00|00|00|00" << "txtData(5)" << 0;
  QTest::newRow("a whole period") << date << "txtData(0)" << "0503200931122009" << "05|03|2009|31|12|2009" << "00|00|00|00|00|00" << "txtData(5)" << 0;
  QTest::newRow("deleting the last digit") << date << "txtData(0)" << "3\b" << "|||||" << "00|00|00|00|00|00" << "txtData(0)" << 1;
  QTest::newRow("letters and signs never get in") << date << "txtData(0)" << "a-+/ x" << "|||||" << "00|00|00|00|00|00" << "txtData(0)" << 0;
  QTest::newRow("a fifth year digit is not typed") << date << "txtData(5)" << "20095" << "|||||2009" << "00|00|00|00|00|00" << "txtData(5)" << 0;
  QTest::newRow("month 5 left by Enter gets its zero") << date << "txtData(1)" << "5\r" << "|05||||" << "00|00|00|00|00|00" << "txtData(2)" << 0;
  QTest::newRow("day 5 padded by entering its month") << date << "txtData(0)" << "5\r" << "05|||||" << "00|00|00|00|00|00" << "txtData(1)" << 0;
  // Enter moves the focus first-hand, and the padding turns 0 into 00, which the month rule then
  // wipes. The focus is not pulled back: it ends on the year, unlike a typed 00, which keeps it on
  // the month.
  QTest::newRow("month 0 padded to 00 is wiped") << date << "txtData(1)" << "0\r" << "|||||" << "00|00|00|00|00|00" << "txtData(2)" << 2;
  QTest::newRow("hour 00 stays and moves on") << time << "txtTime(0)" << "00" << "|||||" << "00|||||" << "txtTime(1)" << 0;
  QTest::newRow("hour 24 is wiped") << time << "txtTime(0)" << "24" << "|||||" << "|||||" << "txtTime(0)" << 2;
  QTest::newRow("minute 60 is wiped") << time << "txtTime(4)" << "60" << "|||||" << "|||||" << "txtTime(4)" << 2;
  QTest::newRow("start seconds move to end hours") << time << "txtTime(2)" << "59" << "|||||" << "||59|||" << "txtTime(3)" << 0;
  // Two digits do not fill the end seconds: after 00 the field still accepts 59. The rule looks at
  // the number, so 0059 counts as 59 and stays, while 0060 counts as 60 and is wiped.
  QTest::newRow("end seconds take 0059 and stay") << time << "txtTime(5)" << "0059" << "|||||" << "|||||0059" << "txtTime(5)" << 0;
  QTest::newRow("end seconds 0060 is wiped") << time << "txtTime(5)" << "0060" << "|||||" << "|||||" << "txtTime(5)" << 2;
  QTest::newRow("a whole time pair") << time << "txtTime(0)" << "220000020000" << "|||||" << "22|00|00|02|00|00" << "txtTime(5)" << 0;
  QTest::newRow("hour 7 left by Enter") << time << "txtTime(0)" << "7\r" << "|||||" << "07|||||" << "txtTime(1)" << 0;
  QTest::newRow("Enter from the end year goes to the times") << both << "txtData(5)" << "2009\r" << "|||||2009" << "|||||" << "txtTime(0)" << 0;
  // clang-format on
}

void EntryFieldsTest::typing() {
  QFETCH(int, mode);
  QFETCH(QString, start);
  QFETCH(QString, keys);
  QFETCH(QString, dates);
  QFETCH(QString, times);
  QFETCH(QString, focus);
  QFETCH(int, beeps);

  MainWindowFixture f;
  f.window->Modes().SelectMode(static_cast<CalcMode>(mode));
  f.Focus(f.Get(start));
  // Reset after the mode and focus changes, so that the expected count covers the keys alone.
  f.platform->beeps = 0;

  f.Type(keys);

  QCOMPARE(f.DateTexts(), dates);
  QCOMPARE(f.TimeTexts(), times);
  QCOMPARE(MainWindowFixture::FocusName(), focus);
  QCOMPARE(f.platform->beeps, beeps);
}

void EntryFieldsTest::pastedTextObeysTheChangeRules_data() {
  QTest::addColumn<QString>("clipboard");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("focus");
  QTest::addColumn<int>("beeps");
  QTest::newRow("letters") << "ab"
                           << ""
                           << "txtData(0)" << 2;
  QTest::newRow("a sign") << "-5"
                          << "-5"
                          << "txtData(1)" << 0;  // a number within the bound
  QTest::newRow("a valid day") << "12"
                               << "12"
                               << "txtData(1)" << 0;
  // The field stays empty without a beep, whereas a wipe would have counted two.
  QTest::newRow("too long for the field") << "123"
                                          << ""
                                          << "txtData(0)" << 0;
}

void EntryFieldsTest::pastedTextObeysTheChangeRules() {
  QFETCH(QString, clipboard);
  QFETCH(QString, text);
  QFETCH(QString, focus);
  QFETCH(int, beeps);

  MainWindowFixture f;
  f.window->Modes().SelectMode(CalcMode::DateOnly);
  EntryField* day = f.Controls().startDay;
  f.Focus(day);
  f.platform->beeps = 0;
  QApplication::clipboard()->setText(clipboard);
  // The clipboard keys are refused; the context menu's paste is not.
  QTest::keyClick(day, Qt::Key_V, Qt::ControlModifier);
  // Proves that Ctrl+V left the field empty, so the text checked below can come only from paste().
  QCOMPARE(day->text(), QString());
  day->paste();

  QCOMPARE(day->text(), text);
  QCOMPARE(MainWindowFixture::FocusName(), focus);
  QCOMPARE(f.platform->beeps, beeps);
}

void EntryFieldsTest::dayKeepsOneDigitWhenTheFocusGoesElsewhere() {
  MainWindowFixture f;
  f.window->Modes().SelectMode(CalcMode::DateOnly);
  f.Type("5");
  // Leaving the day is not what pads it: a jump to the end month keeps "5", and only entering the
  // start month, the field next to it, makes it "05".
  f.Focus(f.Controls().endMonth);
  QCOMPARE(f.window->Entry().DateTexts()[0], QString("5"));
  f.Focus(f.Controls().startMonth);
  QCOMPARE(f.window->Entry().DateTexts()[0], QString("05"));
}

void EntryFieldsTest::textWrittenByCodeIsNeverCut() {
  MainWindowFixture f;
  f.window->Modes().SelectMode(CalcMode::TimeOnly);
  // Five characters whose value is 59, so the seconds rule has no reason to wipe them and any
  // change would come from a length limit.
  f.Controls().endSeconds->setText("00059");
  QCOMPARE(f.window->Entry().TimeTexts()[5], QString("00059"));
  QCOMPARE(f.platform->beeps, 0);
}

void EntryFieldsTest::focusSelectsTheWholeText() {
  MainWindowFixture f;
  f.window->Modes().SelectMode(CalcMode::DateOnly);
  // The four digits fill two fields, 12 in the day and 03 in the month, so the focus has left the
  // day before it is given back below.
  f.Type("1203");
  EntryField* day = f.Controls().startDay;
  f.Focus(day);
  QCOMPARE(day->selectedText(), QString("12"));
  f.Type("2");  // replaces the selection
  QCOMPARE(day->text(), QString("2"));
}

void EntryFieldsTest::currentTimeFillsOneSideFromOneClockReading() {
  MainWindowFixture f;
  f.platform->SetNow(39818.0 + (9 * 3600 + 5 * 60 + 7) / 86400.0);  // 5 January 2009, 09:05:07
  // With the clock moving at each reading, separate readings for hours, minutes and seconds would
  // show 09|05|09 instead of 09|05|07. The second click reads once more and gets 08.
  f.platform->step = 1.0 / 86400;  // a second passes at every reading
  // A visible text in the result shows that the button clears it; a result that was blank from the
  // start would prove nothing.
  f.Controls().totalHours->setText("sentinel");

  QTest::mouseClick(f.Controls().startNowButton, Qt::LeftButton);
  QCOMPARE(f.TimeTexts(), QString("09|05|07|||"));
  QCOMPARE(MainWindowFixture::FocusName(), QString("txtTime(3)"));
  QCOMPARE(f.window->Results().Text(Figure::TotalHours), QString());

  QTest::mouseClick(f.Controls().endNowButton, Qt::LeftButton);
  QCOMPARE(f.TimeTexts(), QString("09|05|07|09|05|08"));
  QCOMPARE(f.platform->beeps, 0);
}

void EntryFieldsTest::disabledTimeFieldsNeverBeep() {
  MainWindowFixture f;
  f.window->Modes().SelectMode(CalcMode::DateOnly);
  f.platform->beeps = 0;
  // In this mode the time fields hold 00, so emptying them is a real change, one that would beep
  // in an enabled field. The 99 written next is over the hour limit and still must neither beep
  // nor be wiped.
  for (int i = 0; i < 6; ++i) f.TimeFields()[i]->setText(QString());
  f.Controls().endHours->setText("99");
  QCOMPARE(f.platform->beeps, 0);
  QCOMPARE(f.window->Entry().TimeTexts()[3], QString("99"));
}

void EntryFieldsTest::isCorrect_data() {
  QTest::addColumn<int>("month");
  QTest::addColumn<int>("year");
  QTest::addColumn<bool>("correct");
  // Both ends of each range are included: months 1 to 12 and years 1000 to 2100. The failing rows
  // step just outside one bound while the other value stays valid.
  QTest::newRow("1/1000") << 1 << 1000 << true;
  QTest::newRow("12/2100") << 12 << 2100 << true;
  QTest::newRow("0/2000") << 0 << 2000 << false;
  QTest::newRow("13/2000") << 13 << 2000 << false;
  QTest::newRow("6/999") << 6 << 999 << false;
  QTest::newRow("6/2101") << 6 << 2101 << false;
}

void EntryFieldsTest::isCorrect() {
  QFETCH(int, month);
  QFETCH(int, year);
  QFETCH(bool, correct);
  QCOMPARE(quorvane::DateTimeEntry::IsCorrect(static_cast<std::int16_t>(month),
                                              static_cast<std::int16_t>(year)),
           correct);
}

// Supplies main() with the QApplication that widgets and clipboard need. The moc include has to
// follow because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(EntryFieldsTest)
#include "tst_entryfields.moc"
