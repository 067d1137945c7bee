// The main window: its parts wired together, setting up and closing, and the
// keys that work wherever its focus is.
#include "MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QShowEvent>
#include <optional>

#include "AccessibleRoles.h"
#include "BusyPointer.h"
#include "HandCursor.h"
#include "ItalianTime.h"
#include "MainControls.h"
#include "Platform.h"
#include "ProgramIcon.h"
#include "StatusBar.h"
#include "UserLocale.h"
#include "calendar/PerpetualCalendar.h"
#include "deadlines/DeadlineLauncher.h"
#include "entry/DateTimeEntry.h"
#include "help/ShowHelp.h"
#include "localholidays/LocalHolidays.h"
#include "modes/ModeBar.h"
#include "results/ResultPanel.h"
#include "statusbar/StatusClock.h"
#include "summary/CalculationSummary.h"
#include "toolbar/Toolbar.h"

namespace quorvane {

using quorvane::CalcMode;

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  // The program sets its icon on the application once; a window made
  // without it (as in the tests) still shows the icon.
  if (QGuiApplication::windowIcon().isNull()) QApplication::setWindowIcon(quorvane::ProgramIcon());
  SetLooks();
  // The national days until those the last run saved apply.
  holidays_ = std::make_unique<quorvane::LocalHolidays>();
  controls_ = std::make_unique<quorvane::MainControls>(this);
  const quorvane::MainControls& controls = *controls_;
  BuildParts(controls);
  SetUp();
  SetTabOrder(controls.TabStops());
  summary_ =
      std::make_unique<quorvane::CalculationSummary>(this, *entry_, *modes_, *results_, *holidays_);
  QAction* localHolidays =
      summary_->AddMenuEntry(QStringLiteral("Festività locali…"),
                             QStringLiteral("mnuFestivitaLocali"), [this] { EditLocalHolidays(); });
  // The deadlines count on the local holidays chosen at the time of each count.
  deadlines_ = std::make_unique<quorvane::deadlines::DeadlineLauncher>(this, windowState_, [this] {
    holidays_->WaitForSaved();
    return holidays_->Calendar();
  });
  QAction* deadlines =
      summary_->AddMenuEntry(QStringLiteral("Calcolo scadenze…"), QStringLiteral("mnuScadenze"),
                             [this] { OpenDeadlines(); });
  OfferAdditions({localHolidays, deadlines});
  AddKeys();
  // The local holidays of the last run, read while the window is shown and
  // applied to every part once read; whatever counts a day for the user
  // waits for them. Asked for last, when every part they change is there.
  holidays_->LoadSaved(this, [this] { HolidaysChanged(); });
}

MainWindow::~MainWindow() {
  // The parts hold pointers into the window's controls and handle their
  // signals: they go first, so that no handler runs while deleting the
  // controls moves the focus from one field to the next. The balloons, which
  // watch the whole application, go before the rest.
  summary_.reset();
  results_->StopExplaining();
  calendar_.reset();
  status_.reset();
  tools_.reset();
  modes_.reset();
  results_.reset();
  entry_.reset();
}

const quorvane::HolidayCalendar& MainWindow::holidayCalendar() const {
  return holidays_->Calendar();
}

QString MainWindow::CaptionText() {
  return QStringLiteral("Quorvane %1.%2").arg(PROJECT_VERSION_MAJOR).arg(PROJECT_VERSION_MINOR);
}

CalculatorWindow* MainWindow::MiniCalc() const {
  return tools_->MiniCalc();
}

void MainWindow::SetLooks() {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QStringLiteral("Quorvane"));
  // A window of its own, named by its caption, not a filler.
  quorvane::forms::SetAccessibleRole(this, QAccessible::Window);
  quorvane::forms::SetFormLook(this, quorvane::kFormBackground);
}

void MainWindow::BuildParts(const quorvane::MainControls& controls) {
  entry_ = std::make_unique<quorvane::DateTimeEntry>(
      controls,
      quorvane::DateTimeEntry::Hooks{
          .clearResults = [this] { ClearResults(); },
          .hideCalendar = [this] { HideCalendar(); },
          .openCalendar = [this](int side, QWidget* dateBox) { OpenCalendar(side, dateBox); }});
  results_ = std::make_unique<quorvane::ResultPanel>(controls);
  modes_ = std::make_unique<quorvane::ModeBar>(
      controls, *entry_, *results_,
      quorvane::ModeBar::Hooks{.hideCalendar = [this] { HideCalendar(); },
                               .calculate = [this] { calculate(); }});
  tools_ =
      std::make_unique<quorvane::Toolbar>(this, controls, windowState_, [this] { HideCalendar(); });
}

