// The main window's half of the long random session: random keys, pastes,
// clicks and focus moves aimed at MainWindow and its calendar, and the rules the
// window must keep after every event, whatever came before.
//
// After each event (ours or the calculator's):
//  - every enabled entry field is empty or holds a text its change rules keep
//    (FieldKeepsText by field kind); disabled date fields are empty and the
//    disabled time fields of "Data" hold "00", the end hour "24" while the
//    whole-day option is ticked;
//  - the result labels and weekday names are all blank, or are exactly what
//    the calculation gives for the fields, the mode, the ticks and the clock
//    reading of the last calculation;
//  - the calendar is closed if, since it last opened, the mode changed, a date
//    field changed, a time field took the focus, a current-time button or a
//    toolbar picture was clicked or the calculation ran; and open if it was
//    open and none of these happened; when open, it shows the month it says;
//  - a message came only from a calculation that the engine refuses, with the
//    engine's words, and changed nothing after it;
//  - the calculator picture, clicked or pressed by an assistive tool, left
//    one calculator open, and a close during its fade-in (by "Chiudi", Esc,
//    the close box or an assistive press) none.
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <memory>
#include <optional>

#include "RecordingPlatform.h"
#include "SoakSupport.h"
#include "quorvane/CalcCommand.h"
#include "quorvane/SerialDate.h"

namespace quorvane {
class CalculatorWindow;
class MainWindow;
}  // namespace quorvane
class QWidget;

namespace soak {

class MainSession : public QObject {
  Q_OBJECT

 public:
  MainSession(quorvane::MainWindow* window, quorvane::test::RecordingPlatform& platform,
              Random& random, Journal& journal);

  // Clears the expectations of the last event and notes the state they start from.
  void BeforeEvent();
  // One random event aimed at the main window, which is active.
  void RandomEvent();
  // The rules. eventDone: right after an event, when its own expectations
  // hold too; otherwise after the queued events have run.
  void Check(bool eventDone);

  // A message box was shown (and answered) for the main window.
  void OnMessage(const quorvane::test::RecordingPlatform::Message& message);
  // The event may open the About window, whose modal loop then runs.
  bool ExpectsModal() const { return aboutAllowed_; }
  void ModalSeen() { aboutSeen_ = true; }

  quorvane::MainWindow* Window() const { return window_; }

 protected:
  // Sees the calendar panel being shown.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Results: lblDati(0..5), lblTotali(0..8), lblWeekDay(0..1).
  using Labels = std::array<QString, 17>;
  struct Snapshot {
    std::array<QString, 12> fields;  // txtData(0..5), txtTime(0..5)
    Labels labels;
    QPointer<QWidget> focus;
    int selectionStart = -1;
    int selectionLength = 0;
    bool operator==(const Snapshot& other) const;
  };

  // The events.
  void TypeKey();
  void TypeWholeEntry();
  void ClickField();
  void PasteIntoField();
  void ClickCheckBox();
  void ClickCalendarCell();
  void ClickScrollArrow();
  void ClickBackground();
  void ClickToolbar(int index);
  // The calculator picture clicked, or pressed by an assistive tool.
  void OpenCalculator();
  // The calculator opened, and within its fade-in closed or its picture
  // clicked or pressed once more.
  void ActWithinTheFade();
  struct FadeAct {
    int act = 0;
    QList<QPointer<quorvane::CalculatorWindow>> before;  // the calculators there before the opening
    std::shared_ptr<bool> clicked;                       // the picture's click has been handled
    std::shared_ptr<bool> done;                          // the act has been done
  };
  // Once the calculator the opening brings up is there (looked for again
  // every millisecond until then), one of the acts of ActWithinTheFade.
  void ActOnCalculator(const FadeAct& state, int triesLeft);
  void PressForAssistiveTool();
  void Click(QWidget* control);
  // Space or Enter on a control that acts as a button presses it.
  void ExpectPress(QWidget* control);

  // The rules.
  void CheckFields();
  void CheckResults(bool eventDone);
  void CheckCalendar(bool eventDone);
  void CheckEventEffects();

  // The main window's control of that name, found once (the calculator,
  // which the window owns, has controls of the same names).
  QWidget* Find(const QString& name) const;
  template <class T = QWidget>
  T* Get(const QString& name) const {
    return qobject_cast<T*>(Find(name));
  }
  template <class T = QWidget>
  T* Get(const char* array, int index) const {
    return Get<T>(QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index));
  }

  quorvane::CalcInput Input(quorvane::SerialDate now) const;
  Labels ActualLabels() const;
  // The labels the engine gives; nullopt with its message when it refuses.
  std::optional<Labels> ExpectedLabels(quorvane::SerialDate now, QString* message = nullptr) const;
  Snapshot Take() const;
  bool Active() const;
  QString Describe(const Labels& labels) const;
  void Cause(const char* what);
  // Around the mode switch: what it should beep and play.
  void BeforeSwitch();
  void AfterSwitch();

  quorvane::MainWindow* window_;
  mutable QHash<QString, QPointer<QWidget>> controls_;  // by name, found in window_
  quorvane::test::RecordingPlatform& platform_;
  Random& random_;
  Journal& journal_;

  quorvane::SerialDate lastCalcNow_;  // the clock reading of the last calculation
  quorvane::SerialDate eventNow_;     // the clock during this event (it steps only between events)

  // Order of the calendar's openings and closing causes within an event.
  int sequence_ = 0;
  int lastOpen_ = -1;
  int lastCause_ = -1;
  QString lastCauseName_;
  bool wasOpen_ = false;
  int monthBefore_ = 0;
  int yearBefore_ = 0;
  int openedSide_ = -1;

  int beepsAtSwitch_ = -1;
  int soundsAtSwitch_ = 0;
  int expectedSwitchBeeps_ = 0;
  int beepsAtPress_ = -1;  // when "Calcola" or an option was pressed

  bool modeChanged_ = false;
  bool calcRan_ = false;
  int nowTimeSide_ = -1;
  struct Pick {
    int base;
    QString day, month, year;
  };
  std::optional<Pick> pick_;
  std::optional<Snapshot> afterMessage_;
  bool aboutAllowed_ = false;   // a click or key on picToolBarra(1)
  bool aboutRequired_ = false;  // a click on it
  bool aboutSeen_ = false;
  bool calculatorExpected_ = false;
  bool calculatorClosedExpected_ = false;
};

}  // namespace soak
