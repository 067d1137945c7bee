#include "DeadlineResult.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include "Platform.h"
#include "quorvane/Format.h"

namespace quorvane::deadlines {

namespace {

QString FormatDay(DayNumber day, std::string_view pattern) {
  // The steps are Italian, and so is the weekday beside them, whatever the
  // user's own locale.
  return QString::fromStdString(FormatValue(SerialDate(day), pattern, ItalianLocale()));
}

}  // namespace

DeadlineResult::DeadlineResult(const forms::FormControls& controls) {
  lblScadenza_ = controls.Get<QLabel>("lblScadenza");
  lblGiorno_ = controls.Get<QLabel>("lblGiorno");
  lblPassi_ = controls.Get<QLabel>("lblPassi");
  cmdCopia_ = controls.Get<QPushButton>("cmdCopia");
  connect(cmdCopia_, &QPushButton::clicked, this, [this] { cmdCopia_Click(); });
}

void DeadlineResult::Show(const Deadline& deadline) {
  const QString date = FormatDay(deadline.day, "dd/mm/yyyy");
  QStringList steps;
  for (const DeadlineStep& step : deadline.steps) steps << QString::fromStdString(step.text);
  lblScadenza_->setText(date);
  lblGiorno_->setText(FormatDay(deadline.day, "dddd"));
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

QString DeadlineResult::CopyText() const {
  return copyText_;
}

bool DeadlineResult::cmdCopia_Click() {
  if (copyText_.isEmpty()) return false;
  CurrentPlatform().SetClipboardText(copyText_);
  return true;
}

}  // namespace quorvane::deadlines
