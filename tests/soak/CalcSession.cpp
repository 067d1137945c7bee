/*
 * Drives the calculator window with random keys, clicks and pastes, and checks after them that its
 * labels, boxes, focus, beeps and messages agree with the quorvane engine. Attach hooks into the
 * signals of a newly opened window. BeforeEvent must clear the record of the last event before
 * RandomEvent performs the next one; meanwhile the signals and OnMessage fill that record with
 * what the boxes held at the press, which messages came and whether a reset or a close is due.
 * Check then recomputes the expected outcome from the record and reports each disagreement to the
 * journal.
 */
#include "CalcSession.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "CalculatorWindow.h"
#include "DesktopActions.h"
#include "EntryField.h"
#include "quorvane/Accumulators.h"
#include "quorvane/FieldRules.h"
#include "quorvane/Messages.h"
#include "quorvane/TextConversions.h"

namespace soak {

namespace {

// Indexed by the selected optBase option, 0 for times and 1 for dates. CheckLayout compares them
// with the label character for character.
const QString kTitles[] = {
    QStringLiteral("SOMME E SOTTRAZIONI TRA ORE MINUTI E SECONDI"),
    QStringLiteral("SOMME E SOTTRAZIONI TRA DATA E GIORNI / SETTIMANE / MESI / TRIMESTRI")};

// By help index: the two time formats, then the four units.
const QString kHelp[] = {
    QStringLiteral("Digitare ore, minuti e secondi che si vogliono sommare o sottrarre all'orario "
                   "iniziale,\r\n e premere il pulsante uguale"),
    QStringLiteral("Digitare ore, minuti e secondi (minuti e secondi anche in numero superiore a "
                   "60) che si vogliono sommare o sottrarre all'orario iniziale, e premere il "
                   "pulsante uguale"),
    QStringLiteral("Digitare i giorni che si vogliono sommare o sottrarre alla data iniziale,\r\ne "
                   "premere il pulsante uguale"),
    QStringLiteral("Digitare le settimane che si vogliono sommare o sottrarre alla data "
                   "iniziale,\r\n e premere il pulsante uguale"),
    QStringLiteral("Digitare i mesi che si vogliono sommare o sottrarre alla data iniziale,\r\n e "
                   "premere il pulsante uguale"),
    QStringLiteral("Digitare i trimestri che si vogliono sommare o sottrarre alla data "
                   "iniziale,\r\n e premere il pulsante uguale")};

// By optFormat index. The spaces count, since the label's text must be equal to the caption.
const QString kFormatCaptions[] = {QStringLiteral("hh  :  mm  :  ss"),
                                   QStringLiteral(" hh : mmm : sss")};
// By optTipoDati index. The two amount tables, kUnits and the last four entries of kHelp share
// this order, so a change of order has to be made in all of them.
const QString kUnitCaptions[] = {QStringLiteral("giorni"), QStringLiteral("settimane"),
                                 QStringLiteral("mesi"), QStringLiteral("trimestri")};
// The amount box after Reset, by unit.
constexpr int kAmountLengths[] = {4, 3, 3, 2};
// As many zeros as the unit's box takes typed digits: four for days, two for quarters.
const QString kAmountTexts[] = {QStringLiteral("0000"), QStringLiteral("000"),
                                QStringLiteral("000"), QStringLiteral("00")};
// Turns the index of the selected unit option into the value that AccumulateDate expects.
constexpr quorvane::IntervalUnit kUnits[] = {
    quorvane::IntervalUnit::Day, quorvane::IntervalUnit::Week, quorvane::IntervalUnit::Month,
    quorvane::IntervalUnit::Quarter};

// Boxes 0 to 2 are hours, minutes and seconds of the starting time, 3 to 5 those of the amount.
// CheckTimeStep relies on this order.
const QString kTimeBoxes[] = {QStringLiteral("txtCalc(0)"), QStringLiteral("txtCalc(1)"),
                              QStringLiteral("txtCalc(2)"), QStringLiteral("txtCalc(3)"),
                              QStringLiteral("txtCalc(4)"), QStringLiteral("txtCalc(5)")};
// Day, month and year, in that order.
const QString kDateBoxes[] = {QStringLiteral("txtData(0)"), QStringLiteral("txtData(1)"),
                              QStringLiteral("txtData(2)")};
const QString kAmountBox = QStringLiteral("txtSommaDati");

// The size is passed along because a string_view need not end in a null character.
QString Qt8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Keeps a pasted tab or newline from breaking up a journal line, and makes an empty text visible
// as a pair of quotes.
QString Quoted(const QString& text) {
  QString shown = text;
  shown.replace(u'\t', QStringLiteral("\\t")).replace(u'\n', QStringLiteral("\\n"));
  return u'"' + shown + u'"';
}

// Accepts null, so that a failure can also tell that nothing had the focus.
QString NameOf(const QWidget* widget) {
  return widget ? widget->objectName() : QStringLiteral("<none>");
}

// Fills with zeros on the left, 7 in width 2 giving "07". A longer number is not cut: 123 in width
// 2 stays "123".
QString Padded(int value, int width) {
  return QStringLiteral("%1").arg(value, width, 10, QChar(u'0'));
}

// A box's value at "=": an empty box counts as 0, as "=" first fills it with "000".
int ValueAtEquals(const QString& text) {
  // A text that ToInteger cannot read counts as 0 as well.
  if (text.isEmpty()) return 0;
  return quorvane::ToInteger(text.toStdString()).value_or(0);
}

}  // namespace

CalcSession::CalcSession(quorvane::test::RecordingPlatform& platform, Random& random,
                         Journal& journal)
    : platform_(platform), random_(random), journal_(journal) {}

// Returns null without a window, for an unknown name and for a control of another type alike. Most
// callers use the result unchecked, so they need an attached window and a correct name.
template <class T>
T* CalcSession::Get(const QString& name) const {
  if (!window_) return nullptr;
  // Looked up once per window: the checks ask for the same controls after
  // every event.
  QPointer<QWidget>& control = controls_[name];
  // The QPointer becomes null when its widget is destroyed, and the name is then searched again. A
  // name that was not found is also searched anew each time.
  if (!control) control = window_->findChild<QWidget*>(name);
  return qobject_cast<T*>(control.data());
}

CalcSession::EntryField* CalcSession::Box(const QString& name) const {
  return Get<EntryField>(name);
}

// Builds the object name from group and index: "optBase" and 1 give "optBase(1)".
QRadioButton* CalcSession::Option(const char* group, int index) const {
  return Get<QRadioButton>(QStringLiteral("%1(%2)").arg(QLatin1String(group)).arg(index));
}

// Reads the whole group instead of stopping at the first hit, so that two selected options are
// noticed. With options 0 and 2 both checked it reports a failure and returns 2.
int CalcSession::Selected(const char* group, int count) const {
  int selected = -1;
  int how_many = 0;
  for (int i = 0; i < count; ++i) {
    if (Option(group, i)->isChecked()) {
      selected = i;
      ++how_many;
    }
  }
  if (how_many != 1)
    journal_.Fail(QStringLiteral("%1 options of %2 are selected").arg(how_many).arg(group));
  // With none selected the failure is already reported; 0 keeps the result usable as a table
  // index.
  return selected < 0 ? 0 : selected;
}

bool CalcSession::TimeMode() const {
  return Option("optBase", 0)->isChecked();
}

// QApplication::focusWidget belongs to the active window, so where the focus should be can be
// judged only while this holds.
bool CalcSession::Active() const {
  return window_ && QApplication::activeWindow() == window_;
}

// Takes over a newly opened window, or lets go of the old one when given null. The same window a
// second time returns at once, as connecting again would run every handler twice.
void CalcSession::Attach(quorvane::CalculatorWindow* window) {
  if (window == window_) return;
  window_ = window;
  // The next window has controls of the same names, and the cache would go on returning the old
  // ones for as long as they live.
  controls_.clear();
  if (!window) return;
  journal_.Count(QStringLiteral("calculator openings"));
  // Copies the raw texts, not numbers, so that a failure can show exactly what was in the boxes.
  const auto timeBoxes = [this] {
    TimeStep step;
    for (int i = 0; i < 6; ++i)
      step.boxes[static_cast<std::size_t>(i)] = Box(kTimeBoxes[i])->text();
    step.add = Option("optSomma", 0)->isChecked();
    return step;
  };
  const auto dateBoxes = [this] {
    // Day, month, year and amount, in the order in which DateStep is initialized.
    DateStep step{Box(kDateBoxes[0])->text(), Box(kDateBoxes[1])->text(),
                  Box(kDateBoxes[2])->text(), Box(kAmountBox)->text()};
    for (int i = 0; i < 4; ++i)
      if (Option("optTipoDati", i)->isChecked()) step.unit = i;
    step.add = Option("optSommaData", 0)->isChecked();
    return step;
  };
  // "pressed" comes just before "clicked", after the press has moved the
  // focus, so it sees the boxes as "=" will read them.
  auto* timeEquals = Get<QPushButton>(QStringLiteral("cmdSommaOre"));
  // The beep count is taken here too, so a beep given while the focus was leaving a box, before
  // this signal, is not blamed on "=".
  connect(timeEquals, &QPushButton::pressed, this, [this, timeBoxes] {
    timeStep_ = timeBoxes();
    beepsAtPress_ = platform_.beeps;
  });
  // Just leaves a mark. The boxes are compared in CheckTimeStep, when the whole click is over and
  // the window has done its part.
  connect(timeEquals, &QPushButton::clicked, this, [this] { timeStepDone_ = true; });
  auto* dateEquals = Get<QPushButton>(QStringLiteral("cmdSommaData"));
  connect(dateEquals, &QPushButton::pressed, this, [this, dateBoxes] {
    dateStep_ = dateBoxes();
    beepsAtPress_ = platform_.beeps;
  });
  connect(dateEquals, &QPushButton::clicked, this, [this] { dateStepDone_ = true; });
  auto* reset = Get<QPushButton>(QStringLiteral("cmdClear"));
  // Reset needs no copy of the boxes, because what it writes does not depend on what they held.
  connect(reset, &QPushButton::pressed, this, [this] { beepsAtPress_ = platform_.beeps; });
  connect(reset, &QPushButton::clicked, this, [this] {
    resetExpected_ = true;
    // Reset writes values that every box keeps.
    if (beepsAtPress_ >= 0 && platform_.beeps != beepsAtPress_)
      journal_.Fail(QStringLiteral("Reset beeped"));
  });
  // A change of option toggles two buttons, the one let go and the one chosen; only the latter
  // counts. A click on the option already selected toggles nothing, so no reset is expected from
  // it.
  const auto resets = [this](QRadioButton* option) {
    connect(option, &QRadioButton::toggled, this, [this](bool checked) {
      if (checked) resetExpected_ = true;
    });
  };
  // The add and subtract options are left out: choosing one of them is not taken as a reset.
  for (int i = 0; i < 2; ++i) {
    resets(Option("optBase", i));
    resets(Option("optFormat", i));
  }
  for (int i = 0; i < 4; ++i) resets(Option("optTipoDati", i));
}

// Has to run before each event, or Check would judge the new event by the marks of the last one.
// The -1 means that no button was pressed yet, and the beep checks are then skipped.
void CalcSession::BeforeEvent() {
  // CheckReset takes "today" from this moment, not from the clock as it stands when the check
  // runs.
  eventNow_ = platform_.now;
  timeStep_.reset();
  timeStepDone_ = false;
  dateStep_.reset();
  dateStepDone_ = false;
  resetExpected_ = false;
  beepsAtPress_ = -1;
  yearLimitMessage_ = false;
  invalidDateMessage_.clear();
  closeExpected_ = false;
}

// ---------------------------------------------------------------------------
// Events

void CalcSession::RandomEvent() {
  // The position of a weight is the case number, the tenth falling to default. The weights add up
  // to 85.56 and the last two, which close the window, to 0.06, so that a window lives through
  // many events.
  switch (random_.Weighted({40, 15, 6, 8, 3, 11, 1, 1.5, 0.03, 0.03})) {
    case 0:
      return TypeKey();
    case 1:
      return ClickBox();
    case 2:
      return PasteIntoBox();
    case 3: {
      QWidget* equals =
          Get(TimeMode() ? QStringLiteral("cmdSommaOre") : QStringLiteral("cmdSommaData"));
      journal_.Note(QStringLiteral("click %1").arg(NameOf(equals)));
      return Click(equals);
    }
    case 4:
      journal_.Note(QStringLiteral("click cmdClear"));
      return Click(Get(QStringLiteral("cmdClear")));
    case 5:
      return ClickOption();
    case 6: {
      // The point may hit any control or the bare background. If it hits "=" or Reset, the signals
      // connected in Attach record it like an aimed click.
      const QPoint point(random_.Below(window_->width()), random_.Below(window_->height()));
      journal_.Note(QStringLiteral("click the calculator at %1,%2").arg(point.x()).arg(point.y()));
      QTest::mouseClick(window_, Qt::LeftButton, Qt::NoModifier, point);
      return;
    }
    case 7:
      return PressForAssistiveTool();
    case 8:
      journal_.Note(QStringLiteral("the close box of the calculator"));
      // Set before the close, because Check fails the event if the window is still visible
      // afterwards.
      closeExpected_ = true;
      CloseBox(window_);
      // Lets events queued by the close run before Check looks at the window.
      QCoreApplication::processEvents();
      return;
    default:
      journal_.Note(QStringLiteral("click cmdChiudi"));
      closeExpected_ = true;
      return Click(Get(QStringLiteral("cmdChiudi")));
  }
}

// Presses a randomly chosen control through AssistivePress instead of the mouse. A press that
// comes back as Unfinished is a failure in itself.
void CalcSession::PressForAssistiveTool() {
  const QList<QWidget*> controls = PressableControls(window_);
  if (controls.isEmpty()) return;
  QWidget* control = controls[random_.Below(static_cast<int>(controls.size()))];
  journal_.Note(QStringLiteral("assistive press on %1").arg(NameOf(control)));
  // The choice is random, so the one control that must close the window is recognized by its name.
  if (control->objectName() == QLatin1String("cmdChiudi")) closeExpected_ = true;
  if (AssistivePress(control) == PressOutcome::Unfinished)
    journal_.Fail(QStringLiteral("the assistive press on %1 never ended").arg(NameOf(control)));
}

// A hidden control is normal here, not a failure: ClickOption also picks options of the mode that
// is not shown, such as a unit while times are added. A null control is passed over in the same
// way.
void CalcSession::Click(QWidget* control) {
  if (!control || !control->isVisible()) {
    journal_.Note(QStringLiteral("hidden, not clicked"));
    return;
  }
  QTest::mouseClick(control, Qt::LeftButton);
}

// Sends one random key to the control with the focus, then checks two rules at once: a refused key
// must leave the box's text alone, and "+" or "-" must select its option. The effects of other
// keys are left to Check.
void CalcSession::TypeKey() {
  QWidget* target = QApplication::focusWidget();
  // Without a focus in the calculator, the key goes to the window itself.
  if (!target || target->window() != window_) target = window_;
  auto* box = qobject_cast<EntryField*>(target);
  const QString before = box ? box->text() : QString();
  // Read before the key, since it decides which pair of options a "+" or "-" has to act on.
  const bool time = TimeMode();

  int sign = 0;  // +1 for "+", -1 for "-"
  bool refused = false;
  // As in RandomEvent, the position of a weight is the case number, and the last, 0.1 for Esc,
  // falls to default.
  switch (random_.Weighted({55, 10, 8, 5, 2, 6, 10, 3, 1, 5, 0.1})) {
    case 0: {
      const char digit = static_cast<char>('0' + random_.Below(10));
      journal_.Note(
          QStringLiteral("key '%1' into %2").arg(QChar::fromLatin1(digit)).arg(NameOf(target)));
      QTest::keyClick(target, digit);
      break;
    }
    case 1:
      journal_.Note(QStringLiteral("Backspace into %1").arg(NameOf(target)));
      QTest::keyClick(target, Qt::Key_Backspace);
      break;
    case 2:
      journal_.Note(QStringLiteral("Enter into %1").arg(NameOf(target)));
      QTest::keyClick(target, Qt::Key_Return);
      break;
    case 3:
      journal_.Note(QStringLiteral("Tab from %1").arg(NameOf(target)));
      QTest::keyClick(target, Qt::Key_Tab);
      break;
    case 4:
      journal_.Note(QStringLiteral("Shift+Tab from %1").arg(NameOf(target)));
      QTest::keyClick(target, Qt::Key_Backtab, Qt::ShiftModifier);
      break;
    case 5: {
      const char letter = static_cast<char>('a' + random_.Below(26));
      journal_.Note(
          QStringLiteral("key '%1' into %2").arg(QChar::fromLatin1(letter)).arg(NameOf(target)));
      QTest::keyClick(target, letter);
      // Only marks the key; the text is compared below, and only if the target was an entry box.
      refused = true;
      break;
    }
    case 6: {
      sign = random_.Chance(0.5) ? 1 : -1;
      const char key = sign > 0 ? '+' : '-';
      journal_.Note(
          QStringLiteral("key '%1' into %2").arg(QChar::fromLatin1(key)).arg(NameOf(target)));
      QTest::keyClick(target, key);
      // The sign must not appear in the box, though it does select an option.
      refused = true;
      break;
    }
    case 7:
      journal_.Note(QStringLiteral("Space into %1").arg(NameOf(target)));
      QTest::keyClick(target, Qt::Key_Space);
      break;
    case 8: {
      static constexpr Qt::Key kClipboardKeys[] = {Qt::Key_V, Qt::Key_X, Qt::Key_C};
      const Qt::Key key = kClipboardKeys[random_.Below(3)];
      // Puts one or two digits on the clipboard, a text a box might well accept, so that a Ctrl+V
      // that got through would tend to show. Ctrl+X and Ctrl+C must leave the box unchanged too.
      QApplication::clipboard()->setText(random_.Digits(1, 2));
      journal_.Note(QStringLiteral("%1 into %2")
                        .arg(QKeySequence(Qt::ControlModifier | key).toString(), NameOf(target)));
      QTest::keyClick(target, key, Qt::ControlModifier);
      refused = true;
      break;
    }
    case 9: {
      // None of these is marked as refused: Delete may rightly change the text, and the others may
      // move the cursor or the focus.
      static constexpr Qt::Key kMoves[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,    Qt::Key_Down,
                                           Qt::Key_Home, Qt::Key_End,   Qt::Key_Delete};
      const Qt::Key key = kMoves[random_.Below(7)];
      journal_.Note(
          QStringLiteral("key %1 into %2").arg(QKeySequence(key).toString()).arg(NameOf(target)));
      QTest::keyClick(target, key);
      break;
    }
    default:
      journal_.Note(QStringLiteral("Esc into %1").arg(NameOf(target)));
      closeExpected_ = true;
      QTest::keyClick(target, Qt::Key_Escape);
      return;
  }
  // Keys other than Esc can close the window too, such as Space on cmdChiudi. The box is a plain
  // pointer into that window and must not be touched after it has gone.
  if (!window_) return;
  if (refused && box && box->window() == window_ && box->text() != before)
    journal_.Fail(QStringLiteral("a refused key changed %1 from %2 to %3")
                      .arg(NameOf(box), Quoted(before), Quoted(box->text())));
  if (sign != 0) {
    // In both groups index 0 adds and index 1 subtracts.
    QRadioButton* chosen = Option(time ? "optSomma" : "optSommaData", sign > 0 ? 0 : 1);
    if (!chosen->isChecked())
      journal_.Fail(QStringLiteral("the key '%1' did not select %2")
                        .arg(sign > 0 ? u'+' : u'-')
                        .arg(NameOf(chosen)));
  }
}

// Picks among the boxes of the current mode, six for times or four for dates, so the array has
// room for the larger set.
CalcSession::EntryField* CalcSession::RandomModeBox() {
  QString names[6];
  int count = 0;
  if (TimeMode()) {
    for (const QString& name : kTimeBoxes) names[count++] = name;
  } else {
    for (const QString& name : kDateBoxes) names[count++] = name;
    names[count++] = kAmountBox;
  }
  return Box(names[random_.Below(count)]);
}

void CalcSession::ClickBox() {
  EntryField* box = RandomModeBox();
  // Half of the clicks on a box that already has the focus become double-clicks, to exercise
  // selecting by mouse as well.
  if (box->hasFocus() && random_.Chance(0.5)) {
    journal_.Note(QStringLiteral("double-click %1").arg(NameOf(box)));
    QTest::mouseDClick(box, Qt::LeftButton);
    return;
  }
  journal_.Note(QStringLiteral("click %1").arg(NameOf(box)));
  Click(box);
}

void CalcSession::PasteIntoBox() {
  EntryField* box = RandomModeBox();
  // The click may take the focus from another box, whose own handling then runs before the paste.
  if (!box->hasFocus()) QTest::mouseClick(box, Qt::LeftButton);
  if (!window_ || !box->isVisible()) return;
  // Moving the cursor drops the selection, so these pastes go in among the digits already there
  // instead of replacing them.
  if (random_.Chance(0.3)) box->setCursorPosition(random_.Between(0, box->text().size()));
  const QString text = random_.PasteText();
  journal_.Note(QStringLiteral("paste %1 into %2 holding %3")
                    .arg(Quoted(text), NameOf(box), Quoted(box->text())));
  QApplication::clipboard()->setText(text);
  // Called on the box directly, because TypeKey expects Ctrl+V to be refused. What the box keeps
  // of the text is judged by CheckBoxes.
  box->paste();
}

void CalcSession::ClickOption() {
  struct Group {
    const char* name;
    int count;
  };
  // In the order of the weights below; the units weigh 3 instead of 2, having four options.
  static constexpr Group kGroups[] = {
      {"optBase", 2}, {"optFormat", 2}, {"optSomma", 2}, {"optSommaData", 2}, {"optTipoDati", 4}};
  const Group& group = kGroups[random_.Weighted({2, 2, 2, 2, 3})];
  QRadioButton* option = Option(group.name, random_.Below(group.count));
  // The journal tells a click on the selected option apart, as that one is not expected to reset
  // the boxes.
  journal_.Note(
      QStringLiteral("click %1%2").arg(NameOf(option), option->isChecked() ? " (selected)" : ""));
  Click(option);
}

// ---------------------------------------------------------------------------
// Rules

void CalcSession::OnMessage(const quorvane::test::RecordingPlatform::Message& message) {
  journal_.Count(QStringLiteral("calculator messages"));
  // Two messages are known here and any other is a failure. They are recorded for CheckDateStep,
  // which knows whether the engine calls for them.
  if (message.text == Qt8(quorvane::kAccumulatorYearLimitMessage)) {
    yearLimitMessage_ = true;
    if (message.icon != quorvane::MessageIcon::Information)
      journal_.Fail(QStringLiteral("the year-limit message has not the information icon"));
  } else if (message.text == Qt8(quorvane::kAccumulatorInvalidDateMessage)) {
    invalidDateMessage_ = message.text;
    if (message.icon != quorvane::MessageIcon::Error)
      journal_.Fail(QStringLiteral("the invalid-date message has not the error icon"));
    // The copy of the boxes exists from the press of "=" on, so without it something else must
    // have caused the message.
    if (!dateStep_)
      journal_.Fail(QStringLiteral("the invalid-date message came without \"=\" of the date mode"));
  } else {
    journal_.Fail(QStringLiteral("the calculator showed the message %1").arg(Quoted(message.text)));
  }
}

void CalcSession::Check(bool eventDone) {
  // Asked only once the event is done, since a close may still be under way before that.
  if (eventDone && closeExpected_ && window_ && window_->isVisible())
    journal_.Fail(QStringLiteral("the calculator did not close"));
  if (!window_ || !window_->isVisible()) return;

  // The layout and the boxes have to be right at any moment, also in the middle of an event. The
  // three checks after them need the complete record and wait for its end.
  CheckLayout();
  CheckBoxes();
  if (eventDone) {
    CheckTimeStep();
    CheckDateStep();
    CheckReset();
  }
  QWidget* focus = QApplication::focusWidget();
  if (focus && focus->window() == window_ && (!focus->isEnabled() || !focus->isVisible()))
    journal_.Fail(QStringLiteral("the focus rests on %1, which is %2")
                      .arg(NameOf(focus), focus->isEnabled() ? "hidden" : "disabled"));
}

// Takes the five option groups as the truth and derives from them what the panels, labels and
// typing limits must be.
void CalcSession::CheckLayout() {
  const int mode = Selected("optBase", 2);
  const int format = Selected("optFormat", 2);
  const int add = Selected("optSomma", 2);
  const int addDate = Selected("optSommaData", 2);
  const int unit = Selected("optTipoDati", 4);
  const bool time = mode == 0;

  const auto expect = [this](const QString& name, const QString& text) {
    QLabel* label = Get<QLabel>(name);
    if (label->text() != text)
      journal_.Fail(QStringLiteral("%1 reads %2 instead of %3")
                        .arg(name, Quoted(label->text()), Quoted(text)));
  };
  // isVisibleTo asks whether the panel would show along with the window. Exactly one of the two
  // panels may do so: picBase(0) for times, picBase(1) for dates.
  if (Get(QStringLiteral("picBase(0)"))->isVisibleTo(window_) != time ||
      Get(QStringLiteral("picBase(1)"))->isVisibleTo(window_) == time)
    journal_.Fail(QStringLiteral("the visible panel is not the one of mode %1").arg(mode));
  if (Get(QStringLiteral("picOption"))->isVisibleTo(window_) != time)
    journal_.Fail(QStringLiteral("the time formats are %1 in mode %2")
                      .arg(time ? "hidden" : "shown")
                      .arg(mode));
  expect(QStringLiteral("lblTitoloHelp"), kTitles[mode]);
  // The first two texts belong to the time formats, hence the 2: months, unit 2, give kHelp[4].
  expect(QStringLiteral("lblHelpTxt"), kHelp[time ? format : unit + 2]);
  expect(QStringLiteral("lblTime(1)"), kFormatCaptions[format]);
  expect(QStringLiteral("lblTime(3)"),
         add == 0 ? QStringLiteral("Somma") : QStringLiteral("Sottrai"));
  expect(QStringLiteral("lblTime(7)"),
         addDate == 0 ? QStringLiteral("Somma") : QStringLiteral("Sottrai"));
  expect(QStringLiteral("lblTime(5)"), kUnitCaptions[unit]);

  for (int i = 0; i < 6; ++i) {
    // Three digits are allowed just in the amount's minutes and seconds, boxes 4 and 5, and only
    // in the second format. The amount's hours, box 3, stay at two.
    const int limit = i >= 4 ? (format == 1 ? 3 : 2) : 2;
    if (Box(kTimeBoxes[i])->typingMaxLength() != limit)
      journal_.Fail(QStringLiteral("%1 takes %2 typed characters instead of %3")
                        .arg(kTimeBoxes[i])
                        .arg(Box(kTimeBoxes[i])->typingMaxLength())
                        .arg(limit));
  }
  // The typing limit has to follow the unit even while the date panel is hidden.
  if (Box(kAmountBox)->typingMaxLength() != kAmountLengths[unit])
    journal_.Fail(QStringLiteral("txtSommaDati takes %1 typed characters for unit %2")
                      .arg(Box(kAmountBox)->typingMaxLength())
                      .arg(unit));
}

// Applies the engine's own rule for each kind of field to the time and date boxes, whichever mode
// is shown. The amount of the date mode is not covered here.
void CalcSession::CheckBoxes() {
  // The bounds do not depend on the time format.
  const auto keeps = [](const QString& text, quorvane::FieldKind kind) {
    return text.isEmpty() || quorvane::FieldKeepsText(kind, text.toStdString());  // empty: refused
  };
  for (int i = 0; i < 6; ++i) {
    const QString text = Box(kTimeBoxes[i])->text();
    if (!keeps(text, quorvane::kBoxTimeKinds[i]))
      journal_.Fail(
          QStringLiteral("%1 holds %2, which its check refuses").arg(kTimeBoxes[i], Quoted(text)));
  }
  for (int i = 0; i < 3; ++i) {
    const QString text = Box(kDateBoxes[i])->text();
    if (!keeps(text, quorvane::kBoxDateKinds[i]))
      journal_.Fail(
          QStringLiteral("%1 holds %2, which its check refuses").arg(kDateBoxes[i], Quoted(text)));
  }
}

// Expects the focus on the named control and, if that is an entry box, its whole text selected, so
// that the next digit typed replaces it. An empty box passes, as both texts are empty.
void CalcSession::ExpectFocus(const QString& name, const char* after) {
  if (!Active()) return;
  QWidget* focus = QApplication::focusWidget();
  if (NameOf(focus) != name) {
    journal_.Fail(QStringLiteral("after %1 the focus is on %2, not %3")
                      .arg(QLatin1String(after), NameOf(focus), name));
    // The selection of the wrong control would say nothing more.
    return;
  }
  auto* box = qobject_cast<EntryField*>(focus);
  if (box && box->selectedText() != box->text())
    journal_.Fail(
        QStringLiteral("after %1 %2 has %3 of %4 selected")
            .arg(QLatin1String(after), name, Quoted(box->selectedText()), Quoted(box->text())));
}

// Feeds the texts copied at the press to the engine and compares its result with the six boxes as
// they are now.
void CalcSession::CheckTimeStep() {
  if (!timeStepDone_) return;
  if (!timeStep_) {
    journal_.Fail(QStringLiteral("\"=\" of the time mode was clicked without being pressed"));
    return;
  }
  journal_.Count(QStringLiteral("time steps"));
  const auto& b = timeStep_->boxes;
  const quorvane::ClockTime start{ValueAtEquals(b[0]), ValueAtEquals(b[1]), ValueAtEquals(b[2])};
  const quorvane::ClockTime amount{ValueAtEquals(b[3]), ValueAtEquals(b[4]), ValueAtEquals(b[5])};
  const quorvane::ClockTime result = quorvane::AccumulateTime(start, timeStep_->add, amount);
  // The result takes the place of the starting time and the amount goes back to zeros: 2:15:30 is
  // expected as "02", "15", "30" and three times "000".
  const QString expected[6] = {Padded(result.hours, 2),   Padded(result.minutes, 2),
                               Padded(result.seconds, 2), QStringLiteral("000"),
                               QStringLiteral("000"),     QStringLiteral("000")};
  for (int i = 0; i < 6; ++i) {
    if (Box(kTimeBoxes[i])->text() != expected[i]) {
      QStringList before(b.begin(), b.end());
      journal_.Fail(QStringLiteral("\"=\" on %1 (%2) left %3 in %4; the engine gives %5")
                        .arg(before.join(u'|'), timeStep_->add ? "add" : "subtract",
                             Quoted(Box(kTimeBoxes[i])->text()), kTimeBoxes[i], expected[i]));
      // The message already quotes all six boxes as they were, so the first wrong one is enough.
      break;
    }
  }
  ExpectFocus(kTimeBoxes[3], "\"=\"");
  // A negative count means that no press was recorded, so there is nothing to compare with.
  if (beepsAtPress_ >= 0 && platform_.beeps != beepsAtPress_)
    journal_.Fail(QStringLiteral("\"=\" of the time mode beeped"));
}

// Lets the engine decide which of three endings is right: a new date, the year-limit message or a
// refusal. The window must then show that ending and no other.
void CalcSession::CheckDateStep() {
  if (!dateStepDone_) return;
  if (!dateStep_) {
    journal_.Fail(QStringLiteral("\"=\" of the date mode was clicked without being pressed"));
    return;
  }
  const DateStep& s = *dateStep_;
  // The engine gets the texts as they stood, since turning down an unusable one is part of what is
  // compared.
  const quorvane::Outcome<quorvane::CivilDate, quorvane::DateStepError> step =
      quorvane::AccumulateDate(s.day.toStdString(), s.month.toStdString(), s.year.toStdString(),
                               s.amount.toStdString(), kUnits[s.unit], s.add);
  const QString before = QStringLiteral("%1/%2/%3 %4 %5 of unit %6")
                             .arg(s.day, s.month, s.year, s.add ? "+" : "-", Quoted(s.amount))
                             .arg(s.unit);
  if (step) {
    journal_.Count(QStringLiteral("date steps"));
    const QString expected[3] = {Padded(step->day, 2), Padded(step->month, 2),
                                 Padded(step->year, 4)};
    for (int i = 0; i < 3; ++i)
      if (Box(kDateBoxes[i])->text() != expected[i])
        journal_.Fail(
            QStringLiteral("\"=\" on %1 left %2 in %3; the engine gives %4")
                .arg(before, Quoted(Box(kDateBoxes[i])->text()), kDateBoxes[i], expected[i]));
    // Unlike in the time mode, the amount stays, so that "=" can be pressed again for the next
    // step.
    if (Box(kAmountBox)->text() != s.amount)
      journal_.Fail(QStringLiteral("\"=\" changed the amount from %1 to %2")
                        .arg(Quoted(s.amount), Quoted(Box(kAmountBox)->text())));
    if (beepsAtPress_ >= 0 && platform_.beeps != beepsAtPress_)
      journal_.Fail(QStringLiteral("\"=\" on %1 beeped").arg(before));
    if (yearLimitMessage_ || !invalidDateMessage_.isEmpty())
      journal_.Fail(
          QStringLiteral("\"=\" on %1 showed a message though the engine calculates").arg(before));
    ExpectFocus(kAmountBox, "\"=\"");
  } else if (step.Error() == quorvane::DateStepError::YearLimit) {
    // The boxes are not compared here: the year-limit message makes CheckReset run, which expects
    // them back at their starting values.
    journal_.Count(QStringLiteral("date steps beyond the year limit"));
    if (!yearLimitMessage_)
      journal_.Fail(
          QStringLiteral("\"=\" on %1 went beyond the year limit without its message").arg(before));
    // Exactly one beep is due: with a count of 5 at the press, it must now be 6.
    if (beepsAtPress_ >= 0 && platform_.beeps != beepsAtPress_ + 1)
      journal_.Fail(QStringLiteral("\"=\" beyond the year limit beeped %1 times, not once")
                        .arg(platform_.beeps - beepsAtPress_));
  } else {
    journal_.Count(QStringLiteral("date steps refused"));
    // If no message came, the recorded text is still empty and this reports it.
    if (invalidDateMessage_ != Qt8(quorvane::DateStepMessage(step.Error())))
      journal_.Fail(QStringLiteral("\"=\" on %1 showed %2 instead of %3")
                        .arg(before, Quoted(invalidDateMessage_),
                             Quoted(Qt8(quorvane::DateStepMessage(step.Error())))));
    const QString now[4] = {Box(kDateBoxes[0])->text(), Box(kDateBoxes[1])->text(),
                            Box(kDateBoxes[2])->text(), Box(kAmountBox)->text()};
    // A refused step must leave the date and the amount as they were.
    const QString then[4] = {s.day, s.month, s.year, s.amount};
    for (int i = 0; i < 4; ++i)
      if (now[i] != then[i])
        journal_.Fail(QStringLiteral("the refused \"=\" on %1 changed a box to %2")
                          .arg(before, Quoted(now[i])));
    ExpectFocus(kDateBoxes[0], "the refused \"=\"");
  }
}

void CalcSession::CheckReset() {
  // Two things lead here: Reset or a newly chosen mode, format or unit, and the year-limit
  // message, which has to leave the same values behind.
  if (!resetExpected_ && !yearLimitMessage_) return;
  journal_.Count(QStringLiteral("calculator resets"));
  const char* after = yearLimitMessage_ ? "the year-limit message" : "Reset";
  if (TimeMode()) {
    // Three zeros in every box, also in those that take only two typed characters; the typing
    // limit does not hold for texts set by the program.
    for (const QString& name : kTimeBoxes)
      if (Box(name)->text() != QStringLiteral("000"))
        journal_.Fail(QStringLiteral("after %1 %2 holds %3")
                          .arg(QLatin1String(after), name, Quoted(Box(name)->text())));
    ExpectFocus(kTimeBoxes[3], after);
    return;
  }
  const int unit = Selected("optTipoDati", 4);
  // The zeros follow the unit selected now, which may be the very option whose choice caused the
  // reset.
  if (Box(kAmountBox)->text() != kAmountTexts[unit])
    journal_.Fail(QStringLiteral("after %1 txtSommaDati holds %2 for unit %3")
                      .arg(QLatin1String(after), Quoted(Box(kAmountBox)->text()))
                      .arg(unit));
  // The date boxes go back to the day of the event, 5 March 2026 giving "05", "03" and "2026".
  const QString today[3] = {Padded(quorvane::DayOf(eventNow_), 2),
                            Padded(quorvane::MonthOf(eventNow_), 2),
                            Padded(quorvane::YearOf(eventNow_), 4)};
  for (int i = 0; i < 3; ++i)
    if (Box(kDateBoxes[i])->text() != today[i])
      journal_.Fail(QStringLiteral("after %1 %2 holds %3, today is %4")
                        .arg(QLatin1String(after), kDateBoxes[i],
                             Quoted(Box(kDateBoxes[i])->text()), today[i]));
  ExpectFocus(kAmountBox, after);
}

}  // namespace soak
