#include "BuiltInPictures.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QResource>
#include <atomic>

#include "prerender/PixelFile.h"
#include "prerender/PrerenderedName.h"

namespace quorvane::forms {

namespace {

std::atomic<int> vectorDrawings{0};

// The pixel file the build made at name (":/prerendered/..."), over the
// resource's own memory; null when there is none.
QImage ReadPixelFile(const QString& name) {
  const QResource file(name);
  if (!file.isValid() || file.compressionAlgorithm() != QResource::NoCompression) return {};
  return DecodePixelFile(file.data(), file.size());
}

QPixmap ReadPng(const QString& path) {
  // A reader given a resource that is not there complains on the terminal
  // instead of failing quietly; pictures not drawn ahead are no fault.
  if (!QResource(path).isValid()) return {};
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

// A picture from a pixel file's image, in the pixels that painting uses: the
// pixmap keeps the image as it is, with no conversion. The file's format
// already tells whether the picture is opaque (the build looked), so the
// pixmap is spared reading every pixel to find out, and a picture not yet
// painted, such as one at the other density, is not read at all.
QPixmap PixmapOf(QImage image, qreal ratio) {
  if (image.isNull()) return {};
  image.setDevicePixelRatio(ratio);
  return QPixmap::fromImage(std::move(image), Qt::NoOpaqueDetection);
}

// The drawing ahead as the build kept it: at the size asked for, or as the
// first column of a picture whose rows are each one colour.
QPixmap PrerenderedAsKept(const QString& svgPath, QSize size, qreal ratio) {
  // Drawn ahead at whole densities only; a picture scaled from them would
  // lose the sharpness its vectors give.
  if (ratio != 1.0 && ratio != 2.0) return {};
  if (!svgPath.startsWith(QLatin1String(":/"))) return {};
  const QString name = QStringLiteral(":/prerendered/") +
                       PrerenderedName(svgPath.mid(2), size, static_cast<int>(ratio));
  if (name.endsWith(kPixelFileExtension)) return PixmapOf(ReadPixelFile(name), ratio);
  QPixmap picture = ReadPng(name);
  if (!picture.isNull()) picture.setDevicePixelRatio(ratio);
  return picture;
}

// A picture at its full width, a kept column repeated across.
QPixmap Widened(QPixmap picture, QSize size, qreal ratio) {
  const int width = qRound(size.width() * ratio);
  if (picture.isNull() || picture.width() == width) return picture;
  QPixmap wide =
      QPixmap::fromImage(picture.toImage().scaled(width, picture.height(), Qt::IgnoreAspectRatio,
                                                  Qt::FastTransformation),
                         Qt::NoOpaqueDetection);
  wide.setDevicePixelRatio(ratio);
  return wide;
}

}  // namespace

QPixmap ReadBuiltInPng(const QString& path) {
  if (path.startsWith(QLatin1String(":/"))) {
    const QString ahead = QStringLiteral(":/prerendered/") + PrerenderedPngName(path.mid(2));
    if (QPixmap pixels = PixmapOf(ReadPixelFile(ahead), 1.0); !pixels.isNull()) return pixels;
  }
  return ReadPng(path);
}

QPixmap PrerenderedPicture(const QString& svgPath, QSize size, qreal ratio) {
  return Widened(PrerenderedAsKept(svgPath, size, ratio), size, ratio);
}

QPixmap DrawPicture(const QString& svgPath, QSize size, qreal ratio) {
  return Widened(DrawStretchablePicture(svgPath, size, ratio), size, ratio);
}

QPixmap DrawStretchablePicture(const QString& svgPath, QSize size, qreal ratio) {
  if (size.isEmpty()) return {};
  if (QPixmap ahead = PrerenderedAsKept(svgPath, size, ratio); !ahead.isNull()) return ahead;
  // Through Qt's SVG image plugin, which brings Qt Svg in only now: most
  // starts never need it.
  QImageReader reader(svgPath, "svg");
  reader.setAutoDetectImageFormat(false);
  reader.setScaledSize((QSizeF(size) * ratio).toSize());
  QImage image = reader.read();
  if (image.isNull()) return {};
  ++vectorDrawings;
  image.setDevicePixelRatio(ratio);
  return QPixmap::fromImage(std::move(image));
}

int VectorDrawings() {
  return vectorDrawings.load();
}

QIcon DrawnIcon(const QString& svgPath, int side) {
  const qreal appRatio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
  const QSize size(side, side);
  QIcon icon;
  const QPixmap own = DrawPicture(svgPath, size, appRatio);
  if (own.isNull()) return icon;
  icon.addPixmap(own);
  // The densities drawn ahead as well, so that a window moved to another
  // screen keeps sharp icons.
  for (qreal ratio : {1.0, 2.0}) {
    if (ratio == appRatio) continue;
    if (const QPixmap ahead = PrerenderedPicture(svgPath, size, ratio); !ahead.isNull())
      icon.addPixmap(ahead);
  }
  return icon;
}

}  // namespace quorvane::forms
