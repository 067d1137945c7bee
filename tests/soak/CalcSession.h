// The sequential calculator's half of the long random session: random keys,
// pastes and clicks aimed at the CalculatorWindow, and the rules it must keep after
// every event.
//
// After each event, while the calculator is open:
//  - every box is empty or holds a text its change check keeps: a number of
//    16 bits, the hours at most 23, the start minutes and seconds at most 59,
//    the day 31, the month 12, the year 2300 (the amount box has no check);
//  - exactly one option of each group is selected, and the visible panel, the
//    title, the help line, the captions and the boxes' typing limits are the
//    ones of the selected mode, format, add or subtract and unit;
//  - "=" of the time mode showed AccumulateTime of the boxes as they were
//    when it was pressed; "=" of the date mode AccumulateDate, or refused
//    with its message and changed nothing, or hit the year limit and reset;
//  - after Reset, a mode, format or unit change or the year-limit message,
//    the boxes hold the reset values with the focus where Reset puts it;
//  - "+" and "-" chose add or subtract and never got into a box;
//  - "Chiudi", Esc and the close box closed the window, whether clicked,
//    typed or pressed by an assistive tool.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <optional>

#include "CalculatorWindow.h"
#include "RecordingPlatform.h"
#include "SoakSupport.h"
#include "quorvane/SerialDate.h"

class QRadioButton;
class QWidget;

namespace quorvane::forms {
class EntryField;
}

namespace soak {

class CalcSession : public QObject {
  Q_OBJECT

 public:
  CalcSession(quorvane::test::RecordingPlatform& platform, Random& random, Journal& journal);

  // Follows a newly opened calculator; nullptr when none is open.
  void Attach(quorvane::CalculatorWindow* window);
  quorvane::CalculatorWindow* Window() const { return window_.data(); }

  void BeforeEvent();
  // One random event aimed at the calculator, which is active.
  void RandomEvent();
  void Check(bool eventDone);

  void OnMessage(const quorvane::test::RecordingPlatform::Message& message);

 private:
  using EntryField = quorvane::forms::EntryField;

  struct TimeStep {
    std::array<QString, 6> boxes;
    bool add = true;
  };
  struct DateStep {
    QString day, month, year, amount;
    int unit = 0;
    bool add = true;
  };

  template <class T = QWidget>
  T* Get(const QString& name) const;
  EntryField* Box(const QString& name) const;
  // One of the boxes the current mode shows, picked at random.
  EntryField* RandomModeBox();
  QRadioButton* Option(const char* group, int index) const;
  int Selected(const char* group, int count) const;
  bool TimeMode() const;
  bool Active() const;

  void TypeKey();
  void ClickBox();
  void PasteIntoBox();
  void ClickOption();
  void PressForAssistiveTool();
  void Click(QWidget* control);

  void CheckLayout();
  void CheckBoxes();
  void CheckTimeStep();
  void CheckDateStep();
  void CheckReset();
  void ExpectFocus(const QString& name, const char* after);

  quorvane::test::RecordingPlatform& platform_;
  Random& random_;
  Journal& journal_;
  QPointer<quorvane::CalculatorWindow> window_;
  mutable QHash<QString, QPointer<QWidget>> controls_;  // by name, found in window_

  quorvane::SerialDate eventNow_;
  std::optional<TimeStep> timeStep_;  // taken when "=" was pressed
  bool timeStepDone_ = false;
  std::optional<DateStep> dateStep_;
  bool dateStepDone_ = false;
  bool resetExpected_ = false;
  int beepsAtPress_ = -1;  // when "=" or Reset was pressed
  bool yearLimitMessage_ = false;
  QString invalidDateMessage_;
  bool closeExpected_ = false;
};

}  // namespace soak
