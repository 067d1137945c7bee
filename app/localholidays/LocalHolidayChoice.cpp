#include "LocalHolidayChoice.h"

#include <algorithm>
#include <limits>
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

// Yearly days and dates named one by one in a phrase; past these, a count.
// No patron and closures set by hand come near the yearly days' bound: it
// keeps a list of thousands out of the balloon.
constexpr std::size_t kNamedRules = 20;
constexpr std::size_t kNamedDates = 4;

// The characters of a value a message quotes at most.
constexpr qsizetype kExcerptLength = 60;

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

// The text as Printable writes it, cut to `limit` characters with "…" after
// them when there is more. Only what is shown is looked at, so that a value
// of many megabytes costs no more than its beginning.
QString Shown(const QString& text, qsizetype limit) {
  QString shown;
  qsizetype at = 0;
  while (at < text.size()) {
    char32_t c = text.at(at).unicode();
    qsizetype width = 1;
    if (QChar::isHighSurrogate(c) && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()) {
      c = QChar::surrogateToUcs4(text.at(at), text.at(at + 1));
      width = 2;
    }
    QString written;
    if (QChar::isPrint(c) && QChar::category(c) != QChar::Other_Format) {
      written = text.mid(at, width);
    } else {
      const int digits = c < 0x100 ? 2 : 4;
      written = (digits == 2 ? QStringLiteral("\\x") : QStringLiteral("\\u")) +
                QStringLiteral("%1").arg(static_cast<uint>(c), digits, 16, QLatin1Char('0'));
    }
    if (shown.size() + written.size() > limit) return shown + QStringLiteral("…");
    shown += written;
    at += width;
  }
  return shown;
}

QString JoinedAsSentence(const QStringList& parts) {
  if (parts.size() < 2) return parts.join(QString());
  return parts.mid(0, parts.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" e ") +
         parts.back();
}

}  // namespace

ChoiceCalendar CalendarOf(const LocalHolidayChoice& choice) {
  return CalendarOf(choice, ReadDaysOff(choice.daysOff.join(QLatin1Char('\n')).toStdString()));
}

ChoiceCalendar CalendarOf(const LocalHolidayChoice& choice, DaysOffReading days) {
  std::vector<LocalRule> rules;
  if (!choice.comune.isEmpty()) {
    if (!choice.ownPatronDay.isEmpty())
      return {{}, QStringLiteral("il patrono è sia un comune sia un giorno proprio")};
    const std::string comune = choice.comune.toStdString();
    rules = PatronRules(comune);
    if (rules.empty())
      return {{}, QStringLiteral("il comune '%1' non è nell'elenco").arg(Excerpt(choice.comune))};
  } else if (!choice.ownPatronDay.isEmpty()) {
    const Outcome<HolidayRule> reading = ReadHolidayRule(choice.ownPatronDay.toStdString());
    if (!reading) return {{}, ErrorQuoting(reading.Error(), choice.ownPatronDay)};
    rules.push_back({*reading, kOwnPatronName});
  }
  if (!days.Ok()) return {{}, Utf8(days.Error().text)};
  std::vector<DaysOff> lists;
  lists.push_back(std::move(*days));
  return {
      LocalCalendar(std::move(rules), std::move(lists),
                    choice.holidaysByLaw ? NationalHolidays::ByLaw : NationalHolidays::TodaysList),
      {}};
}

qsizetype DaysOffTextLength(const QStringList& daysOff) {
  qsizetype length = daysOff.isEmpty() ? 0 : daysOff.size() - 1;
  for (const QString& line : daysOff) length += line.size();
  return length;
}

QString Printable(const QString& text) {
  return Shown(text, std::numeric_limits<qsizetype>::max());
}

QString Excerpt(const QString& text) {
  return Shown(text, kExcerptLength);
}

QString ErrorQuoting(const std::string& error, const QString& text) {
  // The engine quotes the text it read whole; a text that its quote would
  // not show as it is gets words of the window's own around an excerpt.
  if (Excerpt(text) == text) return Utf8(error);
  return QStringLiteral("'%1' non è un giorno valido").arg(Excerpt(text));
}

DayOffLine ReadDayOffLine(const QString& text) {
  if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
    return {{}, QStringLiteral("scrivere un solo giorno")};
  const DaysOffReading reading = ReadDaysOff(text.toStdString());
  if (!reading.Ok()) return {{}, ErrorQuoting(reading.Error().text, text)};
  const QStringList lines = DayOffLines(reading->rules, reading->dates);
  if (lines.size() != 1) return {{}, QStringLiteral("scrivere una data o un giorno dell'anno")};
  return {
      lines.front(), {}, reading->notes.empty() ? QString() : Utf8(reading->notes.front().text)};
}

QString ImportNotes(std::span<const DaysOffNote> notes) {
  if (notes.empty()) return {};
  // The first few lines, so that the box stays on the screen.
  constexpr std::size_t kNamedNotes = 5;
  QString message = QStringLiteral("I giorni sono stati importati.");
  for (std::size_t i = 0; i < std::min(notes.size(), kNamedNotes); ++i) {
    message += QStringLiteral("\nRiga %1: %2.").arg(notes[i].line).arg(Utf8(notes[i].text));
  }
  if (notes.size() > kNamedNotes) {
    message += QStringLiteral("\nE altre %1 righe come queste.")
                   .arg(static_cast<qsizetype>(notes.size() - kNamedNotes));
  }
  return message;
}

QStringList DayOffLines(std::span<const LocalRule> rules, std::span<const LocalDate> dates) {
  QStringList lines;
  for (const LocalRule& rule : rules) lines << Line(Utf8(rule.rule.Text()), rule.name);
  for (const LocalDate& date : dates) lines << Line(DateText(date.day), date.name);
  return lines;
}

QString LocalDaysPhrase(const HolidayCalendar& calendar) {
  QStringList parts;
  const std::span<const LocalRule> rules = calendar.Rules();
  const std::size_t namedRules = rules.size() > kNamedRules + 1 ? kNamedRules : rules.size();
  for (std::size_t i = 0; i < namedRules; ++i)
    parts << Named(rules[i].name, Utf8(rules[i].rule.Text()));
  if (namedRules < rules.size())
    parts << QStringLiteral("altri %1 giorni di ogni anno")
                 .arg(static_cast<qsizetype>(rules.size() - namedRules));
  const std::span<const LocalDate> dates = calendar.Dates();
  const std::size_t named = dates.size() > kNamedDates + 1 ? kNamedDates : dates.size();
  for (std::size_t i = 0; i < named; ++i) parts << Named(dates[i].name, DateText(dates[i].day));
  if (named < dates.size())
    parts << QStringLiteral("altri %1 giorni").arg(static_cast<qsizetype>(dates.size() - named));
  return JoinedAsSentence(parts);
}

}  // namespace quorvane
