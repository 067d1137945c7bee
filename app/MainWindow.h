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
// The window itself wires them together, loads and closes, and holds the
// keys that work wherever its focus is, each an action of its own: F1 the
// help, Ctrl+Return "Calcola", Ctrl+C the summary, Esc the open calendar
// closed, the context-menu key (and Shift+F10) the results' menu, Ctrl+L and
// Ctrl+T the two dialogs. Enter in a text field moves on as Tab does; the
// arrows on the mode options are the mode bar's.
//
// Setting an entry field's text in code runs that field's change rules at
// once, nested inside the code that set it; the mode switch, the calendar and
// the current-time buttons rely on this.
#pragma once

#include <QList>
#include <QWidget>
#include <memory>
#include <vector>

#include "WindowState.h"

class QAction;
class QContextMenuEvent;
class QKeyEvent;

namespace quorvane {
class CalculationSummary;
class CalculatorWindow;
class DateTimeEntry;
class HolidayCalendar;
class LocalHolidays;
struct MainControls;
class ModeBar;
class PerpetualCalendar;
class ResultPanel;
class StatusClock;
class Toolbar;
namespace deadlines {
class DeadlineLauncher;
}
}  // namespace quorvane

namespace quorvane {

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  // Inner size: everything down to the bottom of the mode bar (287 pixels)
  // and the status bar beneath it; the parked controls below stay hidden.
  static constexpr int kClientWidth = 474;
  static constexpr int kModeBarBottom = 287;

  // Builds and sets up the window; it still has to be shown.
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  // "Quorvane 2.0": the program's name, its major and minor version.
  static QString CaptionText();

  // "Calcola" and Ctrl+Return: from the fields to the result boxes, or to
  // the message that explains why there are none.
  void calculate();

  // The controls, as the table of positions built them.
  const quorvane::MainControls& Controls() const { return *controls_; }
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
  CalculatorWindow* MiniCalc() const;
  // What this window shares with the windows it opens (the pushpin).
  const quorvane::WindowState& State() const { return windowState_; }

 signals:
  // Closing has released everything; the program ends now.
  void Unloaded();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Enter in a text field, which the field lets through, moves on as Tab.
  void keyPressEvent(QKeyEvent* event) override;
  // A right click anywhere in the window that no control takes for itself:
  // over a disabled control too, whose click comes here.
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void SetLooks();
  void BuildParts(const quorvane::MainControls& controls);
  void SetUp();
  void AddKeys();
  // Closing: the help page of the run, the clock, the balloons and the other
  // windows go; once only.
  void Release();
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
  // Esc: the open calendar closes and the button that opened it has the focus.
  void CloseCalendarToItsButton();
  // The context-menu key: the results' menu under the focused control, where
  // a keyboard user is looking.
  void ShowMenuUnderFocus();
  // The entries of the results' menu that open other windows: their keys,
  // and a place at the end of the entry fields' edit menus.
  void OfferAdditions(const QList<QAction*>& entries);

  quorvane::WindowState windowState_;
  std::unique_ptr<quorvane::MainControls> controls_;
  std::unique_ptr<quorvane::LocalHolidays> holidays_;
  std::unique_ptr<quorvane::DateTimeEntry> entry_;
  std::unique_ptr<quorvane::ResultPanel> results_;
  std::unique_ptr<quorvane::ModeBar> modes_;
  std::unique_ptr<quorvane::Toolbar> tools_;
  std::unique_ptr<quorvane::CalculationSummary> summary_;
  std::unique_ptr<quorvane::StatusClock> status_;
  std::unique_ptr<quorvane::PerpetualCalendar> calendar_;
  std::unique_ptr<quorvane::deadlines::DeadlineLauncher> deadlines_;
  QAction* closeCalendar_ = nullptr;  // Esc, enabled while the calendar is open

  bool centred_ = false;
  bool unloaded_ = false;
};

}  // namespace quorvane
