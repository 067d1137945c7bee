// The time accumulator panel: a running time of day in three boxes, the
// hours, minutes and seconds to add or subtract in three more, and its "=",
// which makes the result the new start:
//
//   23:00:00  "+"  02:00:00  "="  ->  01:00:00, the amount back to 000:000:000
//
// Whether "=" adds or subtracts is the mode bar's choice.
#pragma once

#include <array>

#include "AccumulatorPanel.h"
#include "quorvane/FieldRules.h"

class QPushButton;

namespace quorvane::minicalc {

class CalculatorModeBar;
struct CalcTimeControls;

class TimeAccumulator : public AccumulatorPanel {
  Q_OBJECT

 public:
  TimeAccumulator(const CalcTimeControls& controls, const CalculatorModeBar& choices);

  // The extended format lets the minutes and seconds to add take a third
  // digit (up to 999); the start boxes and the hours keep two.
  void SetExtendedFormat(bool extended);

  // "000" in all six boxes, the focus to the hours to add.
  void Reset() override;
  void FocusAmount() override;

 private:
  // What a box keeps of the text typed into it, and where the focus goes
  // once the box is full.
  void checkTyped(int index);
  // "=": the start plus or minus the amount becomes the new start.
  void accumulate();

  const CalculatorModeBar& choices_;
  // The start's hours, minutes and seconds, then the amount's.
  std::array<forms::EntryField*, 6> boxes_{};
  QPushButton* equals_ = nullptr;
  // The kinds of the six boxes in the time format chosen.
  const FieldKind* kinds_ = kBoxTimeKinds;
};

}  // namespace quorvane::minicalc
