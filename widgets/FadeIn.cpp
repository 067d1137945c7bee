#include "FadeIn.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <cmath>

namespace quorvane {

namespace {

double OpacityOf(int alpha) {
  return alpha / 255.0;
}

}  // namespace

FadeIn::FadeIn(QWidget* window) : QPropertyAnimation(window, "windowOpacity", window) {
  setObjectName(QStringLiteral("windowFade"));
  setDuration(kFadeDurationMs);
  setStartValue(OpacityOf(kFadeFirstAlpha));
  setEndValue(OpacityOf(kFadeLastAlpha));
}

void FadeIn::restart() {
  setCurrentTime(0);
  if (state() != QAbstractAnimation::Running) start(QAbstractAnimation::DeleteWhenStopped);
}

QVariant FadeIn::interpolated(const QVariant&, const QVariant&, qreal progress) const {
  // The easing is linear, so progress is the time elapsed over the duration.
  const int elapsedMs = static_cast<int>(std::lround(progress * duration()));
  return OpacityOf(FadeAlphaAt(elapsedMs));
}

bool CanFadeWindows() {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return false;
  // The platforms whose windows take an opacity; on offscreen the opacity is
  // kept on the window though nothing is drawn on a screen.
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("xcb") || platform == QLatin1String("windows") ||
         platform == QLatin1String("cocoa") || platform == QLatin1String("offscreen");
}

FadeIn* FadeInWindow(QWidget* window) {
  if (window == nullptr || !CanFadeWindows()) return nullptr;
  QWidget* topLevel = window->window();
  auto* fade = topLevel->findChild<FadeIn*>(QString(), Qt::FindDirectChildrenOnly);
  // A fade that has stopped is on its way out.
  if (fade == nullptr || fade->state() == QAbstractAnimation::Stopped) fade = new FadeIn(topLevel);
  fade->restart();
  if (!topLevel->isVisible()) topLevel->show();
  return fade;
}

}  // namespace quorvane
