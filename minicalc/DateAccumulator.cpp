// The date mode: a running date in txtData(0..2) (day, month, year) and an
// amount of days, weeks, months or quarters in txtSommaDati.
#include <QFocusEvent>
#include <QRadioButton>

#include "BoxCheck.h"
#include "EntryField.h"
#include "Platform.h"
#include "frmMiniCalc.h"
#include "quorvane/Accumulators.h"
#include "quorvane/Format.h"
#include "quorvane/Messages.h"
#include "quorvane/TextConversions.h"

namespace {

// By optTipoDati index.
constexpr quorvane::IntervalUnit kUnits[] = {
    quorvane::IntervalUnit::Day, quorvane::IntervalUnit::Week, quorvane::IntervalUnit::Month,
    quorvane::IntervalUnit::Quarter};

// Highest value each date box keeps: day, month, year.
constexpr int kDateBoxLimits[] = {31, 12, quorvane::kMaxAccumulatorYear};

QString FromStd(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Formatted(int value, const char* pattern) {
  return QString::fromStdString(quorvane::FormatValue(static_cast<double>(value), pattern));
}

}  // namespace

void frmMiniCalc::RefuseYearAboveLimit() {
  quorvane::CurrentPlatform().Beep();
  quorvane::CurrentPlatform().ShowMessage(this, FromStd(quorvane::kAccumulatorYearLimitMessage),
                                          quorvane::MessageIcon::Information);
  // Reset writes today's year into the year box, so a clock beyond the limit
  // would bring us back here from inside Reset.
  if (!resetting_) cmdClear_Click();
}

void frmMiniCalc::txtData_Change(int index) {
  EntryField* box = txtData_[index];
  const std::optional<std::int16_t> value = quorvane::ReadBoxValue(box);
  if (!value) return;
  const auto refuse = [box] { quorvane::RefuseBox(box); };

  if (index < 2) {
    // Day 0, month 0 and 31 April pass here; "=" refuses them.
    if (*value > kDateBoxLimits[index]) return refuse();
    if (box->text().size() == 2) FocusAndSelect(txtData_[index + 1]);
    return;
  }
  if (*value > kDateBoxLimits[2]) {
    box->setText(QString());
    RefuseYearAboveLimit();
  }
  if (box->text().size() == 4) FocusAndSelect(txtSommaDati_);
}

void frmMiniCalc::txtData_LostFocus(int index) {
  // Only moving within the window completes the box; a message box or
  // another window taking the focus does not.
  if (lastFocusOutReason_ == Qt::ActiveWindowFocusReason ||
      lastFocusOutReason_ == Qt::PopupFocusReason)
    return;
  EntryField* box = txtData_[index];
  if (index > 1 || box->text().size() != 1) return;
  // The write runs the change check, which moves the focus to the next box.
  if (const auto padded = quorvane::FormatValue(box->text().toStdString(), "00"))
    box->setText(QString::fromStdString(*padded));
}

void frmMiniCalc::cmdSommaData_Click() {
  int unit = 0;
  for (int i = 0; i < 4; ++i)
    if (optTipoDati_[i]->isChecked()) unit = i;

  const quorvane::DateStep step = quorvane::AccumulateDate(
      txtData_[0]->text().toStdString(), txtData_[1]->text().toStdString(),
      txtData_[2]->text().toStdString(), txtSommaDati_->text().toStdString(), kUnits[unit],
      optSommaData_[0]->isChecked());

  if (!step.result) {
    if (step.yearLimit) {
      // Refused before anything is written: writing the year first would let
      // the year box reset itself to today while the result's month and day
      // still followed, a date that is neither.
      RefuseYearAboveLimit();
      return;
    }
    quorvane::CurrentPlatform().ShowMessage(this, FromStd(step.message),
                                            quorvane::MessageIcon::Error);
    FocusAndSelect(txtData_[0]);
    return;
  }

  txtData_[2]->setText(Formatted(step.result->year, "0000"));
  txtData_[1]->setText(Formatted(step.result->month, "00"));
  txtData_[0]->setText(Formatted(step.result->day, "00"));
  FocusAndSelect(txtSommaDati_);
}
