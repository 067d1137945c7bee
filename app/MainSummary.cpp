// The summary of a calculation that Ctrl+C and "Copia riepilogo" put on the
// clipboard: one line per item, its name and its text apart by a tab, so that
// it reads in a mail and falls into two columns in a spreadsheet:
//
//   Modalità\tData
//   Inizio\t01/01/2009
//   Fine\t31/12/2009
//   Opzione\tCalcola il sabato come festivo
//   mesi\t11
//   giorni\t30
//   Totale giorni\t364
//   ...
//
// The fields as typed, the options that the mode applies, then every filled
// figure, named by its meaning (the caption of a period box, the balloon
// title of a total: the captions alone name two figures "giorni").
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QStringList>
#include <utility>
#include <vector>

#include "EntryField.h"
#include "Platform.h"
#include "frmMain.h"

namespace {

QString Line(const QString& name, const QString& text) {
  return name + QLatin1Char('\t') + text;
}

template <std::size_t N>
QString Joined(const std::array<frmMain::EntryField*, N>& fields, std::size_t first,
               QChar separator) {
  QStringList parts;
  for (std::size_t i = first; i < first + 3; ++i) parts << fields[i]->text();
  return parts.join(separator);
}

}  // namespace

QString frmMain::SummaryText() const {
  QStringList figures;
  for (int slot = 0; slot < quorvane::kFigureCount; ++slot) {
    const QLabel* box = slot < 6 ? lblDati_[static_cast<std::size_t>(slot)]
                                 : lblTotali_[static_cast<std::size_t>(slot - 6)];
    if (!box->text().isEmpty()) figures << Line(box->accessibleDescription(), box->text());
  }
  if (figures.isEmpty()) return {};

  const CalcMode mode = Mode();
  const auto value = [this, mode](std::size_t side) {
    const QString date = Joined(txtData_, 3 * side, QLatin1Char('/'));
    const QString time = Joined(txtTime_, 3 * side, QLatin1Char(':'));
    switch (mode) {
      case CalcMode::TimeOnly:
        return time;
      case CalcMode::DateOnly:
        return date;
      case CalcMode::DateAndTime:
        break;
    }
    return date + QLatin1Char(' ') + time;
  };

  QStringList lines;
  lines << Line(QStringLiteral("Modalità"), optDataTime_[static_cast<std::size_t>(mode)]->text());
  lines << Line(QStringLiteral("Inizio"), value(0));
  lines << Line(QStringLiteral("Fine"), value(1));
  // A tick the mode does not apply (its box disabled) is kept, not used.
  const std::pair<const QCheckBox*, const QLabel*> options[] = {{chkDayInt_, lblChekBox_[0]},
                                                                {chkWorkSat_, lblChekBox_[1]}};
  for (const auto& [box, caption] : options)
    if (box->isEnabled() && box->isChecked())
      lines << Line(QStringLiteral("Opzione"), caption->text());
  lines << figures;
  return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

bool frmMain::CopySummary() {
  const QString summary = SummaryText();
  if (summary.isEmpty()) return false;
  quorvane::CurrentPlatform().SetClipboardText(summary);
  return true;
}

void frmMain::ConnectSummary() {
  summaryMenu_ = new QMenu(this);
  summaryMenu_->setObjectName(QStringLiteral("mnuRiepilogo"));
  copySummaryAction_ = summaryMenu_->addAction(QStringLiteral("Copia riepilogo"));
  copySummaryAction_->setObjectName(QStringLiteral("mnuCopiaRiepilogo"));
  copySummaryAction_->setShortcut(QKeySequence::Copy);
  copySummaryAction_->setShortcutVisibleInContextMenu(true);
  connect(copySummaryAction_, &QAction::triggered, this, [this] { CopySummary(); });

  std::vector<QLabel*> boxes(lblDati_.begin(), lblDati_.end());
  boxes.insert(boxes.end(), lblTotali_.begin(), lblTotali_.end());
  for (QLabel* box : boxes) {
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(box, &QWidget::customContextMenuRequested, this,
            [this, box](const QPoint& at) { ShowSummaryMenu(box->mapToGlobal(at)); });
  }
}

void frmMain::ShowSummaryMenu(const QPoint& globalPosition) {
  // Offered while the results are blank too, greyed, so that the menu the
  // user asked for still shows what it would do.
  copySummaryAction_->setEnabled(!SummaryText().isEmpty());
  summaryMenu_->popup(globalPosition);
}
