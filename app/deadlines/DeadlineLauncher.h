// The one deadline window the main window opens from its context menu:
// opened on the first call, brought to the front on the next ones while it
// is open, deleted when it closes, so that each opening starts afresh.
#pragma once

#include <QObject>
#include <QPointer>

#include "frmScadenze.h"

namespace quorvane {
struct WindowState;
}

namespace quorvane::deadlines {

class DeadlineLauncher : public QObject {
  Q_OBJECT

 public:
  // The window is owned by `owner` and counts on the holidays `calendar` gives.
  DeadlineLauncher(QWidget* owner, const WindowState& state,
                   frmScadenze::CalendarSupplier calendar);

  void Open();
  // The holidays have changed: the open window drops the deadline it shows.
  void HolidaysChanged();

 private:
  QWidget* owner_;
  const WindowState& state_;
  frmScadenze::CalendarSupplier calendar_;
  QPointer<frmScadenze> window_;
};

}  // namespace quorvane::deadlines
