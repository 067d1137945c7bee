#include "LocalHolidays.h"

#include <QObject>
#include <QSettings>
#include <memory>
#include <utility>

#include "Platform.h"
#include "localholidays/LocalHolidaySettings.h"
#include "localholidays/LocalHolidaysDialog.h"

namespace quorvane {

LocalHolidays::LocalHolidays() : wakeUp_(std::make_unique<QObject>()) {}

LocalHolidays::~LocalHolidays() {
  // The reading thread posts to wakeUp_ as it ends: it ends first.
  if (saved_.valid()) saved_.wait();
}

void LocalHolidays::LoadSaved(QWidget* owner, std::function<void()> changed) {
  WaitForSaved();
  // The platform is asked here, on the window's thread; the reading thread
  // works on the file alone.
  const SettingsFile file = CurrentPlatform().UserSettingsFile();
  if (file.kind == FileKind::Missing) return;  // nothing saved, nothing to wait for
  savedOwner_ = owner;
  savedChanged_ = std::move(changed);
  saved_ = std::async(std::launch::async, [this, file, wakeUp = wakeUp_.get()] {
    SavedReading saved = ReadSavedChoice(file);
    QMetaObject::invokeMethod(
        wakeUp, [this] { WaitForSaved(); }, Qt::QueuedConnection);
    return saved;
  });
}

void LocalHolidays::WaitForSaved() {
  if (!saved_.valid()) return;
  // Taken before anything runs, so that what runs finds it applied.
  const SavedReading saved = saved_.get();
  // Only a choice that differs from the defaults has anything to change.
  if (saved.calendar && (saved.calendar->HasLocalDays() ||
                         saved.calendar->National() != NationalHolidays::TodaysList)) {
    Apply(saved.choice, *saved.calendar);
    if (savedChanged_) savedChanged_();
  }
  if (!saved.message.isEmpty())
    CurrentPlatform().ShowMessage(savedOwner_, saved.message, MessageIcon::Error);
}

bool LocalHolidays::Choose(const LocalHolidayChoice& choice, QWidget* owner) {
  WaitForSaved();
  const ChoiceCalendar made = CalendarOf(choice);
  if (!made.calendar) return false;
  Apply(choice, *made.calendar);
  const std::unique_ptr<QSettings> settings = CurrentPlatform().UserSettings();
  if (!settings || !WriteLocalHolidays(*settings, choice))
    CurrentPlatform().ShowMessage(owner, QString::fromUtf8(kNotSavedMessage), MessageIcon::Error);
  return true;
}

void LocalHolidays::Edit(QWidget* owner, std::function<void()> changed) {
  WaitForSaved();
  auto* dialog = new LocalHolidaysDialog(choice_, owner);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(dialog, &QDialog::accepted, dialog,
                   [this, owner, dialog, changed = std::move(changed)] {
                     const LocalHolidayChoice chosen = dialog->Choice();
                     if (chosen == choice_ || !Choose(chosen, owner)) return;
                     if (changed) changed();
                   });
  dialog->open();
}

QString LocalHolidays::NationalPhrase() const {
  return choice_.holidaysByLaw ? QString::fromUtf8(kHolidaysByLawPhrase) : QString();
}

void LocalHolidays::Apply(const LocalHolidayChoice& choice, const HolidayCalendar& calendar) {
  choice_ = choice;
  calendar_ = calendar;
  phrase_ = LocalDaysPhrase(calendar_);
}

}  // namespace quorvane
