/*
 * Turns selections in five radio groups into indexed choices and writes the captions, title and
 * help line that go with them. Add and subtract are finished here; a new mode, format or unit
 * leaves as a signal, and the receiver calls back ShowMode, ShowFormat or ShowUnit to update the
 * texts. Selections are read from the buttons themselves; the state kept besides is the help index
 * to return to in each mode and a flag raised while an arrow key is passed on.
 */
#include "CalculatorModeBar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>

#include "CalculatorLayout.h"
#include "SoundEffects.h"

namespace quorvane::minicalc {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

struct HelpText {
  const char* first;
  const char* second;  // nullptr: one piece without a line break
};

// By help index: 0-1 the time formats, 2-5 the units of the date mode.
constexpr HelpText kHelpTexts[] = {
    {"Digitare ore, minuti e secondi che si vogliono sommare o sottrarre all'orario iniziale,",
     " e premere il pulsante uguale"},
    {"Digitare ore, minuti e secondi (minuti e secondi anche in numero superiore a 60) che si "
     "vogliono sommare o sottrarre all'orario iniziale, e premere il pulsante uguale",
     nullptr},
    {"Digitare i giorni che si vogliono sommare o sottrarre alla data iniziale,",
     "e premere il pulsante uguale"},
    {"Digitare le settimane che si vogliono sommare o sottrarre alla data iniziale,",
     " e premere il pulsante uguale"},
    {"Digitare i mesi che si vogliono sommare o sottrarre alla data iniziale,",
     " e premere il pulsante uguale"},
    {"Digitare i trimestri che si vogliono sommare o sottrarre alla data iniziale,",
     " e premere il pulsante uguale"},
};

constexpr const char* kTitles[] = {
    "SOMME E SOTTRAZIONI TRA ORE MINUTI E SECONDI",
    "SOMME E SOTTRAZIONI TRA DATA E GIORNI / SETTIMANE / MESI / TRIMESTRI",
};

// By unit index.
struct Unit {
  IntervalUnit unit;
  const char* caption;
};
// Same order as units_ and as help texts 2 to 5: one index picks the button, the caption and, with
// 2 added, the help line, so a row can't move alone.
constexpr Unit kUnits[] = {{IntervalUnit::Day, "giorni"},
                           {IntervalUnit::Week, "settimane"},
                           {IntervalUnit::Month, "mesi"},
                           {IntervalUnit::Quarter, "trimestri"}};

const QString kAdd = QStringLiteral("Somma");
const QString kSubtract = QStringLiteral("Sottrai");

}  // namespace

// Keeps the pointers, not the struct, so the buttons and labels must outlive their use here. An
// option already checked at this point runs no handler, since toggled reports changes only.
CalculatorModeBar::CalculatorModeBar(const CalcModeControls& controls)
    : modes_{controls.timeMode, controls.dateMode},
      formats_{controls.normalFormat, controls.extendedFormat},
      timeOperations_{controls.addTime, controls.subtractTime},
      dateOperations_{controls.addDate, controls.subtractDate},
      units_{controls.days, controls.weeks, controls.months, controls.quarters},
      formatBox_(controls.formatBox),
      title_(controls.title),
      help_(controls.help),
      timeOperation_(controls.timeOperation),
      timeFormat_(controls.timeAmountFormat),
      dateOperation_(controls.dateOperation),
      dateUnit_(controls.dateAmountUnit) {
  // An option's handler runs when the option becomes selected, by the mouse
  // or by the "+" and "-" keys; clicking the selected one does nothing. A
  // choice that resets the boxes is signalled to the window.
  const auto onSelected = [this](const auto& options, auto handler) {
    for (std::size_t i = 0; i < options.size(); ++i) {
      const auto index = static_cast<std::int16_t>(i);
      // toggled fires for the option that loses the selection as well as for the one that gains
      // it; testing `checked` leaves one call per change.
      connect(options[i], &QRadioButton::toggled, this, [this, handler, index](bool checked) {
        if (checked) (this->*handler)(index);
      });
    }
  };
  onSelected(modes_, &CalculatorModeBar::modeChosen);
  onSelected(formats_, &CalculatorModeBar::formatChosen);
  onSelected(timeOperations_, &CalculatorModeBar::showTimeOperation);
  onSelected(dateOperations_, &CalculatorModeBar::showDateOperation);
  onSelected(units_, &CalculatorModeBar::unitChosen);

  // The arrow keys that step through an option group pass here first (ArrowOnOption).
  const auto watchArrows = [this](const auto& options) {
    for (QRadioButton* option : options) option->installEventFilter(this);
  };
  watchArrows(modes_);
  watchArrows(formats_);
  watchArrows(timeOperations_);
  watchArrows(dateOperations_);
  watchArrows(units_);
}

bool CalculatorModeBar::IsTimeMode() const {
  return modes_[0]->isChecked();
}

QString CalculatorModeBar::ModeName() const {
  return modes_[IsTimeMode() ? 0 : 1]->text();
}

