#include "DeadlineEntry.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>

#include "EntryField.h"
#include "Platform.h"
#include "quorvane/FieldRules.h"
#include "quorvane/Messages.h"
#include "quorvane/TextConversions.h"

namespace quorvane::deadlines {

namespace {

// What the date is called, counted forward (0) or back from a hearing (1).
struct DateRole {
  const char* caption;
  const char* boxName;  // as the messages name it
  const char* fieldNames[3];
};

constexpr DateRole kDateRoles[] = {
    {"Data iniziale (gg mm aaaa)",
     "'Data iniziale'",
     {"giorno data iniziale", "mese data iniziale", "anno data iniziale"}},
    {"Data udienza (gg mm aaaa)",
     "'Data udienza'",
     {"giorno data udienza", "mese data udienza", "anno data udienza"}},
};

// A term before a hearing is asked for by its direction, not by its sign.
constexpr const char* kBackwardPointer =
    ": per contare all'indietro scegliere \"a ritroso, prima dell'udienza\"";

// The units in the order of their options.
constexpr TermUnit kUnits[] = {TermUnit::Days, TermUnit::Months, TermUnit::Years};

std::string Text(const forms::EntryField* field) {
  return field->text().toStdString();
}

// Gives a one-digit field its leading zero, which runs its change rules.
void Pad(forms::EntryField* field, FieldKind kind) {
  const std::string text = Text(field);
  const std::string padded = PaddedText(kind, text);
  if (padded != text) field->setText(QString::fromStdString(padded));
}

}  // namespace

QString MessageSentence(std::string_view text) {
  QString sentence = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  if (sentence.isEmpty()) return sentence;
  sentence[0] = sentence[0].toUpper();
  if (!sentence.endsWith(QLatin1Char('.'))) sentence += QLatin1Char('.');
  return sentence;
}

DeadlineEntry::DeadlineEntry(const DeadlineEntryControls& c, std::function<void()> changed)
    : changed_(std::move(changed)),
      dateCaption_(c.dateCaption),
      dateFields_{c.day, c.month, c.year},
      length_(c.length),
      units_{c.days, c.months, c.years},
      directions_{c.forward, c.backward},
      summerSuspension_(c.summerSuspension),
      saturdayExtension_(c.saturdayExtension),
      inRome_(c.inRome),
      localDays_(c.localDays) {
  for (QFrame* box : {c.dateBox, c.lengthBox}) forms::PlaceInsideBorder(box);
  for (QLabel* slash : {c.daySlash, c.monthSlash}) {
    slash->setFixedHeight(dateFields_[0]->height());
    slash->setAlignment(Qt::AlignCenter);
  }

  for (int i = 0; i < 3; ++i) {
    forms::EntryField* field = dateFields_[static_cast<std::size_t>(i)];
    connect(field, &QLineEdit::textChanged, this, [this, i] { dateFieldChanged(i); });
    connect(field, &forms::EntryField::gotFocus, this, [this, i] { fieldEntered(i); });
    connect(field, &forms::EntryField::lostFocus, this, [this, i] { fieldLeft(i); });
  }
  connect(length_, &QLineEdit::textChanged, this, [this] { lengthChanged(); });
  // Entering a field selects what it holds, so that typing replaces it.
  for (forms::EntryField* field : {dateFields_[0], dateFields_[1], dateFields_[2], length_})
    connect(field, &forms::EntryField::gotFocus, field, &forms::EntryField::selectWholeText);
  for (QRadioButton* option : units_)
    connect(option, &QRadioButton::toggled, this, [this] { changed_(); });
  connect(directions_[1], &QRadioButton::toggled, this, [this] { directionChanged(); });
  for (QCheckBox* check : {summerSuspension_, saturdayExtension_, inRome_, localDays_})
    connect(check, &QCheckBox::toggled, this, [this] { changed_(); });
  length_->installEventFilter(this);
}

bool DeadlineEntry::eventFilter(QObject* watched, QEvent* event) {
  if (watched == length_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->text() == QLatin1String("-")) {
    RefuseNegativeLength();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

void DeadlineEntry::RefuseNegativeLength() {
  CurrentPlatform().ShowMessage(
      length_->window(),
      MessageSentence(std::string(DeadlineErrorMessage(DeadlineError::AmountNegative)) +
                      kBackwardPointer),
      MessageIcon::Information);
}

bool DeadlineEntry::Backward() const {
  return directions_[1]->isChecked();
}

void DeadlineEntry::FocusDate() {
  dateFields_[0]->setFocus();
}

void DeadlineEntry::StartFrom(const std::array<QString, 3>& date) {
  for (std::size_t i = 0; i < dateFields_.size(); ++i) dateFields_[i]->setText(date[i]);
  length_->setFocus();
}

void DeadlineEntry::dateFieldChanged(int index) {
  forms::EntryField* field = dateFields_[static_cast<std::size_t>(index)];
  const QString text = field->text();
  // Emptying a field is a change like any other here, without the beep the
  // main window gives it.
  const TypedText typed = text.isEmpty() ? TypedText{true, false}
                                         : ApplyTyped(kDateFieldKinds[index], text.toStdString());
  if (!typed.keep) {
    CurrentPlatform().Beep();
    field->clear();  // runs this handler again, on the empty text
    return;
  }
  changed_();
  // Only what the user types moves the focus: a date written by the program
  // leaves it where the program puts it.
  if (field->hasFocus() && typed.full) {
    if (index < 2) {
      dateFields_[static_cast<std::size_t>(index) + 1]->setFocus();
    } else {
      length_->setFocus();
    }
  }
}

void DeadlineEntry::fieldEntered(int index) {
  // Entering a month pads its day, entering a year pads its month.
  if (index > 0 && RuleOf(kDateFieldKinds[index - 1]).padsWhenNextEntered)
    Pad(dateFields_[static_cast<std::size_t>(index) - 1], kDateFieldKinds[index - 1]);
}

void DeadlineEntry::fieldLeft(int index) {
  if (RuleOf(kDateFieldKinds[index]).padsOnLeaving)
    Pad(dateFields_[static_cast<std::size_t>(index)], kDateFieldKinds[index]);
}

void DeadlineEntry::lengthChanged() {
  const QString text = length_->text();
  // Pasted text may bring anything; a length is digits alone, and a negative
  // one is a backward term.
  if (!text.isEmpty() && detail::PlainDigits(text.toStdString()) < 0) {
    const bool negative =
        text.startsWith(QLatin1Char('-')) && detail::PlainDigits(text.mid(1).toStdString()) >= 0;
    length_->clear();
    if (negative) {
      RefuseNegativeLength();
    } else {
      CurrentPlatform().Beep();
    }
    return;
  }
  changed_();
}

void DeadlineEntry::directionChanged() {
  const DateRole& role = kDateRoles[Backward() ? 1 : 0];
  dateCaption_->setText(QString::fromUtf8(role.caption));
  dateCaption_->setAccessibleName(QString::fromUtf8(role.caption));
  for (std::size_t i = 0; i < dateFields_.size(); ++i)
    dateFields_[i]->setAccessibleName(QString::fromUtf8(role.fieldNames[i]));
  changed_();
}

DeadlineEntry::Reading DeadlineEntry::Read() const {
  const std::string day = Text(dateFields_[0]);
  const std::string month = Text(dateFields_[1]);
  const std::string year = Text(dateFields_[2]);
  if (day.empty() || month.empty() || year.empty())
    return {std::nullopt, QString::fromUtf8(kIncompleteDataMessage.data(),
                                            static_cast<qsizetype>(kIncompleteDataMessage.size()))};

  // The main window's reading of a typed date, on this one date.
  const std::string_view box = kDateRoles[Backward() ? 1 : 0].boxName;
  const Outcome<SerialDate, TypedDateError> start =
      ReadTypedDate(day, month, year, kDateFieldKinds[2]);
  if (!start) {
    return {std::nullopt, QString::fromStdString(start.Error() == TypedDateError::YearTooLow
                                                     ? InvalidYearMessage(box)
                                                     : InvalidDateMessage(box))};
  }

  const int amount = detail::PlainDigits(Text(length_));
  if (amount < 1)
    return {std::nullopt, MessageSentence(DeadlineErrorMessage(DeadlineError::AmountNotPositive))};

  DeadlineRequest request;
  request.start = static_cast<DayNumber>(start->Days());
  request.amount = amount;
  for (std::size_t i = 0; i < units_.size(); ++i)
    if (units_[i]->isChecked()) request.unit = kUnits[i];
  request.direction = Backward() ? TermDirection::Backward : TermDirection::Forward;
  request.summerSuspension = summerSuspension_->isChecked();
  request.saturdayRule = saturdayExtension_->isChecked();
  request.actInRome = inRome_->isChecked();
  return {request, {}, localDays_->isChecked()};
}

}  // namespace quorvane::deadlines
