#include "Picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QSvgRenderer>

#include "KeyboardButton.h"

namespace quorvane::forms {

Picture::Picture(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TranslucentBackground);
  setMouseTracking(true);
}

void Picture::SetSource(const QString& path) {
  source_ = path;
  if (!renderer_) renderer_ = new QSvgRenderer(this);
  if (path.isEmpty() || !renderer_->load(path)) renderer_->load(QByteArray());
  update();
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
  if (renderer_ && renderer_->isValid()) renderer_->render(&painter, QRectF(rect()));
  if (border_) {
    painter.setPen(QColor(0x64, 0x64, 0x64));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  if (hasFocus() && IsButton()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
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
