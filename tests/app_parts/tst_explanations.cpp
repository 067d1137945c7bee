// The explanations of the totals on a plain test form laid out like the main
// window's result area: nine total boxes, their captions, the frame picture
// beneath the time totals, the two date options. The pointer is moved with
// real mouse events.
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <memory>

#include "BalloonTip.h"
#include "Picture.h"
#include "RecordingPlatform.h"
#include "Twips.h"
#include "WindowState.h"
#include "explanations/ResultExplanations.h"

using quorvane::BalloonTip;
using quorvane::ResultExplanations;
using quorvane::forms::TwipsRect;

namespace {

// explanations comes last and so is destroyed first, while the tooltip, form and state it was
// given are still there. Widgets created with form as parent belong to it.
struct TestForm {
  quorvane::WindowState state;  // the main window's pushpin, out at start
  QWidget form;
  // Indices 0 to 5 are days, weeks, working days, Saturdays, Sundays and holidays; 6 to 8 are
  // hours, minutes and seconds.
  std::array<QLabel*, 9> totals{};
  QLabel* caption = nullptr;  // "giorni", above the days total
  quorvane::forms::Picture* imgBorder = nullptr;
  QCheckBox* chkDayInt = nullptr;
  QCheckBox* chkWorkSat = nullptr;
  BalloonTip tooltip{{.shape = quorvane::BalloonShape::Balloon,
                      .icon = quorvane::BalloonIcon::Information,
                      .delay = std::chrono::milliseconds(20)}};
  std::unique_ptr<ResultExplanations> explanations;

  TestForm() {
    form.resize(480, 339);
    // Created before the labels, because later siblings are stacked on top: created after them,
    // the frame would cover the time totals and take their mouse moves.
    imgBorder = new quorvane::forms::Picture(&form);
    imgBorder->setGeometry(0, 115, 481, 107);
    const QPoint dateBoxes[6] = {{4200, 495},  {5160, 495},  {6120, 495},
                                 {4200, 1080}, {5160, 1080}, {6120, 1080}};
    for (int i = 0; i < 6; ++i) {
      totals[i] = new QLabel(&form);
      totals[i]->setGeometry(TwipsRect(dateBoxes[i].x(), dateBoxes[i].y(), 900, 255));
    }
    for (int i = 6; i < 9; ++i) {
      totals[i] = new QLabel(&form);
      totals[i]->setGeometry(TwipsRect(4200, 2025 + 390 * (i - 6), 1410, 255));
    }
    caption = new QLabel(QStringLiteral("giorni"), &form);
    caption->setGeometry(TwipsRect(4200, 285, 900, 255));
    chkDayInt = new QCheckBox(&form);
    chkDayInt->setGeometry(TwipsRect(240, 1050, 210, 210));
    chkWorkSat = new QCheckBox(&form);
    chkWorkSat->setGeometry(TwipsRect(4200, 1425, 210, 210));
    // Takes a function rather than two values, so the check boxes can be read anew when a text is
    // needed; ticksReadWhenHovering relies on that.
    explanations = std::make_unique<ResultExplanations>(
        &form, &tooltip,
        [this] {
          return quorvane::DateOptions{chkDayInt->isChecked(), chkWorkSat->isChecked()};
        },
        state);
    explanations->Watch(totals, imgBorder);
    form.show();
    // The toolkit drops a move to where the pointer already is; start elsewhere.
    QTest::mouseMove(&form, QPoint(1, 1));
  }

  // Two calls in a row for one widget move the pointer nowhere the second time, so tests that want
  // another move inside a box give a point of their own.
  void Over(QWidget* widget) { QTest::mouseMove(widget, widget->rect().center()); }
  // Row 100 is above the frame, which starts at row 115, so this point meets the bare form.
  void OverBackground() { QTest::mouseMove(&form, QPoint(30, 100)); }

  // One digit per total, in index order: "101000000" means that boxes 0 and 2 are flagged. A flag
  // stays set when the pointer goes straight on to another enabled box and is cleared over the
  // background, the frame or a disabled box.
  QString Flags() const {
    QString flags;
    for (int i = 0; i < 9; ++i) flags += explanations->Flag(i) ? u'1' : u'0';
    return flags;
  }
};

}  // namespace

class ExplanationsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

  void texts_data();
  void texts();
  void movingBetweenBoxes();
  void disabledBoxesCountAsBackground();
  void frameHidesAndOtherControlsDoNothing();
  void ticksReadWhenHovering();
  void balloonOnTopWithPushpin();
};

