// The date accumulator panel: a running date in three boxes (day, month,
// year), an amount in a fourth, and its "=", which makes the result the new
// start:
//
//   31/01/2009  "+"  1 month  "="  ->  28/02/2009, the amount kept for the next "="
//
// Add or subtract and the unit (days, weeks, months, quarters) are the mode
// bar's choices. The year box takes no year beyond 2300: it says so and
// resets the panel.
#pragma once

#include "AccumulatorPanel.h"

class QPushButton;

namespace quorvane::minicalc {

class CalculatorModeBar;
struct CalcDateControls;

class DateAccumulator : public AccumulatorPanel {
  Q_OBJECT

 public:
  DateAccumulator(const CalcDateControls& controls, const CalculatorModeBar& choices);

  // Today's date into the date boxes, the year first, then month and day.
  void WriteToday();

  // The amount box set for the unit ("0000" days, "000" weeks or months,
  // "00" quarters, as long as it may be typed), today's date, the focus to
  // the amount.
  void Reset() override;
  void FocusAmount() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What a date box keeps of the text typed into it, and where the focus
  // goes once the box is full.
  void checkTyped(int index);
  // Leaving a day or month box pads it to two digits.
  void padOnLeaving(int index);
  // "=": the start date moved by the amount becomes the new start.
  void accumulate();
  void RefuseYearAboveLimit();

  const CalculatorModeBar& choices_;
  // Day, month, year.
  std::array<forms::EntryField*, 3> dateBoxes_{};
  forms::EntryField* amount_ = nullptr;
  QPushButton* equals_ = nullptr;

  // Why the last date box lost the focus: leaving the window is not leaving the box.
  int lastFocusOutReason_ = 0;
  // Reset writes the year box, whose check may call Reset again.
  bool resetting_ = false;
};

}  // namespace quorvane::minicalc
