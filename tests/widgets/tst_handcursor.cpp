// The hand cursor on the clickable controls of a form.
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

#include "HandCursor.h"

using namespace quorvane;

class TestHandCursor : public QObject {
  Q_OBJECT

 private slots:
  // One SetHandCursor call on the form has to reach its direct children and also the button nested
  // in the frame, so the whole tree is built before it.
  void handCursorOnClickableControlsOnly() {
    QWidget form;
    auto* check = new QCheckBox("c", &form);
    auto* option = new QRadioButton("o", &form);
    auto* button = new QPushButton("b", &form);
    auto* frame = new QFrame(&form);
    auto* nested = new QPushButton("n", frame);
    auto* label = new QLabel("l", &form);
    auto* text = new QLineEdit(&form);
    auto* scroll = new QScrollBar(Qt::Horizontal, &form);
    auto* picture = new QLabel(&form);
    // Set before the call, so the check below shows that a label's own cursor survives it.
    picture->setCursor(Qt::WhatsThisCursor);
    // A window the form owns has its own SetHandCursor call when it loads.
    auto* owned = new QDialog(&form);
    auto* ownedButton = new QPushButton("d", owned);

    SetHandCursor(&form);

    const QCursor hand = HandCursor();
    // The casts give the braced list a single element type; three different pointer classes would
    // not deduce one.
    for (QWidget* clickable : {static_cast<QWidget*>(check), static_cast<QWidget*>(option),
                               static_cast<QWidget*>(button), static_cast<QWidget*>(nested)}) {
      QCOMPARE(clickable->cursor().shape(), hand.shape());
      // BitmapCursor is the shape of any picture cursor, so the hot spot is compared as well.
      QCOMPARE(clickable->cursor().hotSpot(), hand.hotSpot());
    }
    QCOMPARE(label->cursor().shape(), Qt::ArrowCursor);
    // The line edit's own I-beam has to stay.
    QCOMPARE(text->cursor().shape(), Qt::IBeamCursor);
    QCOMPARE(scroll->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(picture->cursor().shape(), Qt::WhatsThisCursor);
    QCOMPARE(frame->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(ownedButton->cursor().shape(), Qt::ArrowCursor);
  }

  void handCursorIsThePicture() {
    // Checked first, so a missing resource is told apart from a wrongly built cursor.
    QVERIFY(QFile::exists(":/core/cursors/hand.png"));
    const QCursor hand = HandCursor();
    QCOMPARE(hand.shape(), Qt::BitmapCursor);
    QCOMPARE(hand.hotSpot(), QPoint(5, 0));
    QCOMPARE(hand.pixmap().size(), QSize(32, 32));
  }
};

QTEST_MAIN(TestHandCursor)
#include "tst_handcursor.moc"