// Totals 0, 2 and 5 have two rows because their texts vary with the ticks; the other six have one.
// Mind the sense of workSat: in the rows for 2 and 5, false goes with the texts that count
// Saturdays in and true with those that leave them out.
void ExplanationsTest::texts_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<bool>("dayInt");
  QTest::addColumn<bool>("workSat");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("text");
  // Ends in a space, since "esclusa" or "inclusa" is joined straight on.
  const QString days =
      "Indica il numero di giorni complessivi compresi tra\r\n"
      "la data 'Inizio' e la data 'Fine' ";
  QTest::newRow("days, end excluded") << 0 << false << true << "Totale giorni" << days + "esclusa";
  QTest::newRow("days, end included") << 0 << true << false << "Totale giorni" << days + "inclusa";
  QTest::newRow("weeks") << 1 << true << true << "Totale settimane"
                         << "Indica il numero di settimane presenti nel periodo indicato";
  QTest::newRow("working days, Saturdays work")
      << 2 << true << false << "Totale giorni lavorativi"
      << "Giorni lavorativi (inclusi i sabati)\r\npresenti nel periodo indicato";
  QTest::newRow("working days, Saturdays off")
      << 2 << false << true << "Totale giorni lavorativi"
      << "Giorni lavorativi (esclusi i sabati, le domeniche e i festivi)\r\n"
         "presenti nel periodo indicato";
  QTest::newRow("Saturdays") << 3 << false << false << "Totale sabati"
                             << "Indica il numero di sabati presenti nel periodo indicato";
  QTest::newRow("Sundays") << 4 << false << true << "Totale domeniche"
                           << "Indica il numero delle domeniche presenti nel periodo indicato";
  QTest::newRow("holidays, Saturdays work")
      << 5 << true << false << "Totale festivi"
      << "Indica il numero dei giorni festivi (inclusi quelli coincidenti con il sabato)\r\n"
         "presenti nel periodo indicato";
  QTest::newRow("holidays, Saturdays off")
      << 5 << false << true << "Totale festivi"
      << "Indica il numero dei giorni festivi (esclusi quelli coincidenti con il sabato)\r\n"
         "presenti nel periodo indicato";
  QTest::newRow("hours") << 6 << true << true << "Totale ore"
                         << "Intervallo di tempo complessivo, espresso in ore,\r\n"
                            "tra 'Inizio ' e  'Fine'";
  QTest::newRow("minutes") << 7 << false << false << "Totale minuti"
                           << "Intervallo di tempo complessivo, espresso in minuti,\r\n"
                              "tra  'Inizio ' e  'Fine'";
  QTest::newRow("seconds") << 8 << false << false << "Totale secondi"
                           << "Intervallo di tempo complessivo, espresso in secondi,\r\n"
                              "tra  'Inizio ' e  'Fine'";
}

// One expectation, three routes: the two plain functions, the balloon under the pointer, and what
// a screen reader is told.
void ExplanationsTest::texts() {
  QFETCH(int, index);
  QFETCH(bool, dayInt);
  QFETCH(bool, workSat);
  QFETCH(QString, title);
  QFETCH(QString, text);
  QCOMPARE(quorvane::ExplanationTitle(index), title);
  QCOMPARE(quorvane::ExplanationText(index, dayInt, workSat), text);

  // The same through the pointer and the check boxes.
  quorvane::test::ScopedPlatform platform;
  TestForm t;
  t.chkDayInt->setChecked(dayInt);
  t.chkWorkSat->setChecked(workSat);
  t.Over(t.totals[index]);
  QVERIFY(t.tooltip.window());
  QCOMPARE(t.tooltip.window()->title(), title);
  QCOMPARE(t.tooltip.window()->icon(), quorvane::BalloonIcon::Information);
  QCOMPARE(t.tooltip.window()->text(), text);
  // The balloon is anchored to the form, whichever box the pointer is over.
  QCOMPARE(t.tooltip.anchor(), &t.form);

  // A screen reader reads the same: the balloon is a tooltip named by its
  // title, and the box describes itself with title and text.
  QString lines = text;
  // The balloon keeps \r\n between lines, while the accessible texts have a plain \n.
  lines.replace("\r\n", "\n");
  QAccessibleInterface* tip = QAccessible::queryAccessibleInterface(t.tooltip.window());
  QVERIFY(tip);
  QCOMPARE(tip->role(), QAccessible::ToolTip);
  QCOMPARE(tip->text(QAccessible::Name), title);
  QCOMPARE(tip->text(QAccessible::Description), lines);
  // Called after the ticks are set, as the descriptions of totals 0, 2 and 5 depend on them.
  t.explanations->DescribeTotals();
  QCOMPARE(QAccessible::queryAccessibleInterface(t.totals[index])->text(QAccessible::Description),
           title + "\n" + lines);
}

