// The About window: its texts, its links and the keys that close it.
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "AboutSettings.h"
#include "AboutWindow.h"
#include "HandCursor.h"
#include "Picture.h"
#include "RecordingPlatform.h"
#include "WindowState.h"
#include "quorvane/SerialDate.h"

using namespace quorvane;

namespace {

// The main window's pushpin is out unless a test puts it in.
const WindowState kUnpinned;

// SerialDate counts in days, so hours are added as a fraction: 15.5 becomes about 0.646 of a day.
// The date must exist, as MakeDate's result is dereferenced unchecked.
SerialDate Day(int year, int month, int day, double hours = 0) {
  return *MakeDate(year, month, day) + hours / 24;
}

// A missing label gives a text that names it, so the comparison fails with a readable message
// instead of a null pointer being followed.
QString LabelText(const quorvane::AboutWindow& about, const char* name) {
  const auto* label = about.findChild<QLabel*>(QString::fromLatin1(name));
  return label ? label->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
}

}  // namespace

// Qt Test runs each private slot as a test, once for each row of the slot of the same name ending
// in _data, where there is one. The tests declare their ScopedPlatform before the window, so it is
// in place when the window is built and outlives it.
class TestAbout : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before the tests. The month names that calendarSheet expects, such as "set" and
  // "gen", are Italian and must not depend on the machine's locale.
  void initTestCase() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }

  void fixedTexts() {
    test::ScopedPlatform platform;
    quorvane::AboutWindow about(nullptr, kUnpinned);
    QCOMPARE(about.windowTitle(), QString("Informazioni"));
    // The version is written out here and again in the mail subject of linksOpenAndClose_data; a
    // new version has to change both.
    QCOMPARE(quorvane::AboutWindow::VersionText(), QString("Versione 2.0.0"));
    const AboutControls& controls = about.Controls();
    QCOMPARE(controls.version->text(), QString("Versione 2.0.0"));
    // Compared character by character, so the \r\n and the space in "L 'autore" are part of what
    // is expected.
    QCOMPARE(controls.disclaimer->text(),
             QString::fromUtf8("Disclaimer: questo programma viene fornito \"as is\" (così com'è) "
                               "senza nessuna garanzia di funzionamento.\r\n"
                               "L 'autore, in ogni caso, non potrà essere ritenuto responsabile "
                               "per eventuali danni derivati dall'utilizzo di questo programma."));
    QCOMPARE(controls.email->text(), QString::fromUtf8(about::kAuthorEmail));
    QCOMPARE(controls.credits->text(), QString::fromUtf8(about::kCredits));
    QCOMPARE(controls.site->toolTip(), QString::fromUtf8(about::kSiteUrl));
    QCOMPARE(LabelText(about, "imgsito.name"), QString("quorvane.example"));
  }

  // The title's stand-in font and the texts the build names may run wider
  // than their labels; they are set smaller rather than cut.
  void textsShowWhole() {
    test::ScopedPlatform platform;
    quorvane::AboutWindow about(nullptr, kUnpinned);
    for (const char* name : {"Label2(0)", "Label2(1)", "lblEmail", "Label3", "imgsito.name"}) {
      const auto* label = about.findChild<QLabel*>(name);
      QVERIFY2(label, name);
      const QFontMetrics metrics(label->font());
      // Where centred text would start: a text 90 wide in a label of 100 starts at 5, one of 110
      // at -5, which the ink test below then reports as cut.
      const int start = (label->width() - metrics.horizontalAdvance(label->text())) / 2;
      const QRect ink = metrics.boundingRect(label->text()).translated(start, 0);
      // QRect::right() is the last pixel inside the rectangle, so ink may reach the label's last
      // column but not go past it.
      QVERIFY2(ink.left() >= 0 && ink.right() < label->width(), name);
      // Puts a floor under the shrinking. pixelSize() is -1 for a font set in points, so such a
      // font would fail here too.
      QVERIFY2(label->font().pixelSize() >= 8, name);
    }
    // The name and its shadow must shrink together, or their letters would no longer line up.
    QCOMPARE(about.Controls().name->font(), about.Controls().nameShadow->font());
  }

  void calendarSheet_data() {
    QTest::addColumn<SerialDate>("now");
    QTest::addColumn<QString>("monthYear");
    QTest::addColumn<QString>("day");
    QTest::newRow("10 September 2009") << Day(2009, 9, 10, 15.5) << "set 09"
                                       << "10";
    QTest::newRow("5 January 2009") << Day(2009, 1, 5) << "gen 09"
                                    << "05";
    // 23.9997 hours is about one second before midnight: rounding the time up to the next day
    // would show "gen 00" and "01" instead.
    QTest::newRow("last second of 1999") << Day(1999, 12, 31, 23.9997) << "dic 99"
                                         << "31";
  }

  void calendarSheet() {
    QFETCH(SerialDate, now);
    QFETCH(QString, monthYear);
    QFETCH(QString, day);
    test::ScopedPlatform platform;
    // The clock is set before the window is built, because the sheet is checked right after
    // construction, without showing the window.
    platform->SetNow(now);
    quorvane::AboutWindow about(nullptr, kUnpinned);
    QCOMPARE(about.Controls().monthOfToday->text(), monthYear);
    QCOMPARE(about.Controls().dayOfToday->text(), day);
  }

  void window() {
    test::ScopedPlatform platform;
    QWidget owner;
    owner.setGeometry(200, 150, 480, 340);
    owner.show();
    quorvane::AboutWindow about(&owner, kUnpinned);
    QCOMPARE(about.windowType(), Qt::Tool);
    QVERIFY(!(about.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(about.size(), QSize(433, 317));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    QCOMPARE(about.minimumSize(), about.maximumSize());
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QPoint offset = about.geometry().center() - owner.geometry().center();
    // The horizontal and vertical distances are added, so 10 and 6 pass while 10 and 7 fail. The
    // slack allows for a window manager that does not place windows to the pixel.
    QVERIFY2(offset.manhattanLength() <= 16,
             qPrintable(QString("off centre by %1,%2").arg(offset.x()).arg(offset.y())));
    const QCursor hand = HandCursor();
    const AboutControls& controls = about.Controls();
    for (const QWidget* control :
         std::initializer_list<const QWidget*>{controls.email, controls.close, controls.site})
      QVERIFY2(control->cursor().shape() == hand.shape(), qPrintable(control->objectName()));
    QVERIFY(about.Controls().close->isDefault());
  }

  void followsThePushpin_data() {
    QTest::addColumn<bool>("pinned");
    QTest::newRow("pinned") << true;
    QTest::newRow("not pinned") << false;
  }

  // An unpinned state must cause no call at all, not a call with onTop false. The window is never
  // shown here, so the pinned call has to come from its construction.
  void followsThePushpin() {
    QFETCH(bool, pinned);
    test::ScopedPlatform platform;
    WindowState state;
    state.onTop = pinned;
    quorvane::AboutWindow about(nullptr, state);
    if (pinned) {
      QCOMPARE(platform->topMostCalls.size(), 1);
      QCOMPARE(platform->topMostCalls[0].window.data(), &about);
      QVERIFY(platform->topMostCalls[0].onTop);
    } else {
      QVERIFY(platform->topMostCalls.isEmpty());
    }
  }

  void linksOpenAndClose_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("viewerFound");
    QTest::addColumn<QString>("url");
    // The subject is already percent-encoded, with %20 for its spaces, because linksOpenAndClose
    // compares addresses in their fully encoded form.
    const QString mail = "mailto:" + QString::fromUtf8(about::kAuthorEmail) +
                         "?Subject=Quorvane%20-%20Versione%202.0.0";
    const QString site = QUrl(QString::fromUtf8(about::kSiteUrl)).toString(QUrl::FullyEncoded);
    QTest::newRow("e-mail") << "lblEmail" << true << mail;
    QTest::newRow("e-mail, no mail program") << "lblEmail" << false << mail;
    QTest::newRow("site") << "imgsito" << true << site;
    QTest::newRow("site, no browser") << "imgsito" << false << site;
  }

  // Whether or not a program was found to open the link, the same address is requested once, the
  // window closes and no message appears.
  void linksOpenAndClose() {
    QFETCH(QString, control);
    QFETCH(bool, viewerFound);
    QFETCH(QString, url);
    test::ScopedPlatform platform;
    platform->openUrlResult = viewerFound;
    quorvane::AboutWindow about(nullptr, kUnpinned);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QTest::mouseClick(about.findChild<QWidget*>(control), Qt::LeftButton);
    // QCOMPARE leaves the test when it fails, so the first element is not read from an empty list.
    QCOMPARE(platform->openedUrls.size(), 1);
    QCOMPARE(platform->openedUrls[0].toString(QUrl::FullyEncoded), url);
    QVERIFY(platform->openedUrls[0].isValid());
    QVERIFY(!about.isVisible());
    QVERIFY(platform->messages.isEmpty());
  }

  void keysClose_data() {
    QTest::addColumn<int>("key");
    // Qt gives the main Enter key and the keypad's different codes, so a window could answer to
    // one and ignore the other.
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
  }

  void keysClose() {
    QFETCH(int, key);
    test::ScopedPlatform platform;
    QWidget owner;
    quorvane::AboutWindow about(&owner, kUnpinned);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // The owner was never shown; checking that it is still hidden proves that the closing, not the
    // opening, makes it visible below.
    QVERIFY(!owner.isVisible());
    QTest::keyClick(&about, Qt::Key(key));
    QVERIFY(!about.isVisible());
    QVERIFY(owner.isVisible());  // "Chiudi" brings the main window back
    // Enter must not set off one of the links, which would close the window as well and so pass
    // the checks above.
    QVERIFY(platform->openedUrls.isEmpty());
  }
};

// Supplies main(), with a QApplication for the widgets. The class is declared in a .cpp file, so
// its moc output has to be included after it.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
