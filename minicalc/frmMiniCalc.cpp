#include "frmMiniCalc.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "DateAccumulator.h"
#include "EntryField.h"
#include "FadeIn.h"
#include "HandCursor.h"
#include "MiniCalcLayout.h"
#include "ModeBar.h"
#include "SoundEffects.h"
#include "StartValueCopy.h"
#include "TimeAccumulator.h"
#include "TopMost.h"
#include "WindowState.h"

using namespace quorvane::minicalc;

frmMiniCalc::frmMiniCalc(QWidget* owner, const quorvane::WindowState& state)
    : QWidget(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  const CalcControls controls = BuildCalcWindow(this);
  modes_ = std::make_unique<ModeBar>(controls.modes);
  time_ = std::make_unique<TimeAccumulator>(controls.time, *modes_);
  date_ = std::make_unique<DateAccumulator>(controls.date, *modes_);
  startCopy_ = std::make_unique<StartValueCopy>(this, [this] { return CurrentStart(); });
  cmdClear_ = controls.window.Get<QPushButton>("cmdClear");
  cmdChiudi_ = controls.window.Get<QPushButton>("cmdChiudi");

  ConnectParts();
  CentreOnScreen();
  Form_Load(state);
}

frmMiniCalc::~frmMiniCalc() {
  // The boxes outlive this part of the window by a moment and lose the focus
  // as they go. The parts, which go first, take their handlers with them;
  // the key preview must not run on a half-destroyed window either.
  for (auto* box : findChildren<quorvane::forms::EntryField*>()) box->removeEventFilter(this);
}

void frmMiniCalc::ConnectParts() {
  connect(modes_.get(), &ModeBar::modeChosen, this, &frmMiniCalc::optBase_Click);
  connect(modes_.get(), &ModeBar::formatChosen, this, &frmMiniCalc::optFormat_Click);
  connect(modes_.get(), &ModeBar::unitChosen, this, &frmMiniCalc::optTipoDati_Click);
  connect(modes_.get(), &ModeBar::focusTakenFromReset, this,
          [this] { CurrentPanel().FocusAmount(); });
  time_->OfferStartCopy(*startCopy_);
  date_->OfferStartCopy(*startCopy_);
  connect(cmdClear_, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
  connect(cmdChiudi_, &QPushButton::clicked, this, [this] { cmdChiudi_Click(); });

  // Key preview: every typed character passes the window before the control
  // that has the focus (see eventFilter).
  installEventFilter(this);
  for (auto* box : findChildren<quorvane::forms::EntryField*>()) box->installEventFilter(this);
}

void frmMiniCalc::CentreOnScreen() {
  const QScreen* screen = parentWidget() ? parentWidget()->screen() : QApplication::primaryScreen();
  if (!screen) return;
  QRect frame = rect();
  frame.moveCenter(screen->availableGeometry().center());
  move(frame.topLeft());
}

void frmMiniCalc::Form_Load(const quorvane::WindowState& state) {
  quorvane::SetHandCursor(this);
  if (state.onTop) quorvane::SetTopMost(this, true);
  modes_->ShowOpeningTexts();
  // The fade-in waits for the window to be shown (showEvent): nothing is
  // shown, nor any event run, while the window is being built.
}

void frmMiniCalc::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (fadeStarted_ || event->spontaneous()) return;
  fadeStarted_ = true;
  quorvane::FadeInWindow(this);
}

void frmMiniCalc::optBase_Click(std::int16_t index) {
  time_->SetShown(false);
  date_->SetShown(false);
  if (index == 1)
    date_->SetShown(true);
  else
    time_->SetShown(true);
  quorvane::PlaySoundEffect(quorvane::SoundEffect::Click);
  if (index == 1) {
    date_->WriteToday();
    date_->FocusAmount();
  }
  modes_->ShowMode(index);
  cmdClear_Click();
}

void frmMiniCalc::optFormat_Click(std::int16_t index) {
  quorvane::PlaySoundEffect(quorvane::SoundEffect::Click);
  time_->SetExtendedFormat(index == 1);
  modes_->ShowFormat(index);
  cmdClear_Click();
}

void frmMiniCalc::optTipoDati_Click(std::int16_t index) {
  quorvane::PlaySoundEffect(quorvane::SoundEffect::Click);
  modes_->ShowUnit(index);
  cmdClear_Click();
}

void frmMiniCalc::cmdClear_Click() {
  CurrentPanel().Reset();
}

void frmMiniCalc::Form_KeyPress(QChar character) {
  if (character == u'+') modes_->SelectAdd();
  if (character == u'-') modes_->SelectSubtract();
}

void frmMiniCalc::cmdChiudi_Click() {
  close();
}

AccumulatorPanel& frmMiniCalc::CurrentPanel() const {
  if (modes_->IsTimeMode()) return *time_;
  return *date_;
}

StartValue frmMiniCalc::CurrentStart() const {
  const AccumulatorPanel& panel = CurrentPanel();
  return {modes_->ModeName(), panel.StartCaption(), panel.StartValueText()};
}

QString frmMiniCalc::StartSummaryText() const {
  return startCopy_->SummaryText();
}

bool frmMiniCalc::eventFilter(QObject* watched, QEvent* event) {
  // The entry boxes take every character they are given, refused or not, so
  // a key reaches the window either in a box or by propagation from a
  // button or option, never both: each key is previewed once.
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() == Qt::Key_Escape) {
    cmdChiudi_->click();
    return true;
  }
  // The boxes refuse the clipboard keys, so here Ctrl+C means the start value.
  if (key->matches(QKeySequence::Copy)) {
    startCopy_->Copy();
    return true;
  }
  // The character goes on to the focused control afterwards, whose key
  // filter keeps "+" and "-" out of the boxes.
  for (QChar character : key->text()) Form_KeyPress(character);
  return QWidget::eventFilter(watched, event);
}
