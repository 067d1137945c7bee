/*
 * Plays a user at the main window: it picks random keys, clicks, pastes and assistive presses by
 * weight, sends them to the real widgets, then checks what the window shows against fixed rules
 * and against the calculation engine run on the same fields. BeforeEvent has to come before
 * RandomEvent, because it clears the notes which the signal hooks and the input methods fill in
 * while the event runs. Check reads those notes afterwards, and OnMessage adds a snapshot when a
 * calculation is refused. Openings of the calendar and reasons to close it draw numbers from one
 * shared counter, so their order within an event can be compared. Failures and counts go to the
 * journal.
 */
#include "MainSession.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <memory>

#include "AboutSettings.h"
#include "CalculatorWindow.h"
#include "DesktopActions.h"
#include "EntryField.h"
#include "KeyboardButton.h"
#include "MainWindow.h"
#include "Picture.h"
#include "UserLocale.h"
#include "calendar/PerpetualCalendar.h"
#include "entry/DateTimeEntry.h"
#include "help/ShowHelp.h"
#include "modes/ModeBar.h"
#include "quorvane/FieldRules.h"
#include "quorvane/Format.h"
#include "quorvane/TextConversions.h"
#include "results/ResultPanel.h"

namespace soak {

namespace {

using quorvane::CalcMode;

std::string Std(const QString& text) {
  return text.toStdString();
}

// The length is passed along, so a NUL inside the text does not cut it short.
QString Qt8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Keeps a text with tabs or line feeds on one journal line. Quotes and backslashes inside it are
// left as they are, so the result is for reading and cannot be parsed back without doubt.
QString Quoted(const QString& text) {
  QString shown = text;
  shown.replace(u'\t', QStringLiteral("\\t")).replace(u'\n', QStringLiteral("\\n"));
  return u'"' + shown + u'"';
}

// Accepts null because QApplication::focusWidget() returns null when no widget of the application
// has the focus.
QString NameOf(const QWidget* widget) {
  return widget ? widget->objectName() : QStringLiteral("<none>");
}

// The calendar's month and year after one step of the scroll bar, or after
// it was sent to either end (Home, End), from month m of year y.
struct MonthYear {
  int month;
  int year;
  // The defaulted operator also supplies the != that CheckCalendar uses.
  bool operator==(const MonthYear&) const = default;
};

// December leads to January of the next year. In kLastYear the month still wraps but the year
// stays, so December of that year leads to January of the same year.
MonthYear Forward(MonthYear at) {
  if (at.month < 12) return {at.month + 1, at.year};
  return {1, at.year < quorvane::PerpetualCalendar::kLastYear ? at.year + 1 : at.year};
}

// The mirror of Forward: January leads to December of the year before, and in kFirstYear to
// December of that same year.
MonthYear Back(MonthYear at) {
  if (at.month > 1) return {at.month - 1, at.year};
  return {12, at.year > quorvane::PerpetualCalendar::kFirstYear ? at.year - 1 : at.year};
}

}  // namespace

// The focus counts by identity, so two snapshots differ when the focus has moved, even if the
// fields and labels are the same.
bool MainSession::Snapshot::operator==(const Snapshot& other) const {
  return fields == other.fields && labels == other.labels && focus == other.focus &&
         selectionStart == other.selectionStart && selectionLength == other.selectionLength;
}

// Stores the collaborators and connects the hooks that record what an event does. The window must
// be fully built by then, since its controls are looked up by name here. The connections have this
// session as their context object, so Qt drops them when the session is destroyed.
MainSession::MainSession(quorvane::MainWindow* window, quorvane::test::RecordingPlatform& platform,
                         Random& random, Journal& journal)
    : window_(window), platform_(platform), random_(random), journal_(journal) {
  // Both clocks need a value from the start, because CheckResults may compare the labels with
  // lastCalcNow_ before any calculation has been seen.
  lastCalcNow_ = platform_.now;
  eventNow_ = platform_.now;

  // Watching what the window does, in the order it does it. These hooks are
  // connected after the window's own handlers, so each runs once the
  // window's handling of the signal is over.
  for (int i = 0; i < 6; ++i)
    connect(Get<QLineEdit>("txtData", i), &QLineEdit::textChanged, this,
            [this] { Cause("date field change"); });
  // The signal covers the whole application, so the new focus widget is compared with the six time
  // fields. Focus that goes anywhere else, a date field included, is no reason for the calendar to
  // close.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    for (int i = 0; i < 6; ++i)
      if (now == Get<QLineEdit>("txtTime", i)) Cause("time field focus");
  });
  // One switch makes two toggled signals: the option left sends false, the new one true.
  // BeforeSwitch takes the starting counts at the first and AfterSwitch compares at the second, so
  // the beeps and sounds in between belong to the switch.
  for (int i = 0; i < 3; ++i) {
    connect(Get<QRadioButton>("optDataTime", i), &QRadioButton::toggled, this,
            [this](bool checked) {
              // The option left is unticked just before the new one's switch runs.
              if (!checked) return BeforeSwitch();
              modeChanged_ = true;
              Cause("mode change");
              AfterSwitch();
            });
  }
  // "Calcola" and the two options never beep, whatever they find.
  const auto counted = [this](QAbstractButton* button, const char* name) {
    // The beep count is taken at the press and compared at the click, which Qt sends after
    // toggled, so beeps made while a tick changes are included. The value -1 means that no press
    // is pending, and the comparison is then skipped.
    connect(button, &QAbstractButton::pressed, this, [this] { beepsAtPress_ = platform_.beeps; });
    connect(button, &QAbstractButton::clicked, this, [this, name] {
      if (beepsAtPress_ >= 0 && platform_.beeps != beepsAtPress_)
        journal_.Fail(QStringLiteral("%1 beeped %2 times")
                          .arg(QLatin1String(name))
                          .arg(platform_.beeps - beepsAtPress_));
      beepsAtPress_ = -1;
    });
  };
  counted(Get<QPushButton>("cmdCalcola"), "cmdCalcola");
  counted(Get<QCheckBox>("chkDayInt"), "chkDayInt");
  counted(Get<QCheckBox>("chkWorkSat"), "chkWorkSat");
  // A click on this button counts as a calculation whatever the fields hold. If the engine refuses
  // them, CheckResults asks for a message instead of figures.
  connect(Get<QPushButton>("cmdCalcola"), &QPushButton::clicked, this, [this] {
    calcRan_ = true;
    Cause("calculation");
  });
  // A toggle counts as a calculation only when the date entry is filled. Otherwise calcRan_ stays
  // false and CheckResults does not ask for results.
  connect(Get<QCheckBox>("chkDayInt"), &QCheckBox::toggled, this, [this] {
    if (!window_->Entry().IsFilled(CalcMode::DateOnly)) return;
    calcRan_ = true;
    Cause("calculation by the whole-day option");
  });
  // Both entry tests must hold before this toggle counts as a calculation. If either fails,
  // neither calcRan_ nor the closing cause is recorded.
  connect(Get<QCheckBox>("chkWorkSat"), &QCheckBox::toggled, this, [this] {
    if (!window_->Entry().IsFilled(CalcMode::DateAndTime) ||
        !window_->Entry().IsFilled(CalcMode::DateOnly))
      return;
    calcRan_ = true;
    Cause("calculation by the Saturday option");
  });
  for (int i = 0; i < 2; ++i) {
    connect(Get<QPushButton>("cmdNowTime", i), &QPushButton::clicked, this, [this, i] {
      nowTimeSide_ = i;
      Cause("current-time button");
    });
    // The side is noted without a Cause, since this click opens the calendar rather than closing
    // it. CheckCalendar later compares the side with the one the calendar reports.
    connect(Get<QPushButton>("cmdNowData", i), &QPushButton::clicked, this,
            [this, i] { openedSide_ = i; });
  }
  for (int i = 0; i < 4; ++i)
    connect(Get<quorvane::forms::Picture>("picToolBarra", i), &quorvane::forms::Picture::clicked,
            this, [this] { Cause("toolbar click"); });
  // The panel's Show event is the sign that the calendar has opened. It is caught by a filter, as
  // the hooks above have no signal for it.
  window_->Calendar()->Panel()->installEventFilter(this);
}

