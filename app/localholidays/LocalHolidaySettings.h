// The chosen local holidays in the user's settings, under [FestivitaLocali]:
//
//   Comune=Roma                 a comune of the patron table, or empty
//   GiornoProprio=              a patron day of the user's own, or empty
//   GiorniDiRiposo=24/12\n...   the further days off, one a line, as a file of them reads
//   FestivitaNazionali=oggi     today's list of national holidays in every year, or
//                               "legge": those in force in each year
//
// Nothing stored means no local days and today's list. A value of the wrong kind (a list, a
// value of a type no text is), one that makes no calendar (a comune not in
// the table, a bad day, a line that holds no day or two, a patron given both
// ways), a national list other than the two, or a list of days off past its
// limits (LocalHolidayChoice.h) damages the whole choice: it is read as no
// local days and today's list.
#pragma once

#include <QString>
#include <optional>

#include "Platform.h"
#include "localholidays/LocalHolidayChoice.h"

class QSettings;

namespace quorvane {

struct SavedChoice {
  LocalHolidayChoice choice;                // the defaults when damaged
  std::optional<HolidayCalendar> calendar;  // the choice's; none when damaged
  QString damage;  // why the stored choice was refused; empty when it was not
};

SavedChoice ReadLocalHolidays(QSettings& settings);
// False when the settings could not be written.
bool WriteLocalHolidays(QSettings& settings, const LocalHolidayChoice& choice);
// Takes the choice out of the settings, leaving the defaults; false when
// they could not be written.
bool ForgetLocalHolidays(QSettings& settings);

// The choice a run saved, read from the settings file as it stands at the
// next start. A refused choice, or a file that is not one, gives the
// defaults and the message that tells the user so; a damaged choice is
// replaced by the defaults in the file, so that the next start finds them.
struct SavedReading {
  LocalHolidayChoice choice;
  std::optional<HolidayCalendar> calendar;  // none: the national days alone
  QString message;                          // empty when there is nothing to tell
};
SavedReading ReadSavedChoice(const SettingsFile& file);

}  // namespace quorvane
