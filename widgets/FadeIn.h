// Fading a window in when it opens.
//
//   FadeInWindow(window);  // shown at alpha 10 of 255; returns at once
//   ...                    // the event loop raises the opacity by 1 every 3 ms
//                          // and leaves the window fully opaque after 735 ms
//
// The fade is an animation of the window's opacity that the event loop
// drives, so that nothing waits for it and no event runs inside it: the
// window can be used, closed and even deleted at any moment of the fade,
// which goes with it.
#pragma once

#include <QPropertyAnimation>

class QWidget;

namespace quorvane {

// True where the windowing system can make a whole window translucent.
bool CanFadeWindows();

inline constexpr int kFadeFirstAlpha = 10;
inline constexpr int kFadeLastAlpha = 255;
inline constexpr int kFadeStepMs = 3;
inline constexpr int kFadeDurationMs = (kFadeLastAlpha - kFadeFirstAlpha) * kFadeStepMs;

// The alpha the fade gives the window `elapsedMs` after it started: one more
// every 3 ms from 10, and 255 from 735 ms on.
constexpr int FadeAlphaAt(int elapsedMs) {
  if (elapsedMs <= 0) return kFadeFirstAlpha;
  if (elapsedMs >= kFadeDurationMs) return kFadeLastAlpha;
  return kFadeFirstAlpha + elapsedMs / kFadeStepMs;
}

// The window's opacity from alpha 10 to 255 in whole steps of alpha, as
// FadeAlphaAt gives them, rather than the smooth line between the two: the
// window takes a new opacity only every 3 ms.
class FadeIn : public QPropertyAnimation {
  Q_OBJECT

 public:
  explicit FadeIn(QWidget* window);

  // Back to alpha 10, and from there on again. A running fade is only sent
  // back: stopped, it would delete itself.
  void restart();

 protected:
  QVariant interpolated(const QVariant& from, const QVariant& to, qreal progress) const override;
};

// Makes the window almost transparent, shows it if it is hidden and starts
// the fade, which belongs to the window: it ends with the window fully
// opaque, or goes when the window is deleted. On a window already fading the
// fade starts again from alpha 10. Returns the fade; nullptr, the window
// left as it is, where CanFadeWindows() is false and the caller shows the
// window in the ordinary way.
FadeIn* FadeInWindow(QWidget* window);

}  // namespace quorvane