// Gives an opening its place in the event's order. If a date field change took number 0 and the
// panel then appeared with number 1, the calendar is expected to stay open. The event is passed on
// to the base class, so the panel still receives it.
bool MainSession::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_->Calendar()->Panel() && event->type() == QEvent::Show)
    lastOpen_ = sequence_++;
  return QObject::eventFilter(watched, event);
}

void MainSession::BeforeSwitch() {
  // Emptying a field that holds text runs its change rules, which beep for
  // the empty text: every date field, and the first time field while the
  // time fields are on (after it the others are already off).
  expectedSwitchBeeps_ = 0;
  // With six filled date fields and text in an enabled txtTime(0) the count comes to 7. Empty
  // fields add nothing, because clearing them changes no text.
  for (int i = 0; i < 6; ++i)
    if (!Get<QLineEdit>("txtData", i)->text().isEmpty()) ++expectedSwitchBeeps_;
  if (Get<QLineEdit>("txtTime(0)")->isEnabled() && !Get<QLineEdit>("txtTime(0)")->text().isEmpty())
    ++expectedSwitchBeeps_;
  // Starting marks for AfterSwitch, which looks at the difference and not at the totals since the
  // session began.
  beepsAtSwitch_ = platform_.beeps;
  soundsAtSwitch_ = static_cast<int>(platform_.sounds.size());
}

// Compares the beeps with the number BeforeSwitch worked out and asks for exactly one click sound.
// A negative mark means that no option was unticked beforehand, so there is nothing to compare
// with.
void MainSession::AfterSwitch() {
  if (beepsAtSwitch_ < 0) return;
  if (platform_.beeps - beepsAtSwitch_ != expectedSwitchBeeps_)
    journal_.Fail(QStringLiteral("the mode change beeped %1 times instead of %2")
                      .arg(platform_.beeps - beepsAtSwitch_)
                      .arg(expectedSwitchBeeps_));
  // Takes the sounds added since the mark. The list must equal a single Click, so a missing,
  // additional or different sound fails.
  const QList<quorvane::SoundEffect> sounds = platform_.sounds.mid(soundsAtSwitch_);
  if (sounds != QList<quorvane::SoundEffect>{quorvane::SoundEffect::Click})
    journal_.Fail(
        QStringLiteral("the mode change played %1 sounds instead of one click").arg(sounds.size()));
  beepsAtSwitch_ = -1;
}

// A later cause overwrites an earlier one. That is enough, because CheckCalendar only needs to
// know whether the latest cause came before or after the latest opening.
void MainSession::Cause(const char* what) {
  lastCause_ = sequence_++;
  lastCauseName_ = QString::fromLatin1(what);
}

// Resets the notes of the previous event; it must run before any input is sent, or effects of the
// old event would be demanded of the new one. lastCalcNow_ is deliberately not touched here,
// because the labels on show may come from a calculation several events back.
void MainSession::BeforeEvent() {
  eventNow_ = platform_.now;
  sequence_ = 0;
  lastOpen_ = -1;
  lastCause_ = -1;
  lastCauseName_.clear();
  quorvane::PerpetualCalendar* calendar = window_->Calendar();
  // The state before the event is needed afterwards: whether an open calendar had a reason to
  // close, and which months one step can reach from here.
  wasOpen_ = calendar->IsOpen();
  monthBefore_ = calendar->CalendarMonth();
  yearBefore_ = calendar->CalendarYear();
  openedSide_ = -1;
  modeChanged_ = false;
  calcRan_ = false;
  nowTimeSide_ = -1;
  pick_.reset();
  afterMessage_.reset();
  aboutAllowed_ = false;
  aboutRequired_ = false;
  aboutSeen_ = false;
  calculatorExpected_ = false;
  calculatorClosedExpected_ = false;
}

// Looks a control up by object name and remembers it. The QPointer turns null when the widget is
// destroyed, so the next call searches again instead of returning a dangling pointer.
QWidget* MainSession::Find(const QString& name) const {
  QPointer<QWidget>& found = controls_[name];
  if (!found) {
    for (QWidget* control : window_->findChildren<QWidget*>(name)) {
      // findChildren also descends into windows that are children of the main window, such as the
      // calculator. A control of the same name in one of those is passed over.
      if (control->window() != window_) continue;
      found = control;
      break;
    }
    if (!found) journal_.Fail(QStringLiteral("the main window has no control %1").arg(name));
  }
  return found;
}

// The focus checks ask this first: while another window is active, QApplication::focusWidget()
// does not tell where the focus stands in the main window.
bool MainSession::Active() const {
  return QApplication::activeWindow() == window_;
}

// ---------------------------------------------------------------------------
// Events

void MainSession::RandomEvent() {
  // Read before the draw: with the calendar closed, its cell, arrow, caption and calculator
  // actions get weight 0.
  const bool open = window_->Calendar()->IsOpen();
  const double calendarWeight = open ? 1.0 : 0.0;
  // The position in this list is the case number below, so an action has to be added or moved in
  // both places. With the calendar closed and no calculator present the weights add up to 81.1, of
  // which 33 are for a key; an open calendar adds 15.5.
  switch (random_.Weighted({
      33,                                // 0 a key
      12,                                // 1 click into an entry field
      6,                                 // 2 paste
      4,                                 // 3 a mode option
      4,                                 // 4 a check box
      1,                                 // 5 a check box caption
      6,                                 // 6 "Calcola"
      3,                                 // 7 a current-time button
      5,                                 // 8 a calendar button
      8 * calendarWeight,                // 9 a calendar cell
      5 * calendarWeight,                // 10 a scroll arrow
      1 * calendarWeight,                // 11 the month caption
      2,                                 // 12 the background
      0.4,                               // 13 toolbar: date and time settings
      0.04,                              // 14 toolbar: About
      window_->MiniCalc() ? 0.5 : 0.04,  // 15 toolbar: calculator
      0.5,                               // 16 the pushpin
      3,                                 // 17 a whole entry typed
      1,                                 // 18 an assistive tool's press
      1.5 * calendarWeight,              // 19 the calculator over the open calendar
      0.12,                              // 20 a close within the calculator's fade-in
  })) {
    case 0:
      return TypeKey();
    case 1:
      return ClickField();
    case 2:
      return PasteIntoField();
    case 3: {
      QRadioButton* option = Get<QRadioButton>("optDataTime", random_.Below(3));
      // The note is written before the click, so in the journal a failure reported by a hook
      // follows the action that led to it.
      journal_.Note(QStringLiteral("click %1").arg(NameOf(option)));
      return Click(option);
    }
    case 4:
      return ClickCheckBox();
    case 5: {
      QLabel* caption = Get<QLabel>("lblChekBox", random_.Below(2));
      journal_.Note(QStringLiteral("click %1").arg(NameOf(caption)));
      return Click(caption);
    }
    case 6:
      journal_.Note(QStringLiteral("click cmdCalcola"));
      return Click(Get<QPushButton>("cmdCalcola"));
    case 7: {
      QPushButton* button = Get<QPushButton>("cmdNowTime", random_.Below(2));
      journal_.Note(QStringLiteral("click %1").arg(NameOf(button)));
      return Click(button);
    }
    case 8: {
      QPushButton* button = Get<QPushButton>("cmdNowData", random_.Below(2));
      journal_.Note(QStringLiteral("click %1").arg(NameOf(button)));
      return Click(button);
    }
    case 9:
      return ClickCalendarCell();
    case 10:
      return ClickScrollArrow();
    case 11:
      journal_.Note(QStringLiteral("click txtCalMeseAnno"));
      return Click(window_->Calendar()->Caption());
    case 12:
      return ClickBackground();
    case 13:
      return ClickToolbar(0);
    case 14:
      return ClickToolbar(1);
    case 15:
      return ClickToolbar(3);
    case 16:
      journal_.Note(QStringLiteral("click imgOnTop"));
      return Click(Get("imgOnTop"));
    case 17:
      return TypeWholeEntry();
    case 18:
      return PressForAssistiveTool();
    case 19:
      return OpenCalculator();
    // The default takes index 20, the last weight in the list.
    default:
      return ActWithinTheFade();
  }
}

