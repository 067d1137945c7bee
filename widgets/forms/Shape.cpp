/*
 * Setters store values and schedule a repaint; paintEvent turns them into a filled, bordered
 * rectangle or a one-pixel line.
 */
#include "Shape.h"

#include <QPainter>

namespace quorvane::forms {

Shape::Shape(QWidget* parent, Kind kind) : QWidget(parent), kind_(kind) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_TranslucentBackground);
}

void Shape::setFill(const QColor& fill) {
  fill_ = fill;
  update();
}

void Shape::setBorder(const QColor& border, int width, Qt::PenStyle style) {
  border_ = border;
  borderWidth_ = width;
  borderStyle_ = style;
  update();
}

void Shape::setMaskMode(bool mask) {
  mask_ = mask;
  update();
}

void Shape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // A line takes only the border colour: fill, width, style and mask mode don't affect it.
  if (kind_ == Kind::HorizontalLine) {
    painter.setPen(QPen(border_, 1));
    painter.drawLine(0, 0, width(), 0);
    return;
  }
  if (mask_) painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  if (fill_.isValid()) painter.fillRect(rect(), fill_);
  if (border_.isValid() && borderWidth_ > 0) {
    QPen pen(border_, borderWidth_, borderStyle_);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The pen straddles its path, so the path moves inwards: width 3 on 10 pixels gives inset 1,
    // path 1 to 8, edges within 0 to 9.
    const int inset = borderWidth_ / 2;
    painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
  }
}

}  // namespace quorvane::forms
