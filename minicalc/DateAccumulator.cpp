#include "DateAccumulator.h"

#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>

#include "BoxCheck.h"
#include "EntryField.h"
#include "FormTable.h"
#include "ModeBar.h"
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

std::array<EntryField*, 3> DateBoxes(const forms::FormControls& controls) {
  return {controls.Get<EntryField>("txtData", 0), controls.Get<EntryField>("txtData", 1),
          controls.Get<EntryField>("txtData", 2)};
}

AccumulatorPanel::Start StartOf(const forms::FormControls& controls) {
  return {.caption = controls.Get<QLabel>("lblTime", 6),
          .boxes = DateBoxes(controls),
          .patterns = {"00", "00", "0000"},
          .separator = QLatin1Char('/'),
          .menuArea = {controls.Find("picCalc(2)"), controls.Find("lblTime(6)"),
                       controls.Find("lblTime(4)")}};
}

}  // namespace

DateAccumulator::DateAccumulator(const forms::FormControls& controls, const ModeBar& choices)
    : AccumulatorPanel(controls.Find("picBase(1)"), StartOf(controls)),
      choices_(choices),
      txtData_(DateBoxes(controls)),
      txtSommaDati_(controls.Get<EntryField>("txtSommaDati")),
      cmdSommaData_(controls.Get<QPushButton>("cmdSommaData")) {
  for (int i = 0; i < 3; ++i) {
    EntryField* box = txtData_[i];
    connect(box, &QLineEdit::textChanged, this, [this, i] { txtData_Change(i); });
    connect(box, &EntryField::lostFocus, this, [this, i] { txtData_LostFocus(i); });
    connect(box, &EntryField::gotFocus, box, &EntryField::selectWholeText);
    box->installEventFilter(this);  // for the reason it loses the focus
  }
  connect(txtSommaDati_, &EntryField::gotFocus, txtSommaDati_, &EntryField::selectWholeText);
  // A press takes the focus as a click does, also one that did not come by
  // the mouse (an assistive tool's): the box left is completed before "="
  // reads it, and its completion's focus move is not the last one.
  connect(cmdSommaData_, &QPushButton::pressed, this, [this] {
    if (!cmdSommaData_->hasFocus()) cmdSommaData_->setFocus(Qt::OtherFocusReason);
  });
  connect(cmdSommaData_, &QPushButton::clicked, this, [this] { cmdSommaData_Click(); });
}

void DateAccumulator::WriteToday() {
  const SerialDate today = Today();
  txtData_[2]->setText(Formatted(YearOf(today), "0000"));
  txtData_[1]->setText(Formatted(MonthOf(today), "00"));
  txtData_[0]->setText(Formatted(DayOf(today), "00"));
}

void DateAccumulator::Reset() {
  resetting_ = true;
  // Each write runs the box's change check, whose focus moves the final
  // focus move below overrides.
  const AmountBox& amount = AmountBoxOf(choices_.DateUnit());
  const int length = FieldMaxLength(AmountFieldKind(amount.unit));
  txtSommaDati_->setTypingMaxLength(length);
  txtSommaDati_->setAccessibleName(QString::fromUtf8(amount.spoken));
  txtSommaDati_->setAccessibleDescription(QString::fromUtf8(amount.unitName));
  txtSommaDati_->setText(QString(length, QLatin1Char('0')));  // "0000" for days
  WriteToday();
  FocusAmount();
  resetting_ = false;
}

void DateAccumulator::FocusAmount() {
  FocusAndSelect(txtSommaDati_);
}

void DateAccumulator::RefuseYearAboveLimit() {
  CurrentPlatform().Beep();
  CurrentPlatform().ShowMessage(Window(), FromStd(kAccumulatorYearLimitMessage),
                                MessageIcon::Information);
  // Reset writes today's year into the year box, so a clock beyond the limit
  // would bring us back here from inside Reset.
  if (!resetting_) Reset();
}

void DateAccumulator::txtData_Change(int index) {
  EntryField* box = txtData_[index];
  // Day 0, month 0 and 31 April stay; "=" refuses them.
  const FieldKind kind = kBoxDateKinds[index];
  const TypedText typed = ApplyTyped(kind, box->text().toStdString());
  if (typed.keep) {
    if (!typed.full) return;
    if (kind == FieldKind::BoxYear) return FocusAmount();
    return FocusAndSelect(txtData_[index + 1]);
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

void DateAccumulator::txtData_LostFocus(int index) {
  // Only moving within the window completes the box; a message box or
  // another window taking the focus does not.
  if (lastFocusOutReason_ == Qt::ActiveWindowFocusReason ||
      lastFocusOutReason_ == Qt::PopupFocusReason)
    return;
  EntryField* box = txtData_[index];
  if (!RuleOf(kBoxDateKinds[index]).padsOnLeaving) return;
  // The write runs the change check, which moves the focus to the next box.
  const std::string text = box->text().toStdString();
  const std::string padded = PaddedText(kBoxDateKinds[index], text);
  if (padded != text) box->setText(QString::fromStdString(padded));
}

void DateAccumulator::cmdSommaData_Click() {
  const Outcome<CivilDate, DateStepError> step =
      AccumulateDate(txtData_[0]->text().toStdString(), txtData_[1]->text().toStdString(),
                     txtData_[2]->text().toStdString(), txtSommaDati_->text().toStdString(),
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
    FocusAndSelect(txtData_[0]);
    return;
  }

  txtData_[2]->setText(Formatted(step->year, "0000"));
  txtData_[1]->setText(Formatted(step->month, "00"));
  txtData_[0]->setText(Formatted(step->day, "00"));
  FocusAmount();
}

}  // namespace quorvane::minicalc
