// The time mode: a running time of day in txtCalc(0..2), the hours, minutes
// and seconds to add or subtract in txtCalc(3..5).
#include <QPushButton>
#include <QRadioButton>

#include "BoxCheck.h"
#include "EntryField.h"
#include "Platform.h"
#include "frmMiniCalc.h"
#include "quorvane/Accumulators.h"
#include "quorvane/Format.h"
#include "quorvane/TextConversions.h"

namespace {

// Box kinds by index: start hours, minutes, seconds, then the same to add.
enum class TimeBox { Hours, Minutes, Seconds };
constexpr TimeBox kTimeBoxes[] = {TimeBox::Hours, TimeBox::Minutes, TimeBox::Seconds,
                                  TimeBox::Hours, TimeBox::Minutes, TimeBox::Seconds};
constexpr bool IsStartBox(int index) {
  return index < 3;
}

int ValueOf(const quorvane::forms::EntryField* box) {
  return quorvane::ToInteger(box->text().toStdString()).value_or(0);
}

QString TwoDigits(int value) {
  return QString::fromStdString(quorvane::FormatValue(static_cast<double>(value), "00"));
}

}  // namespace

void frmMiniCalc::txtCalc_Change(int index) {
  EntryField* box = txtCalc_[index];
  const std::optional<std::int16_t> value = quorvane::ReadBoxValue(box);
  if (!value) return;
  const auto refuse = [box] { quorvane::RefuseBox(box); };

  const int length = static_cast<int>(box->text().size());
  switch (kTimeBoxes[index]) {
    case TimeBox::Hours:
      if (*value > 23) return refuse();
      if (length == 2) FocusAndSelect(txtCalc_[index + 1]);
      break;
    case TimeBox::Minutes:
      // The minutes to add may be any amount the box can hold: 75 is 1 h 15 min.
      if (IsStartBox(index) && *value > 59) return refuse();
      if (length == box->TypingMaxLength()) FocusAndSelect(txtCalc_[index + 1]);
      break;
    case TimeBox::Seconds:
      if (IsStartBox(index) && *value > 59) return refuse();
      if (length == box->TypingMaxLength()) cmdSommaOre_->setFocus();
      break;
  }
}

void frmMiniCalc::cmdSommaOre_Click() {
  for (EntryField* box : txtCalc_)
    if (box->text().isEmpty()) box->setText(QStringLiteral("000"));

  const quorvane::ClockTime start{ValueOf(txtCalc_[0]), ValueOf(txtCalc_[1]), ValueOf(txtCalc_[2])};
  const quorvane::ClockTime amount{ValueOf(txtCalc_[3]), ValueOf(txtCalc_[4]),
                                   ValueOf(txtCalc_[5])};
  const quorvane::ClockTime result =
      quorvane::AccumulateTime(start, optSomma_[0]->isChecked(), amount);

  txtCalc_[0]->setText(TwoDigits(result.hours));
  txtCalc_[1]->setText(TwoDigits(result.minutes));
  txtCalc_[2]->setText(TwoDigits(result.seconds));
  for (int i = 3; i < 6; ++i) txtCalc_[i]->setText(QStringLiteral("000"));
  FocusAndSelect(txtCalc_[3]);
}
