// Fading a window in when it opens.
#pragma once

#include <functional>

class QWidget;

namespace quorvane {

// True where the windowing system can make a whole window translucent.
bool IsLayeredSupported();

// Shows the window almost transparent (alpha 10 of 255) and raises its opacity
// by 1 every 3 ms up to 255, letting queued events run at each step, so that
// the window stays usable while it fades in. It ends fully opaque. Where
// IsLayeredSupported() is false it returns at once and the caller shows the
// window as usual. onStep, when given, receives each alpha just after it has
// been applied.
void FadeInWindow(QWidget* frm, const std::function<void(int alpha)>& onStep = {});

inline constexpr int kFadeFirstAlpha = 10;
inline constexpr int kFadeLastAlpha = 255;
inline constexpr int kFadeStepMs = 3;

}  // namespace quorvane