// Types complete dates and times digit by digit, as the mode allows. After the first field it
// clicks nothing more within a group, so the digits reach the following fields only because the
// window itself moves the focus on.
void MainSession::TypeWholeEntry() {
  // Mostly values that every field keeps, now and then one that it does not
  // or a date that the calculation refuses.
  const auto two = [this](int lo, int hi) {
    // Zero padding keeps each value at two digits, so 5 is typed as 05 and the digits of the next
    // value do not slip into the wrong field.
    return QStringLiteral("%1").arg(random_.Between(lo, hi), 2, 10, QChar(u'0'));
  };
  const auto date = [&] {
    // In about one date of ten the ranges widen to day 35, month 13 and years from 900, typed as
    // 0900. An odd draw can still give a valid date. The usual upper limit of 28 exists in every
    // month.
    const bool odd = random_.Chance(0.1);
    return two(1, odd ? 35 : 28) + two(1, odd ? 13 : 12) +
           QStringLiteral("%1").arg(random_.Between(odd ? 900 : 1000, 2100), 4, 10, QChar(u'0'));
  };
  const auto time = [&] {
    // The wider ranges also reach hours 24 and 25 and minutes or seconds 60 and 61.
    const bool odd = random_.Chance(0.1);
    return two(0, odd ? 25 : 23) + two(0, odd ? 61 : 59) + two(0, odd ? 61 : 59);
  };
  const auto type = [this](QLineEdit* first, const QString& keys) {
    journal_.Note(QStringLiteral("type %1 from %2").arg(keys, NameOf(first)));
    // A click is sent only to bring the focus here. If the field already has it, the typing goes
    // on from the present cursor and selection.
    if (!first->hasFocus()) QTest::mouseClick(first, Qt::LeftButton);
    for (QChar key : keys) {
      // The target is asked for again before each key, because the key before it may have moved
      // the focus. Without a focus widget the window itself gets the key.
      QWidget* target = QApplication::focusWidget();
      QTest::keyClick(target ? target : window_, key.toLatin1());
    }
  };
  // Two dates make 16 digits and two times 12. In the mode with both, the dates go first and the
  // time part then starts from txtTime(0).
  const CalcMode mode = window_->Modes().Mode();
  if (mode != CalcMode::TimeOnly) type(Get<QLineEdit>("txtData(0)"), date() + date());
  if (mode != CalcMode::DateOnly) type(Get<QLineEdit>("txtTime(0)"), time() + time());
}

// Visibility is the one condition here. A control that is visible but disabled does get the click,
// which lets the checks confirm that nothing came of it.
void MainSession::Click(QWidget* control) {
  // Only what the user can see can be clicked.
  if (!control->isVisible()) {
    journal_.Note(QStringLiteral("hidden, not clicked"));
    return;
  }
  QTest::mouseClick(control, Qt::LeftButton);
}

// Sends one key to the focus widget. The field's text and the beep count are taken first, so that
// a key the entry fields refuse can be shown to have changed nothing and made no sound.
void MainSession::TypeKey() {
  QWidget* target = QApplication::focusWidget();
  // The focus may be in another window, such as the calculator. The key then goes to the main
  // window, which is the one under test here.
  if (!target || target->window() != window_) target = window_;
  auto* field = qobject_cast<QLineEdit*>(target);
  const QString before = field ? field->text() : QString();
  const int beepsBefore = platform_.beeps;

  bool refused = false;  // a character the entry fields never take
  // The weights stand in case order and add up to 101; the tenth, index 9, falls to the default
  // branch.
  switch (random_.Weighted({55, 10, 8, 5, 2, 6, 5, 4, 1, 5})) {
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
      // Must come before the key: the press may close the calendar or change its month, and the
      // expected day is read from it.
      ExpectPress(target);
      QTest::keyClick(target, Qt::Key_Return);
      break;
    case 3:
      journal_.Note(QStringLiteral("Tab from %1").arg(NameOf(target)));
      QTest::keyClick(target, Qt::Key_Tab);
      break;
    case 4:
      journal_.Note(QStringLiteral("Shift+Tab from %1").arg(NameOf(target)));
      // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so the pair is sent in that
      // form.
      QTest::keyClick(target, Qt::Key_Backtab, Qt::ShiftModifier);
      break;
    case 5: {
      const char letter = static_cast<char>('a' + random_.Below(26));
      journal_.Note(
          QStringLiteral("key '%1' into %2").arg(QChar::fromLatin1(letter)).arg(NameOf(target)));
      QTest::keyClick(target, letter);
      refused = true;
      break;
    }
    case 6: {
      const char sign = random_.Chance(0.5) ? '+' : '-';
      journal_.Note(
          QStringLiteral("key '%1' into %2").arg(QChar::fromLatin1(sign)).arg(NameOf(target)));
      QTest::keyClick(target, sign);
      refused = true;
      break;
    }
    case 7:
      journal_.Note(QStringLiteral("Space into %1").arg(NameOf(target)));
      ExpectPress(target);
      QTest::keyClick(target, Qt::Key_Space);
      refused = true;
      break;
    case 8: {
      // The clipboard keys never bring anything into a field.
      static constexpr Qt::Key kClipboardKeys[] = {Qt::Key_V, Qt::Key_X, Qt::Key_C};
      const Qt::Key key = kClipboardKeys[random_.Below(3)];
      // The clipboard is given digits, which a field could accept. If Ctrl+V did paste, the text
      // would change and the comparison below would notice it.
      QApplication::clipboard()->setText(random_.Digits(1, 2));
      journal_.Note(QStringLiteral("%1 into %2")
                        .arg(QKeySequence(Qt::ControlModifier | key).toString(), NameOf(target)));
      QTest::keyClick(target, key, Qt::ControlModifier);
      refused = true;
      break;
    }
    default: {
      static constexpr Qt::Key kMoves[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,    Qt::Key_Down,
                                           Qt::Key_Home, Qt::Key_End,   Qt::Key_Delete};
      // This branch leaves refused false, since Delete is among these keys and may rightly change
      // the text.
      const Qt::Key key = kMoves[random_.Below(7)];
      journal_.Note(
          QStringLiteral("key %1 into %2").arg(QKeySequence(key).toString()).arg(NameOf(target)));
      QTest::keyClick(target, key);
      break;
    }
  }
  // The rule applies to entry fields of the main window alone. Keys sent to buttons, or to the
  // window because nothing had the focus, are left out.
  if (refused && field && qobject_cast<quorvane::forms::EntryField*>(field) &&
      field->window() == window_) {
    if (field->text() != before)
      journal_.Fail(QStringLiteral("a refused key changed %1 from %2 to %3")
                        .arg(NameOf(field), Quoted(before), Quoted(field->text())));
    if (platform_.beeps != beepsBefore)
      journal_.Fail(QStringLiteral("a refused key into %1 beeped").arg(NameOf(field)));
  }
}

