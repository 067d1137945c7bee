// The three windows on a screen that scales by two (QT_SCALE_FACTOR=2, set by
// the test's environment): the pixel layout doubles as a whole, the pictures
// come at twice their pixels, and no text is cut by its control.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <memory>

#include "AboutWindow.h"
#include "HandCursor.h"
#include "MainWindowFixture.h"
#include "MiniCalcFixture.h"
#include "StatusBar.h"
#include "WindowState.h"

using quorvane::CalcMode;
using quorvane::test::MainWindowFixture;

namespace {

// The controls of a window whose text does not fit the room their control
// gives it, by the font's own measure of the ink.
QStringList CutTexts(QWidget* window) {
  QStringList cut;
  for (QLabel* label : window->findChildren<QLabel*>()) {
    if (label->text().isEmpty() || label->wordWrap() || label->isHidden()) continue;
    const QFontMetrics metrics(label->font());
    const QRect room = label->contentsRect();
    for (const QString& line : label->text().split(QStringLiteral("\r\n"))) {
      if (metrics.horizontalAdvance(line) > room.width() || metrics.height() > room.height() + 2)
        cut << QStringLiteral("%1 \"%2\"").arg(label->objectName(), line);
    }
  }
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (button->text().isEmpty() || button->isHidden()) continue;
    // A push button's frame takes a few pixels on each side; an option's or a
    // check box's text follows its indicator and the spacing after it.
    int room = button->width() - 8;
    const QStyle* style = button->style();
    if (qobject_cast<QRadioButton*>(button))
      room = button->width() - style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) -
             style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    else if (qobject_cast<QCheckBox*>(button))
      room = button->width() - style->pixelMetric(QStyle::PM_IndicatorWidth) -
             style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    if (QFontMetrics(button->font()).horizontalAdvance(button->text()) > room)
      cut << QStringLiteral("%1 \"%2\"").arg(button->objectName(), button->text());
  }
  return cut;
}

}  // namespace

class DensityTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void layoutDoublesAsAWhole();
  void picturesComeAtTwiceTheirPixels();
  void noTextIsCut_data();
  void noTextIsCut();
};

void DensityTest::initTestCase() {
  quorvane::test::UseItalianLocale();
  minicalc_test::InstallQuietFade();
  QVERIFY2(qFuzzyCompare(qApp->devicePixelRatio(), 2.0),
           "the test runs with QT_SCALE_FACTOR=2 in its environment");
}

void DensityTest::layoutDoublesAsAWhole() {
  MainWindowFixture f;
  // The same layout in logical pixels as on a plain screen, drawn with
  // twice the device pixels.
  const QSize inner(quorvane::MainWindow::kClientWidth,
                    quorvane::MainWindow::kModeBarBottom + quorvane::StatusBar::kHeight);
  QCOMPARE(f.window->size(), inner);
  QCOMPARE(f.Controls().pushpin->geometry(), QRect(285, 14, 32, 32));
  QCOMPARE(f.window->grab().toImage().size(), inner * 2);
}

void DensityTest::picturesComeAtTwiceTheirPixels() {
  MainWindowFixture f;
  // The buttons' symbols are drawn from their vectors at the screen's density.
  for (QPushButton* button : {f.Controls().startCalendarButton, f.Controls().startNowButton}) {
    const QPixmap symbol = button->icon().pixmap(button->iconSize(), 2.0);
    QCOMPARE(symbol.size(), button->iconSize() * 2);
  }
  // The pictures paint their vectors into twice the pixels: the pushpin's
  // pin shows sharp edges where a stretched 32-pixel picture would blur.
  const QImage pin = f.Controls().pushpin->grab().toImage();
  QCOMPARE(pin.size(), QSize(64, 64));
  QCOMPARE(pin.devicePixelRatio(), 2.0);
  // The hand cursor keeps its size.
  const QCursor hand = quorvane::HandCursor();
  QCOMPARE(hand.pixmap().devicePixelRatio(), 2.0);
  QCOMPARE(hand.pixmap().size(), QSize(64, 64));
}

void DensityTest::noTextIsCut_data() {
  QTest::addColumn<QString>("window");
  QTest::newRow("main window, Data+Ora, results") << "main";
  QTest::newRow("calculator, Tempo") << "calculator";
  QTest::newRow("calculator, Data") << "calculator date";
  QTest::newRow("About") << "about";
}

void DensityTest::noTextIsCut() {
  QFETCH(QString, window);
  if (window == "main") {
    MainWindowFixture f;
    f.window->Modes().SelectMode(CalcMode::DateAndTime);
    f.Focus(f.Controls().startDay);
    f.Type("0101200903012009\r080000160000");
    f.window->calculate();
    QCOMPARE(f.window->Results().Text(quorvane::Figure::TotalSeconds), QString("201.600"));
    const QStringList cut = CutTexts(f.window.get());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
  } else if (window.startsWith("calculator")) {
    minicalc_test::Fixture f;
    QVERIFY(f.Ready());
    if (window.endsWith("date")) f.Click("optBase(1)");
    const QStringList cut = CutTexts(f.window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
  } else {
    quorvane::test::ScopedPlatform platform;
    quorvane::AboutWindow about(nullptr, quorvane::WindowState{});
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QStringList cut = CutTexts(&about);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
  }
}

QTEST_MAIN(DensityTest)
#include "tst_density.moc"
