/*
 * Drives a real main window for the tests: it builds and activates the window, sends it key and
 * mouse events, and reads its fields and results back as strings. Keys go to whichever widget
 * holds the focus, so a test focuses a field first and then types. The readers join their values
 * with bars, so one comparison covers a whole row, blanks included.
 */
#include "MainWindowFixture.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QTest>

#include "BalloonTip.h"
#include "EntryField.h"

namespace quorvane::test {

namespace {

// Empty entries keep their separators, so six blank fields give "|||||" and a value's position
// still tells which field it is in.
template <class Texts>
QString Joined(const Texts& texts) {
  return QStringList(texts.begin(), texts.end()).join(QLatin1Char('|'));
}

// Slots are the numeric values of Figure, so reordering that enum changes what the callers read.
QString SlotTexts(const quorvane::ResultPanel& results, int first, int count) {
  QStringList texts;
  for (int slot = first; slot < first + count; ++slot)
    texts << results.Text(static_cast<quorvane::Figure>(slot));
  return texts.join(QLatin1Char('|'));
}

}  // namespace

// Results group their digits by the default locale, as in "14.400", so this has to run before the
// window formats anything.
void UseItalianLocale() {
  QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
}

void Hover(QWidget* control) {
  const QPoint at = control->rect().center();
  QMouseEvent move(QEvent::MouseMove, at, control->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(control, &move);
}

// Takes the first balloon window found, shown or hidden; with none the result is empty, the same
// as for a balloon without text.
QString BalloonText() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* tip = dynamic_cast<quorvane::BalloonTip::Window*>(window)) return tip->text();
  return {};
}

MainWindowFixture::MainWindowFixture() {
  UseItalianLocale();
  window = std::make_unique<quorvane::MainWindow>();
  window->show();
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window.get())) qWarning("the main window did not become active");
  // Loading played the click of the time-only mode; tests count from here.
  platform->beeps = 0;
  platform->sounds.clear();
}

MainWindowFixture::~MainWindowFixture() {
  // The window goes first, while the platform it was using is still alive.
  window.reset();
}

void MainWindowFixture::Type(const QString& keys) {
  for (QChar key : keys) {
    // Looked up again for each key, because a full field passes the focus on: "220000020000" fills
    // all six time fields from one call.
    QWidget* target = QApplication::focusWidget();
    if (!target) target = window.get();
    if (key == u'\r') {
      QTest::keyClick(target, Qt::Key_Return);
    } else if (key == u'\b') {
      QTest::keyClick(target, Qt::Key_Backspace);
    } else if (key == u'\t') {
      QTest::keyClick(target, Qt::Key_Tab);
    } else {
      QTest::keyClick(target, key.toLatin1());
    }
  }
}

QString MainWindowFixture::FocusName() {
  const QWidget* focused = QApplication::focusWidget();
  return focused ? focused->objectName() : QString();
}

std::array<forms::EntryField*, 6> MainWindowFixture::DateFields() const {
  const MainControls& c = Controls();
  return {c.startDay, c.startMonth, c.startYear, c.endDay, c.endMonth, c.endYear};
}

std::array<forms::EntryField*, 6> MainWindowFixture::TimeFields() const {
  const MainControls& c = Controls();
  return {c.startHours, c.startMinutes, c.startSeconds, c.endHours, c.endMinutes, c.endSeconds};
}

std::array<QLabel*, 6> MainWindowFixture::PeriodBoxes() const {
  const MainControls& c = Controls();
  return {c.periodYears, c.periodMonths,  c.periodDays,
          c.periodHours, c.periodMinutes, c.periodSeconds};
}

std::array<QLabel*, 9> MainWindowFixture::TotalBoxes() const {
  const MainControls& c = Controls();
  return {c.totalDays,     c.totalWeeks, c.totalWorkdays, c.totalSaturdays, c.totalSundays,
          c.totalHolidays, c.totalHours, c.totalMinutes,  c.totalSeconds};
}

std::array<QRadioButton*, 3> MainWindowFixture::ModeOptions() const {
  const MainControls& c = Controls();
  // The position of each option equals its CalcMode value, 0 for time only up to 2 for date only.
  return {c.timeMode, c.dateTimeMode, c.dateMode};
}

std::array<forms::Picture*, 4> MainWindowFixture::ToolbarPictures() const {
  const MainControls& c = Controls();
  return {c.dateTimeSettings, c.about, c.help, c.calculator};
}

std::array<QPushButton*, 2> MainWindowFixture::CalendarButtons() const {
  return {Controls().startCalendarButton, Controls().endCalendarButton};
}

std::array<QPushButton*, 2> MainWindowFixture::NowButtons() const {
  return {Controls().startNowButton, Controls().endNowButton};
}

QString MainWindowFixture::DateTexts() const {
  return Joined(window->Entry().DateTexts());
}

QString MainWindowFixture::TimeTexts() const {
  return Joined(window->Entry().TimeTexts());
}

QString MainWindowFixture::PeriodTexts() const {
  return SlotTexts(window->Results(), 0, 6);
}

QString MainWindowFixture::TotalTexts() const {
  // The totals follow the six period slots; a time-only result leaves the first six of the nine
  // blank, as in "||||||04|240|14.400".
  return SlotTexts(window->Results(), 6, 9);
}

void MainWindowFixture::Focus(QWidget* field) {
  field->setFocus(Qt::MouseFocusReason);
  // A timeout only warns and the test goes on, so later keys would land in another widget.
  if (!QTest::qWaitFor([field] { return field->hasFocus(); }, 1000))
    qWarning("%s did not take the focus", qPrintable(field->objectName()));
}

}  // namespace quorvane::test
