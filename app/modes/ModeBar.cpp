#include "ModeBar.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <utility>

#include "MainControls.h"
#include "Picture.h"
#include "SoundEffects.h"
#include "entry/DateTimeEntry.h"
#include "results/ResultPanel.h"

namespace quorvane {

namespace {

constexpr int kModes = 3;

// What each mode enables, row by row in the order the switch applies them.
struct ModeColumn {
  bool sound;         // the click; "Data" gets it from wholeDayToggled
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
  bool dayInt;       // chkDayInt, then wholeDayToggled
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

// The frame around the time area once the window has loaded, pixels.
constexpr int kLoadedBorderTop = 115;
constexpr int kLoadedBorderHeight = 107;

}  // namespace

ModeBar::ModeBar(const ModeControls& c, DateTimeEntry& entry, ResultPanel& results, Hooks hooks)
    : entry_(entry),
      results_(results),
      hooks_(std::move(hooks)),
      picOption_(c.bar),
      imgGradiente_(c.gradient),
      imgBorder_(c.activeAreaFrame),
      imgTipoCalcolo_{c.timeModePicture, c.dateTimeModePicture, c.dateModePicture},
      optDataTime_{c.timeMode, c.dateTimeMode, c.dateMode},
      chkDayInt_(c.wholeDayOption),
      chkWorkSat_(c.saturdayOption),
      lblChekBox_{c.wholeDayCaption, c.saturdayCaption},
      cmdCalcola_(c.calculate) {
  // The mode bar takes the focus after a date was picked in the calendar.
  picOption_->setFocusPolicy(Qt::ClickFocus);

  for (int i = 0; i < kModes; ++i) {
    connect(optDataTime_[static_cast<std::size_t>(i)], &QRadioButton::toggled, this,
            [this, i](bool checked) {
              KeepTabStopOnSelected();
              if (checked) modeChosen(i);
            });
  }
  KeepTabStopOnSelected();
  for (QRadioButton* option : optDataTime_) option->installEventFilter(this);
  connect(chkDayInt_, &QCheckBox::toggled, this, [this] { wholeDayToggled(); });
  connect(chkWorkSat_, &QCheckBox::toggled, this, [this] { saturdayToggled(); });
  // The totals' descriptions say how the options are applied, as the balloons do.
  for (QCheckBox* option : {chkDayInt_, chkWorkSat_})
    connect(option, &QCheckBox::toggled, this, [this] { results_.DescribeTotals(); });
  connect(cmdCalcola_, &QPushButton::clicked, this, [this] { Calculate(); });
}

bool ModeBar::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !IsModeOption(watched) || forwardingArrow_)
    return QObject::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down)
    return false;
  // An arrow selects the next mode option and only then gives it the focus,
  // which would take the focus back from the mode's first field where the
  // switch has just put it. The option gets the key here, and the switch's
  // focus move comes last, as after a click.
  const CalcMode before = Mode();
  QKeyEvent arrow(QEvent::KeyPress, key, QGuiApplication::keyboardModifiers());
  forwardingArrow_ = true;
  QCoreApplication::sendEvent(watched, &arrow);
  forwardingArrow_ = false;
  if (Mode() != before) {
    if (Mode() == CalcMode::TimeOnly) {
      entry_.FocusFirstTimeField();
    } else {
      entry_.FocusFirstDateField();
    }
  }
  return true;
}

void ModeBar::KeepTabStopOnSelected() {
  // The toolkit moves the group's tab stop to the option that last had the
  // focus; a mode chosen without the focus (by an assistive tool, or in
  // code) would leave it on an unselected option, where one Space or arrow
  // switches the mode and wipes the fields.
  for (QRadioButton* option : optDataTime_) {
    const Qt::FocusPolicy policy = option->focusPolicy();
    option->setFocusPolicy(option->isChecked() ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                               : Qt::FocusPolicy(policy & ~Qt::TabFocus));
  }
}

void ModeBar::SelectMode(CalcMode mode) {
  QRadioButton* option = optDataTime_[static_cast<std::size_t>(mode)];
  if (option->isChecked()) {
    modeChosen(static_cast<int>(mode));
  } else {
    option->setChecked(true);  // its toggled signal runs the switch
  }
}

CalcMode ModeBar::Mode() const {
  for (int i = 0; i < kModes; ++i)
    if (optDataTime_[static_cast<std::size_t>(i)]->isChecked()) return static_cast<CalcMode>(i);
  return CalcMode::TimeOnly;
}

