// The names under which the pictures drawn ahead at build time are kept:
// for an SVG picture, its path without ".svg", its size and its density; for
// a PNG picture, its path with the extension of the pixel files.
//
// At one device pixel per pixel, and at two for small pictures, a picture is
// kept as a pixel file (PixelFile.h), read with no decoding. A large picture
// at two stays a PNG: the pixel files lie among the program's own pages,
// which the system maps in runs around each page read, so large pictures of
// a density the screen does not use would cost resident memory there, and
// the large pictures (gradients) pack a hundredfold in a PNG. The build
// (resources/CMakeLists.txt) applies the same rule to name its outputs.
#pragma once

#include <QSize>
#include <QString>

namespace quorvane {

inline constexpr QLatin1String kPixelFileExtension(".pixels");
inline constexpr QLatin1String kPngExtension(".png");

// The most device pixels a picture drawn ahead at two device pixels per
// pixel is kept as pixels with.
inline constexpr int kMostPixelFilePixels = 100 * 100;

inline bool KeptAsPixels(QSize size, int ratio) {
  return ratio == 1 || qint64(size.width()) * ratio * size.height() * ratio <= kMostPixelFilePixels;
}

// "pictures/main/mode_time.svg", 46x46, 2 -> "pictures/main/mode_time-46x46@2x.pixels";
// "pictures/main/gradient_frame.svg", 481x107, 2 -> "...gradient_frame-481x107@2x.png"
inline QString PrerenderedName(const QString& svgPath, QSize size, int ratio) {
  QString stem = svgPath;
  if (stem.endsWith(QLatin1String(".svg"))) stem.chop(4);
  return QStringLiteral("%1-%2x%3@%4x%5")
      .arg(stem)
      .arg(size.width())
      .arg(size.height())
      .arg(ratio)
      .arg(KeptAsPixels(size, ratio) ? kPixelFileExtension : kPngExtension);
}

// "core/icons/quorvane16.png" -> "core/icons/quorvane16.pixels"
inline QString PrerenderedPngName(const QString& pngPath) {
  QString stem = pngPath;
  if (stem.endsWith(QLatin1String(".png"))) stem.chop(4);
  return stem + kPixelFileExtension;
}

}  // namespace quorvane
