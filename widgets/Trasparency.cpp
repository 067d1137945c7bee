#include "Trasparency.h"

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

namespace quorvane {

namespace {

// The window's opacity as a function of the time since the fade started,
// set only when the alpha changes.
class WindowFade : public QAbstractAnimation {
 public:
  explicit WindowFade(QWidget* window) : QAbstractAnimation(window), window_(window) {
    setObjectName(QStringLiteral("windowFade"));
  }

  int duration() const override { return kFadeDurationMs; }

  // Back to alpha 10, and from there on again. A running fade is only sent
  // back: stopped, it would delete itself.
  void Restart() {
    alpha_ = -1;
    setCurrentTime(0);
    if (state() != QAbstractAnimation::Running) start(QAbstractAnimation::DeleteWhenStopped);
  }

 protected:
  void updateCurrentTime(int elapsedMs) override {
    const int alpha = FadeAlphaAt(elapsedMs);
    if (alpha == alpha_) return;
    alpha_ = alpha;
    window_->setWindowOpacity(alpha / 255.0);
  }

 private:
  QWidget* window_;  // the parent, which outlives the fade
  int alpha_ = -1;
};

}  // namespace

bool IsLayeredSupported() {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return false;
  // The platforms whose windows take an opacity; on offscreen the opacity is
  // kept on the window though nothing is drawn on a screen.
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("xcb") || platform == QLatin1String("windows") ||
         platform == QLatin1String("cocoa") || platform == QLatin1String("offscreen");
}

QAbstractAnimation* FadeInWindow(QWidget* frm) {
  if (frm == nullptr || !IsLayeredSupported()) return nullptr;
  QWidget* window = frm->window();
  auto* fade = window->findChild<WindowFade*>(QString(), Qt::FindDirectChildrenOnly);
  // A fade that has stopped is on its way out.
  if (fade == nullptr || fade->state() == QAbstractAnimation::Stopped)
    fade = new WindowFade(window);
  fade->Restart();
  if (!window->isVisible()) window->show();
  return fade;
}

}  // namespace quorvane
