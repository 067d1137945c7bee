#include "LocalHolidaySettings.h"

#include <QSettings>
#include <QVariant>

namespace quorvane {

namespace {

constexpr const char* kGroup = "FestivitaLocali";
constexpr const char* kComune = "Comune";
constexpr const char* kOwnPatronDay = "GiornoProprio";
constexpr const char* kDaysOff = "GiorniDiRiposo";

struct Text {
  QString value;
  bool ok = true;
};

// A stored text; an INI value holding commas reads back as a list, which no
// value of ours ever is.
Text ReadText(const QSettings& settings, const char* key) {
  const QVariant value = settings.value(QLatin1String(key));
  if (!value.isValid()) return {};
  if (value.typeId() != QMetaType::QString) return {{}, false};
  return {value.toString()};
}

}  // namespace

SavedChoice ReadLocalHolidays(QSettings& settings) {
  if (settings.status() != QSettings::NoError)
    return {{}, QStringLiteral("il file delle impostazioni non si legge")};
  settings.beginGroup(QLatin1String(kGroup));
  const Text comune = ReadText(settings, kComune);
  const Text own = ReadText(settings, kOwnPatronDay);
  const Text days = ReadText(settings, kDaysOff);
  settings.endGroup();
  if (!comune.ok || !own.ok || !days.ok) return {{}, QStringLiteral("un valore non è un testo")};

  LocalHolidayChoice choice{comune.value, own.value, {}};
  const QStringList lines = days.value.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const DayOffLine day = ReadDayOffLine(lines[i]);
    if (day.line.isEmpty())
      return {{}, QStringLiteral("giorno di riposo %1: %2").arg(i + 1).arg(day.error)};
    choice.daysOff << day.line;
  }
  const ChoiceCalendar made = CalendarOf(choice);
  if (!made.calendar) return {{}, made.error};
  return {choice, {}};
}

bool WriteLocalHolidays(QSettings& settings, const LocalHolidayChoice& choice) {
  settings.beginGroup(QLatin1String(kGroup));
  settings.setValue(QLatin1String(kComune), choice.comune);
  settings.setValue(QLatin1String(kOwnPatronDay), choice.ownPatronDay);
  settings.setValue(QLatin1String(kDaysOff), choice.daysOff.join(QLatin1Char('\n')));
  settings.endGroup();
  settings.sync();
  return settings.status() == QSettings::NoError;
}

void ForgetLocalHolidays(QSettings& settings) {
  settings.remove(QLatin1String(kGroup));
  settings.sync();
}

}  // namespace quorvane
