#include "Trasparency.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QThread>
#include <QWidget>

namespace quorvane {

bool IsLayeredSupported() {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return false;
  // The platforms whose windows take an opacity; on offscreen the opacity is
  // kept on the window though nothing is drawn on a screen.
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("xcb") || platform == QLatin1String("windows") ||
         platform == QLatin1String("cocoa") || platform == QLatin1String("offscreen");
}

void FadeInWindow(QWidget* frm, const std::function<void(int alpha)>& onStep) {
  if (frm == nullptr || !IsLayeredSupported()) return;
  QPointer<QWidget> window = frm->window();
  window->setWindowOpacity(kFadeFirstAlpha / 255.0);
  window->show();
  for (int alpha = kFadeFirstAlpha; alpha <= kFadeLastAlpha; ++alpha) {
    window->setWindowOpacity(alpha / 255.0);
    if (onStep) onStep(alpha);
    QThread::msleep(kFadeStepMs);
    QCoreApplication::processEvents();
    // A handler that ran during the fade may have closed and deleted the window.
    if (window.isNull()) return;
  }
}

}  // namespace quorvane
