// The summary of a calculation that Ctrl+C and "Copia riepilogo" put on the
// clipboard: one line per item, its name and its text apart by a tab, so that
// it reads in a mail and falls into two columns in a spreadsheet:
//
//   Modalità\tData
//   Inizio\t01/01/2009
//   Fine\t31/12/2009
//   Opzione\tCalcola il sabato come festivo
//   Festività locali\tla festa patronale di Roma (29/06)
//   mesi\t11
//   giorni\t30
//   Totale giorni\t364
//   ...
//   Totale ore\t8\tOre effettive: 7 (alle 02:00 del 28/03/2027 l'ora è passata all'ora legale)
//
// The fields as typed, the options that the mode applies, the local holidays
// the day counts took (only when there are any), then every filled
// figure, named by its meaning (the caption of a period box, the balloon
// title of a total: the captions alone name two figures "giorni"). When the
// official time changed in a "Data+Ora" period, the totals of hours, minutes
// and seconds end with what really passed, after one more tab. While the
// results are blank the summary is empty and nothing is copied.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QPoint;
class QWidget;

namespace quorvane {

class DateTimeEntry;
class LocalHolidays;
class ModeBar;
class ResultPanel;

class CalculationSummary : public QObject {
  Q_OBJECT

 public:
  // Reads the window's parts; the menu "mnuRiepilogo", which the window
  // opens, has its one entry "Copia riepilogo" (Ctrl+C).
  CalculationSummary(QWidget* form, const DateTimeEntry& entry, const ModeBar& modes,
                     ResultPanel& results, const LocalHolidays& holidays);

  // Another entry of the menu, below those already there.
  QAction* AddMenuEntry(const QString& caption, const QString& objectName,
                        std::function<void()> run);

  QString SummaryText() const;
  // Puts the summary on the clipboard; false, and nothing copied, while the
  // results are blank.
  bool CopySummary();

  // The results' menu at this point of the screen, as a right click in the
  // window opens it.
  void ShowMenu(const QPoint& globalPosition);

 private:
  const DateTimeEntry& entry_;
  const ModeBar& modes_;
  const ResultPanel& results_;
  const LocalHolidays& holidays_;
  QMenu* menu_ = nullptr;
  QAction* copy_ = nullptr;
};

}  // namespace quorvane
