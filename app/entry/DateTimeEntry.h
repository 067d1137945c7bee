// The twelve segmented fields of the main window, txtData(0..5) for the day,
// month and year of the start and of the end and txtTime(0..5) for their
// hours, minutes and seconds, with their boxes, separators and captions and
// the buttons beside them: a calendar beside each date, the current time
// beside each time.
//
// Every change of a field runs its change rules at once, nested inside the
// code that set the text: only numbers stay, a value out of range is wiped
// with a beep, a full field moves the focus on, and the results are blanked.
//
//   txtData(0) typed "3", "5"  ->  "" and beeps (35 is no day of a month)
//   txtData(0) typed "2", "9"  ->  "29", focus on txtData(1)
//   txtTime(0) typed "0", "0"  ->  "00", focus on txtTime(1)
//
// One-digit months, years and times get their leading zero when the field
// loses the focus; a one-digit day gets it when its month field is entered.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "quorvane/CalcCommand.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quorvane {

struct EntryControls;

namespace forms {
class EntryField;
}

// The texts of six fields as the engine reads them.
FieldTexts ToFieldTexts(const std::array<QString, 6>& texts);

class DateTimeEntry : public QObject {
  Q_OBJECT

 public:
  // What the fields ask of the rest of the window.
  struct Hooks {
    std::function<void()> clearResults;
    std::function<void()> hideCalendar;
    // Opens the calendar for a side (0 start, 1 end) below its date box.
    std::function<void(int side, QWidget* dateBox)> openCalendar;
  };

  // What a mode enables; everything else stays as Disable left it.
  struct Enabled {
    bool nowTimeButtons;  // cmdNowTime(0..1)
    bool nowDateButtons;  // cmdNowData(0..1)
    bool timeCaptions;    // lblLabel(0..1)
    bool dateCaptions;    // lblLabel(10..11)
    bool timeSeparators;  // lblSeparatore(4..7)
    bool dateSeparators;  // lblSeparatore(0..3)
    bool timeFields;      // enabled and empty; otherwise disabled and "00"
    bool dateFields;      // enabled and empty; otherwise disabled and empty
  };

  // Takes the fields and the controls around them from the window's table.
  DateTimeEntry(const EntryControls& controls, Hooks hooks);

  // True exactly when 1 <= Mese <= 12 and 1000 <= Anno <= 2100: a month and
  // year the calendar can open on.
  static bool IsCorrect(std::int16_t Mese, std::int16_t Anno);

  // The texts as they stand: start day, month, year, then end day, month,
  // year; start hours, minutes, seconds, then end hours, minutes, seconds.
  std::array<QString, 6> DateTexts() const;
  std::array<QString, 6> TimeTexts() const;
  // The fields the mode needs all hold text (AreFieldsFilled).
  bool IsFilled(CalcMode mode) const;

  // The first steps of a mode switch: separators, captions and buttons
  // disabled, then every field emptied (running its change rules on the way)
  // and disabled, the date fields first.
  void Disable();
  void Enable(const Enabled& groups);
  // The first field of the dates or of the times takes the focus, when it
  // can: a disabled field, or a window not shown yet, keeps it where it is.
  void FocusFirstDateField();
  void FocusFirstTimeField();
  // The calendar button of a side (0 start, 1 end), as it can take the focus.
  void FocusCalendarButton(int side);
  // The end hour shows whether the end date counts as a whole day: "24", else
  // "00" (in "Data", where the time fields are off and hold "00").
  void ShowWholeDay(bool wholeDay);

  // The buttons beside the boxes; index 0 the start, 1 the end.
  void setCurrentTime(int index);
  void openCalendar(int index);

  // The six date fields, which the calendar writes a picked day into.
  std::array<QLineEdit*, 6> DateFields() const;

  // Entries of the window that end every field's edit menu, after a separator:
  //   Annulla ... Seleziona tutto | Festività locali… Ctrl+L | Calcolo scadenze… Ctrl+T
  void EndEditMenusWith(QList<QAction*> entries);
  // The window's own keys that the fields refuse (Ctrl+C): Qt leaves a key a
  // shortcut takes off the edit menu it builds, which would lose its usual
  // "Copia Ctrl+C"; they step aside while the menu is built.
  void KeepEditMenuKeysBeside(QList<QAction*> windowKeys);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using Field = forms::EntryField;

  void dateFieldChanged(int index);
  void timeFieldChanged(int index);
  void dateFieldEntered(int index);
  void timeFieldEntered(int index);
  void dateFieldLeft(int index);
  void timeFieldLeft(int index);
  void MoveFocusTo(QWidget* field);
  void ClearResults();
  void HideCalendar();

  Hooks hooks_;
  std::array<Field*, 6> dateFields_{};
  std::array<Field*, 6> timeFields_{};
  std::array<QFrame*, 4> boxes_{};
  std::array<QLabel*, 8> separators_{};
  std::array<QLabel*, 2> timeCaptions_{};  // lblLabel(0..1)
  std::array<QLabel*, 2> dateCaptions_{};  // lblLabel(10..11)
  std::array<QPushButton*, 2> calendarButtons_{};
  std::array<QPushButton*, 2> nowButtons_{};
  QList<QAction*> menuEntries_;
  QList<QAction*> windowKeys_;

  // The field that last gained the focus and has not lost it since: a field
  // that never had the focus must not act on a focus-lost event, which Qt
  // sends when a focus handler moves the focus on while it is moving.
  QPointer<QWidget> focusedField_;
};

}  // namespace quorvane
