/*
 * The window is held in a QPointer, which turns null by itself once the closed window is deleted,
 * so one null test tells Open whether to create or raise, and HolidaysChanged whether there is a
 * window to tell.
 */
#include "DeadlineLauncher.h"

#include <algorithm>

namespace quorvane::deadlines {

DeadlineLauncher::DeadlineLauncher(QWidget* owner, const WindowState& state,
                                   quorvane::DeadlineWindow::CalendarSupplier calendar)
    : owner_(owner), state_(state), calendar_(std::move(calendar)) {}

void DeadlineLauncher::Open(const std::array<QString, 3>& startDate) {
  if (window_) {
    window_->raise();
    window_->activateWindow();
    return;
  }
  window_ = new quorvane::DeadlineWindow(owner_, state_, calendar_);
  const bool filled = std::none_of(startDate.begin(), startDate.end(),
                                   [](const QString& text) { return text.isEmpty(); });
  // Filled before show(), so the date is already there when the window first appears.
  if (filled) window_->StartFrom(startDate);
  window_->setAttribute(Qt::WA_DeleteOnClose);
  window_->show();
}

void DeadlineLauncher::HolidaysChanged() {
  if (window_) window_->HolidaysChanged();
}

}  // namespace quorvane::deadlines