void ExplanationsTest::movingBetweenBoxes() {
  quorvane::test::ScopedPlatform platform;
  TestForm t;
  QCOMPARE(t.Flags(), QString("000000000"));
  t.Over(t.totals[0]);
  QCOMPARE(t.Flags(), QString("100000000"));
  // Kept to compare addresses: a different window afterwards would mean that the balloon was built
  // anew.
  QWidget* first = t.tooltip.window();
  QCOMPARE(t.tooltip.window()->title(), QString("Totale giorni"));

  // Further moves over the same box keep the balloon as it is.
  QTest::mouseMove(t.totals[0], QPoint(3, 3));
  QCOMPARE(t.tooltip.window(), first);

  // Straight to another box: its explanation replaces the first.
  t.Over(t.totals[2]);
  QCOMPARE(t.Flags(), QString("101000000"));
  QCOMPARE(t.tooltip.window()->title(), QString("Totale giorni lavorativi"));

  // Straight back: the first box's flag is still set, the second stays up.
  t.Over(t.totals[0]);
  QCOMPARE(t.Flags(), QString("101000000"));
  QCOMPARE(t.tooltip.window()->title(), QString("Totale giorni lavorativi"));

  // Over the background everything is taken back.
  t.OverBackground();
  QCOMPARE(t.Flags(), QString("000000000"));
  QVERIFY(!t.tooltip.window());

  // With the flags cleared, box 0 counts as newly entered and gets its balloon again, which the
  // straight way back did not give.
  t.Over(t.totals[0]);
  QCOMPARE(t.Flags(), QString("100000000"));
  QCOMPARE(t.tooltip.window()->title(), QString("Totale giorni"));
}

void ExplanationsTest::disabledBoxesCountAsBackground() {
  quorvane::test::ScopedPlatform platform;
  TestForm t;
  for (int i = 0; i < 6; ++i) t.totals[i]->setEnabled(false);  // the time-only mode
  // Total 7 is still enabled, so it raises a balloon that the disabled box can then be seen to
  // take down.
  t.Over(t.totals[7]);
  QCOMPARE(t.Flags(), QString("000000010"));
  QVERIFY(t.tooltip.window());

  t.Over(t.totals[4]);
  QCOMPARE(t.Flags(), QString("000000000"));
  QVERIFY(!t.tooltip.window());
  // A further move inside the disabled box must not bring a balloon up either.
  QTest::mouseMove(t.totals[4], QPoint(2, 2));
  QVERIFY(!t.tooltip.window());

  // A disabled caption is background too.
  t.Over(t.totals[6]);
  QVERIFY(t.tooltip.window());
  // The same caption, enabled, leaves a balloon alone, as the next test shows; its being disabled
  // is what makes the difference.
  t.caption->setEnabled(false);
  t.Over(t.caption);
  QVERIFY(!t.tooltip.window());
  QCOMPARE(t.Flags(), QString("000000000"));
}

void ExplanationsTest::frameHidesAndOtherControlsDoNothing() {
  quorvane::test::ScopedPlatform platform;
  TestForm t;
  t.Over(t.totals[8]);
  QVERIFY(t.tooltip.window());
  // Enabled controls other than the totals leave the balloon alone.
  t.Over(t.caption);
  t.Over(t.chkWorkSat);
  QVERIFY(t.tooltip.window());
  QCOMPARE(t.Flags(), QString("000000001"));
  // The time totals lie on the frame: stepping off a box onto it hides.
  QTest::mouseMove(&t.form, QPoint(t.totals[8]->x() + 2, t.totals[8]->geometry().bottom() + 4));
  QVERIFY(!t.tooltip.window());
  QCOMPARE(t.Flags(), QString("000000000"));
  t.Over(t.totals[8]);
  // The pointer is still on box 8, so here the handler alone has to take the balloon down.
  t.explanations->imgBorder_MouseMove();
  QVERIFY(!t.tooltip.window());
}

void ExplanationsTest::ticksReadWhenHovering() {
  quorvane::test::ScopedPlatform platform;
  TestForm t;
  // Disabled in the current mode, yet read.
  t.chkDayInt->setChecked(true);
  t.chkDayInt->setEnabled(false);
  t.Over(t.totals[0]);
  QVERIFY(t.tooltip.window()->text().endsWith("'Fine' inclusa"));
  t.chkDayInt->setChecked(false);
  // Needed between the two hovers: while the flag of box 0 is set, hovering again would leave the
  // old text standing. The background clears it, and the new balloon reads the ticks again.
  t.OverBackground();
  t.Over(t.totals[0]);
  QVERIFY(t.tooltip.window()->text().endsWith("'Fine' esclusa"));
}

void ExplanationsTest::balloonOnTopWithPushpin() {
  quorvane::test::ScopedPlatform platform;
  TestForm t;
  t.Over(t.totals[1]);
  QVERIFY(platform->topMostCalls.isEmpty());
  // Takes the first balloon down and clears the flag of box 1, without which the next hover would
  // raise no new one.
  t.OverBackground();
  // Changed in the shared state after the explanations were built; they must see the new value
  // when the next balloon comes up.
  t.state.onTop = true;
  t.Over(t.totals[1]);
  // One call for the pinned balloon and none for the earlier one, which came up with the pushpin
  // out.
  QCOMPARE(platform->topMostCalls.size(), 1);
  QCOMPARE(platform->topMostCalls[0].window.data(), t.tooltip.window());
  QVERIFY(platform->topMostCalls[0].onTop);
}

QTEST_MAIN(ExplanationsTest)
#include "tst_explanations.moc"
