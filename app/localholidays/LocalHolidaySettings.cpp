#include "LocalHolidaySettings.h"

#include <QSettings>
#include <QVariant>

#include "localholidays/LocalHolidays.h"
#include "quorvane/DaysOff.h"

namespace quorvane {

namespace {

constexpr const char* kGroup = "FestivitaLocali";
constexpr const char* kComune = "Comune";
constexpr const char* kOwnPatronDay = "GiornoProprio";
constexpr const char* kDaysOff = "GiorniDiRiposo";
constexpr const char* kNational = "FestivitaNazionali";
constexpr const char* kTodaysList = "oggi";
constexpr const char* kByLaw = "legge";

struct Text {
  QString value;
  bool ok = true;
};

// A stored text. An INI value holding commas reads back as a list, and one
// of a type this Qt does not know as nothing at all: neither is a value of
// ours, and neither is taken for a value left unset.
Text ReadText(const QSettings& settings, const char* key) {
  if (!settings.contains(QLatin1String(key))) return {};
  const QVariant value = settings.value(QLatin1String(key));
  if (value.typeId() != QMetaType::QString) return {{}, false};
  return {value.toString()};
}

// Why the saved days off make no list, line by line as the dialog reads a
// day: the first line that holds no day, or more than one.
QString WhyNoDays(const QStringList& lines) {
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const DayOffLine day = ReadDayOffLine(lines[i]);
    if (day.line.isEmpty())
      return QStringLiteral("giorno di riposo %1: %2").arg(i + 1).arg(day.error);
  }
  return {};
}

}  // namespace

SavedChoice ReadLocalHolidays(QSettings& settings) {
  if (settings.status() != QSettings::NoError)
    return {{}, {}, QStringLiteral("il file delle impostazioni non si legge")};
  settings.beginGroup(QLatin1String(kGroup));
  const Text comune = ReadText(settings, kComune);
  const Text own = ReadText(settings, kOwnPatronDay);
  const Text days = ReadText(settings, kDaysOff);
  const Text national = ReadText(settings, kNational);
  settings.endGroup();
  if (!comune.ok || !own.ok || !days.ok || !national.ok)
    return {{}, {}, QStringLiteral("un valore non è un testo")};
  const bool byLaw = national.value == QLatin1String(kByLaw);
  if (!byLaw && !national.value.isEmpty() && national.value != QLatin1String(kTodaysList))
    return {{},
            {},
            QStringLiteral("le festività nazionali sono '%1', né '%2' né '%3'")
                .arg(Excerpt(national.value), QLatin1String(kTodaysList), QLatin1String(kByLaw))};
  // Before anything is made of it: a list no dialog saves may be of any size.
  if (days.value.size() > kMaxDaysOffText)
    return {{}, {}, QStringLiteral("l'elenco dei giorni di riposo supera i 4 MiB")};

  LocalHolidayChoice choice{comune.value, own.value, {}, byLaw};
  choice.daysOff = days.value.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  if (choice.daysOff.size() > kMaxDaysOff)
    return {{}, {}, QStringLiteral("l'elenco dei giorni di riposo ha più di 100.000 giorni")};
  // The whole list read at once. Without a carriage return each line gives
  // one day at most, so as many days as lines means each gave exactly one;
  // otherwise the lines are read one by one to find the first at fault.
  DaysOffReading reading = ReadDaysOff(days.value.toStdString());
  const bool onePerLine = reading.Ok() && !days.value.contains(QLatin1Char('\r')) &&
                          static_cast<qsizetype>(reading->rules.size() + reading->dates.size()) ==
                              choice.daysOff.size();
  if (!onePerLine) {
    const QString why = WhyNoDays(choice.daysOff);
    return {{},
            {},
            why.isEmpty() ? QStringLiteral("giorno di riposo: %1").arg(Excerpt(days.value)) : why};
  }
  ChoiceCalendar made = CalendarOf(choice, std::move(reading));
  if (!made.calendar) return {{}, {}, made.error};
  return {std::move(choice), std::move(made.calendar), {}};
}

bool WriteLocalHolidays(QSettings& settings, const LocalHolidayChoice& choice) {
  settings.beginGroup(QLatin1String(kGroup));
  settings.setValue(QLatin1String(kComune), choice.comune);
  settings.setValue(QLatin1String(kOwnPatronDay), choice.ownPatronDay);
  settings.setValue(QLatin1String(kDaysOff), choice.daysOff.join(QLatin1Char('\n')));
  settings.setValue(QLatin1String(kNational),
                    QLatin1String(choice.holidaysByLaw ? kByLaw : kTodaysList));
  settings.endGroup();
  settings.sync();
  return settings.status() == QSettings::NoError;
}

bool ForgetLocalHolidays(QSettings& settings) {
  settings.remove(QLatin1String(kGroup));
  settings.sync();
  return settings.status() == QSettings::NoError;
}

SavedReading ReadSavedChoice(const SettingsFile& file) {
  const auto unread = [&file](const char* what) {
    // Nothing is put in its place: it is the user's, and no file can be.
    return SavedReading{{},
                        {},
                        QString::fromUtf8(kUnreadSettingsMessage)
                                .arg(QString::fromUtf8(what).arg(Printable(file.path))) +
                            QLatin1Char(' ') + QString::fromUtf8(kDefaultsNotSavedMessage)};
  };
  switch (file.kind) {
    case FileKind::Missing:
      return {};
    case FileKind::Folder:
      return unread(kSettingsFolderReason);
    case FileKind::Other:
      return unread(kSettingsNotRegularReason);
    case FileKind::Regular:
      break;
  }
  const std::unique_ptr<QSettings> settings = OpenSettings(file);
  SavedChoice saved = ReadLocalHolidays(*settings);
  if (saved.damage.isEmpty()) return {std::move(saved.choice), std::move(saved.calendar), {}};
  QString message = QString::fromUtf8(kDamagedSettingsMessage).arg(saved.damage);
  // Replaced now, so that the next start does not report it again; when it
  // cannot be, the same message says that it will.
  if (!ForgetLocalHolidays(*settings))
    message += QLatin1Char(' ') + QString::fromUtf8(kDefaultsNotSavedMessage);
  return {{}, {}, message};
}

}  // namespace quorvane
