#include "Picture.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QtMath>

#include "BuiltInPictures.h"
#include "KeyboardButton.h"

namespace quorvane::forms {

namespace {

// Qt's raster painter hands a fill of more than about a hundred spans (one or
// more per row) to its thread pool, which then starts threads that stay for
// half a minute with their own heaps, only to copy the rows of a large
// picture. Bands this high stay under that, even with a few children cutting
// each row, and copy the very same pixels.
constexpr int kBandRows = 16;

// A picture kept as one column (BuiltInPictures.h) is stretched across the
// control; any other is copied at its own size.
void DrawInBands(QPainter& painter, const QPixmap& picture, QSize size, const QRect& area) {
  const qreal ratio = picture.devicePixelRatio();
  const QSizeF own = picture.deviceIndependentSize();
  const qreal across = picture.width() == 1 ? size.width() : own.width();
  const int rows = qCeil(own.height());
  const int first = qMax(0, area.top()) / kBandRows * kBandRows;
  const int end = qMin(rows, area.bottom() + 1);
  for (int top = first; top < end; top += kBandRows) {
    const int height = qMin(kBandRows, rows - top);
    painter.drawPixmap(QRectF(0, top, across, height), picture,
                       QRectF(0, top * ratio, picture.width(), height * ratio));
  }
}

}  // namespace

Picture::Picture(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TranslucentBackground);
  setMouseTracking(true);
}

void Picture::setSource(const QString& path) {
  source_ = path;
  // Read at the first paint: many pictures are hidden at start-up and some
  // are never shown at all.
  unreadable_ = false;
  rendered_ = QPixmap();
  update();
}

const QPixmap& Picture::rendered() {
  const qreal ratio = devicePixelRatioF();
  if (!rendered_.isNull() && renderedSize_ == size() && renderedRatio_ == ratio) return rendered_;
  rendered_ = QPixmap();
  if (source_.isEmpty() || unreadable_ || size().isEmpty()) return rendered_;
  // Drawn once per size and screen density, at the screen's own pixels.
  rendered_ = DrawStretchablePicture(source_, size(), ratio);
  renderedSize_ = size();
  renderedRatio_ = ratio;
  unreadable_ = rendered_.isNull();
  return rendered_;
}

void Picture::setBorder(bool border) {
  border_ = border;
  update();
}

void Picture::makeButton() {
  ActAsButton(this, [this] { emit clicked(); });
}

bool Picture::isButton() const {
  return ActsAsButton(this);
}

void Picture::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (!source_.isEmpty()) {
    const QPixmap& picture = rendered();
    if (!picture.isNull()) DrawInBands(painter, picture, size(), event->rect());
  }
  if (border_) {
    painter.setPen(QColor(0x64, 0x64, 0x64));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  // Only Tab brings a picture the focus, so its mark always shows, drawn as
  // the style draws it on a push button.
  if (hasFocus() && isButton()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect();
    focus.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit clicked();
  QWidget::mouseReleaseEvent(event);
}

void Picture::mouseMoveEvent(QMouseEvent* event) {
  emit mouseMoved(event->position().toPoint());
  QWidget::mouseMoveEvent(event);
}

}  // namespace quorvane::forms