// Notes what a press by key or assistive tool should bring about, before it is sent. A control
// that is disabled or does not act as a button sets no expectation. For a calendar cell it records
// the date that the press should write into the fields.
void MainSession::ExpectPress(QWidget* control) {
  if (!quorvane::forms::ActsAsButton(control) || !control->isEnabled()) return;
  // Opening the About window is only allowed here, not demanded. PressForAssistiveTool raises the
  // demand itself when it presses this picture.
  if (control == Get<quorvane::forms::Picture>("picToolBarra(1)")) aboutAllowed_ = true;
  quorvane::PerpetualCalendar* calendar = window_->Calendar();
  for (int k = 1; k <= quorvane::PerpetualCalendar::kCells; ++k) {
    if (control != calendar->Cell(k)) continue;
    const auto two = [](int value) { return QStringLiteral("%1").arg(value, 2, 10, QChar(u'0')); };
    // The first number is the index in txtData where the side's date begins: 0 for side 0,
    // otherwise 3. Cell text 5 in month 3 of 2024 on side 1 gives base 3 and the texts 05, 03 and
    // 2024.
    pick_ = Pick{calendar->CalendarSide() == 0 ? 0 : 3, two(calendar->Cell(k)->text().toInt()),
                 two(calendar->CalendarMonth()),
                 QStringLiteral("%1").arg(calendar->CalendarYear(), 4, 10, QChar(u'0'))};
    Cause("day picked");
  }
}

// The draws 0 to 5 mean the date fields and 6 to 11 the time fields, so 8 is txtTime(2). Disabled
// fields can be drawn too.
void MainSession::ClickField() {
  const int i = random_.Below(12);
  QLineEdit* field = i < 6 ? Get<QLineEdit>("txtData", i) : Get<QLineEdit>("txtTime", i - 6);
  if (field->hasFocus() && random_.Chance(0.5)) {
    journal_.Note(QStringLiteral("double-click %1").arg(NameOf(field)));
    QTest::mouseDClick(field, Qt::LeftButton);
    return;
  }
  journal_.Note(QStringLiteral("click %1").arg(NameOf(field)));
  Click(field);
}

// Pastes random text into one of the enabled fields. Disabled ones are filtered out first, and
// with none enabled the event does nothing.
void MainSession::PasteIntoField() {
  std::array<QLineEdit*, 12> enabled{};
  int count = 0;
  for (int i = 0; i < 6; ++i) {
    if (Get<QLineEdit>("txtData", i)->isEnabled()) enabled[count++] = Get<QLineEdit>("txtData", i);
    if (Get<QLineEdit>("txtTime", i)->isEnabled()) enabled[count++] = Get<QLineEdit>("txtTime", i);
  }
  if (count == 0) return;
  QLineEdit* field = enabled[random_.Below(count)];
  if (!field->hasFocus()) QTest::mouseClick(field, Qt::LeftButton);
  // Focus selects the whole text; sometimes the paste goes in beside it.
  if (random_.Chance(0.3)) field->setCursorPosition(random_.Between(0, field->text().size()));
  const QString text = random_.PasteText();
  journal_.Note(QStringLiteral("paste %1 into %2 holding %3 (cursor %4)")
                    .arg(Quoted(text), NameOf(field), Quoted(field->text()))
                    .arg(field->hasSelectedText() ? QStringLiteral("selects all")
                                                  : QString::number(field->cursorPosition())));
  QApplication::clipboard()->setText(text);
  // The slot is called directly because the clipboard keys bring nothing into an entry field, as
  // TypeKey checks.
  field->paste();
}

void MainSession::ClickCheckBox() {
  QCheckBox* box = random_.Chance(0.5) ? Get<QCheckBox>("chkDayInt") : Get<QCheckBox>("chkWorkSat");
  journal_.Note(
      QStringLiteral("click %1 (%2)")
          .arg(NameOf(box))
          .arg(box->isEnabled() ? (box->isChecked() ? "ticked" : "unticked") : "disabled"));
  Click(box);
}

// Clicks one of the cells, greyed ones included. For an enabled and visible cell it works out the
// expected date first, as the click may change or close the calendar it is read from.
void MainSession::ClickCalendarCell() {
  quorvane::PerpetualCalendar* calendar = window_->Calendar();
  const int k = random_.Between(1, quorvane::PerpetualCalendar::kCells);
  QLabel* cell = calendar->Cell(k);
  journal_.Note(QStringLiteral("click GIORNO(%1) \"%2\" of %3/%4%5")
                    .arg(k)
                    .arg(cell->text())
                    .arg(calendar->CalendarMonth())
                    .arg(calendar->CalendarYear())
                    .arg(cell->isEnabled() ? "" : " (greyed)"));
  // A greyed cell leaves pick_ empty, so no date is expected in the fields and no reason to close
  // the calendar is noted.
  if (cell->isEnabled() && cell->isVisible()) {
    const auto two = [](int value) { return QStringLiteral("%1").arg(value, 2, 10, QChar(u'0')); };
    pick_ = Pick{calendar->CalendarSide() == 0 ? 0 : 3, two(cell->text().toInt()),
                 two(calendar->CalendarMonth()),
                 QStringLiteral("%1").arg(calendar->CalendarYear(), 4, 10, QChar(u'0'))};
  }
  Click(cell);
  // Noted after the click, so it is numbered later than the field changes the click made. A
  // calendar still open at the end of the event is then reported as open after a day was picked.
  if (pick_) Cause("day picked");
}

void MainSession::ClickScrollArrow() {
  QScrollBar* scroll = window_->Calendar()->Scroll();
  const bool forward = random_.Chance(0.5);
  journal_.Note(QStringLiteral("click the %1 arrow of hscDataScroll at %2/%3")
                    .arg(forward ? "right" : "left")
                    .arg(window_->Calendar()->CalendarMonth())
                    .arg(window_->Calendar()->CalendarYear()));
  // Aims near the ends of the horizontal bar, where its arrows are: at a width of 200 the right
  // arrow is hit at x = 197, the left one at x = 2, both at half height.
  const QPoint arrow(forward ? scroll->width() - 3 : 2, scroll->height() / 2);
  QTest::mouseClick(scroll, Qt::LeftButton, Qt::NoModifier, arrow);
}

void MainSession::ClickBackground() {
  if (random_.Chance(0.5)) {
    journal_.Note(QStringLiteral("click picOption"));
    Click(Get("picOption"));
    return;
  }
  // The point is kept above kModeBarBottom, so the click falls in the upper part of the window.
  const QPoint point(random_.Below(window_->width()),
                     random_.Below(quorvane::MainWindow::kModeBarBottom));
  journal_.Note(QStringLiteral("click the window at %1,%2").arg(point.x()).arg(point.y()));
  QTest::mouseClick(window_, Qt::LeftButton, Qt::NoModifier, point);
}

