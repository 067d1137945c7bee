// Roles that assistive tools should meet where Qt's own guess is wrong: a
// plain QWidget made a window reads as a filler, a QFrame that groups boxes as
// an unnamed frame, and a tip window as nothing at all.
//
//   forms::SetAccessibleRole(this, QAccessible::Window);       // a frame, named by its caption
//   forms::SetAccessibleRole(dateBox, QAccessible::Grouping);  // a panel
//   forms::LeaveOutOfAccessibility(separator);  // "/" between the boxes is not read out
//
// A control left out is skipped by the container that holds it, as long as
// the container has a role given here.
#pragma once

#include <QAccessible>

class QWidget;

namespace quorvane::forms {

void SetAccessibleRole(QWidget* widget, QAccessible::Role role);

void LeaveOutOfAccessibility(QWidget* widget);

bool IsLeftOutOfAccessibility(const QWidget* widget);

}  // namespace quorvane::forms
