// Build tool: draws SVG pictures at given sizes, at one and two device pixels
// per logical pixel, the way the windows would draw them, and copies PNG
// pictures, into pixel files (PixelFile.h) that the program reads without
// decoding; large drawings into PNG files (PrerenderedName.h).
//
//   quorvane_prerender SOURCE_DIR OUTPUT_DIR PICTURE...
//
// Each PICTURE names a file under SOURCE_DIR: PATH.svg=WIDTHxHEIGHT gives
// PATH-WxH@1x and @2x in OUTPUT_DIR, PATH.png gives its pixels at its own
// size (PrerenderedName.h).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <cstdio>

#include "DrawVectors.h"
#include "PixelFile.h"
#include "PrerenderedName.h"

namespace {

int Fail(const QString& message) {
  std::fprintf(stderr, "quorvane_prerender: %s\n", qPrintable(message));
  return 1;
}

bool Write(const QString& name, const QImage& picture) {
  if (picture.isNull() || !QDir().mkpath(QFileInfo(name).path())) return false;
  if (name.endsWith(quorvane::kPngExtension)) return picture.save(name, "PNG");
  QFile file(name);
  const QByteArray pixels = quorvane::EncodePixelFile(picture);
  return file.open(QIODevice::WriteOnly) && file.write(pixels) == pixels.size();
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  if (argc < 3)
    return Fail(QStringLiteral("usage: quorvane_prerender SOURCE_DIR OUTPUT_DIR PICTURE..."));
  const QDir source(QString::fromLocal8Bit(argv[1]));
  const QDir output(QString::fromLocal8Bit(argv[2]));
  const QRegularExpression drawing(QStringLiteral(R"(^(.+\.svg)=(\d+)x(\d+)$)"));
  for (int at = 3; at < argc; ++at) {
    const QString picture = QString::fromLocal8Bit(argv[at]);
    if (picture.endsWith(QLatin1String(".png"))) {
      QImageReader reader(source.filePath(picture), "png");
      const QString name = output.filePath(quorvane::PrerenderedPngName(picture));
      if (!Write(name, reader.read())) return Fail(name + ": cannot write");
      continue;
    }
    const QRegularExpressionMatch match = drawing.match(picture);
    if (!match.hasMatch()) return Fail(picture + ": neither PATH.svg=WxH nor PATH.png");
    const QString path = match.captured(1);
    const QSize size(match.captured(2).toInt(), match.captured(3).toInt());
    if (size.isEmpty()) return Fail(path + ": no size");
    QSvgRenderer vectors(source.filePath(path));
    if (!vectors.isValid()) return Fail(source.filePath(path) + ": not a picture");
    for (int ratio : {1, 2}) {
      const QString name = output.filePath(quorvane::PrerenderedName(path, size, ratio));
      QImage drawn = quorvane::DrawVectors(vectors, size, ratio);
      if (name.endsWith(quorvane::kPixelFileExtension))
        drawn = quorvane::ColumnIfRowsAreUniform(drawn);
      if (!Write(name, drawn)) return Fail(name + ": cannot write");
    }
  }
  return 0;
}