bool CalculatorModeBar::AddsToTime() const {
  return timeOperations_[0]->isChecked();
}

bool CalculatorModeBar::AddsToDate() const {
  return dateOperations_[0]->isChecked();
}

// With no unit checked the result is days, the index the search starts from.
IntervalUnit CalculatorModeBar::DateUnit() const {
  std::size_t unit = 0;
  for (std::size_t i = 0; i < units_.size(); ++i)
    if (units_[i]->isChecked()) unit = i;
  return kUnits[unit].unit;
}

void CalculatorModeBar::ShowOpeningTexts() {
  dateHelp_ = 2;
  timeHelp_ = 0;
  ShowTitle(0);
  ShowHelpText(timeHelp_);
}

// Reads the remembered help index without changing it: after ShowUnit(3), going to the time mode
// and back shows help text 5 again.
void CalculatorModeBar::ShowMode(std::int16_t mode) {
  if (mode == 1) {
    formatBox_->hide();
    ShowHelpText(dateHelp_);
  } else {
    formatBox_->show();
    ShowHelpText(timeHelp_);
  }
  ShowTitle(mode);
}

void CalculatorModeBar::ShowFormat(std::int16_t format) {
  timeFormat_->setText(format == 1 ? QStringLiteral(" hh : mmm : sss")
                                   : QStringLiteral("hh  :  mm  :  ss"));
  ShowHelpText(format);
  timeHelp_ = format;
}

// `unit` indexes kUnits directly and must be 0 to 3. For 2 the caption is "mesi" and the help
// index 4, which dateHelp_ keeps for the next ShowMode(1).
void CalculatorModeBar::ShowUnit(std::int16_t unit) {
  dateUnit_->setText(QString::fromUtf8(kUnits[unit].caption));
  ShowHelpText(static_cast<std::int16_t>(unit + 2));
  dateHelp_ = static_cast<std::int16_t>(unit + 2);
}

// Checking an option that is already checked emits no toggled, so a repeated "+" makes no further
// click sound.
void CalculatorModeBar::SelectAdd() {
  (IsTimeMode() ? timeOperations_ : dateOperations_)[0]->setChecked(true);
}

void CalculatorModeBar::SelectSubtract() {
  (IsTimeMode() ? timeOperations_ : dateOperations_)[1]->setChecked(true);
}

void CalculatorModeBar::ShowTitle(std::int16_t mode) {
  if (mode < 0 || mode > 1) return;
  title_->setText(QString::fromUtf8(kTitles[mode]));
}

void CalculatorModeBar::ShowHelpText(std::int16_t index) {
  if (index < 0 || index > 5) return;
  const HelpText& help = kHelpTexts[index];
  QString text = QString::fromUtf8(help.first);
  // The test keeps a one-piece text, such as index 1, from ending in a line break.
  if (help.second) text += kLineBreak + QString::fromUtf8(help.second);
  help_->setText(text);
}

void CalculatorModeBar::showTimeOperation(std::int16_t index) {
  PlaySoundEffect(SoundEffect::Click);
  timeOperation_->setText(index == 0 ? kAdd : kSubtract);
}

void CalculatorModeBar::showDateOperation(std::int16_t index) {
  PlaySoundEffect(SoundEffect::Click);
  dateOperation_->setText(index == 0 ? kAdd : kSubtract);
}

// Add and subtract are left out, so an arrow between them compares equal and the focus stays on
// the option.
std::array<bool, 8> CalculatorModeBar::ResettingChoices() const {
  return {modes_[0]->isChecked(),   modes_[1]->isChecked(), formats_[0]->isChecked(),
          formats_[1]->isChecked(), units_[0]->isChecked(), units_[1]->isChecked(),
          units_[2]->isChecked(),   units_[3]->isChecked()};
}

bool CalculatorModeBar::ArrowOnOption(QRadioButton* option, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down)
    return false;
  // An arrow selects the next option and only then gives it the focus, which
  // would take the focus back from the box where Reset has just put it. The
  // option gets the key here, and Reset's focus move comes last, as after a
  // click.
  if (forwardingArrow_) return false;
  const std::array<bool, 8> before = ResettingChoices();
  forwardingArrow_ = true;
  // Sending the event runs this filter again for the same option; the flag makes that inner call
  // return false, so the option gets the key instead of the filter recursing without end. The
  // selection has changed by the time this returns.
  QApplication::sendEvent(option, event);
  forwardingArrow_ = false;
  // An arrow from days to weeks turns entry 4 false and entry 5 true, so the snapshots differ.
  if (ResettingChoices() != before) emit focusTakenFromReset();
  // The option has already had the key; returning false would deliver it again and could move the
  // selection twice.
  return true;
}

bool CalculatorModeBar::eventFilter(QObject* watched, QEvent* event) {
  if (auto* option = qobject_cast<QRadioButton*>(watched)) {
    if (ArrowOnOption(option, event)) return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace quorvane::minicalc