QString ModeBar::ModeName() const {
  return optDataTime_[static_cast<std::size_t>(Mode())]->text();
}

void ModeBar::modeChosen(int index) {
  if (index < 0 || index >= kModes) return;
  const ModeColumn& column = kModeTable[index];

  if (hooks_.hideCalendar) hooks_.hideCalendar();

  results_.Disable();
  entry_.Disable();

  for (QLabel* caption : lblChekBox_) caption->setEnabled(false);

  for (forms::Picture* picture : imgTipoCalcolo_) picture->hide();
  imgTipoCalcolo_[static_cast<std::size_t>(index)]->show();

  if (column.sound) PlaySoundEffect(SoundEffect::Click);
  entry_.Enable({.nowTimeButtons = column.nowTime,
                 .nowDateButtons = column.nowData,
                 .timeCaptions = column.timeCaptions,
                 .dateCaptions = column.dateCaptions,
                 .timeSeparators = column.timeSeparators,
                 .dateSeparators = column.dateSeparators,
                 .timeFields = column.timeFields,
                 .dateFields = column.dateFields});
  results_.Enable({.timeCaptions = column.timeCaptions,
                   .dateCaptions = column.dateCaptions,
                   .dateTotals = column.dateTotals,
                   .timeTotals = column.timeTotals});
  lblChekBox_[1]->setEnabled(column.workSatLabel);
  lblChekBox_[0]->setEnabled(column.dayIntLabel);
  if (column.focusOnDate) {
    entry_.FocusFirstDateField();
  } else {
    entry_.FocusFirstTimeField();
  }
  chkDayInt_->setEnabled(column.dayInt);
  if (column.dayInt) wholeDayToggled();
  chkWorkSat_->setEnabled(column.workSat);
  imgBorder_->setGeometry(imgBorder_->x(), column.borderTop, imgBorder_->width(),
                          column.borderHeight);

  results_.Clear();
}

void ModeBar::wholeDayToggled() {
  PlaySoundEffect(SoundEffect::Click);
  entry_.ShowWholeDay(chkDayInt_->isChecked());
  if (entry_.IsFilled(CalcMode::DateOnly)) {
    Calculate();
  } else {
    results_.Clear();
  }
}

void ModeBar::saturdayToggled() {
  PlaySoundEffect(SoundEffect::Click);
  saturdayIsHoliday_ = chkWorkSat_->isChecked();
  results_.ShowSaturdayAsHoliday(saturdayIsHoliday_);
  if (entry_.IsFilled(CalcMode::DateAndTime) && entry_.IsFilled(CalcMode::DateOnly)) {
    Calculate();
  } else {
    results_.Clear();
  }
}

void ModeBar::Calculate() {
  if (hooks_.calculate) hooks_.calculate();
}

DateOptions ModeBar::Ticks() const {
  return {.wholeDay = chkDayInt_->isChecked(), .saturdayIsHoliday = chkWorkSat_->isChecked()};
}

void ModeBar::TickWholeDay(bool ticked) {
  chkDayInt_->setChecked(ticked);
}

void ModeBar::TickSaturdayIsHoliday(bool ticked) {
  chkWorkSat_->setChecked(ticked);
}

QStringList ModeBar::AppliedOptions() const {
  // A tick the mode does not apply (its box disabled) is kept, not used.
  QStringList applied;
  const std::pair<const QCheckBox*, const QLabel*> options[] = {{chkDayInt_, lblChekBox_[0]},
                                                                {chkWorkSat_, lblChekBox_[1]}};
  for (const auto& [box, caption] : options)
    if (box->isEnabled() && box->isChecked()) applied << caption->text();
  return applied;
}

bool ModeBar::IsModeOption(const QObject* object) const {
  return object &&
         std::find(optDataTime_.begin(), optDataTime_.end(), object) != optDataTime_.end();
}

void ModeBar::FitGradient() {
  imgGradiente_->setGeometry(0, -1, picOption_->width() - 1, picOption_->height() - 1);
}

void ModeBar::FrameTimeArea() {
  imgBorder_->setGeometry(imgBorder_->x(), kLoadedBorderTop, imgBorder_->width(),
                          kLoadedBorderHeight);
}

QWidget* ModeBar::Frame() const {
  return imgBorder_;
}

}  // namespace quorvane
