// The calculation modes, the two date options, ClearResults and Enter as Tab.
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "EntryField.h"
#include "FormTable.h"
#include "GenericBas.h"
#include "Picture.h"
#include "frmMain.h"

namespace {

constexpr int kModes = 3;

// What each mode enables, row by row in the order the switch applies them.
struct ModeColumn {
  bool sound;         // the click; "Data" gets it from chkDayInt_Click
  bool nowTime;       // cmdNowTime(0..1)
  bool nowData;       // cmdNowData(0..1)
  bool timeCaptions;  // lblLabel(0..7)
  bool dateCaptions;  // lblLabel(10..20)
  bool workSatLabel;  // lblChekBox(1)
  bool dayIntLabel;   // lblChekBox(0)
  bool timeSeparators;
  bool dateSeparators;
  bool timeFields;   // enabled and empty; otherwise disabled and "00"
  bool dateFields;   // enabled and empty; otherwise disabled and empty
  bool dateTotals;   // lblTotali(0..5)
  bool timeTotals;   // lblTotali(6..8)
  bool focusOnDate;  // focus on txtData(0), else on txtTime(0)
  bool dayInt;       // chkDayInt, then chkDayInt_Click
  bool workSat;      // chkWorkSat
  int borderHeight;  // imgBorder, pixels
  int borderTop;
};

// clang-format off
constexpr ModeColumn kModeTable[kModes] = {
  // sound nowT  nowD  tCap  dCap  wsLb  diLb  tSep  dSep  tFld  dFld  dTot  tTot  fDat  dInt  wSat  h    top
  {true,  true,  false, true,  false, false, false, true,  false, true,  false, false, true,  false, false, false, 107, 115},
  {true,  true,  true,  true,  true,  true,  false, true,  true,  true,  true,  true,  true,  true,  false, true,  207, 10},
  {false, false, true,  false, true,  true,  true,  false, true,  false, true,  true,  false, true,  true,  true,  107, 10},
};
// clang-format on

constexpr const char* kBlack = "#000000";
constexpr const char* kRed = "#FF0000";

void SetTextColour(QWidget* widget, const char* colour) {
  if (!widget) return;
  QPalette palette = widget->palette();
  const QColor value = quorvane::forms::ParseColor(colour);
  palette.setColor(QPalette::Active, QPalette::WindowText, value);
  palette.setColor(QPalette::Inactive, QPalette::WindowText, value);
  widget->setPalette(palette);
}

template <class Range>
void SetEnabled(const Range& controls, bool enabled) {
  for (QWidget* control : controls)
    if (control) control->setEnabled(enabled);
}

}  // namespace

void frmMain::SelectMode(CalcMode mode) {
  QRadioButton* option = optDataTime_[static_cast<std::size_t>(mode)];
  if (option->isChecked()) {
    optDataTime_Click(static_cast<int>(mode));
  } else {
    option->setChecked(true);  // its toggled signal runs the switch
  }
}

frmMain::CalcMode frmMain::Mode() const {
  for (int i = 0; i < kModes; ++i)
    if (optDataTime_[static_cast<std::size_t>(i)]->isChecked()) return static_cast<CalcMode>(i);
  return CalcMode::TimeOnly;
}

