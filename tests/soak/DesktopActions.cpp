#include "DesktopActions.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <memory>

#include "KeyboardButton.h"

namespace soak {

namespace {

QAccessibleActionInterface* ActionsOf(QWidget* control) {
  QAccessibleInterface* iface = control ? QAccessible::queryAccessibleInterface(control) : nullptr;
  return iface ? iface->actionInterface() : nullptr;
}

bool OffersPress(QWidget* control) {
  QAccessibleActionInterface* actions = ActionsOf(control);
  return actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction());
}

// Runs the press from the event loop; `ran` is set once it has been called.
bool QueuePress(QWidget* control, const std::shared_ptr<bool>& ran) {
  if (!OffersPress(control)) return false;
  QPointer<QWidget> target(control);
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [target, ran] {
        *ran = true;
        // Looked up again, as the bridge finds the interface by its id when
        // the request comes in: the control may be gone by now.
        if (QAccessibleActionInterface* actions = ActionsOf(target.data()))
          actions->doAction(QAccessibleActionInterface::pressAction());
      },
      Qt::QueuedConnection);
  return true;
}

}  // namespace

QList<QWidget*> PressableControls(QWidget* window) {
  QList<QWidget*> controls;
  for (QWidget* control : window->findChildren<QWidget*>()) {
    if (control->window() != window || !control->isVisible()) continue;
    if (qobject_cast<QAbstractButton*>(control) || quorvane::forms::ActsAsButton(control))
      controls << control;
  }
  return controls;
}

bool QueueAssistivePress(QWidget* control) {
  return QueuePress(control, std::make_shared<bool>(false));
}

PressOutcome AssistivePress(QWidget* control) {
  constexpr int kLongestMs = 5000;
  const auto ran = std::make_shared<bool>(false);
  QPointer<QAbstractButton> button = qobject_cast<QAbstractButton*>(control);
  // A Qt button clicks when its release comes, which a loss of the focus
  // can bring forward without the click.
  const auto clicked = std::make_shared<bool>(false);
  QMetaObject::Connection watch;
  if (button)
    watch =
        QObject::connect(button, &QAbstractButton::clicked, button, [clicked] { *clicked = true; });
  if (!QueuePress(control, ran)) {
    QObject::disconnect(watch);
    return PressOutcome::NotOffered;
  }
  bool over = QTest::qWaitFor([&] { return *ran; }, kLongestMs);
  // What the press queued in turn (the controls that act as buttons press
  // after the bridge has its reply) runs in the next round.
  if (over) QCoreApplication::processEvents();
  if (over && button) over = QTest::qWaitFor([&] { return !button || *clicked; }, kLongestMs);
  QObject::disconnect(watch);
  return over ? PressOutcome::Done : PressOutcome::Unfinished;
}

void CloseBox(QWidget* window) {
  if (!window) return;
  if (QWindow* handle = window->windowHandle())
    QCoreApplication::postEvent(handle, new QCloseEvent);
}

}  // namespace soak
