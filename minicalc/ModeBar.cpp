/*
 * Turns the selection in five groups of radio buttons into label texts, queries and signals. The
 * constructor looks the controls up by name and connects their options; a newly chosen mode,
 * format or unit only emits a signal, and the labels follow when ShowMode, ShowFormat or ShowUnit
 * is called. Add or subtract is dealt with here, as it resets nothing. The checked buttons are
 * themselves the state that the queries read, and beside them just the two help indexes are
 * remembered, so that each mode gets its own help text back.
 */
#include "ModeBar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>

#include "FormTable.h"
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

// By optBase index: 0 the time mode, 1 the date mode.
constexpr const char* kTitles[] = {
    "SOMME E SOTTRAZIONI TRA ORE MINUTI E SECONDI",
    "SOMME E SOTTRAZIONI TRA DATA E GIORNI / SETTIMANE / MESI / TRIMESTRI",
};

// By optTipoDati index.
struct Unit {
  IntervalUnit unit;
  const char* caption;
};
// The row order has to match both the option indexes and the help texts from index 2 on: option 3,
// "trimestri", goes with help text 5.
constexpr Unit kUnits[] = {{IntervalUnit::Day, "giorni"},
                           {IntervalUnit::Week, "settimane"},
                           {IntervalUnit::Month, "mesi"},
                           {IntervalUnit::Quarter, "trimestri"}};

const QString kAdd = QStringLiteral("Somma");
const QString kSubtract = QStringLiteral("Sottrai");

// N comes from the member array passed in, so the size of that array decides how many options are
// looked up, from index 0 to N - 1.
template <std::size_t N>
void TakeOptions(const forms::FormControls& controls, const char* array,
                 std::array<QRadioButton*, N>& options) {
  for (std::size_t i = 0; i < N; ++i)
    options[i] = controls.Get<QRadioButton>(array, static_cast<int>(i));
}

}  // namespace

// The pointers fetched here are used later without a null check, so the controls handed over must
// include all of these names and indexes.
ModeBar::ModeBar(const forms::FormControls& controls) {
  TakeOptions(controls, "optBase", optBase_);
  TakeOptions(controls, "optFormat", optFormat_);
  TakeOptions(controls, "optSomma", optSomma_);
  TakeOptions(controls, "optSommaData", optSommaData_);
  TakeOptions(controls, "optTipoDati", optTipoDati_);
  picOption_ = controls.Find("picOption");
  lblTitoloHelp_ = controls.Get<QLabel>("lblTitoloHelp");
  lblHelpTxt_ = controls.Get<QLabel>("lblHelpTxt");
  timeOperation_ = controls.Get<QLabel>("lblTime", 3);
  timeFormat_ = controls.Get<QLabel>("lblTime", 1);
  dateOperation_ = controls.Get<QLabel>("lblTime", 7);
  dateUnit_ = controls.Get<QLabel>("lblTime", 5);

  // An option's handler runs when the option becomes selected, by the mouse
  // or by the "+" and "-" keys; clicking the selected one does nothing. A
  // choice that resets the boxes is signalled to the window.
  const auto onSelected = [this](const auto& options, auto handler) {
    for (std::size_t i = 0; i < options.size(); ++i) {
      const auto index = static_cast<std::int16_t>(i);
      // toggled fires for the option losing the selection as well as for the one gaining it; the
      // test on checked leaves one handler call per change. The index is captured by value because
      // the loop variable is gone by then.
      connect(options[i], &QRadioButton::toggled, this, [this, handler, index](bool checked) {
        if (checked) (this->*handler)(index);
      });
    }
  };
  onSelected(optBase_, &ModeBar::modeChosen);
  onSelected(optFormat_, &ModeBar::formatChosen);
  onSelected(optSomma_, &ModeBar::optSomma_Click);
  onSelected(optSommaData_, &ModeBar::optSommaData_Click);
  onSelected(optTipoDati_, &ModeBar::unitChosen);

  // The arrow keys that step through an option group pass here first (ArrowOnOption).
  const auto watchArrows = [this](const auto& options) {
    for (QRadioButton* option : options) option->installEventFilter(this);
  };
  watchArrows(optBase_);
  watchArrows(optFormat_);
  watchArrows(optSomma_);
  watchArrows(optSommaData_);
  watchArrows(optTipoDati_);
}

bool ModeBar::IsTimeMode() const {
  return optBase_[0]->isChecked();
}

QString ModeBar::ModeName() const {
  return optBase_[IsTimeMode() ? 0 : 1]->text();
}

bool ModeBar::AddsToTime() const {
  return optSomma_[0]->isChecked();
}

bool ModeBar::AddsToDate() const {
  return optSommaData_[0]->isChecked();
}

