// The names under which the pictures drawn ahead at build time are kept
// (PixelFile.h): for an SVG picture, its path without ".svg", its size and its
// density; for a PNG picture, its path with the extension of the pixel files.
#pragma once

#include <QSize>
#include <QString>

namespace quorvane {

inline constexpr QLatin1String kPixelFileExtension(".pixels");

// "pictures/main/mode_time.svg", 46x46, 2 -> "pictures/main/mode_time-46x46@2x.pixels"
inline QString PrerenderedName(const QString& svgPath, QSize size, int ratio) {
  QString stem = svgPath;
  if (stem.endsWith(QLatin1String(".svg"))) stem.chop(4);
  return QStringLiteral("%1-%2x%3@%4x%5")
      .arg(stem)
      .arg(size.width())
      .arg(size.height())
      .arg(ratio)
      .arg(kPixelFileExtension);
}

// "core/icons/quorvane16.png" -> "core/icons/quorvane16.pixels"
inline QString PrerenderedPngName(const QString& pngPath) {
  QString stem = pngPath;
  if (stem.endsWith(QLatin1String(".png"))) stem.chop(4);
  return stem + kPixelFileExtension;
}

}  // namespace quorvane
