#include "PerpetualCalendar.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "EntryField.h"
#include "HandCursor.h"
#include "KeyboardButton.h"
#include "Platform.h"
#include "Twips.h"
#include "UserLocale.h"
#include "entry/DateTimeEntry.h"
#include "quorvane/Format.h"
#include "quorvane/HolidayCalendar.h"
#include "quorvane/TextConversions.h"

namespace quorvane {

namespace {

using forms::ControlSpec;

constexpr const char* kWeekdayHeaders[7] = {"L", "M", "M", "G", "V", "S", "D"};
constexpr int kHeaderLeft[7] = {-15, 240, 480, 735, 990, 1245, 1500};

constexpr const char* kHolidayRed = "#FF0000";
constexpr const char* kWorkingDayText = "buttontext";
constexpr const char* kCellBackground = "window";
constexpr const char* kPressedCell = "activeborder";

// Design twips of the day grid: 240 between cells, 255 wide.
constexpr int kCellLeft = 30;
constexpr int kCellTop = 765;
constexpr int kCellStep = 240;
// The window's own type size: two-digit days stay apart in cells 16 pixels apart.
constexpr double kCellFontPoints = 8.25;

std::string CellName(int k) {
  return forms::Indexed("GIORNO", k);
}

// The panel's own controls, bottom to top: the shadow beneath the panel, then
// on it its picture and the caption over the middle of the scroll bar, so that
// only the bar's two arrow buttons show. The weekday headers and the marker of
// today follow, and the day cells last, above the marker.
struct PanelControls {
  forms::Shape* shadow = nullptr;
  QFrame* panel = nullptr;
  forms::Picture* background = nullptr;
  QScrollBar* monthBar = nullptr;
  forms::EntryField* caption = nullptr;
};

constexpr forms::Control<PanelControls> kPanelRows[] = {
    {&PanelControls::shadow,
     {.name = "shpShadow",
      .left = 1920,
      .top = 5760,
      .width = 375,
      .height = 375,
      .flags = forms::kHidden}},
    {&PanelControls::panel,
     {.name = "picCalendario",
      .left = 120,
      .top = 5040,
      .width = 1785,
      .height = 2235,
      .flags = forms::kHidden,
      .background = "#E0E0E0",
      .accessibleName = "calendario perpetuo"}},
    {&PanelControls::background,
     &PanelControls::panel,
     {.name = "imgSfondoCalendario",
      .left = 0,
      .top = 0,
      .width = 1785,
      .height = 2235,
      .picture = ":/pictures/main/calendar_panel.svg"}},
    {&PanelControls::monthBar,
     &PanelControls::panel,
     {.name = "hscDataScroll",
      .left = 0,
      .top = 240,
      .width = 1755,
      .height = 255,
      .accessibleName = "mese precedente o successivo"}},
    {&PanelControls::caption,
     &PanelControls::panel,
     {.name = "txtCalMeseAnno",
      .left = 240,
      .top = 240,
      .width = 1260,
      .height = 240,
      .flags = forms::kAlignCenter | forms::kReadOnly,
      .foreground = "#000000",
      .background = "#FFFFFF",
      .accessibleName = "mese e anno"}},
};
static_assert(forms::IsWellOrdered(kPanelRows));

constexpr ControlSpec kTodayMarker = {.name = "shpOggi",
                                      .left = 300,
                                      .top = 1350,
                                      .width = 285,
                                      .height = 210,
                                      .flags = forms::kHidden};

// The header of a weekday column, 0 Monday.
ControlSpec HeaderSpec(int i) {
  static const std::array<std::string, 7> headerNames = [] {
    std::array<std::string, 7> names;
    for (int i = 0; i < 7; ++i) names[i] = forms::Indexed("gsett", i);
    return names;
  }();
  return {.name = headerNames[i].c_str(),
          .left = kHeaderLeft[i],
          .top = 480,
          .width = i == 1 ? 255 : 270,
          .height = 240,
          .caption = kWeekdayHeaders[i],
          .fontPoints = 8.25,
          .flags = forms::kBold | forms::kAlignCenter | forms::kBorder,
          .foreground = "#000000"};
}

// Day cell k (1..42), six weeks of seven days, Monday first.
ControlSpec CellSpec(int k) {
  static const std::array<std::string, PerpetualCalendar::kCells> cellNames = [] {
    std::array<std::string, PerpetualCalendar::kCells> names;
    for (int k = 1; k <= PerpetualCalendar::kCells; ++k) names[k - 1] = CellName(k);
    return names;
  }();
  const int row = (k - 1) / 7;     // [0, 5]
  const int column = (k - 1) % 7;  // [0, 6], Monday first
  return {.name = cellNames[k - 1].c_str(),
          .left = kCellLeft + kCellStep * column,
          .top = kCellTop + kCellStep * row,
          .width = 255,
          .height = k == 9 ? 270 : 255,
          .fontPoints = kCellFontPoints,
          .flags = forms::kAlignCenter | forms::kValueLabel,
          .background = kCellBackground};
}

void SetTextColor(QWidget* widget, const QColor& color) {
  // Only the active and inactive groups: a disabled cell keeps the toolkit's grey.
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Active, QPalette::WindowText, color);
  palette.setColor(QPalette::Inactive, QPalette::WindowText, color);
  widget->setPalette(palette);
}

void SetBold(QWidget* widget, bool bold) {
  QFont font = widget->font();
  font.setBold(bold);
  widget->setFont(font);
}

QString Utf8(const std::string& text) {
  return QString::fromUtf8(text.data(), text.size());
}

// What the red and the patch of a day of the shown month say, for those who
// cannot see them: ", festivo (Natale), oggi". A Sunday's weekday already
// says "domenica".
QString WhatTheColourSays(DayNumber day, const HolidayCalendar& holidays, bool today) {
  QString words;
  if (const std::string holiday = HolidayWords(day, holidays); !holiday.empty())
    words += QStringLiteral(", ") + Utf8(holiday);
  if (today) words += QStringLiteral(", oggi");
  return words;
}

}  // namespace

