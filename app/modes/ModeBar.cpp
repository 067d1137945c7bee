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

// The number of a mode is at once its CalcMode value, its row in kModeTable and its place in
// optDataTime_ and imgTipoCalcolo_, so a new mode or another order has to be carried through all
// of them.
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
      bar_(c.bar),
      gradient_(c.gradient),
      frame_(c.activeAreaFrame),
      modePictures_{c.timeModePicture, c.dateTimeModePicture, c.dateModePicture},
      modeOptions_{c.timeMode, c.dateTimeMode, c.dateMode},
      wholeDayOption_(c.wholeDayOption),
      saturdayOption_(c.saturdayOption),
      optionCaptions_{c.wholeDayCaption, c.saturdayCaption},
      calculateButton_(c.calculate) {
  // The mode bar takes the focus after a date was picked in the calendar.
  bar_->setFocusPolicy(Qt::ClickFocus);

  for (int i = 0; i < kModes; ++i) {
    connect(modeOptions_[static_cast<std::size_t>(i)], &QRadioButton::toggled, this,
            [this, i](bool checked) {
              KeepTabStopOnSelected();
              if (checked) modeChosen(i);
            });
  }
  KeepTabStopOnSelected();
  for (QRadioButton* option : modeOptions_) option->installEventFilter(this);
  connect(wholeDayOption_, &QCheckBox::toggled, this, [this] { wholeDayToggled(); });
  connect(saturdayOption_, &QCheckBox::toggled, this, [this] { saturdayToggled(); });
  // The totals' descriptions say how the options are applied, as the balloons do.
  for (QCheckBox* option : {wholeDayOption_, saturdayOption_})
    connect(option, &QCheckBox::toggled, this, [this] { results_.DescribeTotals(); });
  connect(calculateButton_, &QPushButton::clicked, this, [this] { Calculate(); });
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
  for (QRadioButton* option : modeOptions_) {
    const Qt::FocusPolicy policy = option->focusPolicy();
    option->setFocusPolicy(option->isChecked() ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                               : Qt::FocusPolicy(policy & ~Qt::TabFocus));
  }
}

void ModeBar::SelectMode(CalcMode mode) {
  QRadioButton* option = modeOptions_[static_cast<std::size_t>(mode)];
  if (option->isChecked()) {
    modeChosen(static_cast<int>(mode));
  } else {
    option->setChecked(true);  // its toggled signal runs the switch
  }
}

CalcMode ModeBar::Mode() const {
  for (int i = 0; i < kModes; ++i)
    if (modeOptions_[static_cast<std::size_t>(i)]->isChecked()) return static_cast<CalcMode>(i);
  return CalcMode::TimeOnly;
}

QString ModeBar::ModeName() const {
  return modeOptions_[static_cast<std::size_t>(Mode())]->text();
}

void ModeBar::modeChosen(int index) {
  if (index < 0 || index >= kModes) return;
  const ModeColumn& column = kModeTable[index];

  if (hooks_.hideCalendar) hooks_.hideCalendar();

  results_.Disable();
  entry_.Disable();

  for (QLabel* caption : optionCaptions_) caption->setEnabled(false);

  for (forms::Picture* picture : modePictures_) picture->hide();
  modePictures_[static_cast<std::size_t>(index)]->show();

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
  optionCaptions_[1]->setEnabled(column.workSatLabel);
  optionCaptions_[0]->setEnabled(column.dayIntLabel);
  if (column.focusOnDate) {
    entry_.FocusFirstDateField();
  } else {
    entry_.FocusFirstTimeField();
  }
  wholeDayOption_->setEnabled(column.dayInt);
  if (column.dayInt) wholeDayToggled();
  saturdayOption_->setEnabled(column.workSat);
  frame_->setGeometry(frame_->x(), column.borderTop, frame_->width(), column.borderHeight);

  results_.Clear();
}

void ModeBar::wholeDayToggled() {
  PlaySoundEffect(SoundEffect::Click);
  entry_.ShowWholeDay(wholeDayOption_->isChecked());
  if (entry_.IsFilled(CalcMode::DateOnly)) {
    Calculate();
  } else {
    results_.Clear();
  }
}

void ModeBar::saturdayToggled() {
  PlaySoundEffect(SoundEffect::Click);
  saturdayIsHoliday_ = saturdayOption_->isChecked();
  results_.ShowSaturdayAsHoliday(saturdayIsHoliday_);
  if (entry_.IsFilled(CalcMode::DateAndTime) && entry_.IsFilled(CalcMode::DateOnly)) {
    Calculate();
  } else {
    results_.Clear();
  }
}

void ModeBar::Calculate() {
  // Calling an empty std::function throws, hence the test.
  if (hooks_.calculate) hooks_.calculate();
}

DateOptions ModeBar::Ticks() const {
  return {.wholeDay = wholeDayOption_->isChecked(),
          .saturdayIsHoliday = saturdayOption_->isChecked()};
}

void ModeBar::TickWholeDay(bool ticked) {
  wholeDayOption_->setChecked(ticked);
}

void ModeBar::TickSaturdayIsHoliday(bool ticked) {
  saturdayOption_->setChecked(ticked);
}

QStringList ModeBar::AppliedOptions() const {
  // A tick the mode does not apply (its box disabled) is kept, not used.
  QStringList applied;
  const std::pair<const QCheckBox*, const QLabel*> options[] = {
      {wholeDayOption_, optionCaptions_[0]}, {saturdayOption_, optionCaptions_[1]}};
  for (const auto& [box, caption] : options)
    if (box->isEnabled() && box->isChecked()) applied << caption->text();
  return applied;
}

bool ModeBar::IsModeOption(const QObject* object) const {
  return object &&
         std::find(modeOptions_.begin(), modeOptions_.end(), object) != modeOptions_.end();
}

void ModeBar::FitGradient() {
  gradient_->setGeometry(0, -1, bar_->width() - 1, bar_->height() - 1);
}

void ModeBar::FrameTimeArea() {
  frame_->setGeometry(frame_->x(), kLoadedBorderTop, frame_->width(), kLoadedBorderHeight);
}

QWidget* ModeBar::Frame() const {
  return frame_;
}

}  // namespace quorvane
