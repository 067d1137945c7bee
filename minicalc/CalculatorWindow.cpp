#include "CalculatorWindow.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "CalculatorLayout.h"
#include "CalculatorModeBar.h"
#include "DateAccumulator.h"
#include "EntryField.h"
#include "FadeIn.h"
#include "HandCursor.h"
#include "SoundEffects.h"
#include "StartValueCopy.h"
#include "TimeAccumulator.h"
#include "TopMost.h"
#include "WindowState.h"

namespace quorvane {

using namespace minicalc;

CalculatorWindow::CalculatorWindow(QWidget* owner, const WindowState& state)
    : QWidget(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  controls_ = BuildCalcWindow(this);
  modes_ = std::make_unique<CalculatorModeBar>(controls_);
  time_ = std::make_unique<TimeAccumulator>(controls_, *modes_);
  date_ = std::make_unique<DateAccumulator>(controls_, *modes_);
  startCopy_ = std::make_unique<StartValueCopy>(this, [this] { return currentStart(); });

  connectParts();
  addKeys();
  centreOnScreen();
  prepareOpening(state);
}

CalculatorWindow::~CalculatorWindow() {
  // The boxes outlive this part of the window by a moment and lose the focus
  // as they go. The parts, which go first, take their handlers with them;
  // the key preview must not run on a half-destroyed window either.
  for (auto* box : findChildren<forms::EntryField*>()) box->removeEventFilter(this);
}

void CalculatorWindow::connectParts() {
  connect(modes_.get(), &CalculatorModeBar::modeChosen, this, &CalculatorWindow::switchMode);
  connect(modes_.get(), &CalculatorModeBar::formatChosen, this, &CalculatorWindow::switchFormat);
  connect(modes_.get(), &CalculatorModeBar::unitChosen, this, &CalculatorWindow::switchUnit);
  connect(modes_.get(), &CalculatorModeBar::focusTakenFromReset, this,
          [this] { currentPanel().FocusAmount(); });
  time_->OfferStartCopy(*startCopy_);
  date_->OfferStartCopy(*startCopy_);
  connect(controls_.reset, &QPushButton::clicked, this, [this] { resetPanel(); });
  connect(controls_.close, &QPushButton::clicked, this, [this] { close(); });
}

void CalculatorWindow::addKeys() {
  // Esc is "Chiudi"; the boxes leave Esc and the clipboard keys to the
  // window, so Ctrl+C means the start value wherever the focus is.
  auto* closeKey = new QAction(this);
  closeKey->setObjectName(QStringLiteral("keyChiudi"));
  closeKey->setShortcut(Qt::Key_Escape);
  connect(closeKey, &QAction::triggered, controls_.close, &QPushButton::click);
  addAction(closeKey);
  auto* copyKey = new QAction(this);
  copyKey->setObjectName(QStringLiteral("keyCopiaRiepilogo"));
  copyKey->setShortcut(QKeySequence::Copy);
  connect(copyKey, &QAction::triggered, this, [this] { startCopy_->Copy(); });
  addAction(copyKey);

  // "+" and "-" are characters, whatever key types them (the keypad's too,
  // which a shortcut tells apart): they are previewed as typed text before
  // the control that has the focus gets them (see eventFilter).
  installEventFilter(this);
  for (auto* box : findChildren<forms::EntryField*>()) box->installEventFilter(this);
}

void CalculatorWindow::centreOnScreen() {
  const QScreen* screen = parentWidget() ? parentWidget()->screen() : QApplication::primaryScreen();
  if (!screen) return;
  QRect frame = rect();
  frame.moveCenter(screen->availableGeometry().center());
  move(frame.topLeft());
}

void CalculatorWindow::prepareOpening(const WindowState& state) {
  SetHandCursor(this);
  if (state.onTop) SetTopMost(this, true);
  modes_->ShowOpeningTexts();
  // The fade-in waits for the window to be shown (showEvent): nothing is
  // shown, nor any event run, while the window is being built.
}

void CalculatorWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (fadeStarted_ || event->spontaneous()) return;
  fadeStarted_ = true;
  FadeInWindow(this);
}

void CalculatorWindow::switchMode(std::int16_t mode) {
  time_->SetShown(false);
  date_->SetShown(false);
  if (mode == 1)
    date_->SetShown(true);
  else
    time_->SetShown(true);
  PlaySoundEffect(SoundEffect::Click);
  if (mode == 1) {
    date_->WriteToday();
    date_->FocusAmount();
  }
  modes_->ShowMode(mode);
  resetPanel();
}

void CalculatorWindow::switchFormat(std::int16_t format) {
  PlaySoundEffect(SoundEffect::Click);
  time_->SetExtendedFormat(format == 1);
  modes_->ShowFormat(format);
  resetPanel();
}

void CalculatorWindow::switchUnit(std::int16_t unit) {
  PlaySoundEffect(SoundEffect::Click);
  modes_->ShowUnit(unit);
  resetPanel();
}

void CalculatorWindow::resetPanel() {
  currentPanel().Reset();
}

void CalculatorWindow::chooseOperationByCharacter(QChar character) {
  if (character == u'+') modes_->SelectAdd();
  if (character == u'-') modes_->SelectSubtract();
}

AccumulatorPanel& CalculatorWindow::currentPanel() const {
  if (modes_->IsTimeMode()) return *time_;
  return *date_;
}

StartValue CalculatorWindow::currentStart() const {
  const AccumulatorPanel& panel = currentPanel();
  return {modes_->ModeName(), panel.StartCaption(), panel.StartValueText()};
}

QString CalculatorWindow::StartSummaryText() const {
  return startCopy_->SummaryText();
}

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event) {
  // The entry boxes take every character they are given, refused or not, so
  // a key reaches the window either in a box or by propagation from a
  // button or option, never both: each key is previewed once. The character
  // goes on to the focused control afterwards, whose key filter keeps "+"
  // and "-" out of the boxes.
  if (event->type() == QEvent::KeyPress) {
    for (QChar character : static_cast<QKeyEvent*>(event)->text())
      chooseOperationByCharacter(character);
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace quorvane
