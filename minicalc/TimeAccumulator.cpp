#include "TimeAccumulator.h"

#include <QLabel>
#include <QPushButton>

#include "BoxCheck.h"
#include "EntryField.h"
#include "FormTable.h"
#include "ModeBar.h"
#include "quorvane/Accumulators.h"
#include "quorvane/FieldRules.h"
#include "quorvane/Format.h"
#include "quorvane/TextConversions.h"

namespace quorvane::minicalc {

namespace {

using forms::EntryField;

int ValueOf(const EntryField* box) {
  return ToInteger(box->text().toStdString()).value_or(0);
}

QString TwoDigits(int value) {
  return QString::fromStdString(FormatValue(static_cast<double>(value), "00"));
}

std::array<EntryField*, 6> TimeBoxes(const forms::FormControls& controls) {
  std::array<EntryField*, 6> boxes{};
  for (int i = 0; i < 6; ++i) boxes[i] = controls.Get<EntryField>("txtCalc", i);
  return boxes;
}

AccumulatorPanel::Start StartOf(const forms::FormControls& controls) {
  const std::array<EntryField*, 6> boxes = TimeBoxes(controls);
  return {.caption = controls.Get<QLabel>("lblTime", 2),
          .boxes = {boxes[0], boxes[1], boxes[2]},
          .patterns = {"00", "00", "00"},
          .separator = QLatin1Char(':'),
          .menuArea = {controls.Find("picCalc(0)"), controls.Find("lblTime(2)"),
                       controls.Find("lblTime(0)")}};
}

}  // namespace

TimeAccumulator::TimeAccumulator(const forms::FormControls& controls, const ModeBar& choices)
    : AccumulatorPanel(controls.Find("picBase(0)"), StartOf(controls)),
      choices_(choices),
      txtCalc_(TimeBoxes(controls)),
      cmdSommaOre_(controls.Get<QPushButton>("cmdSommaOre")) {
  for (int i = 0; i < 6; ++i) {
    EntryField* box = txtCalc_[i];
    connect(box, &QLineEdit::textChanged, this, [this, i] { txtCalc_Change(i); });
    connect(box, &EntryField::gotFocus, box, &EntryField::selectWholeText);
  }
  connect(cmdSommaOre_, &QPushButton::clicked, this, [this] { cmdSommaOre_Click(); });
}

void TimeAccumulator::SetExtendedFormat(bool extended) {
  kinds_ = extended ? kLongBoxTimeKinds : kBoxTimeKinds;
  for (int i = 4; i < 6; ++i) txtCalc_[i]->setTypingMaxLength(FieldMaxLength(kinds_[i]));
}

void TimeAccumulator::Reset() {
  // Each write runs the box's change check, whose focus moves the final
  // focus move below overrides.
  for (EntryField* box : txtCalc_) box->setText(QStringLiteral("000"));
  FocusAmount();
}

void TimeAccumulator::FocusAmount() {
  FocusAndSelect(txtCalc_[3]);
}

void TimeAccumulator::txtCalc_Change(int index) {
  EntryField* box = txtCalc_[index];
  // The minutes and seconds to add may be any amount the box can hold: 75 is
  // 1 h 15 min.
  const TypedText typed = ApplyTyped(kinds_[index], box->text().toStdString());
  if (!typed.keep) return RefuseBox(box);
  if (!typed.full) return;
  // The seconds move on to "=", the others to the next box.
  if (index % 3 == 2) {
    cmdSommaOre_->setFocus();
  } else {
    FocusAndSelect(txtCalc_[index + 1]);
  }
}

void TimeAccumulator::cmdSommaOre_Click() {
  for (EntryField* box : txtCalc_)
    if (box->text().isEmpty()) box->setText(QStringLiteral("000"));

  const ClockTime start{ValueOf(txtCalc_[0]), ValueOf(txtCalc_[1]), ValueOf(txtCalc_[2])};
  const ClockTime amount{ValueOf(txtCalc_[3]), ValueOf(txtCalc_[4]), ValueOf(txtCalc_[5])};
  const ClockTime result = AccumulateTime(start, choices_.AddsToTime(), amount);

  txtCalc_[0]->setText(TwoDigits(result.hours));
  txtCalc_[1]->setText(TwoDigits(result.minutes));
  txtCalc_[2]->setText(TwoDigits(result.seconds));
  for (int i = 3; i < 6; ++i) txtCalc_[i]->setText(QStringLiteral("000"));
  FocusAmount();
}

}  // namespace quorvane::minicalc
