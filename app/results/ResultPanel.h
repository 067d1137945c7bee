// The results of the main window: the period lblDati(0..5) in years, months,
// days, hours, minutes and seconds, the totals lblTotali(0..8), the weekday
// names lblWeekDay(0..1) of the two dates, the captions of the boxes, and the
// balloon that explains each total.
//
//   Show(result)  ->  the slots the calculation filled, and the weekdays of
//                     the dates it read; a slot it left empty keeps its text
//   Clear()       ->  every box and both weekday names empty (ClearResults)
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "explanations/ResultExplanations.h"
#include "quorvane/CalcCommand.h"

class QLabel;

namespace quorvane {

class BalloonTip;
struct ResultControls;
struct WindowState;

class ResultPanel : public QObject {
  Q_OBJECT

 public:
  // What a mode enables; everything else stays as Disable left it.
  struct Enabled {
    bool timeCaptions;  // lblLabel(2..7)
    bool dateCaptions;  // lblLabel(12..20)
    bool dateTotals;    // lblTotali(0..5)
    bool timeTotals;    // lblTotali(6..8)
  };

  // A figure on show: what it means (the box's description) and its text;
  // for the totals of hours, minutes and seconds, what really passed when the
  // official time changed in the period.
  struct ShownFigure {
    QString name;
    QString text;
    QString elapsed;
  };

  // Takes the boxes and their captions from the window's table.
  explicit ResultPanel(const ResultControls& controls);
  ~ResultPanel() override;

  void Show(const CalcResult& result);
  void Clear();

  // The text of a slot: lblDati(0..5) are slots 0..5, lblTotali(0..8) 6..14.
  QString Text(Figure figure) const;
  // The weekday name under a date: 0 the start, 1 the end.
  QString Weekday(int side) const;
  // The boxes that show a text, in slot order.
  std::vector<ShownFigure> ShownFigures() const;

  void Disable();
  void Enable(const Enabled& groups);
  // Saturdays counted as holidays: "sabati" and its total in red like
  // "domeniche" and "festivi", else in black.
  void ShowSaturdayAsHoliday(bool holiday);

  // The balloons over the totals, built on the form with the window's one
  // tooltip; the pointer over the frame picture or the background takes them
  // away. The date options, and the local holidays the balloon of the
  // holidays names, are read when a balloon is built.
  void ExplainTotals(QWidget* form, QWidget* frame, std::function<DateOptions()> options,
                     std::function<QString()> localDays, std::function<QString()> nationalNote,
                     const WindowState& state);
  // The options changed: each total's accessible description explains it anew.
  void DescribeTotals();
  // Releases the balloons and the tooltip.
  void StopExplaining();

 private:
  QLabel* Box(int slot) const;

  std::array<QLabel*, 6> periodBoxes_{};
  std::array<QLabel*, kTotals> totalBoxes_{};
  std::array<QLabel*, 2> weekdays_{};
  std::array<QLabel*, 6> timeCaptions_{};  // lblLabel(2..7)
  std::array<QLabel*, 9> dateCaptions_{};  // lblLabel(12..20)
  QLabel* saturdaysCaption_ = nullptr;     // lblLabel(18), "sabati"
  // What each slot means ("mesi", "Totale giorni"), as the table describes
  // it; the totals' descriptions carry their whole explanation instead.
  std::array<QString, kFigureCount> meanings_{};

  std::unique_ptr<BalloonTip> tooltip_;
  std::unique_ptr<ResultExplanations> explanations_;
};

}  // namespace quorvane
