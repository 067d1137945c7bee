// The segmented date and time fields: change rules, focus moves, leading
// zeros, and the current-time buttons.
#include <QPushButton>
#include <string>

#include "EntryField.h"
#include "Platform.h"
#include "UserLocale.h"
#include "calendar/PerpetualCalendar.h"
#include "frmMain.h"
#include "quorvane/FieldRules.h"
#include "quorvane/Format.h"
#include "quorvane/TextConversions.h"

// The kind of a field by its change rules; frmMain::EntryField is the widget.
using FieldKind = quorvane::EntryField;

namespace {

constexpr FieldKind kDateKinds[6] = {FieldKind::Day, FieldKind::Month, FieldKind::Year,
                                     FieldKind::Day, FieldKind::Month, FieldKind::Year};
constexpr FieldKind kTimeKinds[6] = {FieldKind::Hours, FieldKind::Minutes, FieldKind::Seconds,
                                     FieldKind::Hours, FieldKind::Minutes, FieldKind::Seconds};

std::string Utf8(const QString& text) {
  return text.toStdString();
}

// "7" -> "07"; a text FormatValue cannot read stays as it is.
QString TwoDigits(const QString& text) {
  const auto padded = quorvane::FormatValue(Utf8(text), "00", quorvane::forms::UserFormatLocale());
  return padded ? QString::fromStdString(*padded) : text;
}

QString TwoDigits(int value) {
  return QString::fromStdString(
      quorvane::FormatValue(static_cast<double>(value), "00", quorvane::forms::UserFormatLocale()));
}

void Wipe(frmMain::EntryField* field) {
  field->setText(QString());  // runs the field's change rules on the empty text
  quorvane::CurrentPlatform().Beep();
}

}  // namespace

bool frmMain::IsCorrect(std::int16_t Mese, std::int16_t Anno) {
  return Mese >= 1 && Mese <= 12 && Anno >= 1000 && Anno <= 2100;
}

void frmMain::HideCalendar() {
  if (calendar_) calendar_->Hide();
}

void frmMain::MoveFocusTo(QWidget* field) {
  // A disabled field, or a window not shown yet, keeps the focus where it is.
  if (field && field->isEnabled()) field->setFocus(Qt::OtherFocusReason);
}

void frmMain::txtData_Change(int index) {
  EntryField* const field = txtData_[static_cast<std::size_t>(index)];
  ClearResults();
  HideCalendar();
  if (!quorvane::IsNumericText(Utf8(field->text()))) {
    Wipe(field);
    return;
  }
  // Out of range, "00" in a day or month, or beyond 16 bits: wiped. Each test
  // sees the text as the one before left it, so a wiped field moves nowhere.
  const FieldKind kind = kDateKinds[index];
  if (!quorvane::FieldKeepsText(kind, Utf8(field->text()))) Wipe(field);
  const int full = kind == FieldKind::Year ? 4 : 2;
  if (field->text().size() == full && index < 5)
    MoveFocusTo(txtData_[static_cast<std::size_t>(index + 1)]);
}

void frmMain::txtTime_Change(int index) {
  EntryField* const field = txtTime_[static_cast<std::size_t>(index)];
  ClearResults();
  // In "Data" the disabled fields hold "00" and "24", which are not tested.
  if (!txtTime_[0]->isEnabled()) return;
  if (!quorvane::IsNumericText(Utf8(field->text()))) {
    Wipe(field);
    return;
  }
  if (!quorvane::FieldKeepsText(kTimeKinds[index], Utf8(field->text()))) Wipe(field);
  // Only the start seconds move on, to the end hours; the end seconds take up
  // to four digits and stay.
  if (field->text().size() == 2 && index != 5)
    MoveFocusTo(txtTime_[static_cast<std::size_t>(index + 1)]);
}

void frmMain::txtData_GotFocus(int index) {
  EntryField* const field = txtData_[static_cast<std::size_t>(index)];
  focusedField_ = field;
  // Entering a month pads its day, entering a year pads its month.
  if (index != 0 && index != 3) {
    EntryField* before = txtData_[static_cast<std::size_t>(index - 1)];
    if (before->text().size() == 1) before->setText(TwoDigits(before->text()));
  }
  field->SelectWholeText();
}

void frmMain::txtTime_GotFocus(int index) {
  EntryField* const field = txtTime_[static_cast<std::size_t>(index)];
  focusedField_ = field;
  HideCalendar();
  field->SelectWholeText();
}

void frmMain::txtData_LostFocus(int index) {
  EntryField* const field = txtData_[static_cast<std::size_t>(index)];
  if (focusedField_ != field) return;
  focusedField_ = nullptr;
  // Months and years get their leading zero here; days only when their month
  // field is entered.
  if (index != 0 && index != 3 && field->text().size() == 1)
    field->setText(TwoDigits(field->text()));
}

void frmMain::txtTime_LostFocus(int index) {
  EntryField* const field = txtTime_[static_cast<std::size_t>(index)];
  if (focusedField_ != field) return;
  focusedField_ = nullptr;
  if (field->text().size() == 1) field->setText(TwoDigits(field->text()));
}

void frmMain::cmdNowTime_Click(int index) {
  HideCalendar();
  const quorvane::SerialDate now = quorvane::Now();  // one reading for all three fields
  const int hours = quorvane::HourOf(now);
  const int minutes = quorvane::MinuteOf(now);
  const int seconds = quorvane::SecondOf(now);
  ClearResults();
  const std::size_t base = index == 1 ? 3 : 0;
  // Each assignment runs the change rules, so the focus follows the fields.
  txtTime_[base]->setText(TwoDigits(hours));
  txtTime_[base + 1]->setText(TwoDigits(minutes));
  txtTime_[base + 2]->setText(TwoDigits(seconds));
}

void frmMain::cmdNowData_Click(int index) {
  if (calendar_ && (index == 0 || index == 1))
    calendar_->cmdNowData_Click(index, picData_[static_cast<std::size_t>(index)]);
}
