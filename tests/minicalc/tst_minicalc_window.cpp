// The calculator window: opening state, modes, help lines, Reset, the "+"
// and "-" keys, closing, names for screen readers.
#include <QAbstractAnimation>
#include <QCloseEvent>

#include "MiniCalcFixture.h"
#include "SoundEffects.h"

using namespace minicalc_test;

namespace {

// The expected texts are written out in full and compared exactly, so a change of wording in the
// window has to be repeated here.
const QString kTimeTitle = QStringLiteral("SOMME E SOTTRAZIONI TRA ORE MINUTI E SECONDI");
const QString kDateTitle =
    QStringLiteral("SOMME E SOTTRAZIONI TRA DATA E GIORNI / SETTIMANE / MESI / TRIMESTRI");

// The line break and the space after it belong to the text. The extended variant below has no
// break at all.
const QString kHelpNormal = QStringLiteral(
    "Digitare ore, minuti e secondi che si vogliono sommare o sottrarre all'orario "
    "iniziale,\r\n e premere il pulsante uguale");
const QString kHelpExtended = QStringLiteral(
    "Digitare ore, minuti e secondi (minuti e secondi anche in numero superiore a 60) che si "
    "vogliono sommare o sottrarre all'orario iniziale, e premere il pulsante uguale");
// Here no space follows the line break, unlike in the texts for weeks, months and quarters.
const QString kHelpDays = QStringLiteral(
    "Digitare i giorni che si vogliono sommare o sottrarre alla data iniziale,\r\ne premere il "
    "pulsante uguale");
const QString kHelpWeeks = QStringLiteral(
    "Digitare le settimane che si vogliono sommare o sottrarre alla data iniziale,\r\n e premere "
    "il pulsante uguale");
const QString kHelpMonths = QStringLiteral(
    "Digitare i mesi che si vogliono sommare o sottrarre alla data iniziale,\r\n e premere il "
    "pulsante uguale");
const QString kHelpQuarters = QStringLiteral(
    "Digitare i trimestri che si vogliono sommare o sottrarre alla data iniziale,\r\n e premere "
    "il pulsante uguale");

const QStringList kToday = {"05", "01", "2009"};

// The shown controls that lie over `control`: those after it, or after one of
// its containers, among the children of the same parent, where they overlap.
QStringList CoveringControls(QWidget* control, QWidget* window) {
  // Qt draws later siblings over earlier ones, so the order of children() is the stacking order.
  // The loop climbs from the control to the window and at each level looks at the siblings after
  // the current one. The window must be an ancestor of the control, or the climb would run past
  // the top.
  QStringList covering;
  // Taken in window coordinates, because the siblings met at higher levels have other parents and
  // their own positions could not be compared with the control's.
  const QRect area(control->mapTo(window, QPoint()), control->size());
  for (QWidget* level = control; level != window; level = level->parentWidget()) {
    const QObjectList& siblings = level->parentWidget()->children();
    for (qsizetype i = siblings.indexOf(level) + 1; i < siblings.size(); ++i) {
      const auto* above = qobject_cast<QWidget*>(siblings[i]);
      // Children that are not widgets, separate windows and hidden widgets cannot cover anything.
      if (!above || above->isWindow() || !above->isVisible()) continue;
      // Whole rectangles are compared, so a transparent widget or the empty inside of a frame
      // counts as covering too.
      if (QRect(above->mapTo(window, QPoint()), above->size()).intersects(area))
        covering << above->objectName() + QStringLiteral(" over ") + control->objectName();
    }
  }
  return covering;
}

}  // namespace

