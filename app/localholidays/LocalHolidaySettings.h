// The chosen local holidays in the user's settings, under [FestivitaLocali]:
//
//   Comune=Roma                 a comune of the patron table, or empty
//   GiornoProprio=              a patron day of the user's own, or empty
//   GiorniDiRiposo=24/12\n...   the further days off, as a file of them reads
//
// Nothing stored means no local days. A value of the wrong kind, or one that
// makes no calendar (a comune not in the table, a bad day, a patron given
// both ways), damages the whole choice: it is read as no local days.
#pragma once

#include <QString>

#include "localholidays/LocalHolidayChoice.h"

class QSettings;

namespace quorvane {

struct SavedChoice {
  LocalHolidayChoice choice;  // the defaults when damaged
  QString damage;             // why the stored choice was refused; empty when it was not
};

SavedChoice ReadLocalHolidays(QSettings& settings);
// False when the settings could not be written.
bool WriteLocalHolidays(QSettings& settings, const LocalHolidayChoice& choice);
// Takes the choice out of the settings, leaving the defaults.
void ForgetLocalHolidays(QSettings& settings);

}  // namespace quorvane
