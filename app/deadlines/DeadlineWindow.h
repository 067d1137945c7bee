// The deadline window "Calcolo scadenze": a term counted by the general rules
// of Italian procedure, forward from an event or back from a hearing, with
// the deadline in large type and every step the count took beneath it.
//
//   DeadlineWindow window(mainWindow, windowState, [] { return HolidayCalendar(); });
//   window.show();
//   // 15/07/2025, 30 giorni, "Calcola"  ->  15/09/2025, Lunedì, and the steps:
//   //   termine naturale 14/08/2025
//   //   sospensione feriale 01/08–31/08: +31 giorni
//   //   14/09/2025 è domenica: prorogato al 15/09/2025
//
// Enter calculates, from the fields too, and Esc or "Chiudi" closes the
// window. The holidays are the national ones by the law of each year; Rome's
// 29 June counts with "Atto da compiere a Roma (29 giugno festivo)", and the
// local days of the calendar the supplier gives at each "Calcola" only with
// "Conta anche le festività locali scelte", so that local days set while the
// window is open count at once; the owner calls HolidaysChanged() when they
// change, and the deadline counted on the old ones goes. Faulty data
// are answered as the main window answers them, with a message box, and leave
// the result blank. Controls are named as in the layout (DeadlineLayout.cpp),
// which is also their objectName.
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "DeadlineLayout.h"
#include "quorvane/HolidayCalendar.h"

namespace quorvane {
struct WindowState;
namespace deadlines {
class DeadlineEntry;
class DeadlineResult;
}  // namespace deadlines
}  // namespace quorvane

namespace quorvane {

class DeadlineWindow : public QDialog {
  Q_OBJECT

 public:
  using CalendarSupplier = std::function<quorvane::HolidayCalendar()>;

  // Kept above other windows when it opens while the pushpin of `state` is in.
  DeadlineWindow(QWidget* owner, const quorvane::WindowState& state, CalendarSupplier calendar);
  ~DeadlineWindow() override;

  // "Calcola": from the fields to the deadline and its steps, or to the
  // message that says why there is none.
  void calculate();

  // The holidays have changed since the deadline on show was counted: it
  // goes, with its steps, as the main window's figures go.
  void HolidaysChanged();

  // The date the term runs from, day, month and year as the main window's
  // fields hold them; the focus goes on to the length.
  void StartFrom(const std::array<QString, 3>& date);

  // The controls, as the table of positions built them.
  const quorvane::deadlines::DeadlineControls& Controls() const { return controls_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  CalendarSupplier calendar_;
  quorvane::deadlines::DeadlineControls controls_;
  std::unique_ptr<quorvane::deadlines::DeadlineResult> result_;
  std::unique_ptr<quorvane::deadlines::DeadlineEntry> entry_;
};

}  // namespace quorvane
