// The window as the user and assistive tools meet it: its frame and caption,
// the names screen readers read, and the looks the tables give.
#include <QAccessible>
#include <QDirIterator>
#include <QImageReader>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>

#include "BuiltInPictures.h"
#include "prerender/DrawVectors.h"

#include "MainWindowFixture.h"
#include "calendar/PerpetualCalendar.h"
#include "explanations/ResultExplanations.h"
#include "modes/ModeBar.h"

using quorvane::test::MainWindowFixture;

// Checks a freshly made main window through its widgets: frame, accessible texts, fonts, colours,
// positions and tab order, then the pictures drawn ahead for it. Tests that need a window make
// their own MainWindowFixture, so a click or mode change in one does not reach the next. The
// accessible texts come from a data table, one window per row. The last two tests belong together:
// one shows that opening the window draws no SVG, the other that the stored pictures equal what
// drawing would have given.
class LayoutTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this once before the first test function, so the locale is set before any window
  // is made.
  void initTestCase() { quorvane::test::UseItalianLocale(); }
  void windowFrame();
  void accessibleNames_data();
  void accessibleNames();
  void looks();
  void opensWithItsPicturesDrawnAhead();
  void picturesDrawnAheadMatchTheirVectors();
};

void LayoutTest::windowFrame() {
  MainWindowFixture f;
  quorvane::MainWindow& w = *f.window;
  QCOMPARE(w.windowTitle(), QString("Quorvane 2.0"));
  QCOMPARE(quorvane::MainWindow::CaptionText(), QString("Quorvane 2.0"));
  // Equal minimum and maximum sizes are what keeps the user from resizing the window.
  QCOMPARE(w.minimumSize(), w.maximumSize());
  QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
  QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
  QVERIFY(!w.windowIcon().isNull());
  // Everything down to the mode bar shows; the parked controls do not.
  QCOMPARE(f.Controls().bar->geometry(), QRect(0, 227, 481, 60));
  w.Calendar()->EnsureBuilt();  // made at its first use
  // The calendar has to be built by now, or the search by name could come back empty and fail the
  // check below.
  for (const char* parked : {"picCalendario", "shpShadow"}) {
    QWidget* control = w.findChild<QWidget*>(parked);
    QVERIFY2(control, parked);
    // Parked means hidden, or starting at or below the window's bottom edge: in a window 309
    // pixels high, y = 309 passes and y = 308 fails.
    QVERIFY(control->isHidden() || control->y() >= w.height());
  }
}

void LayoutTest::accessibleNames_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("description");
  // The position in each list is the control's index: 0 to 2 are the start fields, 3 to 5 the end
  // fields. Row 3 thus expects "giorno fine" from txtData(3).
  const char* const dates[] = {"giorno inizio", "mese inizio", "anno inizio",
                               "giorno fine",   "mese fine",   "anno fine"};
  const char* const times[] = {"ore inizio", "minuti inizio", "secondi inizio",
                               "ore fine",   "minuti fine",   "secondi fine"};
  for (int i = 0; i < 6; ++i) {
    QTest::addRow("txtData(%d)", i) << QString("txtData(%1)").arg(i) << dates[i] << "";
    QTest::addRow("txtTime(%d)", i) << QString("txtTime(%1)").arg(i) << times[i] << "";
  }
  // These boxes are the reverse of the entry fields: the name stays empty and the fixed text is
  // the description.
  const char* const periods[] = {"anni", "mesi", "giorni", "ore", "minuti", "secondi"};
  for (int i = 0; i < 6; ++i)
    QTest::addRow("lblDati(%d)", i) << QString("lblDati(%1)").arg(i) << "" << periods[i];
  // The index picks the box, its title here and its text from ExplanationText, so the order must
  // not change. The expected description has line feeds alone, which is why the text's "\r\n"
  // pairs are replaced before comparing.
  const char* const totals[] = {"Totale giorni", "Totale settimane", "Totale giorni lavorativi",
                                "Totale sabati", "Totale domeniche", "Totale festivi",
                                "Totale ore",    "Totale minuti",    "Totale secondi"};
  // A total describes itself with its balloon's title and text.
  for (int i = 0; i < 9; ++i)
    QTest::addRow("lblTotali(%d)", i)
        << QString("lblTotali(%1)").arg(i) << ""
        << QString(totals[i]) + "\n" +
               quorvane::ExplanationText(i, false, false).replace("\r\n", "\n");
  QTest::newRow("lblWeekDay(0)") << "lblWeekDay(0)"
                                 << ""
                                 << "giorno della settimana inizio";
  QTest::newRow("lblWeekDay(1)") << "lblWeekDay(1)"
                                 << ""
                                 << "giorno della settimana fine";
  // Buttons and options carry a name and leave the description empty.
  QTest::newRow("cmdCalcola") << "cmdCalcola"
                              << "Calcola"
                              << "";
  QTest::newRow("optDataTime(0)") << "optDataTime(0)"
                                  << "Ora"
                                  << "";
  QTest::newRow("optDataTime(1)") << "optDataTime(1)"
                                  << "Data+Ora"
                                  << "";
  QTest::newRow("optDataTime(2)") << "optDataTime(2)"
                                  << "Data"
                                  << "";
  QTest::newRow("chkDayInt") << "chkDayInt"
                             << "Calcola la data 'Fine' come giorno intero"
                             << "";
  QTest::newRow("chkWorkSat") << "chkWorkSat"
                              << "Calcola il sabato come festivo"
                              << "";
  QTest::newRow("cmdNowData(1)") << "cmdNowData(1)"
                                 << "Scegli la data dal calendario"
                                 << "";
  QTest::newRow("cmdNowTime(0)") << "cmdNowTime(0)"
                                 << "Imposta l'ora corrente"
                                 << "";
}