// Each test builds its own Fixture as a local variable, so no window state passes from one test to
// the next. A slot ending in _data fills the table for the slot of the same name, which then runs
// once per row.
class TestMiniCalcWindow : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    InstallQuietFade();
  }

  void opensInTimeModeWithTheDesignValues() {
    Fixture f;
    QVERIFY(f.Ready());
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Calcoli tra tempo e tra date"));
    QCOMPARE(f.window->size(), QSize(480, 260));
    QVERIFY(f.window->windowFlags().testFlag(Qt::Dialog));
    QVERIFY(!f.window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!f.window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // This attribute makes closing destroy the window, which the closing test observes through the
    // fixture's QPointer.
    QVERIFY(f.window->testAttribute(Qt::WA_DeleteOnClose));
    // It fades in from the event loop and ends fully opaque.
    QTRY_COMPARE_WITH_TIMEOUT(f.window->windowOpacity(), 1.0, 10000);

    QCOMPARE(f.Text(f.Controls().title), kTimeTitle);
    QCOMPARE(f.Text(f.Controls().help), kHelpNormal);
    // No Reset at opening: the boxes keep their two-character design texts.
    QCOMPARE(f.Texts(kTimeBoxes), QStringList({"00", "00", "00", "00", "00", "00"}));
    QCOMPARE(f.Texts(kDateBoxes), QStringList({"00", "00", "0000"}));
    QCOMPARE(f.Text(f.Controls().dateAmount), QStringLiteral("0000"));
    QVERIFY(f.Controls().timePanel->isVisible());
    QVERIFY(!f.Controls().datePanel->isVisible());
    // In each of the five groups the option with index 0 is the one chosen at opening.
    for (const char* selected :
         {"optBase(0)", "optFormat(0)", "optSomma(0)", "optSommaData(0)", "optTipoDati(0)"})
      QVERIFY2(f.Get<QRadioButton>(selected)->isChecked(), selected);
    QCOMPARE(f.Texts({"lblTime(3)", "lblTime(1)", "lblTime(7)", "lblTime(5)"}),
             QStringList({"Somma", "hh  :  mm  :  ss", "Somma", "giorni"}));
    QCOMPARE(f.platform->beeps, 0);
    QVERIFY(f.platform->sounds.isEmpty());
    // With the pushpin out the platform is not called at all, rather than called with false.
    QVERIFY(f.platform->topMostCalls.isEmpty());
  }

  // The counterpart of the opening test: with the pushpin in, exactly one call is made, for this
  // window.
  void staysOnTopWithThePushpin() {
    quorvane::WindowState pinned;
    pinned.onTop = true;
    Fixture f(pinned);
    QVERIFY(f.Ready());
    QCOMPARE(f.platform->topMostCalls.size(), 1);
    QCOMPARE(f.platform->topMostCalls[0].window.data(), f.window.data());
    QVERIFY(f.platform->topMostCalls[0].onTop);
  }

  // Each choice plays the click, and the help line returns per mode to the
  // format or unit last chosen there.
  void helpLinesFollowTheChoices() {
    // The order of the steps matters. Extended format is chosen before leaving time mode, so the
    // return through optBase(0) must show the extended help again; months are likewise remembered
    // when optBase(1) comes back.
    Fixture f;
    QVERIFY(f.Ready());
    const struct {
      const char* click;
      QString title;
      QString help;
    } steps[] = {
        {"optFormat(1)", kTimeTitle, kHelpExtended}, {"optFormat(0)", kTimeTitle, kHelpNormal},
        {"optFormat(1)", kTimeTitle, kHelpExtended}, {"optBase(1)", kDateTitle, kHelpDays},
        {"optTipoDati(1)", kDateTitle, kHelpWeeks},  {"optTipoDati(3)", kDateTitle, kHelpQuarters},
        {"optTipoDati(2)", kDateTitle, kHelpMonths}, {"optBase(0)", kTimeTitle, kHelpExtended},
        {"optBase(1)", kDateTitle, kHelpMonths},     {"optTipoDati(0)", kDateTitle, kHelpDays},
    };
    int clicks = 0;
    for (const auto& step : steps) {
      f.Click(step.click);
      ++clicks;
      QVERIFY2(f.Get<QRadioButton>(step.click)->isChecked(), step.click);
      QCOMPARE(f.Text(f.Controls().title), step.title);
      QCOMPARE(f.Text(f.Controls().help), step.help);
      // The list of sounds is not cleared between steps, so after the third step it must hold
      // exactly three clicks. An extra or a different sound fails at the step that made it.
      QCOMPARE(f.platform->sounds,
               QList<quorvane::SoundEffect>(clicks, quorvane::SoundEffect::Click));
    }
    QCOMPARE(f.platform->beeps, 0);
  }

  void formatSetsTheLengthsOfTheAddendMinutesAndSeconds() {
    Fixture f;
    QVERIFY(f.Ready());
    f.Click(f.Controls().extendedFormat);
    QCOMPARE(f.Text(f.Controls().timeAmountFormat), QStringLiteral(" hh : mmm : sss"));
    // Choosing a format resets the six boxes to three zeros, including those that accept two typed
    // digits: the typing limit does not shorten a text the program writes.
    QCOMPARE(f.Texts(kTimeBoxes), QStringList(6, "000"));
    // In the order of kTimeBoxes. The last two are the minutes and seconds to add or subtract; the
    // starting time and the hours keep two digits.
    const QList<int> extended = {2, 2, 2, 2, 3, 3};
    for (int i = 0; i < 6; ++i) QCOMPARE(f.Box(kTimeBoxes[i])->typingMaxLength(), extended[i]);

    f.Click(f.Controls().normalFormat);
    QCOMPARE(f.Text(f.Controls().timeAmountFormat), QStringLiteral("hh  :  mm  :  ss"));
    QCOMPARE(f.Text(f.Controls().help), kHelpNormal);
    QCOMPARE(f.Texts(kTimeBoxes), QStringList(6, "000"));
    for (const QString& box : kTimeBoxes) QCOMPARE(f.Box(box)->typingMaxLength(), 2);
    QCOMPARE(f.FocusedControl(), f.Controls().amountHours);
  }

  void resetInTimeModeWritesThreeZerosEverywhere() {
    Fixture f;
    QVERIFY(f.Ready());
    f.Click(f.Controls().startHours);
    // Fills the hours with 12 and, as the focus moves on, the minutes with 30, so Reset has
    // something to replace.
    f.Type("1230");
    f.Click(f.Controls().reset);
    QCOMPARE(f.Texts(kTimeBoxes), QStringList(6, "000"));
    QCOMPARE(f.FocusedControl(), f.Controls().amountHours);
    // The zeros are left selected, so the next digit typed replaces them instead of meeting a full
    // box.
    QCOMPARE(f.Controls().amountHours->selectedText(), QStringLiteral("000"));
    QCOMPARE(f.platform->beeps, 0);
    // The date panel is not touched.
    QCOMPARE(f.Texts(kDateBoxes), QStringList({"00", "00", "0000"}));
  }

  void resetInDateModeSetsTheAmountByUnitAndToday() {
    Fixture f;
    QVERIFY(f.Ready());
    f.Click(f.Controls().dateMode);
    QVERIFY(!f.Controls().timePanel->isVisible());
    QVERIFY(f.Controls().datePanel->isVisible());
    // Days come last because they are the unit at opening: after the other three, choosing them is
    // a real change that must bring back four digits.
    const struct {
      const char* unit;
      const char* caption;
      int maxLength;
      QString amount;
    } units[] = {
        {"optTipoDati(1)", "settimane", 3, "000"},
        {"optTipoDati(2)", "mesi", 3, "000"},
        {"optTipoDati(3)", "trimestri", 2, "00"},
        {"optTipoDati(0)", "giorni", 4, "0000"},
    };
    for (const auto& unit : units) {
      f.Click(f.Controls().startDay);
      f.Type("2802");  // another date, which Reset replaces with today's
      f.Click(unit.unit);
      f.Click(f.Controls().reset);
      QCOMPARE(f.Text(f.Controls().dateAmountUnit), QString::fromUtf8(unit.caption));
      QCOMPARE(f.Controls().dateAmount->typingMaxLength(), unit.maxLength);
      QCOMPARE(f.Text(f.Controls().dateAmount), unit.amount);
      QCOMPARE(f.Texts(kDateBoxes), kToday);
      QCOMPARE(f.FocusedControl(), f.Controls().dateAmount);
      // Selected for the same reason as in time mode: typing can start at once.
      QCOMPARE(f.Controls().dateAmount->selectedText(), unit.amount);
    }
    // The amount box's tooltip does not follow the unit.
    QCOMPARE(f.Controls().dateAmount->toolTip(), QStringLiteral("giorni da sommare o sottrarre"));

    // Choosing the unit already puts the focus in the amount box, so the digits need no click.
    // Quarters take two digits, and the 3 is dropped without a beep.
    f.Click(f.Controls().quarters);
    f.Type("123");
    QCOMPARE(f.Text(f.Controls().dateAmount), QStringLiteral("12"));
    QCOMPARE(f.platform->beeps, 0);
  }

  void dateModeAlwaysStartsFromToday() {
    Fixture f;
    QVERIFY(f.Ready());
    f.Click(f.Controls().dateMode);
    QCOMPARE(f.Texts(kDateBoxes), kToday);
    QCOMPARE(f.FocusedControl(), f.Controls().dateAmount);
    f.Click(f.Controls().startDay);
    // Changes the date to 15 March, which must not survive the change of mode and back.
    f.Type("1503");
    f.Click(f.Controls().timeMode);
    QCOMPARE(f.Texts(kTimeBoxes), QStringList(6, "000"));
    QCOMPARE(f.FocusedControl(), f.Controls().amountHours);
    // Moving the clock tells a date read anew from one remembered: 5 January or 15 March would now
    // be wrong. The boxes show just the day, not the fraction.
    f.platform->SetNow(40000.25);  // 6 July 2009
    f.Click(f.Controls().dateMode);
    QCOMPARE(f.Texts(kDateBoxes), QStringList({"06", "07", "2009"}));
  }

  // "+" and "-" choose add or subtract whichever control has the focus, and
  // never get into a box.
  void plusAndMinusKeysChooseTheOperation() {
    // The keys alternate within each mode, starting from add, so each press has to change the
    // selection and none can pass because the option was already chosen.
    Fixture f;
    QVERIFY(f.Ready());
    const struct {
      const char* mode;
      const char* focus;
      char key;
      const char* selected;
      const char* label;
      const char* caption;
    } keys[] = {
        {"optBase(0)", "txtCalc(1)", '-', "optSomma(1)", "lblTime(3)", "Sottrai"},
        {"optBase(0)", "txtCalc(4)", '+', "optSomma(0)", "lblTime(3)", "Somma"},
        {"optBase(0)", "cmdSommaOre", '-', "optSomma(1)", "lblTime(3)", "Sottrai"},
        {"optBase(1)", "txtData(2)", '-', "optSommaData(1)", "lblTime(7)", "Sottrai"},
        {"optBase(1)", "txtSommaDati", '+', "optSommaData(0)", "lblTime(7)", "Somma"},
        {"optBase(1)", "txtData(0)", '-', "optSommaData(1)", "lblTime(7)", "Sottrai"},
    };
    for (const auto& key : keys) {
      const QString context = QStringLiteral("%1 in %2").arg(key.key).arg(key.focus);
      // A click on the mode resets its boxes and moves the focus, so it is made just when the mode
      // has to change.
      if (!f.Get<QRadioButton>(key.mode)->isChecked()) f.Click(key.mode);
      // The focus is set directly because a click on cmdSommaOre would carry out the calculation.
      f.Get(key.focus)->setFocus();
      const auto* box = f.Box(key.focus);
      const QString before = box ? box->text() : QString();
      // The click on the mode may have played a sound; cleared here, the list must then hold the
      // single click of the key.
      f.platform->sounds.clear();
      f.Type(QString(QChar::fromLatin1(key.key)));
      QVERIFY2(f.Get<QRadioButton>(key.selected)->isChecked(), qPrintable(context));
      QCOMPARE(f.Text(key.label), QString::fromUtf8(key.caption));
      QVERIFY2(f.platform->sounds == QList<quorvane::SoundEffect>({quorvane::SoundEffect::Click}),
               qPrintable(context));
      // The "=" button is no box and has no text to compare, hence the test for null.
      if (box) QCOMPARE(box->text(), before);
      QCOMPARE(f.Focused(), QString::fromUtf8(key.focus));
    }
    QCOMPARE(f.platform->beeps, 0);
  }

  // An arrow key that selects another option of a group acts as a click on
  // it, the focus included: after a Reset it is where Reset puts it.
  void arrowKeysInAnOptionGroupActLikeAClick() {
    // The steps form a chain: each group is entered at the option selected at that moment, either
    // by an earlier step or at opening. The last step returns to time mode, whose reset explains
    // the zeros checked at the end.
    Fixture f;
    QVERIFY(f.Ready());
    const struct {
      const char* from;
      Qt::Key key;
      const char* selected;
      const char* focus;
    } steps[] = {
        {"optFormat(0)", Qt::Key_Right, "optFormat(1)", "txtCalc(3)"},
        {"optFormat(1)", Qt::Key_Left, "optFormat(0)", "txtCalc(3)"},
        {"optSomma(0)", Qt::Key_Up, "optSomma(1)", "optSomma(1)"},  // no Reset
        {"optBase(0)", Qt::Key_Right, "optBase(1)", "txtSommaDati"},
        {"optTipoDati(0)", Qt::Key_Right, "optTipoDati(1)", "txtSommaDati"},
        {"optTipoDati(1)", Qt::Key_Right, "optTipoDati(2)", "txtSommaDati"},
        {"optBase(1)", Qt::Key_Left, "optBase(0)", "txtCalc(3)"},
    };
    for (const auto& step : steps) {
      const QString context =
          QStringLiteral("%1 from %2").arg(QKeySequence(step.key).toString(), step.from);
      f.Get(step.from)->setFocus();
      QTest::keyClick(f.Get(step.from), step.key);
      QVERIFY2(f.Get<QRadioButton>(step.selected)->isChecked(), qPrintable(context));
      QCOMPARE(f.Focused(), QString::fromLatin1(step.focus));
      // Where the focus lands in a box, its whole text must be selected, as after a mouse click on
      // the option.
      if (const auto* box = f.Box(step.focus)) QCOMPARE(box->selectedText(), box->text());
    }
    QCOMPARE(f.Texts(kTimeBoxes), QStringList(6, "000"));
  }

  // Tab follows the layout from the start to the amount, "=", the choices
  // and the buttons below; of an option group it reaches one option.
  void tabGoesThroughTheModeInLayoutOrder_data() {
    QTest::addColumn<bool>("dateMode");
    QTest::addColumn<QStringList>("stops");  // from the focus the mode opens with, round to it
    // The last stop is the control that has the focus at the start, so one round ends where it
    // began. In both rows the stop in the add or subtract group is option (1), although option (0)
    // is the one checked at opening.
    QTest::newRow("time") << false
                          << QStringList{"txtCalc(1)", "txtCalc(2)", "optSomma(1)", "txtCalc(3)",
                                         "txtCalc(4)", "txtCalc(5)", "cmdSommaOre", "optFormat(0)",
                                         "cmdClear",   "cmdChiudi",  "optBase(0)",  "txtCalc(0)"};
    QTest::newRow("date") << true
                          << QStringList{"cmdSommaData", "optTipoDati(0)", "cmdClear",
                                         "cmdChiudi",    "optBase(1)",     "txtData(0)",
                                         "txtData(1)",   "txtData(2)",     "optSommaData(1)",
                                         "txtSommaDati"};
  }

  void tabGoesThroughTheModeInLayoutOrder() {
    QFETCH(bool, dateMode);
    QFETCH(QStringList, stops);
    Fixture f;
    QVERIFY(f.Ready());
    if (dateMode) f.Click(f.Controls().dateMode);
    // Makes sure the round starts where the table assumes; otherwise the stops would be right but
    // shifted.
    QCOMPARE(f.Focused(), stops.last());
    QStringList forward;
    for (qsizetype i = 0; i < stops.size(); ++i) {
      f.Press(Qt::Key_Tab);
      forward << f.Focused();
    }
    QCOMPARE(forward, stops);
    // Shift+Tab walks the same stops backwards.
    QStringList backward;
    for (qsizetype i = 0; i < stops.size(); ++i) {
      f.Press(Qt::Key_Backtab);
      backward.prepend(f.Focused());
    }
    // Walking back from the start reaches the start last, and prepending puts it first. With stops
    // A, B, C and the focus in C, Shift+Tab visits B, A, C, which is collected as C, A, B; moving
    // the last stop to the front gives the same list.
    stops.prepend(stops.takeLast());
    QCOMPARE(backward, stops);
  }

  // Later controls of the layout lie over earlier ones: no frame, shape or
  // picture lies over a box, button or option, hiding it or taking its clicks.
  void everyControlLiesOnTop() {
    Fixture f;
    QVERIFY(f.Ready());
    const struct {
      const char* mode;
      const char* overFrame;  // an option drawn over the frame of its group
    } modes[] = {{"optBase(0)", "optSomma(0)"}, {"optBase(1)", "optSommaData(0)"}};
    for (const auto& mode : modes) {
      f.Click(mode.mode);
      QStringList seen;
      for (QWidget* control : f.window->findChildren<QWidget*>()) {
        // Checks what the user types into or clicks: entry boxes, push buttons and radio buttons.
        // Labels and frames are passed over here but still count as covering.
        if (!qobject_cast<EntryField*>(control) && !qobject_cast<QAbstractButton*>(control))
          continue;
        // Leaves out the controls of the other mode, whose panel is hidden.
        if (!control->isVisible()) continue;
        seen << control->objectName();
        const QString context = QStringLiteral("%1 in %2").arg(control->objectName(), mode.mode);
        const QStringList covering = CoveringControls(control, f.window.data());
        QVERIFY2(covering.isEmpty(), qPrintable(covering.join(QStringLiteral(", "))));
        const QPoint centre = control->mapTo(f.window.data(), control->rect().center());
        // Asks Qt which widget lies at the centre, the point where Fixture::Click presses. It
        // complements the check of rectangles, which can name what is in the way.
        QVERIFY2(f.window->childAt(centre) == control, qPrintable(context));
      }
      // Guards against a loop that passes because it found nothing to check: the option drawn over
      // its group's frame must have been among the controls.
      QVERIFY2(seen.contains(mode.overFrame), mode.overFrame);
    }
  }

  void closesWithChiudiEscAndTheCloseBox_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("duringTheFade");
    // Three ways of closing, each after and during the fade, make six rows, and each row gets a
    // new window.
    for (const char* how : {"Chiudi", "Esc", "close box"}) {
      QTest::addRow("%s after the fade-in", how) << QString::fromLatin1(how) << false;
      QTest::addRow("%s during the fade-in", how) << QString::fromLatin1(how) << true;
    }
  }

  void closesWithChiudiEscAndTheCloseBox() {
    QFETCH(QString, how);
    QFETCH(bool, duringTheFade);
    Fixture f;
    QVERIFY(f.Ready());
    auto* fade = f.window->findChild<QAbstractAnimation*>(QStringLiteral("windowFade"));
    if (duringTheFade) {
      // Held a third of the way, so the close surely comes before the end.
      QVERIFY(fade);
      // Paused before the time is set, so the event loop cannot carry the fade on to its end in
      // the meantime.
      fade->pause();
      fade->setCurrentTime(250);
      QVERIFY(f.window->windowOpacity() < 1.0);
    } else {
      QTRY_COMPARE_WITH_TIMEOUT(f.window->windowOpacity(), 1.0, 10000);
    }
    if (how == "Chiudi") f.Click(f.Controls().close);
    if (how == "Esc") {
      // Puts the focus in an entry box first, so Esc has to work from there and not just from the
      // window itself.
      f.Click(f.Controls().startSeconds);
      f.Press(Qt::Key_Escape);
    }
    // As the window manager asks: a close event to the native window.
    if (how == "close box") QCoreApplication::postEvent(f.window->windowHandle(), new QCloseEvent);
    // Waits because the deletion comes later, from the event loop. The QPointer turns null once
    // the window is gone, and nothing may use f.window after that.
    QTRY_VERIFY(f.window.isNull());
  }

  void screenReaderNames() {
    Fixture f;
    QVERIFY(f.Ready());
    const struct {
      const char* control;
      const char* name;
    } names[] = {
        {"txtCalc(0)", "ore progressivo"},
        {"txtCalc(1)", "minuti progressivo"},
        {"txtCalc(2)", "secondi progressivo"},
        {"txtCalc(3)", "ore da sommare o sottrarre"},
        {"txtCalc(4)", "minuti da sommare o sottrarre"},
        {"txtCalc(5)", "secondi da sommare o sottrarre"},
        {"txtData(0)", "giorno progressivo"},
        {"txtData(1)", "mese progressivo"},
        {"txtData(2)", "anno progressivo"},
        {"txtSommaDati", "giorni da sommare o sottrarre"},
        {"optSomma(0)", "somma al valore precedente quello successivo"},
        {"optSomma(1)", "sottrae al valore precedente quello successivo"},
        {"optSommaData(0)", "somma al valore precedente quello successivo"},
        {"optSommaData(1)", "sottrae al valore precedente quello successivo"},
        {"cmdClear", "Reset"},
        {"cmdChiudi", "Chiudi"},
        {"cmdSommaOre", "="},
        {"optBase(0)", "Tempo"},
        {"optFormat(1)", "hh:mmm:sss"},
        {"optTipoDati(3)", "Trimestri"},
    };
    for (const auto& entry : names)
      QCOMPARE(f.Get(entry.control)->accessibleName(), QString::fromUtf8(entry.name));
    // Labels that show a value are read by their current text.
    QVERIFY(f.Controls().timeOperation->accessibleName().isEmpty());
    // The help line changes with mode, format and unit, so a fixed name would hide the current
    // text from a screen reader.
    QVERIFY(f.Controls().help->accessibleName().isEmpty());
    QCOMPARE(f.Controls().reset->toolTip(),
             QStringLiteral("Reimposta 'Inizio / progressivo\" al valore iniziale"));
  }
};

// Defines main, so this test must be built as a program of its own, apart from the date test.
QTEST_MAIN(TestMiniCalcWindow)
#include "tst_minicalc_window.moc"