// Picks one of the controls offered to assistive tools, disabled ones included, and presses it.
// The expectations are set before the press, because its effects may be over when the call
// returns.
void MainSession::PressForAssistiveTool() {
  const QList<QWidget*> controls = PressableControls(window_);
  if (controls.isEmpty()) return;
  QWidget* control = controls[random_.Below(static_cast<int>(controls.size()))];
  journal_.Note(QStringLiteral("assistive press on %1%2")
                    .arg(NameOf(control), control->isEnabled() ? "" : " (disabled)"));
  ExpectPress(control);
  // A disabled control must not open anything, so both flags then keep the false that BeforeEvent
  // gave them.
  if (control->isEnabled()) {
    aboutRequired_ = control == Get("picToolBarra(1)");
    calculatorExpected_ = control == Get("picToolBarra(3)");
  }
  // An unfinished press is the one outcome reported here; other outcomes are judged by their
  // visible effects in Check.
  if (AssistivePress(control) == PressOutcome::Unfinished)
    journal_.Fail(QStringLiteral("the assistive press on %1 never ended").arg(NameOf(control)));
}

// Brings up the calculator by a mouse click or an assistive press, with equal chances. RandomEvent
// uses it over the open calendar, and ActWithinTheFade uses it as its first half.
void MainSession::OpenCalculator() {
  auto* picture = Get<quorvane::forms::Picture>("picToolBarra(3)");
  calculatorExpected_ = true;
  if (random_.Chance(0.5)) {
    journal_.Note(QStringLiteral("assistive press on picToolBarra(3)"));
    if (AssistivePress(picture) == PressOutcome::Unfinished)
      journal_.Fail(QStringLiteral("the assistive press on picToolBarra(3) never ended"));
  } else {
    journal_.Note(QStringLiteral("click picToolBarra(3)"));
    Click(picture);
  }
}

namespace {

// The order matters. ActWithinTheFade takes everything up to kPressChiudi as an act that closes
// the calculator, kFadeActs is the number of acts, and the names below are looked up by these
// values.
enum FadeActKind { kChiudi, kEsc, kCloseBox, kPressChiudi, kClickAgain, kPressAgain, kFadeActs };
const char* const kFadeActNames[kFadeActs] = {
    "click cmdChiudi",       "Esc",
    "the close box",         "assistive press on cmdChiudi",
    "click picToolBarra(3)", "assistive press on picToolBarra(3)"};

}  // namespace

// Opens the calculator and, 0 to 600 ms after the timer was set, acts on it from that timer. The
// first four acts must leave it closed, the last two must leave it shown.
void MainSession::ActWithinTheFade() {
  const int act = random_.Below(kFadeActs);
  const int delay = random_.Between(0, 600);
  FadeAct state;
  state.act = act;
  // The calculators that exist already are listed, so that ActOnCalculator can tell a new one from
  // one that was there before.
  for (quorvane::CalculatorWindow* calculator :
       window_->findChildren<quorvane::CalculatorWindow*>())
    state.before << calculator;
  // These flags are shared because the state is copied into each timer's lambda. The copies, the
  // watch on the picture and the wait below must all see the same two values.
  state.done = std::make_shared<bool>(false);
  state.clicked = std::make_shared<bool>(false);
  const QMetaObject::Connection watch =
      connect(Get<quorvane::forms::Picture>("picToolBarra(3)"), &quorvane::forms::Picture::clicked,
              this, [clicked = state.clicked] { *clicked = true; });
  // The timer is set before the calculator is opened, so the act can also fall into the opening
  // itself if events are processed there.
  QTimer::singleShot(delay, this, [this, state] { ActOnCalculator(state, 1000); });
  OpenCalculator();
  journal_.Note(
      QStringLiteral("then %1 %2 ms later").arg(QLatin1String(kFadeActNames[act])).arg(delay));
  // The limit leaves ample room for the longest delay of 600 ms and the 1000 retries of 1 ms each.
  // ActOnCalculator sets the flag also when it gives up.
  if (!QTest::qWaitFor([&] { return *state.done; }, 5000))
    journal_.Fail(QStringLiteral("the time to act on the calculator never came"));
  disconnect(watch);
  // What the act queued: the close event, the press, a button's release.
  QTest::qWait(150);
  const bool closes = act <= kPressChiudi;
  // Replaces the expectation that OpenCalculator set. After a closing act the calculator must be
  // gone, after a second click or press it must still be there.
  calculatorExpected_ = !closes;
  calculatorClosedExpected_ = closes;
}

// Finds the calculator that the picture brought up and carries out the chosen act on it. While
// there is none it calls itself again through a 1 ms timer, which lets the event loop go on
// opening the window.
void MainSession::ActOnCalculator(const FadeAct& state, int triesLeft) {
  // Looked for among the main window's children: while it is being built the
  // toolbar does not know it yet. The one the picture brings up is a new one,
  // or the one open before once the picture has only raised it; an assistive
  // press brings it up once the queued press has run, and until then the act
  // waits.
  quorvane::CalculatorWindow* calculator = nullptr;
  for (quorvane::CalculatorWindow* each : window_->findChildren<quorvane::CalculatorWindow*>()) {
    if (!each->isVisible()) continue;
    // Before the picture's click has been seen, a calculator from the earlier list is skipped even
    // if it is visible. Afterwards any visible one will do.
    if (*state.clicked || !state.before.contains(each)) calculator = each;
  }
  if (!calculator) {
    // Each retry lowers the count by one; at 0 the search ends with a failure instead of going on
    // without limit.
    if (triesLeft > 0) {
      QTimer::singleShot(1, this,
                         [this, state, triesLeft] { ActOnCalculator(state, triesLeft - 1); });
      return;
    }
    journal_.Fail(QStringLiteral("no calculator came up to act on"));
    *state.done = true;
    return;
  }
  *state.done = true;
  const int act = state.act;
  auto* chiudi = calculator->findChild<QPushButton*>(QStringLiteral("cmdChiudi"));
  QWidget* picture = Get("picToolBarra(3)");
  switch (act) {
    case kChiudi:
      QTest::mouseClick(chiudi, Qt::LeftButton);
      break;
    case kEsc: {
      // Esc goes to the calculator's own focus widget, as a real key would, or to the window if it
      // has none.
      QWidget* focus = calculator->focusWidget();
      journal_.Note(QStringLiteral("Esc into %1").arg(NameOf(focus ? focus : calculator)));
      QTest::keyClick(focus ? focus : calculator, Qt::Key_Escape);
      break;
    }
    case kCloseBox:
      CloseBox(calculator);
      break;
    case kPressChiudi:
      // The press is only queued here; it runs during the short wait at the end of
      // ActWithinTheFade.
      QueueAssistivePress(chiudi);
      break;
    case kClickAgain:
      QTest::mouseClick(picture, Qt::LeftButton);
      break;
    default:
      QueueAssistivePress(picture);
      break;
  }
}

// Sets the expectations before the click: picture 1 must open the About window, picture 3 must
// show the calculator, and other indexes expect neither.
void MainSession::ClickToolbar(int index) {
  journal_.Note(QStringLiteral("click picToolBarra(%1)").arg(index));
  aboutAllowed_ = aboutRequired_ = index == 1;
  calculatorExpected_ = index == 3;
  Click(Get<quorvane::forms::Picture>("picToolBarra", index));
}

// ---------------------------------------------------------------------------
// Rules

quorvane::CalcInput MainSession::Input(quorvane::SerialDate now) const {
  quorvane::CalcInput input;
  input.mode = window_->Modes().Mode();
  const std::array<QString, 6> dates = window_->Entry().DateTexts();
  const std::array<QString, 6> times = window_->Entry().TimeTexts();
  for (std::size_t i = 0; i < 6; ++i) {
    input.dateFields[i] = Std(dates[i]);
    input.timeFields[i] = Std(times[i]);
  }
  input.wholeDay = window_->Modes().Ticks().wholeDay;
  input.saturdayIsHoliday = window_->Modes().Ticks().saturdayIsHoliday;
  input.now = now;
  return input;
}

