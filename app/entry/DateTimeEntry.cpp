#include "DateTimeEntry.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <string>
#include <utility>

#include "AccessibleRoles.h"
#include "EntryField.h"
#include "FormTable.h"
#include "MainControls.h"
#include "Platform.h"
#include "UserLocale.h"
#include "quorvane/FieldRules.h"
#include "quorvane/Format.h"
#include "quorvane/TextConversions.h"

namespace quorvane {

namespace {

std::string Utf8(const QString& text) {
  return text.toStdString();
}

// Gives a one-digit field its leading zero, which runs its change rules.
void Pad(forms::EntryField* field, FieldKind kind) {
  const std::string text = Utf8(field->text());
  const std::string padded = PaddedText(kind, text);
  if (padded != text) field->setText(QString::fromStdString(padded));
}

QString TwoDigits(int value) {
  return QString::fromStdString(
      FormatValue(static_cast<double>(value), "00", forms::UserFormatLocale()));
}

void Wipe(forms::EntryField* field) {
  field->setText(QString());  // runs the field's change rules on the empty text
  CurrentPlatform().Beep();
}

template <class Range>
void SetEnabled(const Range& controls, bool enabled) {
  for (QWidget* control : controls)
    if (control) control->setEnabled(enabled);
}

template <std::size_t N>
std::array<QString, 6> TextsOf(const std::array<forms::EntryField*, N>& fields) {
  std::array<QString, 6> texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = fields[i]->text();
  return texts;
}

}  // namespace

FieldTexts ToFieldTexts(const std::array<QString, 6>& texts) {
  FieldTexts fields;
  for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = texts[i].toStdString();
  return fields;
}

DateTimeEntry::DateTimeEntry(const EntryControls& c, Hooks hooks)
    : hooks_(std::move(hooks)),
      dateFields_{c.startDay, c.startMonth, c.startYear, c.endDay, c.endMonth, c.endYear},
      timeFields_{c.startHours, c.startMinutes, c.startSeconds,
                  c.endHours,   c.endMinutes,   c.endSeconds},
      boxes_{c.startDateBox, c.endDateBox, c.startTimeBox, c.endTimeBox},
      separators_{c.endMonthSlash,     c.endDaySlash,     c.startMonthSlash, c.startDaySlash,
                  c.startMinutesColon, c.startHoursColon, c.endHoursColon,   c.endMinutesColon},
      timeCaptions_{c.startTimeCaption, c.endTimeCaption},
      dateCaptions_{c.startDateCaption, c.endDateCaption},
      calendarButtons_{c.startCalendarButton, c.endCalendarButton},
      nowButtons_{c.startNowButton, c.endNowButton} {
  // The captions above the boxes reach down into them; written from their
  // top edge they keep their descenders.
  for (QLabel* caption : {timeCaptions_[0], timeCaptions_[1], dateCaptions_[0], dateCaptions_[1]})
    caption->setAlignment((caption->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop);

  // The "/" stand on the line of the digits beside them, which the fields
  // centre in their height.
  for (int i = 0; i <= 3; ++i) {
    QLabel* slash = separators_[static_cast<std::size_t>(i)];
    slash->setFixedHeight(dateFields_[0]->height());
    slash->setAlignment(Qt::AlignCenter);
  }

  // Each box is a named group of its three fields; the separators between
  // them are drawing, not text to read out.
  for (QFrame* box : boxes_) forms::SetAccessibleRole(box, QAccessible::Grouping);
  for (QLabel* separator : separators_) forms::LeaveOutOfAccessibility(separator);

  for (QFrame* box : boxes_) forms::PlaceInsideBorder(box);

  for (int i = 0; i < 6; ++i) {
    Field* date = dateFields_[static_cast<std::size_t>(i)];
    connect(date, &QLineEdit::textChanged, this, [this, i] { dateFieldChanged(i); });
    connect(date, &Field::gotFocus, this, [this, i] { dateFieldEntered(i); });
    connect(date, &Field::lostFocus, this, [this, i] { dateFieldLeft(i); });
    Field* time = timeFields_[static_cast<std::size_t>(i)];
    connect(time, &QLineEdit::textChanged, this, [this, i] { timeFieldChanged(i); });
    connect(time, &Field::gotFocus, this, [this, i] { timeFieldEntered(i); });
    connect(time, &Field::lostFocus, this, [this, i] { timeFieldLeft(i); });
  }
  for (int i = 0; i < 2; ++i) {
    connect(calendarButtons_[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
            [this, i] { openCalendar(i); });
    connect(nowButtons_[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
            [this, i] { setCurrentTime(i); });
  }
}

bool DateTimeEntry::IsCorrect(std::int16_t Mese, std::int16_t Anno) {
  return Mese >= 1 && Mese <= 12 && Anno >= kFirstEntryYear && Anno <= kLastEntryYear;
}

std::array<QString, 6> DateTimeEntry::DateTexts() const {
  return TextsOf(dateFields_);
}

std::array<QString, 6> DateTimeEntry::TimeTexts() const {
  return TextsOf(timeFields_);
}

bool DateTimeEntry::IsFilled(CalcMode mode) const {
  return AreFieldsFilled(mode, ToFieldTexts(DateTexts()), ToFieldTexts(TimeTexts()));
}

std::array<QLineEdit*, 6> DateTimeEntry::DateFields() const {
  return {dateFields_[0], dateFields_[1], dateFields_[2],
          dateFields_[3], dateFields_[4], dateFields_[5]};
}

void DateTimeEntry::EndEditMenusWith(QList<QAction*> entries) {
  menuEntries_ = std::move(entries);
  for (std::array<Field*, 6>* fields : {&dateFields_, &timeFields_})
    for (Field* field : *fields) field->installEventFilter(this);
}

void DateTimeEntry::KeepEditMenuKeysBeside(QList<QAction*> windowKeys) {
  windowKeys_ = std::move(windowKeys);
}

bool DateTimeEntry::eventFilter(QObject* watched, QEvent* event) {
  // The field's own edit menu, as it opens it, with the window's entries
  // at its end.
  if (event->type() != QEvent::ContextMenu || menuEntries_.isEmpty()) return false;
  auto* field = qobject_cast<QLineEdit*>(watched);
  if (!field || !field->isEnabled()) return false;
  for (QAction* key : windowKeys_) key->setEnabled(false);
  QMenu* menu = field->createStandardContextMenu();
  for (QAction* key : windowKeys_) key->setEnabled(true);
  if (!menu) return false;
  menu->setObjectName(QStringLiteral("mnuModifica"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->addSeparator();
  menu->addActions(menuEntries_);
  menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
  return true;
}

void DateTimeEntry::Disable() {
  SetEnabled(separators_, false);
  SetEnabled(timeCaptions_, false);
  SetEnabled(dateCaptions_, false);
  SetEnabled(calendarButtons_, false);
  SetEnabled(nowButtons_, false);
  // Emptying a field that holds text runs its change rules (a beep).
  for (Field* field : dateFields_) {
    field->setText(QString());
    field->setEnabled(false);
  }
  for (Field* field : timeFields_) {
    field->setText(QString());
    field->setEnabled(false);
  }
}

void DateTimeEntry::Enable(const Enabled& groups) {
  SetEnabled(nowButtons_, groups.nowTimeButtons);
  SetEnabled(calendarButtons_, groups.nowDateButtons);
  SetEnabled(timeCaptions_, groups.timeCaptions);
  SetEnabled(dateCaptions_, groups.dateCaptions);
  for (int i = 4; i <= 7; ++i)
    separators_[static_cast<std::size_t>(i)]->setEnabled(groups.timeSeparators);
  for (int i = 0; i <= 3; ++i)
    separators_[static_cast<std::size_t>(i)]->setEnabled(groups.dateSeparators);
  if (groups.timeFields) {
    SetEnabled(timeFields_, true);
  } else {
    // Disabled, they show the start and end of the day; their change rules
    // do not test them.
    for (Field* field : timeFields_) field->setText(QStringLiteral("00"));
  }
  SetEnabled(dateFields_, groups.dateFields);
}

void DateTimeEntry::FocusFirstDateField() {
  MoveFocusTo(dateFields_[0]);
}

void DateTimeEntry::FocusCalendarButton(int side) {
  MoveFocusTo(calendarButtons_[side == 1 ? 1 : 0]);
}

void DateTimeEntry::FocusFirstTimeField() {
  MoveFocusTo(timeFields_[0]);
}

void DateTimeEntry::ShowWholeDay(bool wholeDay) {
  timeFields_[3]->setText(wholeDay ? QStringLiteral("24") : QStringLiteral("00"));
}

void DateTimeEntry::ClearResults() {
  if (hooks_.clearResults) hooks_.clearResults();
}

void DateTimeEntry::HideCalendar() {
  if (hooks_.hideCalendar) hooks_.hideCalendar();
}

void DateTimeEntry::MoveFocusTo(QWidget* field) {
  // A disabled field, or a window not shown yet, keeps the focus where it is.
  if (field && field->isEnabled()) field->setFocus(Qt::OtherFocusReason);
}

void DateTimeEntry::dateFieldChanged(int index) {
  Field* const field = dateFields_[static_cast<std::size_t>(index)];
  ClearResults();
  HideCalendar();
  // Out of range, no number, "00" in a day or month, or beyond 16 bits:
  // wiped, and a wiped field moves nowhere.
  const TypedText typed = ApplyTyped(kDateFieldKinds[index], Utf8(field->text()));
  if (!typed.keep) {
    Wipe(field);
    return;
  }
  if (typed.full && index < 5) MoveFocusTo(dateFields_[static_cast<std::size_t>(index + 1)]);
}

void DateTimeEntry::timeFieldChanged(int index) {
  Field* const field = timeFields_[static_cast<std::size_t>(index)];
  ClearResults();
  // In "Data" the disabled fields hold "00" and "24", which are not tested.
  if (!timeFields_[0]->isEnabled()) return;
  const TypedText typed = ApplyTyped(kTimeFieldKinds[index], Utf8(field->text()));
  if (!typed.keep) {
    Wipe(field);
    return;
  }
  // The start seconds move on to the end hours; the end seconds take up to
  // four digits and stay.
  if (typed.full && index < 5) MoveFocusTo(timeFields_[static_cast<std::size_t>(index + 1)]);
}

void DateTimeEntry::dateFieldEntered(int index) {
  Field* const field = dateFields_[static_cast<std::size_t>(index)];
  focusedField_ = field;
  // Entering a month pads its day, entering a year pads its month; the end
  // day does not pad the start year.
  if (index > 0 && RuleOf(kDateFieldKinds[index - 1]).padsWhenNextEntered)
    Pad(dateFields_[static_cast<std::size_t>(index - 1)], kDateFieldKinds[index - 1]);
  field->selectWholeText();
}

void DateTimeEntry::timeFieldEntered(int index) {
  Field* const field = timeFields_[static_cast<std::size_t>(index)];
  focusedField_ = field;
  HideCalendar();
  field->selectWholeText();
}

void DateTimeEntry::dateFieldLeft(int index) {
  Field* const field = dateFields_[static_cast<std::size_t>(index)];
  if (focusedField_ != field) return;
  focusedField_ = nullptr;
  // Months and years get their leading zero here; days only when their month
  // field is entered.
  if (RuleOf(kDateFieldKinds[index]).padsOnLeaving) Pad(field, kDateFieldKinds[index]);
}

void DateTimeEntry::timeFieldLeft(int index) {
  Field* const field = timeFields_[static_cast<std::size_t>(index)];
  if (focusedField_ != field) return;
  focusedField_ = nullptr;
  if (RuleOf(kTimeFieldKinds[index]).padsOnLeaving) Pad(field, kTimeFieldKinds[index]);
}

void DateTimeEntry::setCurrentTime(int index) {
  HideCalendar();
  const SerialDate now = Now();  // one reading for all three fields
  const int hours = HourOf(now);
  const int minutes = MinuteOf(now);
  const int seconds = SecondOf(now);
  ClearResults();
  const std::size_t base = index == 1 ? 3 : 0;
  // Each assignment runs the change rules, so the focus follows the fields.
  timeFields_[base]->setText(TwoDigits(hours));
  timeFields_[base + 1]->setText(TwoDigits(minutes));
  timeFields_[base + 2]->setText(TwoDigits(seconds));
}

void DateTimeEntry::openCalendar(int index) {
  if ((index == 0 || index == 1) && hooks_.openCalendar)
    hooks_.openCalendar(index, boxes_[static_cast<std::size_t>(index)]);
}

}  // namespace quorvane
