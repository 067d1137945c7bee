// Controls that act as buttons without being push buttons: the clickable
// pictures, the e-mail link of the About window, the calendar's day cells.
//
// ActAsButton makes such a control a tab stop, presses it with Space or Enter,
// marks it while it has the focus (a frame on a label, a focus rectangle that
// the control paints itself otherwise), and presents it to assistive tools as a
// button with a press action:
//
//   forms::ActAsButton(controls.email, [this] { writeMail(); });
//   // Tab reaches the e-mail label, Space or Enter runs writeMail(), and a
//   // screen reader reads its name with the role "button".
//
// An assistive tool's press runs after its call has returned, as it does on
// Qt's own buttons: what the press opens (a fading window, a modal one) never
// keeps the caller waiting for the reply.
//
// The mouse keeps working as the control handles it. Tab focus only: a click
// does not take the focus from the field the user is typing in.
//
// Its accessible name is the control's accessible name, else a label's text,
// else its tooltip.
#pragma once

#include <functional>

class QWidget;

namespace quorvane::forms {

void ActAsButton(QWidget* control, std::function<void()> press);

// The same for a control that stays pressed or not, as the pushpin does: a
// toggle button whose checked state assistive tools read from `checked`.
// After each change of that state, call AnnounceChecked.
void ActAsToggle(QWidget* control, std::function<void()> press, std::function<bool()> checked);
// Makes a control that acts as a button already such a toggle.
void ReportChecked(QWidget* control, std::function<bool()> checked);
void AnnounceChecked(QWidget* control);

bool ActsAsButton(const QWidget* control);

// Presses a control that acts as a button, as Space would; false for others.
bool PressButton(QWidget* control);

}  // namespace quorvane::forms