PerpetualCalendar::PerpetualCalendar(QWidget* form) : QObject(form), form_(form) {}

void PerpetualCalendar::EnsureBuilt() const {
  // The panel's sixty controls and the drawing of a month cost the main
  // window a good part of its start; they are made when first needed.
  if (!panel_) const_cast<PerpetualCalendar*>(this)->Build();
}

void PerpetualCalendar::Build() {
  PanelControls built;
  forms::BuildControls(form_, kPanelRows, built);
  for (int i = 0; i < 7; ++i) forms::BuildControl<QLabel>(built.panel, HeaderSpec(i));
  today_ = forms::BuildControl<forms::Shape>(built.panel, kTodayMarker);
  for (int k = 1; k <= kCells; ++k)
    cells_[k - 1] = forms::BuildControl<QLabel>(built.panel, CellSpec(k));
  panel_ = built.panel;
  shadow_ = built.shadow;
  scroll_ = built.monthBar;
  caption_ = built.caption;

  built.background->setAttribute(Qt::WA_TransparentForMouseEvents);

  shadow_->setFill(QColor(0xC0, 0xC0, 0xC0));
  shadow_->setBorder(QColor(0xE0, 0xE0, 0xE0), 3, Qt::DotLine);
  shadow_->setMaskMode(true);
  today_->setFill(QColor(0xA9, 0xC4, 0xEF));

  scroll_->setRange(0, 13);
  scroll_->setSingleStep(1);
  scroll_->setPageStep(1);
  scroll_->setValue(13);
  // The caption hands its focus on, so the arrow keys step the months.
  scroll_->setFocusPolicy(Qt::StrongFocus);
  scroll_->setCursor(HandCursor());
  // A right click on it opens the window's menu, as everywhere outside the
  // text fields, not the bar's own menu of scroll steps.
  scroll_->setContextMenuPolicy(Qt::NoContextMenu);
  connect(scroll_, &QScrollBar::valueChanged, this, [this] { monthBarMoved(); });
  scroll_->installEventFilter(this);

  caption_->setCursor(Qt::ArrowCursor);
  // Clicked, it hands the focus on; Tab passes it by, or Tab from the scroll
  // bar would land here and be sent straight back.
  caption_->setFocusPolicy(Qt::ClickFocus);
  connect(built.caption, &forms::EntryField::gotFocus, this, [this] { captionEntered(); });

  for (int k = 1; k <= kCells; ++k) {
    QLabel* cell = cells_[k - 1];
    cell->installEventFilter(this);
    forms::ActAsButton(cell, [this, k] { dayClicked(k); });
  }

  // Tab from the mode bar goes on into the calendar (see SetKeyboardCell).
  if (focusAfterPick_) QWidget::setTabOrder(focusAfterPick_, scroll_);
  SetKeyboardCell(keyboardCell_);
  // The state the window prepared before the panel existed.
  PrepareCalendar(preparedSide_);
}

