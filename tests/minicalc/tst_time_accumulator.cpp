// The time mode typed through its boxes: the running time of day plus or
// minus an amount, and the change check of each box.
#include "MiniCalcFixture.h"

using namespace minicalc_test;

// Types into the calculator's time mode and reads back its six boxes, the focus and the beep
// count. Each test builds its own Fixture, so nothing passes between tests, while the cases inside
// one test share a window and its format. The first three boxes hold the time of day and receive
// the result; the last three hold the amount and return to "000" after "=".
class TestTimeAccumulator : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // setDefault reaches only QLocale objects made afterwards, so it has to run before the first
    // Fixture builds its window.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    InstallQuietFade();
  }

  // Start and amount are typed as one run of digits each: the focus moves on
  // by itself after each full box and lands on "=" after the seconds, where
  // Enter presses it.
  void sumsAndDifferences() {
    Fixture f;
    QVERIFY(f.Ready());
    // Results wrap at midnight both ways. 12:30:45 minus 999 minutes and 999 seconds is 45045 -
    // 60939 = -15894 seconds; a day more gives 70506, which is 19:35:06. The extended rows type
    // eight digits for the amount, 2 + 3 + 3, the others six.
    const struct {
      const char* name;
      bool extended;
      bool subtract;
      const char* start;
      const char* amount;
      QStringList result;
    } cases[] = {
        {"23:00:00 + 02:00:00", false, false, "230000", "020000", {"01", "00", "00"}},
        {"23:59:59 + 00:00:01", false, false, "235959", "000001", {"00", "00", "00"}},
        {"01:00:00 - 02:00:00", false, true, "010000", "020000", {"23", "00", "00"}},
        {"00:00:00 - 00:00:01", false, true, "000000", "000001", {"23", "59", "59"}},
        {"00:00:00 + 00:75:00", false, false, "000000", "007500", {"01", "15", "00"}},
        {"00:00:00 + 00:999:999", true, false, "000000", "00999999", {"16", "55", "39"}},
        {"10:00:00 + 00:150:200", true, false, "100000", "00150200", {"12", "33", "20"}},
        {"12:30:45 - 00:999:999", true, true, "123045", "00999999", {"19", "35", "06"}},
    };
    for (const auto& c : cases) {
      // The format stays as the previous case left it, so it is clicked just when it has to
      // change.
      if (f.Controls().extendedFormat->isChecked() != c.extended)
        f.Click(c.extended ? f.Controls().extendedFormat : f.Controls().normalFormat);
      f.Click(c.subtract ? f.Controls().subtractTime : f.Controls().addTime);
      f.Click(f.Controls().startHours);
      f.Type(QString::fromLatin1(c.start));
      QCOMPARE(f.FocusedControl(), f.Controls().timeEquals);
      f.Click(f.Controls().amountHours);
      f.Type(QString::fromLatin1(c.amount));
      QCOMPARE(f.FocusedControl(), f.Controls().timeEquals);
      f.Press(Qt::Key_Return);
      // One comparison covers both halves: the two-digit result in the start boxes and the amount
      // boxes back at "000".
      QVERIFY2(f.Texts(kTimeBoxes) == c.result + QStringList(3, "000"),
               qPrintable(QStringLiteral("%1 gave %2").arg(c.name, f.Texts(kTimeBoxes).join(' '))));
      QCOMPARE(f.FocusedControl(), f.Controls().amountHours);
      QCOMPARE(f.Controls().amountHours->selectedText(), QStringLiteral("000"));
    }
    QCOMPARE(f.platform->beeps, 0);
  }

  // The first press gives 22:00:00 + 01:30:00 = 23:30:00. The second adds an hour to that without
  // a new start being typed, passes midnight and leaves 00:30:00.
  void resultIsTheNextStart() {
    Fixture f;
    QVERIFY(f.Ready());
    f.Click(f.Controls().startHours);
    f.Type("220000");
    f.Click(f.Controls().amountHours);
    f.Type("013000");
    f.Click(f.Controls().timeEquals);
    // The focus waits in the hours to add, with "000" selected for typing over.
    f.Type("010000");
    f.Click(f.Controls().timeEquals);
    QCOMPARE(f.Texts(kTimeBoxes), QStringList({"00", "30", "00", "000", "000", "000"}));
  }

  void emptyBoxesCountAsZero() {
    Fixture f;
    QVERIFY(f.Ready());
    f.Click(f.Controls().startMinutes);
    f.Type("30");
    // A digit typed and deleted leaves the box truly empty and costs one beep, so three boxes give
    // three. "=" then counts them as zero, fills them in again and adds no beep.
    for (const char* box : {"txtCalc(0)", "txtCalc(3)", "txtCalc(5)"}) {
      f.Click(box);
      f.Type("1\b");
      QCOMPARE(f.Text(box), QString());
    }
    QCOMPARE(f.platform->beeps, 3);
    f.Click(f.Controls().timeEquals);
    QCOMPARE(f.Texts(kTimeBoxes), QStringList({"00", "30", "00", "000", "000", "000"}));
    QCOMPARE(f.platform->beeps, 3);
  }

  // Keystroke scripts for one box at a time, each box clicked first (which
  // selects its text, so typing replaces it).
  void changeCheckOfEachBox() {
    Fixture f;
    QVERIFY(f.Ready());
    // A refused value empties its box, keeps the focus there and beeps twice. Start minutes and
    // seconds refuse 75, which the amount minutes accept. In the normal format "999" leaves 99,
    // because two digits fill the box and the third goes on to the next one; in the extended
    // format the box waits for its third digit.
    const struct {
      bool extended;
      const char* box;
      const char* keys;
      const char* text;
      const char* focus;
      int beeps;
    } scripts[] = {
        {false, "txtCalc(0)", "2", "2", "txtCalc(0)", 0},
        {false, "txtCalc(0)", "23", "23", "txtCalc(1)", 0},
        {false, "txtCalc(0)", "24", "", "txtCalc(0)", 2},
        {false, "txtCalc(3)", "24", "", "txtCalc(3)", 2},
        {false, "txtCalc(3)", "07", "07", "txtCalc(4)", 0},
        {false, "txtCalc(1)", "75", "", "txtCalc(1)", 2},
        {false, "txtCalc(2)", "75", "", "txtCalc(2)", 2},
        {false, "txtCalc(1)", "59", "59", "txtCalc(2)", 0},
        {false, "txtCalc(4)", "75", "75", "txtCalc(5)", 0},
        {false, "txtCalc(5)", "99", "99", "cmdSommaOre", 0},
        {false, "txtCalc(2)", "45", "45", "cmdSommaOre", 0},
        {false, "txtCalc(4)", "999", "99", "txtCalc(5)", 0},
        {true, "txtCalc(4)", "99", "99", "txtCalc(4)", 0},
        {true, "txtCalc(4)", "999", "999", "txtCalc(5)", 0},
        {true, "txtCalc(5)", "600", "600", "cmdSommaOre", 0},
        {true, "txtCalc(1)", "60", "", "txtCalc(1)", 2},
        {false, "txtCalc(0)", "1\b", "", "txtCalc(0)", 1},
        {false, "txtCalc(0)", "a+-.", "000", "txtCalc(0)", 0},
    };
    for (const auto& s : scripts) {
      if (f.Controls().extendedFormat->isChecked() != s.extended)
        f.Click(s.extended ? f.Controls().extendedFormat : f.Controls().normalFormat);
      f.Click(f.Controls().reset);
      f.Click(s.box);
      // The beep count runs on through all scripts, so each one is judged by its own difference.
      const int beepsBefore = f.platform->beeps;
      f.Type(QString::fromLatin1(s.keys));
      const QString context = QStringLiteral("%1 typed into %2").arg(s.keys, s.box);
      QVERIFY2(f.Text(s.box) == QString::fromLatin1(s.text),
               qPrintable(context + " left " + f.Text(s.box)));
      QVERIFY2(f.Focused() == QString::fromLatin1(s.focus),
               qPrintable(context + " focused " + f.Focused()));
      QVERIFY2(f.platform->beeps - beepsBefore == s.beeps, qPrintable(context));
    }
  }

  void pastedTextThatIsNoSixteenBitNumberIsRefused() {
    Fixture f;
    QVERIFY(f.Ready());
    f.Click(f.Controls().extendedFormat);
    // setText goes around the keyboard, so text with an exponent reaches the change check. 9e9 is
    // far above 32767 and the box is emptied; 1e2 stays as written and counts as 100 minutes,
    // hence 01:40:00.
    f.Controls().amountMinutes->setText(QStringLiteral("9e9"));
    QCOMPARE(f.Text(f.Controls().amountMinutes), QString());
    QCOMPARE(f.platform->beeps, 2);
    f.Controls().amountMinutes->setText(QStringLiteral("1e2"));
    QCOMPARE(f.Text(f.Controls().amountMinutes), QStringLiteral("1e2"));
    f.Click(f.Controls().timeEquals);
    QCOMPARE(f.Texts(kTimeBoxes), QStringList({"01", "40", "00", "000", "000", "000"}));
  }
};

QTEST_MAIN(TestTimeAccumulator)
#include "tst_time_accumulator.moc"