// Reads the shown results into one array. Slots 15 and 16 hold the two weekdays, so the figures
// must stay within 0 to 14. ExpectedLabels uses the same layout, which allows a plain comparison
// of the arrays.
MainSession::Labels MainSession::ActualLabels() const {
  Labels labels;
  const quorvane::ResultPanel& results = window_->Results();
  for (int slot = 0; slot < quorvane::kFigureCount; ++slot)
    labels[static_cast<std::size_t>(slot)] = results.Text(static_cast<quorvane::Figure>(slot));
  labels[15] = results.Weekday(0);
  labels[16] = results.Weekday(1);
  return labels;
}

// Runs the engine on the window's present fields, with the user's locale. If it refuses them the
// result is empty and its message is handed out through the pointer, which may be null when the
// caller does not need it.
std::optional<MainSession::Labels> MainSession::ExpectedLabels(quorvane::SerialDate now,
                                                               QString* message) const {
  const quorvane::CalcOutcome outcome = quorvane::FormatFigures(
      quorvane::CalculateFigures(Input(now)), quorvane::forms::UserFormatLocale());
  if (!outcome.Ok()) {
    if (message) *message = Qt8(outcome.Error());
    return std::nullopt;
  }
  Labels labels;
  for (int slot = 0; slot < quorvane::kFigureCount; ++slot) {
    const auto figure = static_cast<quorvane::Figure>(slot);
    // A figure that is not filled leaves its slot an empty string, so a label that shows text
    // there makes the comparison fail.
    if (outcome->IsFilled(figure))
      labels[static_cast<std::size_t>(slot)] = Qt8(outcome->Text(figure));
  }
  if (outcome->weekdayStart) labels[15] = Qt8(*outcome->weekdayStart);
  if (outcome->weekdayEnd) labels[16] = Qt8(*outcome->weekdayEnd);
  return labels;
}

// Empty labels are kept, so the position between the bars still tells which slot a text belongs
// to.
QString MainSession::Describe(const Labels& labels) const {
  QStringList texts;
  for (const QString& text : labels) texts << text;
  return texts.join(u'|');
}

// Records the state that must not change once a message has been shown: entries, labels, focus and
// selection. Dates take slots 0 to 5 of the fields, times 6 to 11.
MainSession::Snapshot MainSession::Take() const {
  Snapshot snapshot;
  const std::array<QString, 6> dates = window_->Entry().DateTexts();
  const std::array<QString, 6> times = window_->Entry().TimeTexts();
  for (std::size_t i = 0; i < 6; ++i) {
    snapshot.fields[i] = dates[i];
    snapshot.fields[6 + i] = times[i];
  }
  snapshot.labels = ActualLabels();
  snapshot.focus = QApplication::focusWidget();
  // A selection is recorded only when a line edit has the focus; otherwise both values stay at
  // their defaults.
  if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
    snapshot.selectionStart = box->selectionStart();
    snapshot.selectionLength = static_cast<int>(box->selectedText().size());
  }
  return snapshot;
}

// Judges a calculation's message: the engine must refuse the same fields at the same clock and
// give the same text. A message on fields that the engine accepts is a failure too.
void MainSession::OnMessage(const quorvane::test::RecordingPlatform::Message& message) {
  journal_.Count(QStringLiteral("main messages"));
  QString expected;
  if (ExpectedLabels(platform_.now, &expected)) {
    journal_.Fail(QStringLiteral("message %1 although the engine calculates these fields")
                      .arg(Quoted(message.text)));
  } else if (message.text != expected) {
    journal_.Fail(QStringLiteral("message %1, the engine's is %2")
                      .arg(Quoted(message.text), Quoted(expected)));
  }
  if (message.icon != quorvane::MessageIcon::Information)
    journal_.Fail(QStringLiteral("the calculation's message has not the information icon"));
  if (window_->Calendar()->IsOpen())
    journal_.Fail(QStringLiteral("the calendar is open under the calculation's message"));
  // From here to the end of the event nothing may change. CheckEventEffects compares this snapshot
  // with a new one, and CheckResults takes its presence as proof that a refusal was announced.
  afterMessage_ = Take();
}

// Checks the rules that hold at any moment and, when the event is over, also those on its effects.
// With eventDone false the latter are skipped, because the window may still be halfway through its
// work.
void MainSession::Check(bool eventDone) {
  CheckFields();
  CheckResults(eventDone);
  CheckCalendar(eventDone);
  if (eventDone) CheckEventEffects();

  // Focus in another window is not judged. In the main window it must rest on something enabled
  // and visible, or the user's keys would have no effect.
  QWidget* focus = QApplication::focusWidget();
  if (focus && focus->window() == window_ && (!focus->isEnabled() || !focus->isVisible()))
    journal_.Fail(QStringLiteral("the focus rests on %1, which is %2")
                      .arg(NameOf(focus), focus->isEnabled() ? "hidden" : "disabled"));
  // No settings tool is on the recording platform's path; the help page,
  // from the session's own temporary folder, and the About window's two
  // links are the only things opened.
  if (!platform_.processes.isEmpty())
    journal_.Fail(QStringLiteral("a program was started: %1").arg(platform_.processes[0].program));
  const QUrl site(QString::fromUtf8(quorvane::about::kSiteUrl), QUrl::TolerantMode);
  for (const QUrl& url : platform_.openedUrls)
    if (url != QUrl::fromLocalFile(quorvane::HelpPagePath()) && url != site &&
        url.scheme() != QLatin1String("mailto"))
      journal_.Fail(QStringLiteral("%1 was opened").arg(url.toString()));
}

// Checks the entry fields and buttons against the mode. Date fields are enabled except in
// TimeOnly, time fields except in DateOnly, and exactly one mode option is selected.
void MainSession::CheckFields() {
  int selected = 0;
  for (int i = 0; i < 3; ++i) selected += Get<QRadioButton>("optDataTime", i)->isChecked() ? 1 : 0;
  if (selected != 1) journal_.Fail(QStringLiteral("%1 mode options are selected").arg(selected));
  const CalcMode mode = window_->Modes().Mode();
  const bool dates = mode != CalcMode::TimeOnly;
  const bool times = mode != CalcMode::DateOnly;

  for (int i = 0; i < 6; ++i) {
    const QLineEdit* field = Get<QLineEdit>("txtData", i);
    const QString text = field->text();
    if (field->isEnabled() != dates)
      journal_.Fail(QStringLiteral("%1 is %2 in mode %3")
                        .arg(NameOf(field), field->isEnabled() ? "enabled" : "disabled")
                        .arg(static_cast<int>(mode)));
    // An enabled field may be empty, but text in it must be such as its change rules keep. A
    // disabled date field must be empty.
    if (field->isEnabled()) {
      if (!text.isEmpty() && !quorvane::FieldKeepsText(quorvane::kDateFieldKinds[i], Std(text)))
        journal_.Fail(QStringLiteral("%1 holds %2, which its change rules wipe")
                          .arg(NameOf(field), Quoted(text)));
    } else if (!text.isEmpty()) {
      journal_.Fail(QStringLiteral("disabled %1 holds %2").arg(NameOf(field), Quoted(text)));
    }
  }
  for (int i = 0; i < 6; ++i) {
    const QLineEdit* field = Get<QLineEdit>("txtTime", i);
    const QString text = field->text();
    if (field->isEnabled() != times)
      journal_.Fail(QStringLiteral("%1 is %2 in mode %3")
                        .arg(NameOf(field), field->isEnabled() ? "enabled" : "disabled")
                        .arg(static_cast<int>(mode)));
    if (field->isEnabled()) {
      if (!text.isEmpty() && !quorvane::FieldKeepsText(quorvane::kTimeFieldKinds[i], Std(text)))
        journal_.Fail(QStringLiteral("%1 holds %2, which its change rules wipe")
                          .arg(NameOf(field), Quoted(text)));
    } else {
      // Disabled time fields show 00, except that txtTime(3), the hours of the second time, shows
      // 24 while the whole-day option is ticked. The two times then read 00 00 00 and 24 00 00.
      const QString shown =
          i == 3 && window_->Modes().Ticks().wholeDay ? QStringLiteral("24") : QStringLiteral("00");
      if (text != shown)
        journal_.Fail(QStringLiteral("disabled %1 holds %2 instead of %3")
                          .arg(NameOf(field), Quoted(text), Quoted(shown)));
    }
  }

  const auto expectEnabled = [this](QWidget* control, bool enabled) {
    if (control->isEnabled() != enabled)
      journal_.Fail(QStringLiteral("%1 is %2")
                        .arg(NameOf(control), control->isEnabled() ? "enabled" : "disabled"));
  };
  // The whole-day option is available only with dates alone, the Saturday option in both modes
  // that have dates.
  expectEnabled(Get<QCheckBox>("chkDayInt"), mode == CalcMode::DateOnly);
  expectEnabled(Get<QCheckBox>("chkWorkSat"), dates);
  for (int i = 0; i < 2; ++i) {
    expectEnabled(Get<QPushButton>("cmdNowData", i), dates);
    expectEnabled(Get<QPushButton>("cmdNowTime", i), times);
  }
  // The mode bar gives this setting in two ways, and both must agree, since Input relies on
  // Ticks().
  if (window_->Modes().SaturdayIsHoliday() != window_->Modes().Ticks().saturdayIsHoliday)
    journal_.Fail(QStringLiteral("SaturdayIsHoliday differs from the tick of chkWorkSat"));
}

