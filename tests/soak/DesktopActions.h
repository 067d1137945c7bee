// What reaches the windows from the desktop rather than from the keyboard or
// the mouse: an assistive tool's Press, which the accessibility bridge runs
// from the event loop once the tool's request has come in, and the close box
// of a window's caption, which the window manager asks for with a message
// the event loop delivers later.
//
//   for (QWidget* control : PressableControls(window)) AssistivePress(control);
//   CloseBox(calculator);  // closed by the next round of the event loop
#pragma once

#include <QList>

class QWidget;

namespace soak {

// The visible controls of `window` (not of the windows it owns) that an
// assistive tool can press: Qt's buttons and the controls that act as buttons.
QList<QWidget*> PressableControls(QWidget* window);

// Queues the press action of the control's accessible interface, as the
// bridge calls it; nothing happens before the event loop runs. False when
// the control offers no press action.
bool QueueAssistivePress(QWidget* control);

enum class PressOutcome {
  NotOffered,  // the control has no press action (it is disabled, say)
  Done,
  Unfinished,  // still not over after 5 s
};

// Queues the press and runs the event loop until it is over: the queued call,
// what it queued in turn, and the click of a Qt button (100 ms after its
// press).
PressOutcome AssistivePress(QWidget* control);

// Queues a close event for the window's native window, as the window manager
// delivers a click on the close box.
void CloseBox(QWidget* window);

}  // namespace soak
