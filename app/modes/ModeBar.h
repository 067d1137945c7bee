// The mode bar picOption with the three modes optDataTime(0..2), "Ora"
// (TimeOnly), "Data+Ora" (DateAndTime) and "Data" (DateOnly), each with its
// picture; "Calcola"; the two date options, chkDayInt ("Calcola la data
// 'Fine' come giorno intero") and chkWorkSat ("Calcola il sabato come
// festivo"); and the frame imgBorder behind the area the mode uses.
//
// Choosing a mode resets the window for it, as the mode table says: the
// fields emptied, those of the mode enabled with their captions, buttons and
// totals, the others disabled, the mode's picture shown, the frame moved
// behind the active area, the focus on the mode's first field and the results
// blanked. Ticking either option recomputes at once when the fields it needs
// are filled and otherwise blanks the results.
//
//   SelectMode(CalcMode::DateOnly)  ->  txtData(0..5) enabled and empty,
//                                       txtTime(0..5) disabled with "00",
//                                       focus on txtData(0)
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "explanations/ResultExplanations.h"
#include "quorvane/CalcCommand.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace quorvane {

class DateTimeEntry;
struct ModeControls;
class ResultPanel;

namespace forms {
class Picture;
}

class ModeBar : public QObject {
  Q_OBJECT

 public:
  // What the bar asks of the rest of the window.
  struct Hooks {
    std::function<void()> hideCalendar;
    // "Calcola": calculate.
    std::function<void()> calculate;
  };

  // Takes the bar and the options from the window's table; the mode switch
  // reaches the fields and the results through their parts.
  ModeBar(const ModeControls& controls, DateTimeEntry& entry, ResultPanel& results, Hooks hooks);

  // As a click on the mode's option: the switch runs also when the mode is
  // already selected.
  void SelectMode(CalcMode mode);
  CalcMode Mode() const;
  // The caption of the selected option: "Ora", "Data+Ora" or "Data".
  QString ModeName() const;

  void modeChosen(int index);
  void wholeDayToggled();
  void saturdayToggled();

  // True while "Calcola il sabato come festivo" is ticked.
  bool SaturdayIsHoliday() const { return saturdayIsHoliday_; }
  // The ticks of the two options, applied by the mode or not.
  DateOptions Ticks() const;
  // Ticks or unticks an option as code does, also while its box is
  // disabled; a change of the tick runs the box's handler.
  void TickWholeDay(bool ticked);
  void TickSaturdayIsHoliday(bool ticked);
  // The captions of the options that the mode applies (their boxes enabled)
  // and that are ticked.
  QStringList AppliedOptions() const;

  // One of the three mode options.
  bool IsModeOption(const QObject* object) const;

  // Loading: the gradient fills the bar but for its last row and column, and
  // the frame surrounds the time area.
  void FitGradient();
  void FrameTimeArea();

  // The bar, which takes the focus after a day was picked in the calendar.
  QWidget* Bar() const { return bar_; }
  // The frame picture behind the active area.
  QWidget* Frame() const;

 protected:
  // The arrows on a mode option.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Calculate();
  void KeepTabStopOnSelected();

  DateTimeEntry& entry_;
  ResultPanel& results_;
  Hooks hooks_;

  QWidget* bar_ = nullptr;
  forms::Picture* gradient_ = nullptr;
  forms::Picture* frame_ = nullptr;
  std::array<forms::Picture*, 3> modePictures_{};
  std::array<QRadioButton*, 3> modeOptions_{};
  QCheckBox* wholeDayOption_ = nullptr;
  QCheckBox* saturdayOption_ = nullptr;
  std::array<QLabel*, 2> optionCaptions_{};
  QPushButton* calculateButton_ = nullptr;

  bool saturdayIsHoliday_ = false;
  bool forwardingArrow_ = false;
};

}  // namespace quorvane
