#include "LocalHolidayChoice.h"

#include <string>
#include <vector>

#include "quorvane/DaysOff.h"
#include "quorvane/Format.h"
#include "quorvane/HolidayRule.h"
#include "quorvane/Patroni.h"

namespace quorvane {

namespace {

// The name of a patron day of the user's own, which belongs to no comune of
// the table.
constexpr const char* kOwnPatronName = "festa patronale";

// Dates named one by one in a phrase; past these, a count.
constexpr std::size_t kNamedDates = 4;

QString Utf8(const std::string& text) {
  return QString::fromStdString(text);
}

QString DateText(DayNumber day) {
  return Utf8(FormatValue(SerialDate(day), "dd/mm/yyyy"));
}

QString Line(const QString& day, const std::string& name) {
  return name.empty() ? day : day + QStringLiteral(" # ") + Utf8(name);
}

// "vigilia (24/12)", or the day alone when it has no name: "il 24/12". The
// patron's feasts, whose names the program gives, take their article: "la
// festa patronale di Roma (29/06)"; a name the user wrote is kept as written.
QString Named(const std::string& name, const QString& day) {
  if (name.empty()) return QStringLiteral("il ") + day;
  const QString article = name.starts_with("festa ") ? QStringLiteral("la ") : QString();
  return article + Utf8(name) + QStringLiteral(" (") + day + QLatin1Char(')');
}

QString JoinedAsSentence(const QStringList& parts) {
  if (parts.size() < 2) return parts.join(QString());
  return parts.mid(0, parts.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" e ") +
         parts.back();
}

}  // namespace

ChoiceCalendar CalendarOf(const LocalHolidayChoice& choice) {
  std::vector<LocalRule> rules;
  if (!choice.comune.isEmpty()) {
    if (!choice.ownPatronDay.isEmpty())
      return {{}, QStringLiteral("il patrono è sia un comune sia un giorno proprio")};
    const std::string comune = choice.comune.toStdString();
    rules = PatronRules(comune);
    if (rules.empty())
      return {{}, QStringLiteral("il comune '%1' non è nell'elenco").arg(choice.comune)};
  } else if (!choice.ownPatronDay.isEmpty()) {
    const RuleReading reading = ReadHolidayRule(choice.ownPatronDay.toStdString());
    if (!reading.rule) return {{}, Utf8(reading.error)};
    rules.push_back({*reading.rule, kOwnPatronName});
  }
  const DaysOffReading days = ReadDaysOff(choice.daysOff.join(QLatin1Char('\n')).toStdString());
  if (!days.Ok()) return {{}, Utf8(days.error)};
  for (const LocalRule& rule : days.rules) rules.push_back(rule);
  return {HolidayCalendar(std::move(rules), days.dates), {}};
}

DayOffLine ReadDayOffLine(const QString& text) {
  if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
    return {{}, QStringLiteral("scrivere un solo giorno")};
  const DaysOffReading reading = ReadDaysOff(text.toStdString());
  if (!reading.Ok()) return {{}, Utf8(reading.error)};
  const QStringList lines = DayOffLines(reading.rules, reading.dates);
  if (lines.size() != 1) return {{}, QStringLiteral("scrivere una data o un giorno dell'anno")};
  return {lines.front(), {}};
}

QStringList DayOffLines(std::span<const LocalRule> rules, std::span<const LocalDate> dates) {
  QStringList lines;
  for (const LocalRule& rule : rules) lines << Line(Utf8(rule.rule.Text()), rule.name);
  for (const LocalDate& date : dates) lines << Line(DateText(date.day), date.name);
  return lines;
}

QString LocalDaysPhrase(const HolidayCalendar& calendar) {
  QStringList parts;
  for (const LocalRule& rule : calendar.Rules()) parts << Named(rule.name, Utf8(rule.rule.Text()));
  const std::span<const LocalDate> dates = calendar.Dates();
  const std::size_t named = dates.size() > kNamedDates + 1 ? kNamedDates : dates.size();
  for (std::size_t i = 0; i < named; ++i) parts << Named(dates[i].name, DateText(dates[i].day));
  if (named < dates.size())
    parts << QStringLiteral("altri %1 giorni").arg(static_cast<qsizetype>(dates.size() - named));
  return JoinedAsSentence(parts);
}

}  // namespace quorvane