void PerpetualCalendar::Attach(std::array<QLineEdit*, 6> dateFields, QWidget* focusAfterPick,
                               std::function<void()> clearResults) {
  dateFields_ = dateFields;
  focusAfterPick_ = focusAfterPick;
  clearResults_ = std::move(clearResults);
}

void PerpetualCalendar::UseHolidays(const HolidayCalendar& holidays) {
  holidays_ = &holidays;
  if (panel_ && calendarMonth_ != 0) DrawCalendar(calendarMonth_, calendarYear_);
}

void PerpetualCalendar::openBelow(int index, QWidget* dateBox) {
  EnsureBuilt();
  if (dateBox) {
    const QPoint boxTopLeft =
        dateBox->parentWidget() == form_ ? dateBox->pos() : dateBox->mapTo(form_, QPoint(0, 0));
    panel_->move(boxTopLeft.x() - 2, boxTopLeft.y() + dateBox->height() + 2);
  }
  PrepareCalendar(index);
  shadow_->raise();
  panel_->raise();
  shadow_->show();
  panel_->show();
  emit openChanged(true);
  calendarSide_ = index;
  ClearResults();
  FocusAfterPick();
}

void PerpetualCalendar::PrepareCalendar(int side) {
  if (panel_) {
    const QCursor hand = HandCursor();
    for (QLabel* cell : cells_) cell->setCursor(hand);

    Hide();
    shadow_->setGeometry(panel_->geometry().translated(5, 5));
  }

  const SerialDate today = Today();
  calendarMonth_ = MonthOf(today);
  calendarYear_ = YearOf(today);

  if (side == 0 || side == 1) {
    const QLineEdit* monthField = dateFields_[side == 0 ? 1 : 4];
    const QLineEdit* yearField = dateFields_[side == 0 ? 2 : 5];
    if (monthField && yearField) {
      const std::string monthText = monthField->text().toStdString();
      const std::string yearText = yearField->text().toStdString();
      if (IsNumericText(monthText) && IsNumericText(yearText)) {
        // Pasted text can read as a number too large for 16 bits; such a
        // side opens the current month like any other unusable one.
        const std::optional<std::int16_t> month = ToInteger(monthText);
        const std::optional<std::int16_t> year = ToInteger(yearText);
        if (month && year && DateTimeEntry::IsCorrect(*month, *year)) {
          calendarMonth_ = *month;
          calendarYear_ = *year;
        }
      }
    }
  }

  // Before the panel exists only the month is remembered: building it
  // draws that month, and opening it draws the month of that moment.
  if (!panel_) {
    preparedSide_ = side;
    return;
  }
  if (scroll_->value() != calendarMonth_)
    MoveScroll(calendarMonth_);
  else
    DrawCalendar(calendarMonth_, calendarYear_);
}

void PerpetualCalendar::monthBarMoved() {
  EnsureBuilt();
  if (scroll_->value() == 13) {
    MoveScroll(1);
    if (calendarYear_ < kLastYear) ++calendarYear_;
  } else if (scroll_->value() == 0) {
    MoveScroll(12);
    if (calendarYear_ > kFirstYear) --calendarYear_;
  }
  calendarMonth_ = scroll_->value();
  DrawCalendar(calendarMonth_, calendarYear_);
}

