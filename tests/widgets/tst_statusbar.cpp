// StatusBar: one bar per object, docked along the bottom, parts at the given
// right edges, hosted controls placed inside their parts.
#include <QLabel>
#include <QPointer>
#include <QtTest>
#include <array>
#include <memory>

#include "StatusBar.h"

using namespace quorvane;

namespace {

// The main window's bar: date, clock, five figures and four buttons.
constexpr std::array<int, 11> kMainEdges = {142, 200, 235, 270, 305, 340, 375, 400, 425, 450, -1};

}  // namespace

// Each test gets a new visible window of 520 x 300, and the expected rectangles are worked out
// from that size. The StatusBar objects are locals, so they normally end before cleanup destroys
// the window; windowClosingFirstLeavesNothingBehind reverses that order.
class TestStatusBar : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = std::make_unique<QWidget>();
    window_->resize(520, 300);
    window_->show();
  }
  void cleanup() { window_.reset(); }

  void createOnce() {
    StatusBar bar;
    QCOMPARE(bar.hwnd(), nullptr);
    QVERIFY(bar.Create(window_.get()));
    QWidget* first = bar.hwnd();
    // A second Create is refused and must leave the first widget in place, without adding another
    // child to the window.
    QVERIFY(!bar.Create(window_.get()));
    QCOMPARE(bar.hwnd(), first);
    QCOMPARE(window_->findChildren<QWidget*>("StatusBar").size(), 1);
    QVERIFY(first->isVisible());

    StatusBar orphan;
    QVERIFY(!orphan.Create(nullptr));
  }

  void docksAlongTheBottom() {
    StatusBar bar;
    QVERIFY(bar.Create(window_.get()));
    // The bar is 22 pixels high, so in a window 300 high its top is at 278.
    QCOMPARE(bar.hwnd()->geometry(), QRect(0, 300 - 22, 520, 22));
    window_->resize(600, 340);
    // No Resize call is made here: the bar has to follow the window by itself.
    QCOMPARE(bar.hwnd()->geometry(), QRect(0, 340 - 22, 600, 22));

    bar.hwnd()->setGeometry(5, 5, 100, 40);
    bar.Resize(window_.get());
    // Resize takes the top from the height the bar has at that moment, 340 - 40 = 300, but sets
    // the height back to 22.
    QCOMPARE(bar.hwnd()->geometry(), QRect(0, 340 - 40, 600, 22));
  }

  void partsAtTheRightEdges() {
    StatusBar bar;
    QVERIFY(bar.Create(window_.get()));
    QCOMPARE(bar.PartCount(), 1);
    // A new bar has one part over its full width; parts start 2 pixels down, which leaves 20 of
    // the 22 pixels.
    QCOMPARE(bar.PartRect(0), QRect(0, 2, 520, 20));

    bar.SetParts(static_cast<int>(kMainEdges.size()), kMainEdges.data());
    QCOMPARE(bar.PartCount(), 11);
    int left = 0;
    for (int part = 0; part < 11; ++part) {
      // The final edge is -1, which stands for the bar's right end, here 520. Each part starts
      // where the one before it ended.
      const int right = part == 10 ? 520 : kMainEdges[static_cast<std::size_t>(part)];
      QCOMPARE(bar.PartRect(part), QRect(left, 2, right - left, 20));
      left = right;
    }
    QCOMPARE(bar.PartRect(1).size(), QSize(58, 20));
    // An index outside 0 to 10 gives a null rectangle.
    QCOMPARE(bar.PartRect(11), QRect());
    QCOMPARE(bar.PartRect(-1), QRect());

    window_->resize(700, 300);  // the last part follows the bar's right end
    // QRect::right() is left + width - 1, hence 699 in a window 700 wide.
    QCOMPARE(bar.PartRect(10).right(), 699);
  }

  void partCounts_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("expected");
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("255") << 255 << 255;
    // Counts outside 1 to 255 are refused and the 11 parts set earlier stay.
    QTest::newRow("none") << 0 << 11;
    QTest::newRow("256") << 256 << 11;
    QTest::newRow("negative") << -3 << 11;
  }

  void partCounts() {
    QFETCH(int, count);
    QFETCH(int, expected);
    StatusBar bar;
    QVERIFY(bar.Create(window_.get()));
    bar.SetParts(kMainEdges);
    std::array<int, 256> edges{};
    // Edges rise 2, 4, 6 up to 512, so they stay inside the 520 pixel bar, and the array is long
    // enough for the largest count tried, 256.
    for (std::size_t i = 0; i < edges.size(); ++i) edges[i] = static_cast<int>(2 * i + 2);
    bar.SetParts(count, edges.data());
    QCOMPARE(bar.PartCount(), expected);
  }

  void copyObjPlacesControlsInsideTheirParts() {
    StatusBar bar;
    QVERIFY(bar.Create(window_.get()));
    bar.SetParts(kMainEdges);
    std::array<QPointer<QLabel>, 11> panels;
    for (int part = 0; part < 11; ++part) {
      auto* panel = new QLabel(window_.get());
      // Starts hidden so that the visibility check below proves CopyObj shows the control.
      panel->hide();
      panels[static_cast<std::size_t>(part)] = panel;
      bar.CopyObj(part, panel);
      const QRect rect = bar.PartRect(part);
      QCOMPARE(panel->parentWidget(), bar.hwnd());
      // The control sits 1 pixel in from the part's left and top, and is 4 narrower and 5 lower
      // than the part.
      QCOMPARE(panel->geometry(),
               QRect(rect.left() + 1, rect.top() + 1, rect.width() - 4, rect.height() - 5));
      QVERIFY(panel->isVisible());
    }
    // The clock's part: 58 x 20 pixels from x 142.
    QCOMPARE(panels[1]->geometry(), QRect(143, 3, 54, 15));
  }

  void copyObjNeedsABarAndAPart() {
    StatusBar bar;
    QLabel panel(window_.get());
    // Without a bar the control keeps its parent; the same holds below for a part that does not
    // exist.
    bar.CopyObj(0, &panel);
    QCOMPARE(panel.parentWidget(), window_.get());
    QVERIFY(bar.Create(window_.get()));
    bar.CopyObj(3, &panel);  // a new bar has a single part
    QCOMPARE(panel.parentWidget(), window_.get());
    bar.CopyObj(0, nullptr);
  }

  void texts() {
    StatusBar bar;
    bar.SetText(0, "prima");
    // Text set before Create is dropped, not kept for later.
    QCOMPARE(bar.GetText(0), QString());
    QVERIFY(bar.Create(window_.get()));
    bar.SetParts(kMainEdges);
    QCOMPARE(bar.GetText(4), QString());
    bar.SetText(4, "pronto", StatusBar::kRaised);
    bar.SetText(5, "  due  spazi ");
    QCOMPARE(bar.GetText(4), QString("pronto"));
    QCOMPARE(bar.GetText(5), QString("  due  spazi "));
    bar.SetText(11, "fuori");
    QCOMPARE(bar.GetText(11), QString());
    QCOMPARE(bar.GetText(-1), QString());
  }

  void drawingStyles_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<QPalette::ColorRole>("leftEdge");
    QTest::newRow("sunken") << StatusBar::kSunken << QPalette::Dark;
    QTest::newRow("raised") << StatusBar::kRaised << QPalette::Light;
    QTest::newRow("no border") << StatusBar::kNoBorder << QPalette::Button;
  }

  void drawingStyles() {
    QFETCH(int, style);
    QFETCH(QPalette::ColorRole, leftEdge);
    StatusBar bar;
    QVERIFY(bar.Create(window_.get()));
    const int edges[] = {100, -1};
    bar.SetParts(2, edges);
    // The text is empty so that only the border style can colour the pixel sampled below.
    bar.SetText(1, QString(), style);
    const QImage image = bar.hwnd()->grab().toImage();
    const QRect part = bar.PartRect(1);
    // Samples the part's leftmost column at half height, away from the corners where edges of two
    // colours meet.
    QCOMPARE(image.pixelColor(part.left(), part.center().y()).rgb(),
             bar.hwnd()->palette().color(leftEdge).rgb());
  }

  void hideAndShow() {
    StatusBar bar;
    // Both calls must do nothing while there is no bar.
    bar.Hide();
    bar.Show();
    QVERIFY(bar.Create(window_.get()));
    bar.Hide();
    QVERIFY(!bar.hwnd()->isVisible());
    bar.Show();
    QVERIFY(bar.hwnd()->isVisible());
  }

  void endingTheObjectDestroysBarAndControls() {
    auto bar = std::make_unique<StatusBar>();
    QVERIFY(bar->Create(window_.get()));
    bar->SetParts(kMainEdges);
    QPointer<QWidget> widget = bar->hwnd();
    QPointer<QLabel> panel = new QLabel(window_.get());
    bar->CopyObj(1, panel);
    bar.reset();
    QVERIFY(widget.isNull());
    // CopyObj made the label a child of the bar, so it goes with the bar although it was created
    // on the window.
    QVERIFY(panel.isNull());
  }

  void windowClosingFirstLeavesNothingBehind() {
    StatusBar bar;
    QVERIFY(bar.Create(window_.get()));
    window_.reset();
    // The bar widget is the window's child and dies with it; the object must notice, since its own
    // destructor still runs afterwards.
    QCOMPARE(bar.hwnd(), nullptr);
    QCOMPARE(bar.GetText(0), QString());
  }

 private:
  std::unique_ptr<QWidget> window_;
};

QTEST_MAIN(TestStatusBar)
#include "tst_statusbar.moc"
