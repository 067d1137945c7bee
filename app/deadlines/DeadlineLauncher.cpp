#include "DeadlineLauncher.h"

namespace quorvane::deadlines {

DeadlineLauncher::DeadlineLauncher(QWidget* owner, const WindowState& state,
                                   frmScadenze::CalendarSupplier calendar)
    : owner_(owner), state_(state), calendar_(std::move(calendar)) {}

void DeadlineLauncher::Open() {
  if (window_) {
    window_->raise();
    window_->activateWindow();
    return;
  }
  window_ = new frmScadenze(owner_, state_, calendar_);
  window_->setAttribute(Qt::WA_DeleteOnClose);
  window_->show();
}

void DeadlineLauncher::HolidaysChanged() {
  if (window_) window_->HolidaysChanged();
}

}  // namespace quorvane::deadlines
