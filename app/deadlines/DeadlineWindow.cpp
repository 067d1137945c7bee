#include "DeadlineWindow.h"

#include <QKeyEvent>
#include <QPushButton>

#include "EntryField.h"

#include "DeadlineEntry.h"
#include "DeadlineLayout.h"
#include "DeadlineResult.h"
#include "HandCursor.h"
#include "Platform.h"
#include "TopMost.h"
#include "WindowState.h"
#include "quorvane/Deadline.h"

namespace quorvane {

using namespace quorvane::deadlines;

DeadlineWindow::DeadlineWindow(QWidget* owner, const quorvane::WindowState& state,
                               CalendarSupplier calendar)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      calendar_(std::move(calendar)) {
  setObjectName(QStringLiteral("frmScadenze"));
  controls_ = BuildDeadlineWindow(this);
  result_ = std::make_unique<DeadlineResult>(controls_);
  entry_ = std::make_unique<DeadlineEntry>(controls_, [this] { result_->Clear(); });

  controls_.calculate->setDefault(true);
  connect(controls_.calculate, &QPushButton::clicked, this, &DeadlineWindow::calculate);
  connect(controls_.close, &QPushButton::clicked, this, &QDialog::reject);

  // Enter, with any modifier, calculates from the fields and Esc closes:
  // the fields' keys are the window's before a dialog's default button,
  // which takes Enter only without a modifier, would hear them.
  for (forms::EntryField* field :
       {controls_.day, controls_.month, controls_.year, controls_.length})
    field->installEventFilter(this);

  quorvane::SetHandCursor(this);
  if (state.onTop) quorvane::SetTopMost(this, true);
  entry_->FocusDate();
}

// The entry reports its changes to the result: it goes first.
DeadlineWindow::~DeadlineWindow() {
  entry_.reset();
  result_.reset();
}

void DeadlineWindow::StartFrom(const std::array<QString, 3>& date) {
  entry_->StartFrom(date);
}

bool DeadlineWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      calculate();
      return true;
    }
    if (key == Qt::Key_Escape) {
      reject();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void DeadlineWindow::HolidaysChanged() {
  result_->Clear();
}

void DeadlineWindow::calculate() {
  const DeadlineEntry::Reading reading = entry_->Read();
  QString message = reading.message;
  if (reading.request) {
    // The main window's local days only when asked for: they do not move
    // procedural terms, and the count says so in a step of its own.
    const quorvane::HolidayCalendar localDays =
        reading.countLocalDays && calendar_ ? calendar_() : quorvane::HolidayCalendar();
    const quorvane::DeadlineOutcome outcome =
        quorvane::ComputeDeadline(*reading.request, localDays);
    if (outcome) {
      result_->Show(*outcome);
      return;
    }
    message = MessageSentence(quorvane::DeadlineErrorMessage(outcome.Error()));
  }
  result_->Clear();
  quorvane::CurrentPlatform().ShowMessage(this, message, quorvane::MessageIcon::Information);
}

}  // namespace quorvane
