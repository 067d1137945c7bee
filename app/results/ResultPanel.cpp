/*
 * Writes a calculation's figures into the period and total labels and reads them back by slot
 * number, which Box maps to one of two arrays. The labels themselves hold the texts, so Show,
 * Clear, Text and ShownFigures need no second copy to keep in step. Between ExplainTotals and
 * StopExplaining a ResultExplanations object exists too; methods that use it outside that setup
 * test for it first, so the panel also works without balloons.
 */
#include "ResultPanel.h"

#include <QLabel>
#include <QPalette>
#include <utility>

#include "BalloonTip.h"
#include "FormTable.h"
#include "MainControls.h"

namespace quorvane {

namespace {

constexpr const char* kBlack = "#000000";
constexpr const char* kRed = "#FF0000";

// Slots in order: lblDati(0..5), then lblTotali(0..8).
constexpr int kPeriodSlots = 6;

// The Disabled colour group is left alone, so a label greyed by Enable keeps its disabled look;
// the colour set here shows once the label is enabled.
void SetTextColour(QWidget* widget, const char* colour) {
  if (!widget) return;
  QPalette palette = widget->palette();
  const QColor value = forms::ParseColor(colour);
  palette.setColor(QPalette::Active, QPalette::WindowText, value);
  palette.setColor(QPalette::Inactive, QPalette::WindowText, value);
  widget->setPalette(palette);
}

template <class Range>
void SetEnabled(const Range& controls, bool enabled) {
  for (QWidget* control : controls)
    if (control) control->setEnabled(enabled);
}

}  // namespace

ResultPanel::ResultPanel(const ResultControls& c)
    : periodBoxes_{c.periodYears, c.periodMonths,  c.periodDays,
                   c.periodHours, c.periodMinutes, c.periodSeconds},
      totalBoxes_{c.totalDays,     c.totalWeeks, c.totalWorkdays, c.totalSaturdays, c.totalSundays,
                  c.totalHolidays, c.totalHours, c.totalMinutes,  c.totalSeconds},
      weekdays_{c.startWeekday, c.endWeekday},
      timeCaptions_{c.totalHoursCaption,    c.periodHoursCaption,  c.periodMinutesCaption,
                    c.periodSecondsCaption, c.totalMinutesCaption, c.totalSecondsCaption},
      dateCaptions_{c.periodYearsCaption, c.periodMonthsCaption, c.periodDaysCaption,
                    c.daysCaption,        c.weeksCaption,        c.workdaysCaption,
                    c.saturdaysCaption,   c.sundaysCaption,      c.holidaysCaption},
      saturdaysCaption_(c.saturdaysCaption) {
  // Read now because the watch started in ExplainTotals overwrites the totals' descriptions with
  // whole explanations, while ShownFigures needs these short names.
  for (int slot = 0; slot < kFigureCount; ++slot)
    meanings_[static_cast<std::size_t>(slot)] = Box(slot)->accessibleDescription();

  // The captions above the date totals reach down into their boxes; written
  // from their top edge they keep their descenders.
  for (int i = 15; i <= 20; ++i) {
    // The loop counts lblLabel numbers and the array starts at 12: 15 gives index 3, the days
    // caption, and 20 gives index 8, the holidays caption.
    QLabel* caption = dateCaptions_[static_cast<std::size_t>(i - 12)];
    caption->setAlignment((caption->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
  }
}

// Defined here because deleting the tooltip needs the full BalloonTip type, which the header only
// declares.
ResultPanel::~ResultPanel() = default;

// Slot 2 is periodBoxes_[2], the days; slot 9 is totalBoxes_[3], the Saturdays. The slot is not
// range-checked, so callers must stay below kFigureCount.
QLabel* ResultPanel::Box(int slot) const {
  return slot < kPeriodSlots ? periodBoxes_[static_cast<std::size_t>(slot)]
                             : totalBoxes_[static_cast<std::size_t>(slot - kPeriodSlots)];
}

void ResultPanel::Show(const CalcResult& result) {
  if (result.weekdayStart) weekdays_[0]->setText(QString::fromStdString(*result.weekdayStart));
  if (result.weekdayEnd) weekdays_[1]->setText(QString::fromStdString(*result.weekdayEnd));
  for (int slot = 0; slot < kFigureCount; ++slot) {
    const auto figure = static_cast<Figure>(slot);
    if (result.IsFilled(figure)) Box(slot)->setText(QString::fromStdString(result.Text(figure)));
  }
  // Handed over even when the strings are empty, unlike the figures above, where an unfilled slot
  // is skipped.
  std::array<QString, 3> elapsed;
  for (std::size_t i = 0; i < elapsed.size(); ++i)
    elapsed[i] = QString::fromStdString(result.elapsed[i]);
  if (explanations_) explanations_->ShowElapsed(elapsed);
}

void ResultPanel::Clear() {
  for (QLabel* box : periodBoxes_) box->setText(QString());
  for (QLabel* box : totalBoxes_) box->setText(QString());
  for (QLabel* name : weekdays_) name->setText(QString());
  if (explanations_) explanations_->ShowElapsed({});
}

QString ResultPanel::Text(Figure figure) const {
  return Box(static_cast<int>(figure))->text();
}

QString ResultPanel::Weekday(int side) const {
  return weekdays_[side == 1 ? 1 : 0]->text();
}

std::vector<ResultPanel::ShownFigure> ResultPanel::ShownFigures() const {
  std::vector<ShownFigure> shown;
  for (int slot = 0; slot < kFigureCount; ++slot) {
    const QLabel* box = Box(slot);
    // An empty label counts as not shown. The slot less 6 is the total's index: slot 12 asks for
    // the elapsed text of total 6, the hours.
    if (!box->text().isEmpty())
      shown.push_back({meanings_[static_cast<std::size_t>(slot)], box->text(),
                       explanations_ ? explanations_->Elapsed(slot - kPeriodSlots) : QString()});
  }
  return shown;
}

// Period boxes and weekday names are left as they are, here and in Enable.
void ResultPanel::Disable() {
  SetEnabled(timeCaptions_, false);
  SetEnabled(dateCaptions_, false);
  SetEnabled(totalBoxes_, false);
}

// A false flag disables its group, so the outcome is the same whether or not Disable ran before.
void ResultPanel::Enable(const Enabled& groups) {
  SetEnabled(timeCaptions_, groups.timeCaptions);
  SetEnabled(dateCaptions_, groups.dateCaptions);
  for (int i = 0; i <= 5; ++i)
    totalBoxes_[static_cast<std::size_t>(i)]->setEnabled(groups.dateTotals);
  for (int i = 6; i <= 8; ++i)
    totalBoxes_[static_cast<std::size_t>(i)]->setEnabled(groups.timeTotals);
}

void ResultPanel::ShowSaturdayAsHoliday(bool holiday) {
  const char* colour = holiday ? kRed : kBlack;
  SetTextColour(totalBoxes_[3], colour);
  SetTextColour(saturdaysCaption_, colour);
}

void ResultPanel::ExplainTotals(QWidget* form, QWidget* frame, std::function<DateOptions()> options,
                                std::function<QString()> localDays,
                                std::function<QString()> nationalNote, const WindowState& state) {
  // The tooltip is built first because the explanations receive a plain pointer to it; the panel
  // keeps the ownership.
  tooltip_ = std::make_unique<BalloonTip>(BalloonSettings{.shape = BalloonShape::Balloon,
                                                          .icon = BalloonIcon::Information,
                                                          .delay = std::chrono::milliseconds(20)});
  explanations_ =
      std::make_unique<ResultExplanations>(form, tooltip_.get(), std::move(options), state);
  // Named before the watch begins, which writes the descriptions once.
  explanations_->NameLocalDays(std::move(localDays), std::move(nationalNote));
  explanations_->Watch(totalBoxes_, frame);
}

void ResultPanel::DescribeTotals() {
  if (explanations_) explanations_->DescribeTotals();
}

// The explanations go first, since they were given a plain pointer to the tooltip.
void ResultPanel::StopExplaining() {
  explanations_.reset();
  tooltip_.reset();
}

}  // namespace quorvane