void frmMain::optDataTime_Click(int index) {
  if (index < 0 || index >= kModes) return;
  const ModeColumn& column = kModeTable[index];

  HideCalendar();

  SetEnabled(lblSeparatore_, false);
  for (int i = 0; i <= 7; ++i) lblLabel_[static_cast<std::size_t>(i)]->setEnabled(false);
  for (int i = 10; i <= 20; ++i) lblLabel_[static_cast<std::size_t>(i)]->setEnabled(false);
  SetEnabled(lblTotali_, false);
  SetEnabled(cmdNowData_, false);
  SetEnabled(cmdNowTime_, false);

  // Emptying a field that holds text runs its change rules (a beep).
  for (EntryField* field : txtData_) {
    field->setText(QString());
    field->setEnabled(false);
  }
  for (EntryField* field : txtTime_) {
    field->setText(QString());
    field->setEnabled(false);
  }

  SetEnabled(lblChekBox_, false);

  for (Picture* picture : imgTipoCalcolo_) picture->hide();
  imgTipoCalcolo_[static_cast<std::size_t>(index)]->show();

  if (column.sound) quorvane::PlaySoundEffect(quorvane::kSoundClick);
  SetEnabled(cmdNowTime_, column.nowTime);
  SetEnabled(cmdNowData_, column.nowData);
  for (int i = 0; i <= 7; ++i)
    lblLabel_[static_cast<std::size_t>(i)]->setEnabled(column.timeCaptions);
  for (int i = 10; i <= 20; ++i)
    lblLabel_[static_cast<std::size_t>(i)]->setEnabled(column.dateCaptions);
  lblChekBox_[1]->setEnabled(column.workSatLabel);
  lblChekBox_[0]->setEnabled(column.dayIntLabel);
  for (int i = 4; i <= 7; ++i)
    lblSeparatore_[static_cast<std::size_t>(i)]->setEnabled(column.timeSeparators);
  for (int i = 0; i <= 3; ++i)
    lblSeparatore_[static_cast<std::size_t>(i)]->setEnabled(column.dateSeparators);
  if (column.timeFields) {
    SetEnabled(txtTime_, true);
  } else {
    // Disabled, they show the start and end of the day; their change rules
    // do not test them.
    for (EntryField* field : txtTime_) field->setText(QStringLiteral("00"));
  }
  SetEnabled(txtData_, column.dateFields);
  for (int i = 0; i <= 5; ++i)
    lblTotali_[static_cast<std::size_t>(i)]->setEnabled(column.dateTotals);
  for (int i = 6; i <= 8; ++i)
    lblTotali_[static_cast<std::size_t>(i)]->setEnabled(column.timeTotals);
  MoveFocusTo(column.focusOnDate ? txtData_[0] : txtTime_[0]);
  chkDayInt_->setEnabled(column.dayInt);
  if (column.dayInt) chkDayInt_Click();
  chkWorkSat_->setEnabled(column.workSat);
  imgBorder_->setGeometry(imgBorder_->x(), column.borderTop, imgBorder_->width(),
                          column.borderHeight);

  ClearResults();
}

void frmMain::chkDayInt_Click() {
  quorvane::PlaySoundEffect(quorvane::kSoundClick);
  txtTime_[3]->setText(chkDayInt_->isChecked() ? QStringLiteral("24") : QStringLiteral("00"));
  if (AreFieldsFilled(CalcMode::DateOnly)) {
    cmdCalcola_Click();
  } else {
    ClearResults();
  }
}

void frmMain::chkWorkSat_Click() {
  quorvane::PlaySoundEffect(quorvane::kSoundClick);
  saturdayIsHoliday_ = chkWorkSat_->isChecked();
  const char* colour = saturdayIsHoliday_ ? kRed : kBlack;
  SetTextColour(lblTotali_[3], colour);
  SetTextColour(lblLabel_[18], colour);
  if (AreFieldsFilled(CalcMode::DateAndTime) && AreFieldsFilled(CalcMode::DateOnly)) {
    cmdCalcola_Click();
  } else {
    ClearResults();
  }
}

void frmMain::ClearResults() {
  for (QLabel* box : lblDati_) box->setText(QString());
  for (QLabel* box : lblTotali_) box->setText(QString());
  for (QLabel* name : lblWeekDay_) name->setText(QString());
}

bool frmMain::Form_KeyPress(QObject* watched, int key) {
  if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) {
    const auto* option = qobject_cast<QRadioButton*>(watched);
    if (!option ||
        std::find(optDataTime_.begin(), optDataTime_.end(), option) == optDataTime_.end())
      return false;
    // An arrow selects the next mode option and only then gives it the
    // focus, which would take the focus back from the mode's first field
    // where the switch has just put it. The option gets the key here, and the
    // switch's focus move comes last, as after a click.
    static bool forwarding = false;
    if (forwarding) return false;
    const CalcMode before = Mode();
    QKeyEvent arrow(QEvent::KeyPress, key, QGuiApplication::keyboardModifiers());
    forwarding = true;
    QApplication::sendEvent(watched, &arrow);
    forwarding = false;
    if (Mode() != before) MoveFocusTo(Mode() == CalcMode::TimeOnly ? txtTime_[0] : txtData_[0]);
    return true;
  }
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (!box || box->window() != this || !box->hasFocus()) return false;
  // Enter in a text box moves on like Tab; a Tab keystroke, so that the
  // focus goes where Tab would take it.
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
  QApplication::sendEvent(box, &tab);
  return true;
}
