// The main window's perpetual calendar: a small month panel that hangs below
// a date box and writes the day picked into that side's three date fields.
//
// Six weeks of seven days, Monday first. Days of the month show in normal
// weight, Sundays and the holidays of the window's calendar (the national
// ones, Easter Monday included, and any local ones) in bold red, days of the
// neighbouring months greyed out, today on a coloured patch. Each day's
// accessible description says the same in words: "venerdì 25 dicembre 2026,
// festivo (Natale), oggi".
//
//   March 2009 (the 1st is a Sunday): cells 1..6 hold 23..28 February greyed,
//   cell 7 holds 1 in bold red, cell 42 holds 5 April greyed.
//
// The scroll bar's positions 1..12 are the months; 0 and 13 only carry the
// display across a year, never below 1900 or above 2100:
//
//   forward from December 2009 -> January 2010
//   forward from December 2100 -> January 2100
//   back from January 1900     -> December 1900
//
// From the keyboard: Tab goes from the mode bar, which takes the focus when
// the calendar opens, to the scroll bar, whose arrow keys step the months,
// and on to one day cell; there the arrows, Home, End, Page Up and Page Down
// move through the days and months, and Space or Enter picks the day.
//
// Every step runs on the window's event thread; setting the scroll position
// or a date field's text runs its change handling at once, nested.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <functional>

#include "FormTable.h"
#include "Shape.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QScrollBar;
class QWidget;

namespace quorvane {

class HolidayCalendar;

class PerpetualCalendar : public QObject {
  Q_OBJECT

 public:
  static constexpr int kCells = 42;
  static constexpr int kFirstYear = 1900;  // stepping stops here...
  static constexpr int kLastYear = 2100;   // ...and here

  // The hidden panel and its shadow become children of the form when first
  // needed: on opening, or when one of the calls below needs its controls.
  explicit PerpetualCalendar(QWidget* form);

  // Builds the panel now if it was not built yet, drawn on the month last
  // prepared; every accessor of a control below does so.
  void EnsureBuilt() const;
  bool IsBuilt() const { return panel_ != nullptr; }

  // The window's six txtData fields (day, month, year of the start, then of
  // the end), whose change handling runs inside setText; the control that
  // takes the focus after opening and after a pick; the window's ClearResults.
  void Attach(std::array<QLineEdit*, 6> dateFields, QWidget* focusAfterPick,
              std::function<void()> clearResults);

  // The holidays drawn in red from now on, kept by reference; the national
  // ones until this is called. A shown month is drawn again.
  void UseHolidays(const HolidayCalendar& holidays);

  // Opens the calendar for side index (0 start, 1 end) just below dateBox.
  void openBelow(int index, QWidget* dateBox);

  // Makes the calendar ready, hidden, on the month typed on that side when it
  // is valid, else on the current month; a side other than 0 or 1 always
  // takes the current month.
  void PrepareCalendar(int side);

  // Caption and 42 cells for a month (1..12) of a year.
  void DrawCalendar(int month, int year);

  void monthBarMoved();
  void captionEntered();
  void dayPressed(int index);
  void dayReleased(int index);
  void dayClicked(int index);

  // Closes the panel and its shadow.
  void Hide();
  // The panel is shown; its shadow on its own tells whether it went along.
  bool IsOpen() const;
  bool IsShadowShown() const;
  // The month and year shown, as the caption writes them (" MAR 2009").
  QString CaptionText() const;
  // Where the month bar stands: the months are 1..12, 0 and 13 step the year.
  int ScrollPosition() const;

  int CalendarMonth() const { return calendarMonth_; }
  int CalendarYear() const { return calendarYear_; }
  int CalendarSide() const { return calendarSide_; }
  // The day cell that Tab reaches in the grid (see CellKeyPress).
  int KeyboardCell() const { return keyboardCell_; }

  QLabel* Cell(int k) const;  // GIORNO(k), k = 1..42
  QWidget* Panel() const { return EnsureBuilt(), panel_; }
  QWidget* Shadow() const { return EnsureBuilt(), shadow_; }
  QScrollBar* Scroll() const { return EnsureBuilt(), scroll_; }
  QLineEdit* Caption() const { return EnsureBuilt(), caption_; }
  QWidget* TodayMarker() const { return EnsureBuilt(), today_; }

 signals:
  // The panel was shown or hidden.
  void openChanged(bool open);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  int CellIndexOf(const QObject* object) const;
  bool ScrollKeyPress(const QKeyEvent& key);
  bool CellKeyPress(int index, const QKeyEvent& key);
  void SetKeyboardCell(int k);
  int FirstDayCell() const;  // the cells of the 1st and the last day of the shown month
  int LastDayCell() const;
  void MoveScroll(int position);
  void ClearResults();
  void FocusAfterPick();

  QWidget* form_;
  QWidget* panel_ = nullptr;
  forms::Shape* shadow_ = nullptr;
  QScrollBar* scroll_ = nullptr;
  QLineEdit* caption_ = nullptr;
  forms::Shape* today_ = nullptr;
  std::array<QLabel*, kCells> cells_{};

  std::array<QLineEdit*, 6> dateFields_{};
  QWidget* focusAfterPick_ = nullptr;
  std::function<void()> clearResults_;
  const HolidayCalendar* holidays_ = nullptr;  // nullptr: the national holidays

  int calendarMonth_ = 0;
  int calendarYear_ = 0;
  int calendarSide_ = 0;
  int preparedSide_ = -1;  // of the last PrepareCalendar before the panel was built
  int keyboardCell_ = 1;
};

}  // namespace quorvane
