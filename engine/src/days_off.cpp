#include "quorvane/DaysOff.h"

#include <optional>

#include "civil.h"
#include "quorvane/CalcCommand.h"
#include "quorvane/TextConversions.h"

namespace quorvane {

namespace {

// The text with `day` quoted in it: Quoted("la data ", day, " non esiste").
std::string Quoted(std::string_view before, std::string_view day, std::string_view after) {
  std::string text(before);
  text += '\'';
  text += day;
  text += '\'';
  text += after;
  return text;
}

// The value of text when it is 1 to maxDigits plain digits, at least minDigits.
std::optional<int> Digits(std::string_view text, std::size_t minDigits, std::size_t maxDigits) {
  if (text.size() < minDigits || text.size() > maxDigits) return std::nullopt;
  const int value = detail::PlainDigits(text);
  if (value < 0) return std::nullopt;
  return value;
}

// The parts of "dd/mm/yyyy" or "yyyy-mm-dd", or nullopt for another shape.
struct DateParts {
  std::optional<int> day, month, year;
};
std::optional<DateParts> SplitDate(std::string_view text) {
  const char separator = text.find('-') != std::string_view::npos ? '-' : '/';
  const std::size_t first = text.find(separator);
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t second = text.find(separator, first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const std::string_view a = text.substr(0, first);
  const std::string_view b = text.substr(first + 1, second - first - 1);
  const std::string_view c = text.substr(second + 1);
  if (separator == '-') return DateParts{Digits(c, 1, 2), Digits(b, 1, 2), Digits(a, 4, 4)};
  return DateParts{Digits(a, 1, 2), Digits(b, 1, 2), Digits(c, 4, 4)};
}

struct LineReading {
  std::optional<LocalRule> rule;
  std::optional<LocalDate> date;
  std::string error;
  std::string note{};
};

LineReading ReadLine(std::string_view day, std::string name) {
  if (const std::optional<DateParts> parts = SplitDate(day)) {
    if (!parts->day || !parts->month || !parts->year) {
      return {{}, {}, Quoted("", day, " non è una data gg/mm/aaaa né aaaa-mm-gg")};
    }
    // Four digits always give a year up to 9999; below 100 no date exists.
    if (*parts->year < kMinYear) {
      return {{}, {}, Quoted("la data ", day, " cade fuori dagli anni da 100 a 9999")};
    }
    if (*parts->month < 1 || *parts->month > 12 || *parts->day < 1 ||
        *parts->day > detail::DaysInMonth(*parts->year, *parts->month)) {
      return {{}, {}, Quoted("la data ", day, " non esiste")};
    }
    const auto number = static_cast<DayNumber>(
        detail::SerialDayFromCivil(*parts->year, *parts->month, *parts->day));
    std::string note;
    if (*parts->year < kFirstEntryYear || *parts->year > kLastEntryYear) {
      note = Quoted("la data ", day,
                    " cade fuori dagli anni da 1000 a 2100: nessun calcolo la raggiunge");
    }
    return {{}, LocalDate{number, std::move(name)}, {}, std::move(note)};
  }
  Outcome<HolidayRule> rule = ReadHolidayRule(day);
  if (!rule) return {{}, {}, std::move(rule).Error()};
  return {LocalRule{*rule, std::move(name)}, {}, {}};
}

}  // namespace

DaysOffReading ReadDaysOff(std::string_view text) {
  // Editors on Windows begin a UTF-8 file with a byte-order mark; it is no
  // part of the first line.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  DaysOff out;
  int number = 0;
  while (!text.empty()) {
    std::string_view line = TakeLine(text);
    ++number;

    std::string name;
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) {
      name = std::string(TrimBlanks(line.substr(hash + 1)));
      line = line.substr(0, hash);
    }
    const std::string_view day = TrimBlanks(line);
    if (day.empty()) continue;
    LineReading reading = ReadLine(day, std::move(name));
    if (!reading.error.empty()) return Failed(DaysOffError{number, std::move(reading.error)});
    if (reading.rule) out.rules.push_back(std::move(*reading.rule));
    if (reading.date) out.dates.push_back(std::move(*reading.date));
    if (!reading.note.empty()) out.notes.push_back({number, std::move(reading.note)});
  }
  return out;
}

std::string DaysOffLineMessage(std::string_view where, int line, std::string_view text) {
  std::string message(where);
  message += ", riga ";
  message += std::to_string(line);
  message += ": ";
  message += text;
  return message;
}

std::string DaysOffFileError(std::string_view path, const DaysOffReading& reading) {
  return DaysOffLineMessage("nel file '" + std::string(path) + "'", reading.Error().line,
                            reading.Error().text);
}

std::string DaysOffTooLargeMessage(std::string_view what, std::string_view listOf) {
  static_assert(kMaxDaysOffFileSize % (std::size_t{1} << 20) == 0, "the limit is whole MiB");
  return std::string(what) + " è troppo grande per un elenco di " + std::string(listOf) +
         " (più di " + std::to_string(kMaxDaysOffFileSize >> 20) + " MiB)";
}

std::string DaysOffFileTooLargeMessage(std::string_view path) {
  return DaysOffTooLargeMessage("il file '" + std::string(path) + "'");
}

}  // namespace quorvane