// Checks that the labels are blank or equal to the engine's figures for the present fields, so
// results left over from other entries are noticed. After a calculation it also asks for figures
// or a message.
void MainSession::CheckResults(bool eventDone) {
  const Labels actual = ActualLabels();
  bool blank = true;
  for (const QString& text : actual) blank = blank && text.isEmpty();

  if (!blank) {
    // The labels come from the last calculation: with this event's clock if
    // it ran now, else with the clock of the one before.
    bool matches = false;
    QString message;
    std::optional<Labels> expected;
    // Suppose a calculation ran at 10:00:00 and the next event, at 10:00:05, only moves the focus.
    // The first try may then fail, but the second, with the kept clock, matches.
    for (quorvane::SerialDate now : {eventNow_, lastCalcNow_}) {
      expected = ExpectedLabels(now, &message);
      if (expected && *expected == actual) {
        matches = true;
        // Remembers which clock fits the labels, for later events that leave them as they are.
        lastCalcNow_ = now;
        break;
      }
    }
    if (!matches)
      journal_.Fail(
          QStringLiteral("the results show %1, the engine gives %2")
              .arg(Describe(actual), expected ? Describe(*expected)
                                              : QStringLiteral("the message ") + Quoted(message)));
  }

  if (eventDone && calcRan_) {
    // Valid fields must leave something in the labels. Refused ones need the snapshot that
    // OnMessage takes, which shows that a message appeared.
    const std::optional<Labels> expected = ExpectedLabels(eventNow_);
    if (expected) {
      journal_.Count(QStringLiteral("main calculations shown"));
      if (blank)
        journal_.Fail(QStringLiteral("the calculation ran on valid fields and left the results "
                                     "blank; the engine gives %1")
                          .arg(Describe(*expected)));
    } else if (!afterMessage_) {
      journal_.Fail(QStringLiteral("the calculation refused the fields without a message"));
    }
  }
}

// Checks the calendar's shadow, whether it should be open, its month and its cells. The last part
// depends on the event: where a newly opened calendar starts, or how far one that was already open
// moved.
void MainSession::CheckCalendar(bool eventDone) {
  quorvane::PerpetualCalendar* calendar = window_->Calendar();
  const bool open = calendar->IsOpen();
  if (calendar->IsShadowShown() != calendar->IsOpen())
    journal_.Fail(QStringLiteral("the calendar's shadow is %1 and the panel %2")
                      .arg(calendar->IsShadowShown() ? "shown" : "hidden",
                           calendar->IsOpen() ? "shown" : "hidden"));

  if (eventDone) {
    // Both numbers are -1 when nothing happened. A cause numbered 0 without an opening gives 0 >
    // -1, so the calendar must be closed; an opening numbered 1 after it may stay.
    if (open && lastCause_ > lastOpen_)
      journal_.Fail(QStringLiteral("the calendar is open after a %1").arg(lastCauseName_));
    // An opening later than the last cause must last. Without an opening, a calendar that was open
    // stays so if no cause was noted.
    const bool stays = lastOpen_ >= 0 ? lastOpen_ > lastCause_ : wasOpen_ && lastCause_ < 0;
    if (stays && !open) journal_.Fail(QStringLiteral("the calendar closed with no reason to"));
  }
  if (!open) return;

  const int month = calendar->CalendarMonth();
  const int year = calendar->CalendarYear();
  if (month < 1 || month > 12) {
    journal_.Fail(QStringLiteral("the calendar shows month %1").arg(month));
    return;
  }
  if (calendar->ScrollPosition() != month)
    journal_.Fail(QStringLiteral("the scroll bar stands at %1 for month %2")
                      .arg(calendar->ScrollPosition())
                      .arg(month));
  // The later checks build on the first of the month, so they are given up when the month and year
  // make no date.
  const std::optional<quorvane::SerialDate> first = quorvane::MakeDate(year, month, 1);
  if (!first) {
    journal_.Fail(QStringLiteral("the calendar shows %1/%2, no month at all").arg(month).arg(year));
    return;
  }
  const QString caption =
      Qt8(quorvane::FormatValue(*first, " mmm yyyy", quorvane::forms::UserFormatLocale()))
          .toUpper();
  if (calendar->CaptionText() != caption)
    journal_.Fail(QStringLiteral("the calendar's caption is %1 for %2/%3")
                      .arg(Quoted(calendar->CaptionText()))
                      .arg(month)
                      .arg(year));
  // Serial day of the first cell, which is the Monday on or before the 1st. With Monday counted as
  // 1, a month that begins on a Wednesday gives 3, so the first cell lies two days before the 1st.
  const double firstCell =
      first->Days() - quorvane::WeekdayOf(*first, quorvane::Weekday::Monday) + 1;
  for (int k = 1; k <= quorvane::PerpetualCalendar::kCells; ++k) {
    const quorvane::SerialDate day(firstCell + k - 1);
    const QLabel* cell = calendar->Cell(k);
    // Days of the neighbouring months still show their number but must be greyed, which
    // ClickCalendarCell relies on when it decides whether a date is picked.
    const bool inMonth = quorvane::MonthOf(day) == month;
    if (cell->text() != QString::number(quorvane::DayOf(day)) || cell->isEnabled() != inMonth) {
      journal_.Fail(QStringLiteral("GIORNO(%1) shows %2 (%3) in %4/%5")
                        .arg(k)
                        .arg(Quoted(cell->text()), cell->isEnabled() ? "enabled" : "greyed")
                        .arg(month)
                        .arg(year));
      // One wrong cell is enough for the report, as a shifted grid would otherwise fail in nearly
      // every cell.
      break;
    }
  }

  if (!eventDone) return;
  if (lastOpen_ >= 0) {
    // Opened by this event: on the side's month when it is valid, else today's.
    if (calendar->CalendarSide() != openedSide_)
      journal_.Fail(QStringLiteral("the calendar opened for side %1 by cmdNowData(%2)")
                        .arg(calendar->CalendarSide())
                        .arg(openedSide_));
    const int side = openedSide_ == 1 ? 1 : 0;
    // Month and year are the second and third field of a side, so side 1 reads txtData(4) and
    // txtData(5).
    const std::string monthText = Std(Get<QLineEdit>("txtData", side * 3 + 1)->text());
    const std::string yearText = Std(Get<QLineEdit>("txtData", side * 3 + 2)->text());
    // The month of the event's clock is the fallback. It is replaced only if both texts are
    // numeric, both convert to an integer and the pair passes IsCorrect; an empty or half-filled
    // entry therefore leaves the present month.
    MonthYear expected{quorvane::MonthOf(eventNow_), quorvane::YearOf(eventNow_)};
    if (quorvane::IsNumericText(monthText) && quorvane::IsNumericText(yearText)) {
      const auto m = quorvane::ToInteger(monthText);
      const auto y = quorvane::ToInteger(yearText);
      if (m && y && quorvane::DateTimeEntry::IsCorrect(*m, *y)) expected = {*m, *y};
    }
    if (MonthYear{month, year} != expected)
      journal_.Fail(QStringLiteral("the calendar opened on %1/%2 instead of %3/%4")
                        .arg(month)
                        .arg(year)
                        .arg(expected.month)
                        .arg(expected.year));
    if (Active() && QApplication::focusWidget() != Get("picOption"))
      journal_.Fail(QStringLiteral("after opening the calendar the focus is on %1")
                        .arg(NameOf(QApplication::focusWidget())));
    journal_.Count(QStringLiteral("calendar openings"));
  } else if (wasOpen_) {
    const MonthYear before{monthBefore_, yearBefore_};
    const MonthYear now{month, year};
    // The months one event can reach. From 5/2024, away from the first and last year, they are
    // 5/2024, 6/2024, 4/2024, 12/2023 and 1/2025.
    const MonthYear ends[] = {before, Forward(before), Back(before),
                              Back({1, yearBefore_}),       // Home: position 0
                              Forward({12, yearBefore_})};  // End: position 13
    bool reachable = false;
    for (const MonthYear& end : ends) reachable = reachable || end == now;
    if (!reachable)
      journal_.Fail(QStringLiteral("the calendar went from %1/%2 to %3/%4 in one step")
                        .arg(monthBefore_)
                        .arg(yearBefore_)
                        .arg(month)
                        .arg(year));
    // Only real moves are counted, not the events that left the month as it was.
    if (!(before == now)) journal_.Count(QStringLiteral("calendar steps"));
  }
}

