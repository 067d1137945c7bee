// Controls that stand as windows of their own inside their window, as a status
// bar does, or a box that holds other controls: the pointer over one of them is
// over that control, not over the window's surface beneath it. Labels and
// pictures are drawn on the surface and let it show through.
//
//   MarkChildWindow(statusBar);
//   OnOwnSurface(window, pointer)   // false over the bar and whatever it holds,
//                                   // true over the window and its labels
//
// What watches a window's surface, such as a balloon whose tool the window is,
// asks OnOwnSurface, so that it never speaks for a control of its own.
#pragma once

#include <QPoint>

class QWidget;

namespace quorvane::forms {

void MarkChildWindow(QWidget* control);
bool IsChildWindow(const QWidget* control);

// True when the pointer at the global position lies on the widget's rectangle
// with no child window of it between the pointer and the widget.
bool OnOwnSurface(const QWidget* widget, QPoint global);

}  // namespace quorvane::forms
