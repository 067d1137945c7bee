// The date mode typed through its boxes: the running date plus or minus days,
// weeks, months or quarters, the checks of the date boxes and the messages.
#include "MiniCalcFixture.h"
#include "quorvane/Messages.h"

using namespace minicalc_test;

namespace {

// Only the pointer is passed, so the conversion reads up to the terminating zero, which the
// message constants must therefore have.
const QString kInvalidDate = QString::fromUtf8(quorvane::kAccumulatorInvalidDateMessage.data());
const QString kYearLimit = QString::fromUtf8(quorvane::kAccumulatorYearLimitMessage.data());
// Day, month and year in the order of kDateBoxes, so the two lists can be compared directly.
const QStringList kToday = {"05", "01", "2009"};

}  // namespace

// QTest calls init before each test function and cleanup after it, so a test starts in date mode
// in a new window. Within one test the table's cases share that window, and what a case leaves
// behind is there for the next.
class TestDateAccumulator : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    InstallQuietFade();
  }

  // The click on the mode fills the boxes with today's date and leaves the focus in the amount
  // box. If the window does not become active, QVERIFY fails here and QTest skips the test
  // function.
  void init() {
    fixture_ = std::make_unique<Fixture>();
    QVERIFY(fixture_->Ready());
    fixture_->Click(fixture_->Controls().dateMode);
  }
  // Runs after a failed test too. The fixture's members go in reverse order of declaration: the
  // owner first, with the window it owns, and the recording platform last, so the platform
  // outlives the window.
  void cleanup() { fixture_.reset(); }

  // The date is typed as one run of digits from the day box; the focus moves
  // on by itself and ends in the amount box.
  void stepsByUnit() {
    // Months and quarters keep the day where the target month has it and otherwise take that
    // month's last day: 30/11/2009 plus three months gives 28/02/2010. For the longest step,
    // 14/10/1980 to 14/10/2007 is 9861 days and on to 29/02/2008 another 138, together 9999.
    Fixture& f = *fixture_;
    const struct {
      const char* name;
      const char* unit;
      bool subtract;
      const char* date;
      const char* amount;
      int presses;
      QStringList result;
    } cases[] = {
        {"31/01/2009 + 1 month", "optTipoDati(2)", false, "31012009", "1", 1, {"28", "02", "2009"}},
        {"31/01/2008 + 1 month", "optTipoDati(2)", false, "31012008", "1", 1, {"29", "02", "2008"}},
        {"31/05/2009 + 1 quarter",
         "optTipoDati(3)",
         false,
         "31052009",
         "1",
         1,
         {"31", "08", "2009"}},
        {"30/11/2009 + 1 quarter",
         "optTipoDati(3)",
         false,
         "30112009",
         "1",
         1,
         {"28", "02", "2010"}},
        {"15/03/2009 - 2 weeks", "optTipoDati(1)", true, "15032009", "2", 1, {"01", "03", "2009"}},
        {"01/01/2009 - 1 day", "optTipoDati(0)", true, "01012009", "1", 1, {"31", "12", "2008"}},
        {"05/01/2009 + 10 days twice",
         "optTipoDati(0)",
         false,
         "05012009",
         "10",
         2,
         {"25", "01", "2009"}},
        {"31/12/2299 + 1 day", "optTipoDati(0)", false, "31122299", "1", 1, {"01", "01", "2300"}},
        {"29/02/2008 - 9999 days",
         "optTipoDati(0)",
         true,
         "29022008",
         "9999",
         1,
         {"14", "10", "1980"}},
    };
    for (const auto& c : cases) {
      // The unit has to come before the date: choosing one can reset the boxes to today and move
      // the focus, which would lose digits typed earlier.
      f.Click(c.unit);
      f.Click(c.subtract ? f.Controls().subtractDate : f.Controls().addDate);
      f.Click(f.Controls().startDay);
      // For "31012009" the day box takes 31, the month box 01 and the year box 2009; each full box
      // passes the focus on.
      f.Type(QString::fromLatin1(c.date));
      QCOMPARE(f.FocusedControl(), f.Controls().dateAmount);
      f.Type(QString::fromLatin1(c.amount));
      // The date is a running one: with two presses 05/01 becomes 15/01 and then 25/01.
      for (int i = 0; i < c.presses; ++i) f.Click(f.Controls().dateEquals);
      QVERIFY2(f.Texts(kDateBoxes) == c.result,
               qPrintable(QStringLiteral("%1 gave %2").arg(c.name, f.Texts(kDateBoxes).join('/'))));
      // The amount stays for the next "=".
      QCOMPARE(f.Text(f.Controls().dateAmount), QString::fromLatin1(c.amount));
      QCOMPARE(f.FocusedControl(), f.Controls().dateAmount);
    }
    QCOMPARE(f.platform->beeps, 0);
    QVERIFY(f.platform->messages.isEmpty());
  }

  // Whatever "=" refuses, it says so, puts the focus in the day box and
  // changes nothing.
  void refusedSteps() {
    Fixture& f = *fixture_;
    const struct {
      const char* name;
      const char* date;  // typed from the day box; "" leaves today's date
      const char* amount;
      QStringList boxes;
    } cases[] = {
        {"31/04/2009", "31042009", "1", {"31", "04", "2009"}},
        {"29/02/2009", "29022009", "1", {"29", "02", "2009"}},
        {"day 00", "00012009", "1", {"00", "01", "2009"}},
        {"month 00", "01002009", "1", {"01", "00", "2009"}},
        {"empty amount", "", "\b", kToday},
        {"before the year 100", "01010100", "\b1", {"01", "01", "0100"}},
    };
    for (const auto& c : cases) {
      // Subtraction matters for the last case, where 01/01/0100 minus one day would fall in the
      // year 99. Reset then clears away what the previous case typed.
      f.Click(f.Controls().subtractDate);
      f.Click(f.Controls().reset);
      if (*c.date) {
        f.Click(f.Controls().startDay);
        f.Type(QString::fromLatin1(c.date));
      }
      // The amount box already has the focus here, so Click double-clicks and selects its digits.
      // The backspace in "\b" then empties the whole box, and "\b1" leaves just 1.
      f.Click(f.Controls().dateAmount);
      f.Type(QString::fromLatin1(c.amount));
      const QString amount = f.Text(f.Controls().dateAmount);
      // Cleared just before "=", so the single message counted below can come from that press
      // alone.
      f.platform->messages.clear();
      f.Click(f.Controls().dateEquals);
      QCOMPARE(f.platform->messages.size(), 1);
      QCOMPARE(f.platform->messages[0].text, kInvalidDate);
      QVERIFY(f.platform->messages[0].icon == quorvane::MessageIcon::Error);
      QCOMPARE(f.platform->messages[0].owner.data(), f.window.data());
      QVERIFY2(f.Texts(kDateBoxes) == c.boxes, c.name);
      QCOMPARE(f.Text(f.Controls().dateAmount), amount);
      QCOMPARE(f.FocusedControl(), f.Controls().startDay);
    }
    QCOMPARE(f.platform->beeps, 0);
  }

  void changeCheckOfEachBox() {
    // A value out of range empties its box with two beeps, and deleting the last digit gives one.
    // 00 passes while typing and is refused at "=". Letters, signs and digits beyond the length
    // are dropped silently.
    Fixture& f = *fixture_;
    const struct {
      const char* box;
      const char* keys;
      const char* text;
      const char* focus;
      int beeps;
    } scripts[] = {
        {"txtData(0)", "3", "3", "txtData(0)", 0},
        {"txtData(0)", "31", "31", "txtData(1)", 0},
        {"txtData(0)", "32", "", "txtData(0)", 2},
        {"txtData(0)", "00", "00", "txtData(1)", 0},
        {"txtData(1)", "12", "12", "txtData(2)", 0},
        {"txtData(1)", "13", "", "txtData(1)", 2},
        {"txtData(2)", "230", "230", "txtData(2)", 0},
        {"txtData(2)", "2300", "2300", "txtSommaDati", 0},
        {"txtData(1)", "4\b", "", "txtData(1)", 1},
        {"txtData(2)", "x+/", "2009", "txtData(2)", 0},
        {"txtSommaDati", "12345", "1234", "txtSommaDati", 0},
    };
    for (const auto& s : scripts) {
      f.Click(f.Controls().reset);
      f.Click(s.box);
      // The platform's counter runs on through all the scripts, so each one is judged by the
      // difference.
      const int beepsBefore = f.platform->beeps;
      f.Type(QString::fromLatin1(s.keys));
      const QString context = QStringLiteral("%1 typed into %2").arg(s.keys, s.box);
      QVERIFY2(f.Text(s.box) == QString::fromLatin1(s.text),
               qPrintable(context + " left " + f.Text(s.box)));
      QVERIFY2(f.Focused() == QString::fromLatin1(s.focus),
               qPrintable(context + " focused " + f.Focused()));
      QVERIFY2(f.platform->beeps - beepsBefore == s.beeps, qPrintable(context));
    }
    QVERIFY(f.platform->messages.isEmpty());
  }

  // The limit is checked at the fourth digit of the year, without "=". Months are chosen first to
  // show that the reset follows the unit: the amount becomes "000", where days would give "0000".
  void yearAbove2300TypedResetsToToday() {
    Fixture& f = *fixture_;
    f.Click(f.Controls().months);
    f.Click(f.Controls().startDay);
    f.Type("3112");
    f.Type("2301");
    QCOMPARE(f.platform->beeps, 2);
    QCOMPARE(f.platform->messages.size(), 1);
    QCOMPARE(f.platform->messages[0].text, kYearLimit);
    QVERIFY(f.platform->messages[0].icon == quorvane::MessageIcon::Information);
    QCOMPARE(f.Texts(kDateBoxes), kToday);
    QCOMPARE(f.Text(f.Controls().dateAmount), QStringLiteral("000"));
    QCOMPARE(f.FocusedControl(), f.Controls().dateAmount);
  }

  // A result beyond 2300 is refused before it is written, so the boxes never
  // show today's year with the result's day and month.
  void resultAbove2300IsRefusedWhole() {
    Fixture& f = *fixture_;
    f.Click(f.Controls().startDay);
    f.Type("31122300");
    f.Type("1");
    QStringList boxesDuringMessage;
    // Samples the boxes while the message is up, since afterwards they hold today's date again.
    // The step was 31/12/2300 plus one day, so they must still read 31/12/2300.
    f.platform->onMessage = [&](const auto&) { boxesDuringMessage = f.Texts(kDateBoxes); };
    f.Click(f.Controls().dateEquals);
    QCOMPARE(f.platform->beeps, 1);
    QCOMPARE(f.platform->messages.size(), 1);
    QCOMPARE(f.platform->messages[0].text, kYearLimit);
    QVERIFY(f.platform->messages[0].icon == quorvane::MessageIcon::Information);
    QCOMPARE(boxesDuringMessage, QStringList({"31", "12", "2300"}));
    QCOMPARE(f.Texts(kDateBoxes), kToday);
    QCOMPARE(f.Text(f.Controls().dateAmount), QStringLiteral("0000"));
    QCOMPARE(f.FocusedControl(), f.Controls().dateAmount);
  }

  void oneDigitDayOrMonthIsCompletedOnLeaving() {
    Fixture& f = *fixture_;
    f.Click(f.Controls().startDay);
    f.Type("5");
    // The click aims at the amount box, yet the focus ends in the month box: completing 5 to 05
    // moves it on as a typed second digit would.
    f.Click(f.Controls().dateAmount);
    QCOMPARE(f.Text(f.Controls().startDay), QStringLiteral("05"));
    QCOMPARE(f.FocusedControl(), f.Controls().startMonth);
    f.Type("3");
    f.Press(Qt::Key_Tab);
    QCOMPARE(f.Texts(kDateBoxes), QStringList({"05", "03", "2009"}));
    QCOMPARE(f.FocusedControl(), f.Controls().startYear);
    // The year box is never completed.
    f.Type("9");
    f.Click(f.Controls().startDay);
    QCOMPARE(f.Text(f.Controls().startYear), QStringLiteral("9"));
    QCOMPARE(f.platform->beeps, 0);
  }

 private:
  // Held by pointer because QTest uses one test object for the whole run, while the window must be
  // built anew for each test.
  std::unique_ptr<Fixture> fixture_;
};

// The class with Q_OBJECT is defined in this .cpp file, so its moc output has to be included here,
// after the definition.
QTEST_MAIN(TestDateAccumulator)
#include "tst_date_accumulator.moc"
