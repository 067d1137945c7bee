// The local holidays the main window counts with: the user's choice, kept in
// the user's settings, and the calendar it makes, the one every part of the
// window asks (the figures, the perpetual calendar, the balloon, the summary).
//
//   LocalHolidays holidays;                  // the national days alone
//   holidays.LoadSaved(window, redraw);      // the choice saved by the last run, read meanwhile
//   holidays.WaitForSaved();                 // before a count: applied, redraw has run
//   holidays.Choose({.comune = "Roma"});
//   IsHoliday(29/06/2027, holidays.Calendar())  -> true
//   holidays.Phrase()                        -> "la festa patronale di Roma (29/06)"
//
// Calendar() returns the same object for the component's whole life, its
// value replaced on each choice, so a part may keep the reference.
#pragma once

#include <QString>
#include <functional>
#include <future>
#include <memory>

#include "localholidays/LocalHolidayChoice.h"
#include "localholidays/LocalHolidaySettings.h"
#include "quorvane/HolidayCalendar.h"

class QObject;
class QWidget;

namespace quorvane {

// "Le festività locali salvate non sono valide …": shown once when the saved
// choice is refused, followed by the reason.
inline constexpr const char* kDamagedSettingsMessage =
    "Le festività locali salvate non sono valide e non sono state applicate "
    "(%1): si contano le sole festività nazionali.";

// "Le festività locali salvate non sono state lette …": shown at each start
// while the settings file is not a file to read, followed by what it is.
inline constexpr const char* kUnreadSettingsMessage =
    "Le festività locali salvate non sono state lette (%1): si contano le sole festività "
    "nazionali.";
inline constexpr const char* kSettingsFolderReason = "'%1' è una cartella, non un file";
inline constexpr const char* kSettingsNotRegularReason = "'%1' non è un file regolare";

// Added to either message when the defaults could not take the place of
// what was refused, so that the next start will say it again.
inline constexpr const char* kDefaultsNotSavedMessage =
    "Le impostazioni predefinite non si sono potute salvare al loro posto: l'avviso tornerà al "
    "prossimo avvio.";

// Shown when a choice could not be saved: it holds until the program ends.
inline constexpr const char* kNotSavedMessage =
    "Le festività locali non sono state salvate nelle impostazioni: valgono fino alla "
    "chiusura del programma.";

class LocalHolidays {
 public:
  LocalHolidays();
  // Waits for a reading of the saved choice still under way.
  ~LocalHolidays();
  LocalHolidays(const LocalHolidays&) = delete;
  LocalHolidays& operator=(const LocalHolidays&) = delete;

  // Starts reading the choice saved in the user's settings, on a thread of
  // its own: the longest list takes tens of milliseconds to read, which the
  // window's start does not wait for. The national days alone count until it
  // is applied, from the event loop once it is read, or at once by
  // WaitForSaved(). Then `changed` runs if it holds local days or the
  // national days by the law of each year, and a refused
  // one is reported in one message box owned by `owner` and replaced in the
  // settings by the defaults, which apply (ReadSavedChoice in
  // LocalHolidaySettings.h).
  void LoadSaved(QWidget* owner, std::function<void()> changed);

  // Applies the saved choice now, waiting for the end of its reading, as
  // LoadSaved says; nothing once it is applied. Whatever counts on the
  // calendar for the user calls it first.
  void WaitForSaved();

  // Applies a choice and saves it; false, with nothing changed, when it makes
  // no calendar. Settings that cannot be written are reported in a message
  // box owned by `owner`; the choice holds all the same. The saved choice is
  // applied first, so that it never comes after.
  bool Choose(const LocalHolidayChoice& choice, QWidget* owner = nullptr);

  // Opens the dialog "Festività locali" on the current choice (the saved one
  // applied first), modal over `owner`; what it accepts is chosen, and
  // `changed` runs when that differs from before. Returns at once; the
  // dialog deletes itself when closed.
  void Edit(QWidget* owner, std::function<void()> changed);

  const LocalHolidayChoice& Choice() const { return choice_; }
  const HolidayCalendar& Calendar() const { return calendar_; }
  // The chosen local days as a sentence names them; empty when there are none.
  const QString& Phrase() const { return phrase_; }
  // kHolidaysByLawPhrase while the national days are those in force in each
  // year; empty for today's list.
  QString NationalPhrase() const;

 private:
  void Apply(const LocalHolidayChoice& choice, const HolidayCalendar& calendar);

  LocalHolidayChoice choice_;
  HolidayCalendar calendar_;
  QString phrase_;

  // The saved choice while it is read or not yet applied, and what applying
  // it tells.
  std::future<SavedReading> saved_;
  QWidget* savedOwner_ = nullptr;
  std::function<void()> savedChanged_;
  // Where the reading thread, once done, asks the event loop to apply it.
  std::unique_ptr<QObject> wakeUp_;
};

}  // namespace quorvane
