// The main window: two dates and/or two times typed into segmented fields, a
// mode ("Ora", "Data+Ora", "Data"), two options for date periods, and
// "Calcola", which fills the result boxes.
//
// The window is the only one open all the time; closing it ends the program.
// It is made of parts that own their controls and their state, each built
// from its rows of the control table (MainControls.h), whose names are also
// the controls' objectNames ("txtData(3)", "lblTotali(8)"):
//
//   Entry()     the date and time fields and the buttons beside them
//   Results()   the result boxes, the weekday names and the balloons
//   Modes()     the mode bar, the date options and "Calcola"
//   Tools()     the toolbar pictures and the pushpin
//   Summary()   the calculation as copied to the clipboard
//   Calendar()  the perpetual calendar below a date box
//   Status()    the status bar with its clock
//   Holidays()  the local holidays the user chose, which every count takes
//
// The results' context menu, which a right click anywhere in the window
// outside the text fields opens, also opens the local holidays' dialog
// (Ctrl+L) and the deadline window (Ctrl+T, deadlines/); the text fields'
// edit menus end with the same two entries.
//
// The window itself wires them together, loads and closes, and sees every key
// before the focused control (Enter as Tab, Ctrl+C for the summary, the
// arrows on the mode options).
//
// Event handlers are named control_Event and run synchronously. Setting an
// entry field's text in code runs that field's change rules at once, nested
// inside the code that set it; the mode switch, the calendar and the
// current-time buttons rely on this.
#pragma once

#include <QList>
#include <QWidget>
#include <memory>
#include <vector>

#include "WindowState.h"

class QAction;
class QKeyEvent;
class frmMiniCalc;

namespace quorvane {
class CalculationSummary;
class DateTimeEntry;
class HolidayCalendar;
class LocalHolidays;
class MainControls;
class ModeBar;
class PerpetualCalendar;
class ResultPanel;
class StatusClock;
class Toolbar;
namespace deadlines {
class DeadlineLauncher;
}
}  // namespace quorvane

class frmMain : public QWidget {
  Q_OBJECT

 public:
  // Inner size: everything down to the bottom of the mode bar (287 pixels)
  // and the status bar beneath it; the parked controls below stay hidden.
  static constexpr int kClientWidth = 474;
  static constexpr int kModeBarBottom = 287;

  // Builds and loads the window (Form_Load); it still has to be shown.
  explicit frmMain(QWidget* parent = nullptr);
  ~frmMain() override;

  // "Quorvane 2.0": the program's name, its major and minor version.
  static QString CaptionText();

  // "Calcola": from the fields to the result boxes, or to the message that
  // explains why there are none.
  void cmdCalcola_Click();

  quorvane::DateTimeEntry& Entry() const { return *entry_; }
  quorvane::ResultPanel& Results() const { return *results_; }
  quorvane::ModeBar& Modes() const { return *modes_; }
  quorvane::Toolbar& Tools() const { return *tools_; }
  quorvane::CalculationSummary& Summary() const { return *summary_; }
  quorvane::PerpetualCalendar* Calendar() const { return calendar_.get(); }
  quorvane::StatusClock* Status() const { return status_.get(); }
  quorvane::LocalHolidays& Holidays() const { return *holidays_; }
  // The holidays of every count, calendar and text of this window: the
  // national ones and the user's local ones. The same object for the
  // window's whole life.
  const quorvane::HolidayCalendar& holidayCalendar() const;
  // The sequential calculator the toolbar opened, while it is open.
  frmMiniCalc* MiniCalc() const;
  // What this window shares with the windows it opens (the pushpin).
  const quorvane::WindowState& State() const { return windowState_; }

 signals:
  // Closing has released everything; the program ends now.
  void Unloaded();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Key preview: sees each key before the focused control.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetLooks();
  void BuildParts(const quorvane::MainControls& controls);
  void Form_Load();
  void Form_Unload();
  bool Form_KeyPress(QObject* watched, int key);
  // F1, Esc and Ctrl+Return, which desktop users expect; true when taken.
  bool DesktopKey(const QKeyEvent& key);
  // After loading, when the status bar holds the toolbar.
  void SetTabOrder(const std::vector<QWidget*>& tableStops);
  void CentreOnScreen();

  // What the parts ask of each other.
  void ClearResults();
  void HideCalendar();
  void OpenCalendar(int side, QWidget* dateBox);
  // "Festività locali…": the dialog, and what its choice changes.
  void EditLocalHolidays();
  // What a change of the local holidays changes in the window.
  void HolidaysChanged();
  // "Calcolo scadenze…", from the start date when it is typed in full.
  void OpenDeadlines();
  // The entries of the results' menu that open other windows: their keys,
  // and a place at the end of the entry fields' edit menus.
  void OfferAdditions(const QList<QAction*>& entries);

  quorvane::WindowState windowState_;
  std::unique_ptr<quorvane::LocalHolidays> holidays_;
  std::unique_ptr<quorvane::DateTimeEntry> entry_;
  std::unique_ptr<quorvane::ResultPanel> results_;
  std::unique_ptr<quorvane::ModeBar> modes_;
  std::unique_ptr<quorvane::Toolbar> tools_;
  std::unique_ptr<quorvane::CalculationSummary> summary_;
  std::unique_ptr<quorvane::StatusClock> status_;
  std::unique_ptr<quorvane::PerpetualCalendar> calendar_;
  std::unique_ptr<quorvane::deadlines::DeadlineLauncher> deadlines_;

  bool centred_ = false;
  bool unloaded_ = false;
};