// Falls back to index 0, days, if no option is checked.
IntervalUnit ModeBar::DateUnit() const {
  std::size_t unit = 0;
  for (std::size_t i = 0; i < optTipoDati_.size(); ++i)
    if (optTipoDati_[i]->isChecked()) unit = i;
  return kUnits[unit].unit;
}

// Assumes the window opens in time mode with the first format and days as the unit; the options
// are not read. The indexes are set first because ShowHelpText is given one of them.
void ModeBar::ShowOpeningTexts() {
  iDateHelpIdx_ = 2;
  iTimeHelpIdx_ = 0;
  ShowTitle(0);
  ShowHelpText(iTimeHelpIdx_);
}

// Brings back the help text last used in the mode: with months chosen, iDateHelpIdx_ is 4, and
// going to the time mode and back shows text 4 again.
void ModeBar::ShowMode(std::int16_t mode) {
  if (mode == 1) {
    picOption_->hide();
    ShowHelpText(iDateHelpIdx_);
  } else {
    picOption_->show();
    ShowHelpText(iTimeHelpIdx_);
  }
  ShowTitle(mode);
}

// The time formats come first in the help table, so the format number is also the help index.
void ModeBar::ShowFormat(std::int16_t format) {
  timeFormat_->setText(format == 1 ? QStringLiteral(" hh : mmm : sss")
                                   : QStringLiteral("hh  :  mm  :  ss"));
  ShowHelpText(format);
  iTimeHelpIdx_ = format;
}

// The unit must be 0 to 3, as it indexes kUnits directly. The help texts of the units start at 2,
// so weeks, unit 1, show text 3.
void ModeBar::ShowUnit(std::int16_t unit) {
  dateUnit_->setText(QString::fromUtf8(kUnits[unit].caption));
  ShowHelpText(static_cast<std::int16_t>(unit + 2));
  iDateHelpIdx_ = static_cast<std::int16_t>(unit + 2);
}

// Acts on the group of the current mode only. The label and the sound follow through toggled, so
// nothing happens if adding is already selected.
void ModeBar::SelectAdd() {
  (IsTimeMode() ? optSomma_ : optSommaData_)[0]->setChecked(true);
}

void ModeBar::SelectSubtract() {
  (IsTimeMode() ? optSomma_ : optSommaData_)[1]->setChecked(true);
}

void ModeBar::ShowTitle(std::int16_t mode) {
  if (mode < 0 || mode > 1) return;
  lblTitoloHelp_->setText(QString::fromUtf8(kTitles[mode]));
}

// An index outside the table leaves the current text standing.
void ModeBar::ShowHelpText(std::int16_t index) {
  if (index < 0 || index > 5) return;
  const HelpText& help = kHelpTexts[index];
  QString text = QString::fromUtf8(help.first);
  if (help.second) text += kLineBreak + QString::fromUtf8(help.second);
  lblHelpTxt_->setText(text);
}

// The label is for display only; the calculation asks AddsToTime, which reads the option itself.
void ModeBar::optSomma_Click(std::int16_t index) {
  PlaySoundEffect(SoundEffect::Click);
  timeOperation_->setText(index == 0 ? kAdd : kSubtract);
}

void ModeBar::optSommaData_Click(std::int16_t index) {
  PlaySoundEffect(SoundEffect::Click);
  dateOperation_->setText(index == 0 ? kAdd : kSubtract);
}

// Leaves out optSomma_ and optSommaData_, whose change resets no boxes, so an arrow key within
// those groups does not move the focus away. A new group that causes a reset has to be added here.
std::array<bool, 8> ModeBar::ResettingChoices() const {
  return {optBase_[0]->isChecked(),     optBase_[1]->isChecked(),     optFormat_[0]->isChecked(),
          optFormat_[1]->isChecked(),   optTipoDati_[0]->isChecked(), optTipoDati_[1]->isChecked(),
          optTipoDati_[2]->isChecked(), optTipoDati_[3]->isChecked()};
}

bool ModeBar::ArrowOnOption(QRadioButton* option, QEvent* event) {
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
  // sendEvent runs the event filters again, this one included. The flag lets that second pass
  // through to the option; without it the call would recurse endlessly.
  forwardingArrow_ = true;
  QApplication::sendEvent(option, event);
  forwardingArrow_ = false;
  // Going from time to data flips the first two entries, so the arrays differ and the signal is
  // sent. A key that changes no choice sends none.
  if (ResettingChoices() != before) emit focusTakenFromReset();
  // The option has already had the key through sendEvent; returning true keeps it from being
  // handled twice.
  return true;
}

bool ModeBar::eventFilter(QObject* watched, QEvent* event) {
  if (auto* option = qobject_cast<QRadioButton*>(watched)) {
    if (ArrowOnOption(option, event)) return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace quorvane::minicalc
