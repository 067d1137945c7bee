#include "LocalHolidays.h"

#include <QSettings>
#include <memory>
#include <utility>

#include "Platform.h"
#include "localholidays/LocalHolidaySettings.h"
#include "localholidays/frmLocalHolidays.h"

namespace quorvane {

void LocalHolidays::LoadSaved(QWidget* owner) {
  const SavedReading saved = ReadSavedChoice(CurrentPlatform().UserSettingsFile());
  if (!saved.message.isEmpty())
    CurrentPlatform().ShowMessage(owner, saved.message, MessageIcon::Error);
  if (saved.calendar) Apply(saved.choice, *saved.calendar);
}

bool LocalHolidays::Choose(const LocalHolidayChoice& choice, QWidget* owner) {
  const ChoiceCalendar made = CalendarOf(choice);
  if (!made.calendar) return false;
  Apply(choice, *made.calendar);
  const std::unique_ptr<QSettings> settings = CurrentPlatform().UserSettings();
  if (!settings || !WriteLocalHolidays(*settings, choice))
    CurrentPlatform().ShowMessage(owner, QString::fromUtf8(kNotSavedMessage), MessageIcon::Error);
  return true;
}

void LocalHolidays::Edit(QWidget* owner, std::function<void()> changed) {
  auto* dialog = new frmLocalHolidays(choice_, owner);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(dialog, &QDialog::accepted, dialog,
                   [this, owner, dialog, changed = std::move(changed)] {
                     const LocalHolidayChoice chosen = dialog->Choice();
                     if (chosen == choice_ || !Choose(chosen, owner)) return;
                     if (changed) changed();
                   });
  dialog->open();
}

void LocalHolidays::Apply(const LocalHolidayChoice& choice, const HolidayCalendar& calendar) {
  choice_ = choice;
  calendar_ = calendar;
  phrase_ = LocalDaysPhrase(calendar_);
}

}  // namespace quorvane
