// The hand cursor that clickable controls show under the pointer.
#pragma once

#include <QCursor>

class QWidget;

namespace quorvane {

// The hand cursor 101: a pointing hand with its hot spot on the tip of the
// index finger, (5, 0). Falls back to the toolkit's pointing hand when the
// picture cannot be read.
QCursor HandCursor();

// Gives every check box, option button and push button of the form (at any
// depth, but not those of other windows it owns) the hand cursor. Labels,
// pictures, text boxes, scroll bars and the rest keep their pointers.
void SetHandCursor(QWidget* form);

}  // namespace quorvane
