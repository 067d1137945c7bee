// The file a picture drawn ahead is kept in: its pixels as the windows paint
// them, so that reading it decodes nothing.
//
// A PNG file would have to be inflated, unfiltered and converted to the
// premultiplied pixels that painting wants, at every start; these files are
// stored uncompressed among the program's resources, so a picture is the
// resource's own memory. Layout: the tag "QPX1", then width, height and
// QImage format as 32-bit numbers in the machine's order (the file is made by
// the build, for the build), then the rows of 32-bit pixels, tightly packed:
// premultiplied, or without alpha where every pixel is opaque, as a pixmap
// keeps them (so the pixmap takes the file's memory as it is).
#pragma once

#include <QByteArray>
#include <QImage>
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace quorvane {

inline constexpr char kPixelFileTag[4] = {'Q', 'P', 'X', '1'};

struct PixelFileHeader {
  char tag[4];
  std::uint32_t width;
  std::uint32_t height;
  std::uint32_t format;
};
static_assert(sizeof(PixelFileHeader) == 16, "the pixels start 32-bit aligned");

// The picture's pixels in the file's layout.
inline QByteArray EncodePixelFile(const QImage& picture) {
  QImage pixels = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  bool opaque = true;
  for (int y = 0; opaque && y < pixels.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    opaque = std::all_of(row, row + pixels.width(), [](QRgb p) { return qAlpha(p) == 255; });
  }
  if (opaque) pixels.reinterpretAsFormat(QImage::Format_RGB32);
  PixelFileHeader header{};
  std::memcpy(header.tag, kPixelFileTag, sizeof header.tag);
  header.width = static_cast<std::uint32_t>(pixels.width());
  header.height = static_cast<std::uint32_t>(pixels.height());
  header.format = static_cast<std::uint32_t>(pixels.format());
  QByteArray file(reinterpret_cast<const char*>(&header), sizeof header);
  const qsizetype rowBytes = qsizetype(pixels.width()) * 4;
  for (int y = 0; y < pixels.height(); ++y)
    file.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), rowBytes);
  return file;
}

// A drawing whose every row is one colour (a gradient from top to bottom) as
// its first column, which the windows stretch across: its file, and the
// memory it is painted from, are then a few hundred times smaller. Any other
// picture as it is.
inline QImage ColumnIfRowsAreUniform(const QImage& picture) {
  if (picture.width() < 2) return picture;
  const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < pixels.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    if (!std::all_of(row, row + pixels.width(), [&](QRgb p) { return p == row[0]; }))
      return picture;
  }
  return picture.copy(0, 0, 1, picture.height());
}

// The picture over the file's memory, which must outlive it (a resource
// does); copied only where that memory is not 32-bit aligned. Null when the
// data is no such file.
inline QImage DecodePixelFile(const uchar* data, qsizetype size) {
  PixelFileHeader header{};
  if (data == nullptr || size < qsizetype(sizeof header)) return {};
  std::memcpy(&header, data, sizeof header);
  if (std::memcmp(header.tag, kPixelFileTag, sizeof header.tag) != 0) return {};
  const auto format = static_cast<QImage::Format>(header.format);
  if (format != QImage::Format_ARGB32_Premultiplied && format != QImage::Format_RGB32) return {};
  const qsizetype rowBytes = qsizetype(header.width) * 4;
  if (header.width == 0 || header.height == 0 ||
      size - qsizetype(sizeof header) != rowBytes * qsizetype(header.height))
    return {};
  const uchar* pixels = data + sizeof header;
  const QImage view(pixels, int(header.width), int(header.height), rowBytes, format);
  if (reinterpret_cast<std::uintptr_t>(pixels) % 4 != 0) return view.copy();
  return view;
}

}  // namespace quorvane
