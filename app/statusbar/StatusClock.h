// The main window's status bar: weekday and date, a live clock, the current
// quarter, the weeks and days elapsed since 1 January and left until
// 31 December, and the four toolbar pictures, in eleven parts.
//
// Examples (quarter, weeks elapsed, weeks left, days elapsed, days left):
//
//   Thursday  1 January 2009   1°   0  52    1  364
//   Sunday   15 March 2009     1°  10  41   74  291
//   Thursday 31 December 2009  4°  52   0  365    0
//
// Weeks elapsed count the Tuesdays after 1 January up to today, weeks left the
// Sundays after today up to 31 December. The clock is redrawn on every tick of
// Timer1 (400 ms); the other panels only on the tick that finds a new day of
// the month, so a change of the system date to the same day of another month
// shows only when the day of the month next changes.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <memory>

class QTimer;
class QWidget;

namespace quorvane {

class StatusBar;
class StatusPanel;

class StatusClock : public QObject {
  Q_OBJECT

 public:
  static constexpr int kPanels = 7;
  static constexpr int kTimerInterval = 400;  // ms

  explicit StatusClock(QWidget* form);
  ~StatusClock() override;

  // Builds the bar on the form with the status panels picBarra(0..6) and the
  // window's toolbar pictures picToolBarra(0..3), and starts Timer1.
  void InitStatusBar(std::array<QWidget*, 4> toolbarPictures);

  void clockTicked();
  void UpdateStatusBar();

  QWidget* Panel(int i) const;  // picBarra(i); nullptr before InitStatusBar for i > 0
  QString PanelText(int i) const;
  StatusBar* Bar() const { return bar_.get(); }
  QTimer* Timer() const { return timer_; }

 private:
  StatusPanel* NewPanel(int index);
  static void DrawCentred(StatusPanel* panel, const QString& text, int y);

  QWidget* form_;
  std::unique_ptr<StatusBar> bar_;
  std::array<StatusPanel*, kPanels> panels_{};
  std::array<QWidget*, 4> toolbar_{};
  QTimer* timer_;
  int rememberedDay_ = 0;  // day of the month of the last full redraw; 0 before the first
};

}  // namespace quorvane
