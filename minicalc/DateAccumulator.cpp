#include "DateAccumulator.h"

#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>

#include "BoxCheck.h"
#include "CalculatorLayout.h"
#include "CalculatorModeBar.h"
#include "EntryField.h"
#include "Platform.h"
#include "quorvane/Accumulators.h"
#include "quorvane/FieldRules.h"
#include "quorvane/Format.h"
#include "quorvane/Messages.h"
#include "quorvane/SerialDate.h"

namespace quorvane::minicalc {

namespace {

using forms::EntryField;

// The amount box by unit, its length the field kind's (AmountFieldKind). A
// screen reader hears what the amount counts; the tooltip keeps naming days.
struct AmountBox {
  IntervalUnit unit;
  const char* spoken;  // accessible name
  const char* unitName;
};
constexpr AmountBox kAmountBoxes[] = {
    {IntervalUnit::Day, "giorni da sommare o sottrarre", "unità: giorni"},
    {IntervalUnit::Week, "settimane da sommare o sottrarre", "unità: settimane"},
    {IntervalUnit::Month, "mesi da sommare o sottrarre", "unità: mesi"},
    {IntervalUnit::Quarter, "trimestri da sommare o sottrarre", "unità: trimestri"}};

const AmountBox& AmountBoxOf(IntervalUnit unit) {
  for (const AmountBox& box : kAmountBoxes)
    if (box.unit == unit) return box;
  return kAmountBoxes[0];
}

QString FromStd(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Formatted(int value, const char* pattern) {
  return QString::fromStdString(FormatValue(static_cast<double>(value), pattern));
}

AccumulatorPanel::Start StartOf(const CalcDateControls& controls) {
  return {
      .caption = controls.dateStartCaption,
      .boxes = {controls.startDay, controls.startMonth, controls.startYear},
      .patterns = {"00", "00", "0000"},
      .separator = QLatin1Char('/'),
      .menuArea = {controls.dateStartBox, controls.dateStartCaption, controls.dateStartPattern}};
}

}  // namespace

DateAccumulator::DateAccumulator(const CalcDateControls& controls, const CalculatorModeBar& choices)
    : AccumulatorPanel(controls.datePanel, StartOf(controls)),
      choices_(choices),
      dateBoxes_{controls.startDay, controls.startMonth, controls.startYear},
      amount_(controls.dateAmount),
      equals_(controls.dateEquals) {
  for (int i = 0; i < 3; ++i) {
    EntryField* box = dateBoxes_[i];
    connect(box, &QLineEdit::textChanged, this, [this, i] { checkTyped(i); });
    connect(box, &EntryField::lostFocus, this, [this, i] { padOnLeaving(i); });
    connect(box, &EntryField::gotFocus, box, &EntryField::selectWholeText);
    box->installEventFilter(this);  // for the reason it loses the focus
  }
  connect(amount_, &EntryField::gotFocus, amount_, &EntryField::selectWholeText);
  // A press takes the focus as a click does, also one that did not come by
  // the mouse (an assistive tool's): the box left is completed before "="
  // reads it, and its completion's focus move is not the last one.
  connect(equals_, &QPushButton::pressed, this, [this] {
    if (!equals_->hasFocus()) equals_->setFocus(Qt::OtherFocusReason);
  });
  connect(equals_, &QPushButton::clicked, this, [this] { accumulate(); });
}

void DateAccumulator::WriteToday() {
  const SerialDate today = Today();
  dateBoxes_[2]->setText(Formatted(YearOf(today), "0000"));
  dateBoxes_[1]->setText(Formatted(MonthOf(today), "00"));
  dateBoxes_[0]->setText(Formatted(DayOf(today), "00"));
}

void DateAccumulator::Reset() {
  resetting_ = true;
  // Each write runs the box's change check, whose focus moves the final
  // focus move below overrides.
  const AmountBox& amount = AmountBoxOf(choices_.DateUnit());
  const int length = FieldMaxLength(AmountFieldKind(amount.unit));
  amount_->setTypingMaxLength(length);
  amount_->setAccessibleName(QString::fromUtf8(amount.spoken));
  amount_->setAccessibleDescription(QString::fromUtf8(amount.unitName));
  amount_->setText(QString(length, QLatin1Char('0')));  // "0000" for days
  WriteToday();
  FocusAmount();
  resetting_ = false;
}

void DateAccumulator::FocusAmount() {
  FocusAndSelect(amount_);
}

void DateAccumulator::RefuseYearAboveLimit() {
  CurrentPlatform().Beep();
  CurrentPlatform().ShowMessage(Window(), FromStd(kAccumulatorYearLimitMessage),
                                MessageIcon::Information);
  // Reset writes today's year into the year box, so a clock beyond the limit
  // would bring us back here from inside Reset.
  if (!resetting_) Reset();
}

void DateAccumulator::checkTyped(int index) {
  EntryField* box = dateBoxes_[index];
  // Day 0, month 0 and 31 April stay; "=" refuses them.
  const FieldKind kind = kBoxDateKinds[index];
  const TypedText typed = ApplyTyped(kind, box->text().toStdString());
  if (typed.keep) {
    if (!typed.full) return;
    if (kind == FieldKind::BoxYear) return FocusAmount();
    return FocusAndSelect(dateBoxes_[index + 1]);
  }
  // No number at all is refused with a beep; so is a day or month beyond its
  // bound, and a year beyond 2300 has its own message too.
  if (!ReadBoxValue(box)) return;
  if (kind != FieldKind::BoxYear) return RefuseBox(box);
  box->setText(QString());
  RefuseYearAboveLimit();
  if (box->text().size() == 4) FocusAmount();
}

bool DateAccumulator::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut)
    lastFocusOutReason_ = static_cast<QFocusEvent*>(event)->reason();
  return AccumulatorPanel::eventFilter(watched, event);
}

void DateAccumulator::padOnLeaving(int index) {
  // Only moving within the window completes the box; a message box or
  // another window taking the focus does not.
  if (lastFocusOutReason_ == Qt::ActiveWindowFocusReason ||
      lastFocusOutReason_ == Qt::PopupFocusReason)
    return;
  EntryField* box = dateBoxes_[index];
  if (!RuleOf(kBoxDateKinds[index]).padsOnLeaving) return;
  // The write runs the change check, which moves the focus to the next box.
  const std::string text = box->text().toStdString();
  const std::string padded = PaddedText(kBoxDateKinds[index], text);
  if (padded != text) box->setText(QString::fromStdString(padded));
}

void DateAccumulator::accumulate() {
  const Outcome<CivilDate, DateStepError> step =
      AccumulateDate(dateBoxes_[0]->text().toStdString(), dateBoxes_[1]->text().toStdString(),
                     dateBoxes_[2]->text().toStdString(), amount_->text().toStdString(),
                     choices_.DateUnit(), choices_.AddsToDate());

  if (!step) {
    if (step.Error() == DateStepError::YearLimit) {
      // Refused before anything is written: writing the year first would let
      // the year box reset itself to today while the result's month and day
      // still followed, a date that is neither.
      RefuseYearAboveLimit();
      return;
    }
    CurrentPlatform().ShowMessage(Window(), FromStd(DateStepMessage(step.Error())),
                                  MessageIcon::Error);
    FocusAndSelect(dateBoxes_[0]);
    return;
  }

  dateBoxes_[2]->setText(Formatted(step->year, "0000"));
  dateBoxes_[1]->setText(Formatted(step->month, "00"));
  dateBoxes_[0]->setText(Formatted(step->day, "00"));
  FocusAmount();
}

}  // namespace quorvane::minicalc