void PerpetualCalendar::DrawCalendar(int month, int year) {
  EnsureBuilt();
  const std::optional<SerialDate> first =
      ParseDate("1/ " + std::to_string(month) + " / " + std::to_string(year));
  const FormatLocale locale = forms::UserFormatLocale();
  if (first) caption_->setText(Utf8(FormatValue(*first, " mmm yyyy", locale)).toUpper());

  std::optional<std::int32_t> firstCell;
  if (first) {
    const std::optional<std::int32_t> firstDay = ToLong(*first);
    if (firstDay) firstCell = *firstDay - WeekdayOf(*first, Weekday::Monday) + 1;
  }
  static const HolidayCalendar national;
  const HolidayCalendar& holidays = holidays_ ? *holidays_ : national;

  today_->hide();
  if (!firstCell) return;

  const int shownMonth = MonthOf(*first);
  const std::optional<std::int32_t> todayNumber = ToLong(Today());
  const QColor red = forms::ParseColor(kHolidayRed);
  const QColor working = forms::ParseColor(kWorkingDayText);
  for (int k = 1; k <= kCells; ++k) {
    QLabel* cell = cells_[k - 1];
    const DayNumber day = *firstCell + k - 1;
    const SerialDate date(day);
    cell->setEnabled(true);
    QString description = Utf8(FormatValue(date, "dddd d mmmm yyyy", locale));
    if (MonthOf(date) != shownMonth) {
      cell->setEnabled(false);
    } else {
      const bool holiday = IsHoliday(day, holidays);
      SetTextColor(cell, holiday ? red : working);
      SetBold(cell, holiday);
      const bool today = todayNumber && day == *todayNumber;
      if (today) {
        today_->move(cell->x() - 1, cell->y());
        today_->show();
      }
      description += WhatTheColourSays(day, holidays, today);
    }
    cell->setText(QString::number(DayOf(date)));
    cell->setAccessibleDescription(description);
  }
  const bool todayShown = todayNumber && *todayNumber >= *firstCell &&
                          *todayNumber < *firstCell + kCells &&
                          cells_[*todayNumber - *firstCell]->isEnabled();
  SetKeyboardCell(todayShown ? static_cast<int>(*todayNumber - *firstCell) + 1 : FirstDayCell());
}

void PerpetualCalendar::captionEntered() {
  EnsureBuilt();
  scroll_->setFocus(Qt::OtherFocusReason);
}

void PerpetualCalendar::dayPressed(int index) {
  EnsureBuilt();
  QLabel* cell = Cell(index);
  if (!cell) return;
  QPalette palette = cell->palette();
  palette.setColor(QPalette::Window, forms::ParseColor(kPressedCell));
  cell->setPalette(palette);
  cell->setAutoFillBackground(true);
}

void PerpetualCalendar::dayReleased(int index) {
  EnsureBuilt();
  QLabel* cell = Cell(index);
  if (!cell) return;
  cell->setAutoFillBackground(false);
  QPalette palette = cell->palette();
  palette.setColor(QPalette::Window, forms::ParseColor(kCellBackground));
  cell->setPalette(palette);
}

void PerpetualCalendar::dayClicked(int index) {
  EnsureBuilt();
  const QLabel* cell = Cell(index);
  if (!cell) return;
  const std::optional<std::int16_t> day = ToInteger(cell->text().toStdString());
  ClearResults();
  const int base = calendarSide_ == 0 ? 0 : 3;
  // Each assignment runs the field's change handling before the next one.
  if (day && dateFields_[base]) dateFields_[base]->setText(Utf8(FormatValue(*day, "00")));
  if (dateFields_[base + 1])
    dateFields_[base + 1]->setText(Utf8(FormatValue(calendarMonth_, "00")));
  if (dateFields_[base + 2])
    dateFields_[base + 2]->setText(Utf8(FormatValue(calendarYear_, "0000")));
  Hide();
  FocusAfterPick();
}

void PerpetualCalendar::Hide() {
  if (!panel_) return;
  const bool wasOpen = IsOpen();
  panel_->hide();
  shadow_->hide();
  if (wasOpen) emit openChanged(false);
}

bool PerpetualCalendar::IsOpen() const {
  return panel_ && !panel_->isHidden();
}

bool PerpetualCalendar::IsShadowShown() const {
  return shadow_ && !shadow_->isHidden();
}

QString PerpetualCalendar::CaptionText() const {
  return Caption()->text();
}

int PerpetualCalendar::ScrollPosition() const {
  return Scroll()->value();
}

QLabel* PerpetualCalendar::Cell(int k) const {
  EnsureBuilt();
  return k >= 1 && k <= kCells ? cells_[k - 1] : nullptr;
}

