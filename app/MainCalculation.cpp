// "Calcola": from the fields to the result boxes, or to the message that
// explains why there are none.
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QLabel>

#include "BusyPointer.h"
#include "EntryField.h"
#include "Platform.h"
#include "UserLocale.h"
#include "frmMain.h"

namespace quorvane {

void BusyPointer::SetBusy(bool busy) {
  if (busy == busy_) return;
  busy_ = busy;
  if (busy) {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  } else {
    QApplication::restoreOverrideCursor();
  }
}

}  // namespace quorvane

namespace {

// The loop runs to the size of FieldTexts, not to N, so the array passed in must hold at least
// that many fields, none of them null.
template <std::size_t N>
quorvane::FieldTexts TextsOf(const std::array<frmMain::EntryField*, N>& fields) {
  quorvane::FieldTexts texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = fields[i]->text().toStdString();
  return texts;
}

}  // namespace

bool frmMain::AreFieldsFilled(CalcMode mode) const {
  return quorvane::AreFieldsFilled(mode, TextsOf(txtData_), TextsOf(txtTime_));
}

quorvane::CalcInput frmMain::ReadInput() const {
  quorvane::CalcInput input;
  input.mode = Mode();
  input.dateFields = TextsOf(txtData_);
  input.timeFields = TextsOf(txtTime_);
  input.wholeDay = chkDayInt_->isChecked();
  input.saturdayIsHoliday = saturdayIsHoliday_;
  // The clock is read once for each calculation, so that everything worked out from this input
  // shares one moment.
  input.now = quorvane::Now();
  return input;
}

void frmMain::cmdCalcola_Click() {
  HideCalendar();
  const quorvane::CalcInput input = ReadInput();
  quorvane::CalcOutcome outcome;
  {
    // The inner block ends the wait cursor before anything is shown: with `busy` still alive, the
    // message below would open under the wait cursor.
    quorvane::BusyPointer busy;
    outcome = quorvane::FormatFigures(quorvane::CalculateFigures(input, &busy),
                                      quorvane::forms::UserFormatLocale());
  }
  // A failed outcome must carry a message, which is dereferenced here; the boxes then keep the
  // figures of the calculation before.
  if (!outcome.Ok()) {
    quorvane::CurrentPlatform().ShowMessage(this, QString::fromStdString(*outcome.message),
                                            quorvane::MessageIcon::Information);
    return;
  }
  ShowResult(outcome.result);
}

void frmMain::ShowResult(const quorvane::CalcResult& result) {
  // A weekday the result does not carry leaves the label as it was.
  if (result.weekdayStart) lblWeekDay_[0]->setText(QString::fromStdString(*result.weekdayStart));
  if (result.weekdayEnd) lblWeekDay_[1]->setText(QString::fromStdString(*result.weekdayEnd));
  // Slots in order: lblDati(0..5), then lblTotali(0..8). A slot the mode does
  // not fill keeps its text.
  for (int slot = 0; slot < quorvane::kFigureCount; ++slot) {
    const auto figure = static_cast<quorvane::Figure>(slot);
    if (!result.IsFilled(figure)) continue;
    // Slot 5 is lblDati(5), slot 6 is lblTotali(0) and slot 14 would be lblTotali(8), so the order
    // of Figure must match both arrays.
    QLabel* box = slot < 6 ? lblDati_[static_cast<std::size_t>(slot)]
                           : lblTotali_[static_cast<std::size_t>(slot - 6)];
    box->setText(QString::fromStdString(result.Text(figure)));
  }
}
