// The one deadline window the main window opens from its context menu:
// opened on the first call, brought to the front on the next ones while it
// is open, deleted when it closes, so that each opening starts afresh.
//
// It starts from the main window's start date when the three fields of that
// date hold text, and from empty fields otherwise:
//
//   Open({"15", "07", "2025"})  ->  15 07 2025 in its date, the focus on the length
//   Open({"15", "", "2025"})    ->  its date empty, the focus on the day
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <array>

#include "DeadlineWindow.h"

namespace quorvane {
struct WindowState;
}

namespace quorvane::deadlines {

class DeadlineLauncher : public QObject {
  Q_OBJECT

 public:
  // The window is owned by `owner` and counts on the holidays `calendar` gives.
  DeadlineLauncher(QWidget* owner, const WindowState& state,
                   quorvane::DeadlineWindow::CalendarSupplier calendar);

  // A window already open keeps what it holds and only comes to the front.
  void Open(const std::array<QString, 3>& startDate);
  // The holidays have changed: the open window drops the deadline it shows.
  void HolidaysChanged();

 private:
  QWidget* owner_;
  const WindowState& state_;
  quorvane::DeadlineWindow::CalendarSupplier calendar_;
  QPointer<quorvane::DeadlineWindow> window_;
};

}  // namespace quorvane::deadlines
