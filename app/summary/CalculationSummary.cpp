/*
 * Turns the results on show into tab-separated text and puts it on the clipboard from a context
 * menu. SummaryText gathers the figures from the result panel, the dates and times from the entry
 * fields and the mode with its options from the mode bar, afresh at each call. An empty string
 * from it means there is nothing to copy: CopySummary then returns false and ShowMenu greys the
 * entry.
 */
#include "CalculationSummary.h"

#include <QAction>
#include <QMenu>
#include <QStringList>
#include <array>
#include <utility>

#include "Platform.h"
#include "entry/DateTimeEntry.h"
#include "localholidays/LocalHolidays.h"
#include "modes/ModeBar.h"
#include "results/ResultPanel.h"

namespace quorvane {

namespace {

QString Line(const QString& name, const QString& text) {
  return name + QLatin1Char('\t') + text;
}

// One side's three fields: side 0 the start, 1 the end.
QString Joined(const std::array<QString, 6>& texts, std::size_t side, QChar separator) {
  // Side 1 takes texts 3 to 5, so "08", "30", "00" there become "08:30:00". Empty fields keep
  // their separators.
  QStringList parts;
  for (std::size_t i = 3 * side; i < 3 * side + 3; ++i) parts << texts[i];
  return parts.join(separator);
}

}  // namespace

CalculationSummary::CalculationSummary(QWidget* form, const DateTimeEntry& entry,
                                       const ModeBar& modes, ResultPanel& results,
                                       const LocalHolidays& holidays)
    : entry_(entry), modes_(modes), results_(results), holidays_(holidays) {
  // The form is the menu's parent and deletes it; the actions belong to the menu in turn.
  menu_ = new QMenu(form);
  menu_->setObjectName(QStringLiteral("mnuRiepilogo"));
  copy_ = menu_->addAction(QStringLiteral("Copia riepilogo"));
  copy_->setObjectName(QStringLiteral("mnuCopiaRiepilogo"));
  copy_->setShortcut(QKeySequence::Copy);
  // Some platforms hide shortcuts in context menus unless this is set.
  copy_->setShortcutVisibleInContextMenu(true);
  connect(copy_, &QAction::triggered, this, [this] { CopySummary(); });
}

QString CalculationSummary::SummaryText() const {
  QStringList figures;
  for (const ResultPanel::ShownFigure& figure : results_.ShownFigures()) {
    // What really passed stands after its total, in a column of its own.
    figures << (figure.elapsed.isEmpty()
                    ? Line(figure.name, figure.text)
                    : Line(figure.name, figure.text) + QLatin1Char('\t') + figure.elapsed);
  }
  // Decided before the heading lines are added, as those alone would make the text non-empty.
  if (figures.isEmpty()) return {};

  const CalcMode mode = modes_.Mode();
  const std::array<QString, 6> dates = entry_.DateTexts();
  const std::array<QString, 6> times = entry_.TimeTexts();
  const auto value = [&](std::size_t side) {
    const QString date = Joined(dates, side, QLatin1Char('/'));
    const QString time = Joined(times, side, QLatin1Char(':'));
    switch (mode) {
      case CalcMode::TimeOnly:
        return time;
      case CalcMode::DateOnly:
        return date;
      // Leaves the switch for the return below, which joins both parts, as in "1/2/2009 08:30:00".
      case CalcMode::DateAndTime:
        break;
    }
    return date + QLatin1Char(' ') + time;
  };

  QStringList lines;
  lines << Line(QStringLiteral("Modalità"), modes_.ModeName());
  lines << Line(QStringLiteral("Inizio"), value(0));
  lines << Line(QStringLiteral("Fine"), value(1));
  for (const QString& option : modes_.AppliedOptions())
    lines << Line(QStringLiteral("Opzione"), option);
  // The national list is an option of the day counts, as the local days are.
  if (mode != CalcMode::TimeOnly && !holidays_.NationalPhrase().isEmpty())
    lines << Line(QStringLiteral("Opzione"), holidays_.NationalPhrase());
  if (mode != CalcMode::TimeOnly && !holidays_.Phrase().isEmpty())
    lines << Line(QStringLiteral("Festività locali"), holidays_.Phrase());
  lines << figures;
  // The last line ends with a newline too, so text pasted after the summary starts on its own
  // line.
  return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QAction* CalculationSummary::AddMenuEntry(const QString& caption, const QString& objectName,
                                          std::function<void()> run) {
  QAction* entry = menu_->addAction(caption);
  entry->setObjectName(objectName);
  // The callback is moved into the connection and lives as long as it does. It is called without a
  // test, so run must not be empty.
  connect(entry, &QAction::triggered, this, [run = std::move(run)] { run(); });
  return entry;
}

bool CalculationSummary::CopySummary() {
  const QString summary = SummaryText();
  // Returns before the clipboard is touched, so its earlier content survives when the results are
  // blank.
  if (summary.isEmpty()) return false;
  CurrentPlatform().SetClipboardText(summary);
  return true;
}

void CalculationSummary::ShowMenu(const QPoint& globalPosition) {
  // Offered while the results are blank too, greyed, so that the menu the
  // user asked for still shows what it would do.
  copy_->setEnabled(!SummaryText().isEmpty());
  // Returns at once instead of waiting for a choice; the action's triggered signal does the work
  // later.
  menu_->popup(globalPosition);
}

}  // namespace quorvane
