// The calculator's mode and unit bar: the two modes ("Tempo", "Data"), add or
// subtract in each mode, the time format and the unit of the date mode, the
// captions that show these choices, the title and the help line.
//
// Add or subtract is complete here: the click sounds and the caption over the
// amount follows. A new mode, format or unit also resets the boxes of the
// panels, so the bar only reports it; the window then shows it here in turn:
//
//   connect(&modes, &CalculatorModeBar::unitChosen, ...);  // sound, modes.ShowUnit(i), Reset
//   modes.ShowUnit(2);                                     // "mesi", the months' help line
//   modes.DateUnit();                                      // IntervalUnit::Month once chosen
#pragma once

#include <QObject>
#include <array>
#include <cstdint>

#include "quorvane/SerialDate.h"

class QLabel;
class QRadioButton;
class QWidget;

namespace quorvane::minicalc {

struct CalcModeControls;

class CalculatorModeBar : public QObject {
  Q_OBJECT

 public:
  explicit CalculatorModeBar(const CalcModeControls& controls);

  // The time mode is on exactly while "Tempo" is selected.
  bool IsTimeMode() const;
  // The caption of the selected mode, "Tempo" or "Data".
  QString ModeName() const;
  // Whether "=" adds (or subtracts) in the time mode, and in the date mode.
  bool AddsToTime() const;
  bool AddsToDate() const;
  // The unit of the date mode's amount.
  IntervalUnit DateUnit() const;

  // The title and the help line of the opening: the time mode's, in the
  // normal format; each mode's help line starts again from its first choice.
  void ShowOpeningTexts();
  // The texts of a newly chosen mode (0 time, 1 date): the help line of the
  // format or unit last chosen there and the mode's title; the time formats
  // show only in the time mode.
  void ShowMode(std::int16_t mode);
  // The caption of the amount's format (0 normal, 1 extended) and its help line.
  void ShowFormat(std::int16_t format);
  // The caption of the unit (0 days, 1 weeks, 2 months, 3 quarters) and its help line.
  void ShowUnit(std::int16_t unit);

  // The "+" and "-" keys: add or subtract in the current mode, as a click on
  // its option chooses it.
  void SelectAdd();
  void SelectSubtract();

  // Texts by mode (0, 1) and by help index (0-1 the time formats, 2-5 the
  // units); other values leave the label as it is.
  void ShowTitle(std::int16_t mode);
  void ShowHelpText(std::int16_t index);

 signals:
  void modeChosen(std::int16_t mode);
  void formatChosen(std::int16_t format);
  void unitChosen(std::int16_t unit);
  // An arrow key chose another mode, format or unit. Its handling, Reset
  // included, has run, and only then did the option take the focus, which
  // belongs where Reset put it.
  void focusTakenFromReset();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Add (0) or subtract (1) chosen: the click and the caption over the amount.
  void showTimeOperation(std::int16_t index);
  void showDateOperation(std::int16_t index);
  // Arrow keys that move the selection within an option group; true when
  // the key was handled.
  bool ArrowOnOption(QRadioButton* option, QEvent* event);
  // The choices that reset the boxes, for telling whether an arrow changed one.
  std::array<bool, 8> ResettingChoices() const;

  // By index: time and date; normal and extended format; add and subtract;
  // days, weeks, months and quarters.
  std::array<QRadioButton*, 2> modes_{};
  std::array<QRadioButton*, 2> formats_{};
  std::array<QRadioButton*, 2> timeOperations_{};
  std::array<QRadioButton*, 2> dateOperations_{};
  std::array<QRadioButton*, 4> units_{};
  QWidget* formatBox_ = nullptr;
  QLabel* title_ = nullptr;
  QLabel* help_ = nullptr;
  QLabel* timeOperation_ = nullptr;  // "Somma" or "Sottrai"
  QLabel* timeFormat_ = nullptr;     // the format of the time to add
  QLabel* dateOperation_ = nullptr;
  QLabel* dateUnit_ = nullptr;  // the unit of the amount

  // The help line to show again when the user comes back to a mode.
  std::int16_t timeHelp_ = 0;  // 0 normal format, 1 extended format
  std::int16_t dateHelp_ = 2;  // 2 days, 3 weeks, 4 months, 5 quarters

  // An arrow key being handed on to its option.
  bool forwardingArrow_ = false;
};

}  // namespace quorvane::minicalc
