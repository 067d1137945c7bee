// Build tool: draws SVG pictures into PNG files at given sizes, at one and two
// device pixels per logical pixel, the way the windows would draw them.
//
//   quorvane_prerender SOURCE_DIR LIST OUTPUT_DIR
//
// Each line of LIST names a picture under SOURCE_DIR and its size ("path WxH";
// "#" starts a comment). OUTPUT_DIR receives path-WxH@1x.png and @2x.png.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextStream>
#include <cstdio>

#include "PrerenderedName.h"

namespace {

int Fail(const QString& message) {
  std::fprintf(stderr, "quorvane_prerender: %s\n", qPrintable(message));
  return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  if (argc != 4) return Fail(QStringLiteral("usage: quorvane_prerender SOURCE_DIR LIST OUTPUT_DIR"));
  const QDir source(QString::fromLocal8Bit(argv[1]));
  QFile list(QString::fromLocal8Bit(argv[2]));
  const QDir output(QString::fromLocal8Bit(argv[3]));
  if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) return Fail(list.fileName() + ": cannot read");

  const QRegularExpression entry(QStringLiteral(R"(^(\S+\.svg)\s+(\d+)x(\d+)$)"));
  QTextStream lines(&list);
  for (int number = 1; !lines.atEnd(); ++number) {
    const QString line = lines.readLine().section(u'#', 0, 0).trimmed();
    if (line.isEmpty()) continue;
    const QRegularExpressionMatch match = entry.match(line);
    if (!match.hasMatch()) return Fail(QStringLiteral("%1:%2: not \"path WxH\"").arg(list.fileName()).arg(number));
    const QString path = match.captured(1);
    const QSize size(match.captured(2).toInt(), match.captured(3).toInt());
    QSvgRenderer vectors(source.filePath(path));
    if (!vectors.isValid()) return Fail(source.filePath(path) + ": not a picture");
    for (int ratio : {1, 2}) {
      QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
      image.setDevicePixelRatio(ratio);
      image.fill(Qt::transparent);
      QPainter painter(&image);
      vectors.render(&painter, QRectF(QPointF(), QSizeF(size)));
      painter.end();
      const QString name = output.filePath(quorvane::PrerenderedName(path, size, ratio));
      if (!QDir().mkpath(QFileInfo(name).path()) || !image.save(name, "PNG"))
        return Fail(name + ": cannot write");
    }
  }
  return 0;
}
