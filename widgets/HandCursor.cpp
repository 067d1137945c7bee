#include "HandCursor.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "BuiltInPictures.h"

namespace quorvane {

namespace {

constexpr QPoint kHandHotSpot(5, 0);
// The size the hand is drawn at, as its picture gives it.
constexpr QSize kHandSize(32, 32);

bool TakesHandCursor(const QWidget* control) {
  return qobject_cast<const QCheckBox*>(control) != nullptr ||
         qobject_cast<const QRadioButton*>(control) != nullptr ||
         qobject_cast<const QPushButton*>(control) != nullptr;
}

}  // namespace

QCursor HandCursor() {
  // On a screen that scales, the picture drawn from its vectors at the
  // screen's density, so that the hand keeps its size and its edges.
  const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
  if (ratio > 1.0) {
    const QPixmap picture =
        forms::DrawPicture(QStringLiteral(":/core/cursors/hand.svg"), kHandSize, ratio);
    if (!picture.isNull()) {
      // Qt takes the hot spot in the picture's logical pixels, but X11
      // places it in the picture's own pixels.
      const qreal spotScale = QGuiApplication::platformName() == QLatin1String("xcb") ? ratio : 1.0;
      const QPoint spot = (QPointF(kHandHotSpot) * spotScale).toPoint();
      return QCursor(picture, spot.x(), spot.y());
    }
  }
  const QPixmap picture = forms::ReadBuiltInPng(QStringLiteral(":/core/cursors/hand.png"));
  if (picture.isNull()) return QCursor(Qt::PointingHandCursor);
  return QCursor(picture, kHandHotSpot.x(), kHandHotSpot.y());
}

void SetHandCursor(QWidget* form) {
  if (form == nullptr) return;
  const QCursor hand = HandCursor();
  const QWidget* window = form->window();
  for (QWidget* control : form->findChildren<QWidget*>()) {
    if (control->window() == window && TakesHandCursor(control)) control->setCursor(hand);
  }
}

}  // namespace quorvane
