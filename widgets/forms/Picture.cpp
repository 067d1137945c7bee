#include "Picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "BuiltInPictures.h"
#include "KeyboardButton.h"

namespace quorvane::forms {

Picture::Picture(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TranslucentBackground);
  setMouseTracking(true);
}

void Picture::SetSource(const QString& path) {
  source_ = path;
  // Read at the first paint: many pictures are hidden at start-up and some
  // are never shown at all.
  unreadable_ = false;
  rendered_ = QPixmap();
  update();
}

const QPixmap& Picture::Rendered() {
  const qreal ratio = devicePixelRatioF();
  if (!rendered_.isNull() && rendered_.deviceIndependentSize() == QSizeF(size()) &&
      rendered_.devicePixelRatio() == ratio)
    return rendered_;
  rendered_ = QPixmap();
  if (source_.isEmpty() || unreadable_ || size().isEmpty()) return rendered_;
  // Drawn once per size and screen density, at the screen's own pixels.
  rendered_ = DrawPicture(source_, size(), ratio);
  unreadable_ = rendered_.isNull();
  return rendered_;
}

void Picture::SetBorder(bool border) {
  border_ = border;
  update();
}

void Picture::MakeButton() {
  ActAsButton(this, [this] { emit clicked(); });
}

bool Picture::IsButton() const {
  return ActsAsButton(this);
}

void Picture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!source_.isEmpty()) {
    const QPixmap& picture = Rendered();
    if (!picture.isNull()) painter.drawPixmap(0, 0, picture);
  }
  if (border_) {
    painter.setPen(QColor(0x64, 0x64, 0x64));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  // Only Tab brings a picture the focus, so its mark always shows, drawn as
  // the style draws it on a push button.
  if (hasFocus() && IsButton()) {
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