void MainWindow::SetUp() {
  // 1. The inner size shows everything down to the mode bar and the status
  // bar below it; the calendar and the toolbar pictures wait further down.
  setFixedSize(kClientWidth, kModeBarBottom + quorvane::StatusBar::kHeight);

  // 2. The status bar with its panels and the toolbar pictures.
  status_ = std::make_unique<quorvane::StatusClock>(this);
  status_->InitStatusBar(tools_->Pictures());

  // 3.-4. Hand cursors on the buttons, the pushpin and the toolbar.
  quorvane::SetHandCursor(this);
  tools_->Load();

  // 5. The balloon that explains the totals.
  results_->ExplainTotals(
      this, modes_->Frame(), [this] { return modes_->Ticks(); },
      [this] { return holidays_->Phrase(); }, [this] { return holidays_->NationalPhrase(); },
      windowState_);

  // 6. The calendar, hidden, on the current month.
  calendar_ = std::make_unique<quorvane::PerpetualCalendar>(this);
  calendar_->Attach(entry_->DateFields(), modes_->Bar(), [this] { ClearResults(); });
  calendar_->UseHolidays(holidays_->Calendar());
  calendar_->PrepareCalendar(-1);

  // 7. The gradient fills the mode bar but for its last row and column.
  modes_->FitGradient();

  // 8. The time-only mode.
  modes_->SelectMode(CalcMode::TimeOnly);

  // 9. The frame around the time area.
  modes_->FrameTimeArea();

  // 10. The version in the caption.
  setWindowTitle(CaptionText());
}

void MainWindow::Release() {
  if (unloaded_) return;
  unloaded_ = true;
  RemoveHelpPage();
  status_.reset();
  results_->StopExplaining();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window != this && window->isVisible()) window->close();
  }
  emit Unloaded();
}

void MainWindow::AddKeys() {
  // Window shortcuts: they work wherever the focus is in this window, and
  // the entry fields, which refuse these keys, leave them to it.
  auto add = [this](std::initializer_list<QKeySequence> keys, auto run) {
    auto* action = new QAction(this);
    action->setShortcuts(QList<QKeySequence>(keys));
    connect(action, &QAction::triggered, this, run);
    addAction(action);
    return action;
  };
  // F1 for the help page, as on every desktop.
  add({QKeySequence(Qt::Key_F1)}, [this] { tools_->showHelp(); });
  // Ctrl+Return runs "Calcola" from any field; Return alone still moves on.
  // Held down, it counts once.
  add({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}, [this] {
    calculate();
  })->setAutoRepeat(false);
  // The context-menu key and Shift+F10 open the results' menu, so that the
  // dialogs it holds can be reached without a mouse.
  add({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)},
      [this] { ShowMenuUnderFocus(); });
  // Esc belongs to the calendar only while it is open; otherwise it goes to
  // the focused control as ever.
  closeCalendar_ = add({QKeySequence(Qt::Key_Escape)}, [this] { CloseCalendarToItsButton(); });
  closeCalendar_->setEnabled(calendar_->IsOpen());
  connect(calendar_.get(), &quorvane::PerpetualCalendar::openChanged, closeCalendar_,
          &QAction::setEnabled);
  // The fields refuse the clipboard keys, so in this window Ctrl+C always
  // means the summary, as the results' menu shows it; an action of its own,
  // for the menu's entry is greyed while the results are blank.
  QAction* copy = new QAction(this);
  copy->setShortcuts(QKeySequence::Copy);
  connect(copy, &QAction::triggered, this, [this] { summary_->CopySummary(); });
  addAction(copy);
  entry_->KeepEditMenuKeysBeside({copy});
}

void MainWindow::SetTabOrder(const std::vector<QWidget*>& tableStops) {
  // The table's order first: the fields, the buttons, the options, the
  // pushpin and "Calcola"; then the toolbar in the status bar. Opening the
  // calendar gives the focus to the mode bar, which is no tab stop itself:
  // from there Tab goes on into the open calendar (the month bar, then the
  // day cells), and past it to the options; the calendar, made at its first
  // use, puts itself there. A closed calendar is hidden and Tab skips it.
  QWidget* previous = nullptr;
  auto chain = [&previous](QWidget* next) {
    if (!next) return;
    if (previous) setTabOrder(previous, next);
    previous = next;
  };
  for (QWidget* stop : tableStops) chain(stop);
  for (QWidget* picture : tools_->TabStops()) chain(picture);
}

