/*
 * Switches the application's wait cursor on and off, acting only when the state really changes.
 */
#include "BusyPointer.h"

#include <QApplication>
#include <QCursor>

namespace quorvane {

void BusyPointer::SetBusy(bool busy) {
  // Qt stacks override cursors, so a repeated call must not push or pop a second one.
  if (busy == busy_) return;
  busy_ = busy;
  if (busy) {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  } else {
    QApplication::restoreOverrideCursor();
  }
}

}  // namespace quorvane
