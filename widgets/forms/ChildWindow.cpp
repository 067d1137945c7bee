/*
 * Marks controls that count as windows of their own and tells whether a global point meets a
 * widget's own surface or such a control.
 */
#include "ChildWindow.h"

#include <QVariant>
#include <QWidget>

namespace quorvane::forms {

namespace {
constexpr const char* kChildWindow = "quorvaneChildWindow";
}  // namespace

void MarkChildWindow(QWidget* control) {
  if (control) control->setProperty(kChildWindow, true);
}

bool IsChildWindow(const QWidget* control) {
  return control && control->property(kChildWindow).toBool();
}

bool OnOwnSurface(const QWidget* widget, QPoint global) {
  if (!widget) return false;
  const QPoint local = widget->mapFromGlobal(global);
  if (!widget->rect().contains(local)) return false;
  // childAt skips hidden controls and those the pointer goes through.
  for (const QWidget* under = widget->childAt(local); under && under != widget;
       under = under->parentWidget()) {
    // Checking each ancestor below the widget also catches an unmarked label inside a marked
    // panel.
    if (IsChildWindow(under)) return false;
  }
  return true;
}

}  // namespace quorvane::forms
