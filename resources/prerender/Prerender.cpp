// Build tool: draws SVG pictures into PNG files at given sizes, at one and two
// device pixels per logical pixel, the way the windows would draw them.
//
//   quorvane_prerender SOURCE_DIR OUTPUT_DIR PATH WIDTH HEIGHT [PATH WIDTH HEIGHT]...
//
// Each PATH names a picture under SOURCE_DIR; OUTPUT_DIR receives
// PATH-WxH@1x.png and @2x.png (PrerenderedName).
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSvgRenderer>
#include <cstdio>

#include "DrawVectors.h"
#include "PrerenderedName.h"

namespace {

int Fail(const QString& message) {
  std::fprintf(stderr, "quorvane_prerender: %s\n", qPrintable(message));
  return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  if (argc < 3 || (argc - 3) % 3 != 0)
    return Fail(
        QStringLiteral("usage: quorvane_prerender SOURCE_DIR OUTPUT_DIR [PATH WIDTH HEIGHT]..."));
  const QDir source(QString::fromLocal8Bit(argv[1]));
  const QDir output(QString::fromLocal8Bit(argv[2]));
  for (int at = 3; at < argc; at += 3) {
    const QString path = QString::fromLocal8Bit(argv[at]);
    const QSize size(QByteArray(argv[at + 1]).toInt(), QByteArray(argv[at + 2]).toInt());
    if (size.isEmpty()) return Fail(path + ": no size");
    QSvgRenderer vectors(source.filePath(path));
    if (!vectors.isValid()) return Fail(source.filePath(path) + ": not a picture");
    for (int ratio : {1, 2}) {
      const QString name = output.filePath(quorvane::PrerenderedName(path, size, ratio));
      if (!QDir().mkpath(QFileInfo(name).path()) ||
          !quorvane::DrawVectors(vectors, size, ratio).save(name, "PNG"))
        return Fail(name + ": cannot write");
    }
  }
  return 0;
}
