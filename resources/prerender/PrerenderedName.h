// The name under which a picture drawn ahead at build time is kept: the
// picture's path without ".svg", its size and its density.
#pragma once

#include <QSize>
#include <QString>

namespace quorvane {

// "pictures/main/mode_time.svg", 46x46, 2 -> "pictures/main/mode_time-46x46@2x.png"
inline QString PrerenderedName(const QString& svgPath, QSize size, int ratio) {
  QString stem = svgPath;
  if (stem.endsWith(QLatin1String(".svg"))) stem.chop(4);
  return QStringLiteral("%1-%2x%3@%4x.png")
      .arg(stem)
      .arg(size.width())
      .arg(size.height())
      .arg(ratio);
}

}  // namespace quorvane
