// Design positions and sizes are in twips, 15 to a pixel at the standard density.
#pragma once

#include <QRect>
#include <cmath>

namespace quorvane::forms {

inline constexpr int kTwipsPerPixel = 15;

inline int TwipsToPixels(int twips) {
  return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

inline QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
               TwipsToPixels(height));
}

// Type sizes are given in points at 96 dots per inch; fixing them in pixels
// keeps the fixed layouts identical whatever the screen reports.
inline int PointsToPixels(double points) {
  return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

}  // namespace quorvane::forms
