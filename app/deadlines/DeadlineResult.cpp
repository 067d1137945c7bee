#include "DeadlineResult.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include "Platform.h"
#include "quorvane/CalcCommand.h"
#include "quorvane/Format.h"

namespace quorvane::deadlines {

namespace {

QString DateText(DayNumber day) {
  return QString::fromStdString(FormatValue(SerialDate(day), "dd/mm/yyyy"));
}

// Named as the main window names the weekday of a typed date, in Italian like
// the steps whatever the user's own locale.
QString WeekdayText(DayNumber day) {
  return QString::fromStdString(DayName(WeekdayOf(SerialDate(day))));
}

}  // namespace

DeadlineResult::DeadlineResult(const DeadlineResultControls& c)
    : lblScadenza_(c.deadline), lblGiorno_(c.weekday), lblPassi_(c.steps), cmdCopia_(c.copy) {
  connect(cmdCopia_, &QPushButton::clicked, this, [this] { copy(); });
}

void DeadlineResult::Show(const Deadline& deadline) {
  const QString date = DateText(deadline.day);
  QStringList steps;
  for (const DeadlineStep& step : deadline.steps) steps << QString::fromStdString(step.text);
  lblScadenza_->setText(date);
  lblGiorno_->setText(WeekdayText(deadline.day));
  lblPassi_->setText(steps.join(QLatin1Char('\n')));
  copyText_ = date + QLatin1Char('\n');
  for (const QString& step : steps) copyText_ += step + QLatin1Char('\n');
  cmdCopia_->setEnabled(true);
}

void DeadlineResult::Clear() {
  if (copyText_.isEmpty()) return;
  lblScadenza_->clear();
  lblGiorno_->clear();
  lblPassi_->clear();
  copyText_.clear();
  // A greyed button gives its focus to the next control of the window.
  cmdCopia_->setEnabled(false);
}

bool DeadlineResult::copy() {
  if (copyText_.isEmpty()) return false;
  CurrentPlatform().SetClipboardText(copyText_);
  return true;
}

}  // namespace quorvane::deadlines
