// The time accumulator panel: a running time of day in txtCalc(0..2), the
// hours, minutes and seconds to add or subtract in txtCalc(3..5), and its "="
// (cmdSommaOre), which makes the result the new start:
//
//   23:00:00  "+"  02:00:00  "="  ->  01:00:00, the amount back to 000:000:000
//
// Whether "=" adds or subtracts is the mode bar's choice.
#pragma once

#include <array>

#include "AccumulatorPanel.h"
#include "quorvane/FieldRules.h"

class QPushButton;

namespace quorvane::forms {
class FormControls;
}

namespace quorvane::minicalc {

class ModeBar;

class TimeAccumulator : public AccumulatorPanel {
  Q_OBJECT

 public:
  TimeAccumulator(const forms::FormControls& controls, const ModeBar& choices);

  // The extended format lets the minutes and seconds to add take a third
  // digit (up to 999); the start boxes and the hours keep two.
  void SetExtendedFormat(bool extended);

  // "000" in all six boxes, the focus to the hours to add.
  void Reset() override;
  void FocusAmount() override;

 private:
  void txtCalc_Change(int index);
  void cmdSommaOre_Click();

  const ModeBar& choices_;
  std::array<forms::EntryField*, 6> txtCalc_{};
  QPushButton* cmdSommaOre_ = nullptr;
  // The kinds of the six boxes in the time format chosen.
  const FieldKind* kinds_ = kBoxTimeKinds;
};

}  // namespace quorvane::minicalc