bool PerpetualCalendar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == scroll_) {
    if (event->type() == QEvent::KeyPress && ScrollKeyPress(*static_cast<QKeyEvent*>(event)))
      return true;
    return QObject::eventFilter(watched, event);
  }
  const int index = CellIndexOf(watched);
  if (index == 0) return QObject::eventFilter(watched, event);
  QLabel* cell = cells_[index - 1];
  // Filters see the events of disabled widgets too; greyed cells cannot be pressed.
  if (!cell->isEnabled()) return QObject::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress && CellKeyPress(index, *static_cast<QKeyEvent*>(event)))
    return true;
  if (event->type() == QEvent::MouseButtonPress) {
    dayPressed(index);
    return true;
  }
  if (event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    dayReleased(index);
    if (mouse->button() == Qt::LeftButton && cell->rect().contains(mouse->position().toPoint()))
      dayClicked(index);
    return true;
  }
  return QObject::eventFilter(watched, event);
}

// A scroll bar's own keys run backwards on a horizontal bar (Right steps
// back), so the month bar takes its arrows here: forward to the right and
// down, back to the left and up, as its two arrow buttons point.
bool PerpetualCalendar::ScrollKeyPress(const QKeyEvent& key) {
  if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  switch (key.key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageDown:
      MoveScroll(scroll_->value() + 1);
      return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_PageUp:
      MoveScroll(scroll_->value() - 1);
      return true;
    default:
      return false;
  }
}

// The keyboard in the day grid. Only one cell is a tab stop, so that Tab
// enters the grid once and leaves it with the next Tab: today's cell when the
// month shows it, else the 1st. The arrows move that stop a day or a week
// within the shown month, Home and End to its first and last day, Page Up
// and Page Down step the month as the scroll bar does and keep the day where
// the new month has it; Space or Enter picks the focused day as a click does
// (KeyboardButton).
bool PerpetualCalendar::CellKeyPress(int index, const QKeyEvent& key) {
  if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  int target = index;
  switch (key.key()) {
    case Qt::Key_Left:
      target = index - 1;
      break;
    case Qt::Key_Right:
      target = index + 1;
      break;
    case Qt::Key_Up:
      target = index - 7;
      break;
    case Qt::Key_Down:
      target = index + 7;
      break;
    case Qt::Key_Home:
      target = FirstDayCell();
      break;
    case Qt::Key_End:
      target = LastDayCell();
      break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
      const int day = cells_[index - 1]->text().toInt();
      MoveScroll(scroll_->value() + (key.key() == Qt::Key_PageUp ? -1 : 1));
      // The new month's cell of the same day, or its last day when it is shorter.
      target = std::min(FirstDayCell() + day - 1, LastDayCell());
      break;
    }
    default:
      return false;
  }
  if (target >= FirstDayCell() && target <= LastDayCell()) {
    SetKeyboardCell(target);
    cells_[target - 1]->setFocus(Qt::TabFocusReason);
  }
  return true;
}

void PerpetualCalendar::SetKeyboardCell(int k) {
  if (k < 1 || k > kCells) return;
  keyboardCell_ = k;
  for (int i = 1; i <= kCells; ++i)
    cells_[i - 1]->setFocusPolicy(i == k ? Qt::TabFocus : Qt::NoFocus);
  // The stop comes right after the scroll bar, wherever the window's order
  // goes on from there; the cells that are no stops are passed by.
  QWidget::setTabOrder(scroll_, cells_[k - 1]);
}

int PerpetualCalendar::FirstDayCell() const {
  for (int k = 1; k <= kCells; ++k)
    if (cells_[k - 1]->isEnabled()) return k;
  return 1;
}

int PerpetualCalendar::LastDayCell() const {
  for (int k = kCells; k >= 1; --k)
    if (cells_[k - 1]->isEnabled()) return k;
  return kCells;
}

int PerpetualCalendar::CellIndexOf(const QObject* object) const {
  for (int k = 1; k <= kCells; ++k)
    if (cells_[k - 1] == object) return k;
  return 0;
}

void PerpetualCalendar::MoveScroll(int position) {
  scroll_->setValue(position);
}

void PerpetualCalendar::ClearResults() {
  if (clearResults_) clearResults_();
}

void PerpetualCalendar::FocusAfterPick() {
  if (focusAfterPick_) focusAfterPick_->setFocus(Qt::OtherFocusReason);
}

}  // namespace quorvane
