// How a picture is drawn ahead from its vectors: into a transparent image of
// size logical pixels at ratio device pixels each. The build tool draws the
// pictures so, and the tests draw them again to compare.
#pragma once

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace quorvane {

inline QImage DrawVectors(QSvgRenderer& vectors, QSize size, int ratio) {
  QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  vectors.render(&painter, QRectF(QPointF(), QSizeF(size)));
  painter.end();
  return image;
}

}  // namespace quorvane
