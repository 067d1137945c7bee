/*
 * Draws an SVG stretched over the widget's whole area and reports left clicks and pointer moves as
 * signals. SetSource and SetBorder change the state paintEvent reads, then request a repaint.
 * MakeButton routes the button helper's action to the same clicked signal the mouse handler emits.
 */
#include "Picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

#include "KeyboardButton.h"

namespace quorvane::forms {

Picture::Picture(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TranslucentBackground);
  // Without tracking, moves would arrive only while a mouse button is held, and mouseMoved would
  // miss plain hovering.
  setMouseTracking(true);
}

void Picture::SetSource(const QString& path) {
  source_ = path;
  if (!renderer_) renderer_ = new QSvgRenderer(this);
  // Empty data leaves the renderer invalid, so paintEvent draws no image for an empty or
  // unloadable path.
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
    // A one-pixel outline extends one pixel past the rectangle's size: at width 20, passing 19
    // paints columns 0 to 19.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  // Only Tab brings a picture the focus, so its mark always shows; a style's
  // focus frame may draw nothing on a control it does not know.
  if (hasFocus() && IsButton()) {
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
  // The widget pressed also receives a release outside it, so dragging off before letting go
  // cancels the click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit clicked();
  QWidget::mouseReleaseEvent(event);
}

void Picture::mouseMoveEvent(QMouseEvent* event) {
  emit mouseMoved(event->position().toPoint());
  QWidget::mouseMoveEvent(event);
}

}  // namespace quorvane::forms
