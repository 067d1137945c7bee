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
    : deadline_(c.deadline), weekday_(c.weekday), steps_(c.steps), copyButton_(c.copy) {
  connect(copyButton_, &QPushButton::clicked, this, [this] { copy(); });
}

void DeadlineResult::Show(const Deadline& deadline) {
  const QString date = DateText(deadline.day);
  QStringList steps;
  for (const DeadlineStep& step : deadline.steps) steps << QString::fromStdString(step.text);
  deadline_->setText(date);
  weekday_->setText(WeekdayText(deadline.day));
  steps_->setText(steps.join(QLatin1Char('\n')));
  copyText_ = date + QLatin1Char('\n');
  for (const QString& step : steps) copyText_ += step + QLatin1Char('\n');
  copyButton_->setEnabled(true);
}

void DeadlineResult::Clear() {
  if (copyText_.isEmpty()) return;
  deadline_->clear();
  weekday_->clear();
  steps_->clear();
  copyText_.clear();
  // A greyed button gives its focus to the next control of the window.
  copyButton_->setEnabled(false);
}

bool DeadlineResult::copy() {
  if (copyText_.isEmpty()) return false;
  CurrentPlatform().SetClipboardText(copyText_);
  return true;
}

}  // namespace quorvane::deadlines