void MainWindow::CentreOnScreen() {
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect frame = frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  move(frame.topLeft());
}

void MainWindow::ClearResults() {
  results_->Clear();
}

void MainWindow::HideCalendar() {
  if (calendar_) calendar_->Hide();
}

void MainWindow::OpenCalendar(int side, QWidget* dateBox) {
  holidays_->WaitForSaved();
  if (calendar_) calendar_->openBelow(side, dateBox);
}

void MainWindow::OpenDeadlines() {
  const std::array<QString, 6> dates = entry_->DateTexts();
  deadlines_->Open({dates[0], dates[1], dates[2]});
}

void MainWindow::OfferAdditions(const QList<QAction*>& entries) {
  // Keys of their own, which the entry fields leave alone on every platform
  // (on X a line edit claims some Ctrl keys for editing, Ctrl+U among them,
  // before any shortcut of its window), shown beside the entries in every
  // menu that holds them.
  const QKeySequence keys[] = {QKeySequence(Qt::CTRL | Qt::Key_L),
                               QKeySequence(Qt::CTRL | Qt::Key_T)};
  for (qsizetype i = 0; i < entries.size(); ++i) {
    entries[i]->setShortcut(keys[i]);
    entries[i]->setShortcutVisibleInContextMenu(true);
  }
  // Held by the window itself too, the keys work wherever its focus is.
  addActions(entries);
  entry_->EndEditMenusWith(entries);
}

void MainWindow::EditLocalHolidays() {
  holidays_->Edit(this, [this] { HolidaysChanged(); });
}

void MainWindow::HolidaysChanged() {
  // The figures on show were counted with other days: they go, as after any
  // other change of what a calculation reads, and so does the deadline
  // window's.
  ClearResults();
  deadlines_->HolidaysChanged();
  if (calendar_) calendar_->UseHolidays(holidays_->Calendar());
  results_->DescribeTotals();
}

void MainWindow::calculate() {
  holidays_->WaitForSaved();
  HideCalendar();
  quorvane::CalcInput input;
  input.mode = modes_->Mode();
  input.dateFields = quorvane::ToFieldTexts(entry_->DateTexts());
  input.timeFields = quorvane::ToFieldTexts(entry_->TimeTexts());
  input.wholeDay = modes_->Ticks().wholeDay;
  input.saturdayIsHoliday = modes_->SaturdayIsHoliday();
  input.now = quorvane::Now();
  input.holidays = holidays_->Calendar();
  const quorvane::CalcOutcome outcome = [&input] {
    quorvane::BusyPointer busy;
    const quorvane::FiguresOutcome figures = quorvane::CalculateFigures(input, &busy);
    // What really passed in a "Data+Ora" period, from the time-zone database.
    const std::optional<quorvane::ZoneSpan> zone =
        quorvane::SpanOf(quorvane::ItalianTime().zone, figures);
    return quorvane::FormatFigures(figures, quorvane::forms::UserFormatLocale(),
                                   zone ? &*zone : nullptr);
  }();
  if (!outcome.Ok()) {
    quorvane::CurrentPlatform().ShowMessage(this, QString::fromStdString(outcome.Error()),
                                            quorvane::MessageIcon::Information);
    return;
  }
  results_->Show(*outcome);
}

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!centred_ && !event->spontaneous()) {
    centred_ = true;
    CentreOnScreen();
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  Release();
  event->accept();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (!enter || !box || box->window() != this) {
    QWidget::keyPressEvent(event);
    return;
  }
  // Enter in a text box moves on like Tab; a Tab keystroke, so that the
  // focus goes where Tab would take it.
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
  QApplication::sendEvent(box, &tab);
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
  summary_->ShowMenu(event->globalPos());
}

void MainWindow::ShowMenuUnderFocus() {
  const QWidget* focused = QApplication::focusWidget();
  const QWidget* under = focused && focused->window() == this ? focused : this;
  summary_->ShowMenu(under->mapToGlobal(QPoint(0, under->height())));
}

void MainWindow::CloseCalendarToItsButton() {
  if (!calendar_ || !calendar_->IsOpen()) return;
  const int side = calendar_->CalendarSide();
  HideCalendar();
  entry_->FocusCalendarButton(side);
}

}  // namespace quorvane
