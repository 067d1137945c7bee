/*
 * Checks the six time boxes as they change, moves the focus on when one is full, and on "="
 * replaces the start time with the result. The first three boxes hold the start and the last three
 * the amount, both in the order hours, minutes, seconds. Writing a box from code runs the same
 * check as typing when the text changes, and that can move the focus, so Reset and the "=" handler
 * both end by focusing the hours to add.
 */
#include "TimeAccumulator.h"

#include <QLabel>
#include <QPushButton>

#include "BoxCheck.h"
#include "EntryField.h"
#include "FormTable.h"
#include "ModeBar.h"
#include "quorvane/Accumulators.h"
#include "quorvane/Format.h"
#include "quorvane/TextConversions.h"

namespace quorvane::minicalc {

namespace {

using forms::EntryField;

// Box kinds by index: start hours, minutes, seconds, then the same to add.
enum class TimeBox { Hours, Minutes, Seconds };
constexpr TimeBox kTimeBoxes[] = {TimeBox::Hours, TimeBox::Minutes, TimeBox::Seconds,
                                  TimeBox::Hours, TimeBox::Minutes, TimeBox::Seconds};
constexpr bool IsStartBox(int index) {
  return index < 3;
}

// Text that cannot be read as a 16-bit integer counts as 0.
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

// Looks the boxes up itself because it runs for the base class, before txtCalc_ is initialised.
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
    connect(box, &EntryField::gotFocus, box, &EntryField::SelectWholeText);
  }
  connect(cmdSommaOre_, &QPushButton::clicked, this, [this] { cmdSommaOre_Click(); });
}

// txtCalc_Change uses the same limit to tell when a box is full, so in the extended format "75"
// minutes wait for a third digit.
void TimeAccumulator::SetExtendedFormat(bool extended) {
  txtCalc_[4]->SetTypingMaxLength(extended ? 3 : 2);
  txtCalc_[5]->SetTypingMaxLength(extended ? 3 : 2);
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
  const std::optional<std::int16_t> value = ReadBoxValue(box);
  if (!value) return;
  const auto refuse = [box] { RefuseBox(box); };

  const int length = static_cast<int>(box->text().size());
  switch (kTimeBoxes[index]) {
    case TimeBox::Hours:
      // This limit holds for the hours to add as well. "07" moves on to the minutes, while "24" is
      // refused before its length is looked at.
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
      // The seconds end their row, so the focus goes to "=" even from the start seconds, past the
      // amount.
      if (length == box->TypingMaxLength()) cmdSommaOre_->setFocus();
      break;
  }
}

void TimeAccumulator::cmdSommaOre_Click() {
  for (EntryField* box : txtCalc_)
    if (box->text().isEmpty()) box->setText(QStringLiteral("000"));

  // All six values are read before the first result is written, since the start boxes receive it.
  const ClockTime start{ValueOf(txtCalc_[0]), ValueOf(txtCalc_[1]), ValueOf(txtCalc_[2])};
  const ClockTime amount{ValueOf(txtCalc_[3]), ValueOf(txtCalc_[4]), ValueOf(txtCalc_[5])};
  const ClockTime result = AccumulateTime(start, choices_.AddsToTime(), amount);

  // Two digits fill the hours box, so this write can send the focus to the minutes; FocusAmount
  // below settles it.
  txtCalc_[0]->setText(TwoDigits(result.hours));
  txtCalc_[1]->setText(TwoDigits(result.minutes));
  txtCalc_[2]->setText(TwoDigits(result.seconds));
  for (int i = 3; i < 6; ++i) txtCalc_[i]->setText(QStringLiteral("000"));
  FocusAmount();
}

}  // namespace quorvane::minicalc