void LayoutTest::accessibleNames() {
  QFETCH(QString, control);
  QFETCH(QString, name);
  QFETCH(QString, description);
  MainWindowFixture f;
  QWidget* widget = f.Get(control);
  // QVERIFY leaves the test function when it fails, so a control that is not found is never
  // dereferenced below.
  QVERIFY(widget);
  QCOMPARE(widget->objectName(), control);
  // Result boxes have no fixed name: screen readers read the value they show.
  QCOMPARE(widget->accessibleName(), name);
  QCOMPARE(widget->accessibleDescription(), description);
}

void LayoutTest::looks() {
  MainWindowFixture f;
  quorvane::MainWindow& w = *f.window;
  const QColor red(Qt::red);
  // The Active colour group is named outright, so the result does not depend on whether the test
  // window is the active one.
  for (const char* name : {"lblTotali(4)", "lblTotali(5)", "lblLabel(19)", "lblLabel(20)"})
    QCOMPARE(f.Get(name)->palette().color(QPalette::Active, QPalette::WindowText), red);
  for (int i = 0; i < 9; ++i) {
    QLabel* box = f.TotalBoxes()[i];
    QCOMPARE(box->palette().color(QPalette::Window), QColor(Qt::white));
    // A child label paints its palette's Window colour only with this property on, so the white
    // above needs both checks.
    QVERIFY(box->autoFillBackground());
    QVERIFY(box->frameShape() != QFrame::NoFrame);
    // Only the horizontal flag is tested; the vertical alignment may be anything.
    QVERIFY(box->alignment() & Qt::AlignHCenter);
  }
  // At 96 dots per inch a point is 96/72 pixels: 9.75 points give 13 pixels, and 9 points give 12.
  QCOMPARE(f.Controls().periodYears->font().pixelSize(), 13);  // Arial 9.75
  QCOMPARE(f.Controls().periodHours->font().pixelSize(), 12);  // Arial 9
  QVERIFY(f.Controls().startMinutesColon->font().bold());
  QCOMPARE(f.Controls().startMinutesColon->text(), QString(":"));
  QCOMPARE(f.Controls().endMonthSlash->text(), QString("/"));
  QCOMPARE(f.Controls().periodHours->toolTip(), QString("Totale ore tra 'Inizio ' e 'Fine'"));
  QCOMPARE(f.Controls().startTimeCaption->text(), QString("Inzio  (hh mm ss)"));
  QCOMPARE(f.Controls().endTimeCaption->text(), QString("Fine   (hh mm ss)"));
  QCOMPARE(f.Controls().dateTimeMode->toolTip(),
           QString("Consente di eseguire calcoli tra date e  tempo (ore, minuti e secondi)"));
  QCOMPARE(f.Controls().pushpin->geometry(), QRect(285, 14, 32, 32));
  // The mode options at their design sizes: "Data" is 780 twips wide.
  QCOMPARE(f.Controls().dateMode->geometry(), QRect(62, 22, 52, 15));
  // At 96 dots per inch a pixel is 15 twips, so the 780 twips of "Data" make 52 pixels.
  QCOMPARE(f.Controls().dateTimeMode->geometry(), QRect(120, 22, 76, 16));
  QCOMPARE(f.Controls().timeMode->geometry(), QRect(210, 22, 43, 16));
  // Each is pressed anywhere on its rectangle, and assistive tools find it that large.
  QAccessibleInterface* data = QAccessible::queryAccessibleInterface(f.Controls().dateMode);
  // The accessible rectangle is in screen coordinates, so only its size is compared, not its
  // position.
  QCOMPARE(data->rect().size(), QSize(52, 15));
  // The point lies near the right edge of the 52 pixel wide option. The window opens in "Ora", so
  // only a click that counts there can give DateOnly.
  QTest::mouseClick(f.Controls().dateMode, Qt::LeftButton, {}, QPoint(50, 7));
  QCOMPARE(f.window->Modes().Mode(), quorvane::CalcMode::DateOnly);
  QCOMPARE(w.palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
  // The fields come first in the tab order.
  const auto nextTabStop = [](QWidget* from) {
    // The focus chain is a ring of widgets, including those Tab does not stop at, which the loop
    // skips. It does not ask whether a widget is enabled, and so still finds the time fields,
    // which are off in the "Data" mode chosen above.
    QWidget* next = from->nextInFocusChain();
    while (!(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
    return next;
  };
  QWidget* stop = f.Controls().startDay;
  // The comparison also moves stop forward, so after the loop it is the last date field, from
  // which the next line goes on.
  for (int i = 1; i < 6; ++i) QCOMPARE((stop = nextTabStop(stop)), f.DateFields()[i]);
  QCOMPARE(nextTabStop(stop), f.Controls().startHours);
}

// This writes the main function, which sets up the application object and runs the private slots.
// The .moc file is included because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"

void LayoutTest::opensWithItsPicturesDrawnAhead() {
  // The window opens without the SVG renderer: each picture it shows, the
  // button icons and the status bar's toolbar among them, was drawn ahead at
  // its size (resources/prerender/pictures.txt).
  const int before = quorvane::forms::VectorDrawings();
  MainWindowFixture f;
  // Grabbing paints the whole window, so pictures fetched only while painting count too.
  f.window->grab();
  // The count is compared with its earlier value, not with zero, as it may already have risen
  // before this test.
  QCOMPARE(quorvane::forms::VectorDrawings(), before);
}

void LayoutTest::picturesDrawnAheadMatchTheirVectors() {
  // Each picture the build drew ahead holds what the windows would otherwise
  // get from the picture itself: the SVG drawn at its size and density, or
  // the PNG as read.
  const QRegularExpression drawing(
      QStringLiteral(R"(^:/prerendered/(.+)-(\d+)x(\d+)@([12])x\.(pixels|png)$)"));
  // This pattern also fits the ".pixels" files of SVG drawings, so the loop must try the other one
  // first.
  const QRegularExpression copy(QStringLiteral(R"(^:/prerendered/(.+)\.pixels$)"));
  // Counted so that an empty or missing folder cannot pass as a success.
  int pictures = 0;
  for (QDirIterator it(":/prerendered", QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
    const QString path = it.next();
    QImage expected;
    QImage ahead;
    if (const QRegularExpressionMatch match = drawing.match(path); match.hasMatch()) {
      const QSize size(match.captured(2).toInt(), match.captured(3).toInt());
      const int ratio = match.captured(4).toInt();
      QSvgRenderer vectors(":/" + match.captured(1) + ".svg");
      QVERIFY2(vectors.isValid(), qPrintable(path));
      expected = quorvane::DrawVectors(vectors, size, ratio);
      // The picture is asked for by source, size and ratio, not by the path found, so the look-up
      // is tested along with the pixels.
      ahead = quorvane::forms::PrerenderedPicture(":/" + match.captured(1) + ".svg", size, ratio)
                  .toImage();
    } else if (const QRegularExpressionMatch png = copy.match(path); png.hasMatch()) {
      const QString source = ":/" + png.captured(1) + ".png";
      QImageReader reader(source, "png");
      expected = reader.read();
      // A failed read gives a null image, and two null images would compare as equal further down.
      QVERIFY2(!expected.isNull(), qPrintable(source));
      ahead = quorvane::forms::ReadBuiltInPng(source).toImage();
    } else {
      QFAIL(qPrintable(path));
    }
    // QImage's comparison takes the pixel format into account, so both images are brought to one
    // format first.
    expected = expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ahead = ahead.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Compared first because a failure here prints both sizes, while the pixel check can only name
    // the file.
    QCOMPARE(ahead.size(), expected.size());
    QVERIFY2(ahead == expected, qPrintable(path));
    ++pictures;
  }
  QVERIFY(pictures > 0);
}
