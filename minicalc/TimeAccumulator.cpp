/*
 * Adds an amount of time to a start time, or subtracts it, and writes the result back as the new
 * start, so that repeated steps accumulate. Boxes 0 to 2 hold the start and 3 to 5 the amount,
 * each as hours, minutes, seconds. Every text change is checked against the box's entry in kinds_
 * and may move the focus on; "=" then reads all six boxes and asks the mode bar for the direction.
 */
#include "TimeAccumulator.h"

#include <QLabel>
#include <QPushButton>

#include "BoxCheck.h"
#include "CalculatorLayout.h"
#include "CalculatorModeBar.h"
#include "EntryField.h"
#include "quorvane/Accumulators.h"
#include "quorvane/FieldRules.h"
#include "quorvane/Format.h"
#include "quorvane/TextConversions.h"

namespace quorvane::minicalc {

namespace {

using forms::EntryField;

// Text that cannot be read as a number counts as 0.
int ValueOf(const EntryField* box) {
  return ToInteger(box->text().toStdString()).value_or(0);
}

QString TwoDigits(int value) {
  return QString::fromStdString(FormatValue(static_cast<double>(value), "00"));
}

// Boxes and patterns correspond by position. A free function, because its result is needed for the
// base class before the panel's own members exist.
AccumulatorPanel::Start StartOf(const CalcTimeControls& controls) {
  return {
      .caption = controls.timeStartCaption,
      .boxes = {controls.startHours, controls.startMinutes, controls.startSeconds},
      .patterns = {"00", "00", "00"},
      .separator = QLatin1Char(':'),
      .menuArea = {controls.timeStartBox, controls.timeStartCaption, controls.timeStartPattern}};
}

}  // namespace

TimeAccumulator::TimeAccumulator(const CalcTimeControls& controls, const CalculatorModeBar& choices)
    : AccumulatorPanel(controls.timePanel, StartOf(controls)),
      choices_(choices),
      boxes_{controls.startHours,  controls.startMinutes,  controls.startSeconds,
             controls.amountHours, controls.amountMinutes, controls.amountSeconds},
      equals_(controls.timeEquals) {
  for (int i = 0; i < 6; ++i) {
    EntryField* box = boxes_[i];
    // textChanged also fires for setText, so values written by Reset and accumulate pass through
    // checkTyped too.
    connect(box, &QLineEdit::textChanged, this, [this, i] { checkTyped(i); });
    connect(box, &EntryField::gotFocus, box, &EntryField::selectWholeText);
  }
  connect(equals_, &QPushButton::clicked, this, [this] { accumulate(); });
}

void TimeAccumulator::SetExtendedFormat(bool extended) {
  kinds_ = extended ? kLongBoxTimeKinds : kBoxTimeKinds;
  // kinds_ has to be set before this, as the lengths are derived from it. Only the amount's
  // minutes and seconds, boxes 4 and 5, change length.
  for (int i = 4; i < 6; ++i) boxes_[i]->setTypingMaxLength(FieldMaxLength(kinds_[i]));
}

void TimeAccumulator::Reset() {
  // Each write runs the box's change check, whose focus moves the final
  // focus move below overrides.
  for (EntryField* box : boxes_) box->setText(QStringLiteral("000"));
  FocusAmount();
}

void TimeAccumulator::FocusAmount() {
  FocusAndSelect(boxes_[3]);
}

void TimeAccumulator::checkTyped(int index) {
  EntryField* box = boxes_[index];
  // The minutes and seconds to add may be any amount the box can hold: 75 is
  // 1 h 15 min.
  const TypedText typed = ApplyTyped(kinds_[index], box->text().toStdString());
  if (!typed.keep) return RefuseBox(box);
  // A box that is not yet full keeps the focus. Once full, box 3 leads to box 4, while boxes 2 and
  // 5, the seconds, lead to "=".
  if (!typed.full) return;
  // The seconds move on to "=", the others to the next box.
  if (index % 3 == 2) {
    equals_->setFocus();
  } else {
    FocusAndSelect(boxes_[index + 1]);
  }
}

void TimeAccumulator::accumulate() {
  for (EntryField* box : boxes_)
    if (box->text().isEmpty()) box->setText(QStringLiteral("000"));

  const ClockTime start{ValueOf(boxes_[0]), ValueOf(boxes_[1]), ValueOf(boxes_[2])};
  const ClockTime amount{ValueOf(boxes_[3]), ValueOf(boxes_[4]), ValueOf(boxes_[5])};
  // The direction is read at this moment, so changing the option beforehand needs no other update.
  const ClockTime result = AccumulateTime(start, choices_.AddsToTime(), amount);

  boxes_[0]->setText(TwoDigits(result.hours));
  boxes_[1]->setText(TwoDigits(result.minutes));
  boxes_[2]->setText(TwoDigits(result.seconds));
  // With 01:00:00 and 30 minutes added, the start now shows 01:30:00 and the amount is zero again,
  // so another "=" adds nothing until a new amount is typed.
  for (int i = 3; i < 6; ++i) boxes_[i]->setText(QStringLiteral("000"));
  // Has to come last, since the writes above can move the focus through checkTyped.
  FocusAmount();
}

}  // namespace quorvane::minicalc