// Checks what the finished event had to bring about, according to the notes taken while it ran.
// Expected times use the clock read in BeforeEvent.
void MainSession::CheckEventEffects() {
  if (modeChanged_) {
    journal_.Count(QStringLiteral("mode changes"));
    for (int i = 0; i < 6; ++i) {
      // Date fields must be empty in any mode. Time fields are looked at only while enabled,
      // because disabled ones show 00 or 24.
      if (!Get<QLineEdit>("txtData", i)->text().isEmpty() ||
          (Get<QLineEdit>("txtTime", i)->isEnabled() &&
           !Get<QLineEdit>("txtTime", i)->text().isEmpty()))
        journal_.Fail(QStringLiteral("after the mode change the fields hold %1 and %2")
                          .arg(Quoted(Get<QLineEdit>("txtData", i)->text()),
                               Quoted(Get<QLineEdit>("txtTime", i)->text())));
    }
    for (const QString& text : ActualLabels())
      if (!text.isEmpty()) journal_.Fail(QStringLiteral("a mode change left a result shown"));
    QWidget* first =
        Get(window_->Modes().Mode() == CalcMode::TimeOnly ? "txtTime(0)" : "txtData(0)");
    // Focus is judged only while the main window is active, since another window may hold it at
    // this moment.
    if (Active() && QApplication::focusWidget() != first)
      journal_.Fail(QStringLiteral("after the mode change the focus is on %1, not %2")
                        .arg(NameOf(QApplication::focusWidget()), NameOf(first)));
  }

  if (nowTimeSide_ >= 0) {
    // Side 1 fills txtTime(3) to txtTime(5), side 0 the first three. At 9:05:07 the texts must be
    // 09, 05 and 07.
    const int base = nowTimeSide_ == 1 ? 3 : 0;
    const auto two = [](int value) { return QStringLiteral("%1").arg(value, 2, 10, QChar(u'0')); };
    const QString expected[3] = {two(quorvane::HourOf(eventNow_)),
                                 two(quorvane::MinuteOf(eventNow_)),
                                 two(quorvane::SecondOf(eventNow_))};
    for (int i = 0; i < 3; ++i)
      if (Get<QLineEdit>("txtTime", base + i)->text() != expected[i])
        journal_.Fail(QStringLiteral("cmdNowTime(%1) left %2 in txtTime(%3), the clock says %4")
                          .arg(nowTimeSide_)
                          .arg(Quoted(Get<QLineEdit>("txtTime", base + i)->text()))
                          .arg(base + i)
                          .arg(expected[i]));
    journal_.Count(QStringLiteral("current times"));
  }

  if (pick_) {
    const QString expected[3] = {pick_->day, pick_->month, pick_->year};
    // The three texts were noted before the press, so they show the date the user saw in the
    // calendar, even if it has closed since.
    for (int i = 0; i < 3; ++i)
      if (Get<QLineEdit>("txtData", pick_->base + i)->text() != expected[i])
        journal_.Fail(QStringLiteral("the day picked left %1 in txtData(%2) instead of %3")
                          .arg(Quoted(Get<QLineEdit>("txtData", pick_->base + i)->text()))
                          .arg(pick_->base + i)
                          .arg(expected[i]));
    if (Active() && QApplication::focusWidget() != Get("picOption"))
      journal_.Fail(QStringLiteral("after a day was picked the focus is on %1")
                        .arg(NameOf(QApplication::focusWidget())));
    journal_.Count(QStringLiteral("days picked"));
  }

  if (afterMessage_) {
    // Once the message is closed the handler must not touch the entry again: a cleared field, a
    // moved focus or a changed selection all count as a difference.
    const Snapshot now = Take();
    if (!(now == *afterMessage_))
      journal_.Fail(QStringLiteral("something changed after the calculation's message: fields "
                                   "%1 -> %2, focus %3 -> %4")
                        .arg(QStringList(afterMessage_->fields.begin(), afterMessage_->fields.end())
                                 .join(u'|'),
                             QStringList(now.fields.begin(), now.fields.end()).join(u'|'),
                             NameOf(afterMessage_->focus), NameOf(now.focus)));
  }

  if (aboutAllowed_) {
    // A mouse click or an assistive press on an enabled picture demands the window; a key press
    // only permits it.
    if (aboutRequired_ && !aboutSeen_)
      journal_.Fail(QStringLiteral("picToolBarra(1) did not open the About window"));
    journal_.Count(QStringLiteral("About windows"));
  }
  // A missing calculator and a hidden one both fail here.
  if (calculatorExpected_ && !(window_->MiniCalc() && window_->MiniCalc()->isVisible()))
    journal_.Fail(QStringLiteral("picToolBarra(3) did not show the calculator"));
  if (calculatorClosedExpected_) {
    // Goes through the calculators among the window's children instead of asking MiniCalc() for
    // one. A closed calculator may still exist as an object, so it is visibility that counts.
    for (const quorvane::CalculatorWindow* calculator :
         window_->findChildren<quorvane::CalculatorWindow*>())
      if (calculator->isVisible())
        journal_.Fail(QStringLiteral("the calculator closed within its fade-in is still open"));
  }
}

}  // namespace soak
