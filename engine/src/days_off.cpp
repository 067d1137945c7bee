/*
 * Turns lists of days off, one entry per line, into dates and recurring rules, and joins such
 * lists into one HolidayCalendar. A file or the standard input is first read whole by ReadWhole,
 * which passes the content to ReadDaysOff; that cuts it into lines, and ReadLine takes each as a
 * date or, failing that shape, as a rule. The first line refused ends the reading with its number,
 * while a note leaves its entry in the list. LocalCalendar then merges the lists with the patron
 * rules.
 */
#include "quorvane/DaysOff.h"

#include <cerrno>
#include <cstdio>
#include <iterator>
#include <optional>
#include <utility>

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
  // The minimum of 1 or 4 also refuses an empty part, as in "1//2009".
  if (text.size() < minDigits || text.size() > maxDigits) return std::nullopt;
  const int value = detail::PlainDigits(text);
  if (value < 0) return std::nullopt;
  return value;
}

// The parts of "dd/mm/yyyy" or "yyyy-mm-dd", or nullopt for another shape.
struct DateParts {
  std::optional<int> day, month, year;
};
// One '-' anywhere selects the year-first form. Only a text with fewer than two separators gives
// nullopt: "25/12" does, and ReadLine then tries it as a rule. With two or more, a bad part is
// left empty instead: "1/2/09" has no year, for want of four digits, and "1/2/2009/3" has none
// because the rest after the second slash is "2009/3".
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

// A non-empty error marks the line as refused; otherwise either rule or date is set. A note comes
// only with a date.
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
    // The month must be tested before DaysInMonth, which uses it as an index into a table of
    // twelve. 29/02/2008 passes; 29/02/2009 is refused, since that month has 28 days.
    if (*parts->month < 1 || *parts->month > 12 || *parts->day < 1 ||
        *parts->day > detail::DaysInMonth(*parts->year, *parts->month)) {
      return {{}, {}, Quoted("la data ", day, " non esiste")};
    }
    const auto number = static_cast<DayNumber>(
        detail::SerialDayFromCivil(*parts->year, *parts->month, *parts->day));
    std::string note;
    // Such a date is still returned and kept; the note only reports it.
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

// How messages name a list's source, after "in" and as a subject.
struct SourceNames {
  std::string in;    // "nel file 'chiusure.txt'", "nello standard input"
  std::string what;  // "il file 'chiusure.txt'", "lo standard input"
};

std::string LineMessage(std::string_view in, int line, std::string_view text) {
  std::string message(in);
  message += ", riga ";
  message += std::to_string(line);
  message += ": ";
  message += text;
  return message;
}

// Here the message is complete and the error number 0. The NotOpened and NotRead faults carry
// errno and just the source's name.
DaysOffFileReading Refused(std::string message) {
  return Failed(DaysOffFileFault{DaysOffFileFault::Kind::Refused, 0, std::move(message)});
}

// The stream read to its end, or one byte beyond the limit.
DaysOffFileReading ReadWhole(std::FILE* stream, const SourceNames& names) {
  std::string content;
  char block[1 << 14];
  for (;;) {
    const std::size_t got = std::fread(block, 1, sizeof block, stream);
    content.append(block, got);
    // Tested after each block, so content passes the limit by at most one block before the
    // refusal; a file of exactly the limit is accepted.
    if (content.size() > kMaxDaysOffFileSize) {
      return Refused(DaysOffTooLargeMessage(names.what));
    }
    // A full block may have more behind it. A short one means the end or an error, which ferror
    // tells apart.
    if (got == sizeof block) continue;
    if (!std::ferror(stream)) break;
    // A signal that cut the read short is no fault of the file.
    if (errno == EINTR) {
      // The error flag stays set until cleared, and would make the normal end of the file look
      // like a failure. The bytes got before the interruption are already in content.
      std::clearerr(stream);
      continue;
    }
    return Failed(DaysOffFileFault{DaysOffFileFault::Kind::NotRead, errno, names.what});
  }
  DaysOffReading reading = ReadDaysOff(content);
  if (!reading) return Refused(LineMessage(names.in, reading.Error().line, reading.Error().text));
  DaysOffFile file{std::move(*reading), {}};
  for (const DaysOffNote& note : file.days.notes) {
    file.notes.push_back(LineMessage(names.in, note.line, note.text));
  }
  return file;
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
    // Counted before blank and comment lines are skipped, so that messages give the line's
    // position in the file.
    ++number;

    std::string name;
    // The first '#' ends the day, and later ones belong to the name: "25/04/2009 # Ponte # sede"
    // is named "Ponte # sede". The name is copied before the line is cut, which drops it.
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

std::string DaysOffTooLargeMessage(std::string_view what, std::string_view listOf) {
  // The shift by 20 drops fractions: a limit of 1.5 MiB would be announced as 1.
  static_assert(kMaxDaysOffFileSize % (std::size_t{1} << 20) == 0, "the limit is whole MiB");
  return std::string(what) + " è troppo grande per un elenco di " + std::string(listOf) +
         " (più di " + std::to_string(kMaxDaysOffFileSize >> 20) + " MiB)";
}

DaysOffFileReading ReadDaysOffFile(const std::string& path) {
  const SourceNames names{"nel file '" + path + "'", "il file '" + path + "'"};
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    // Braces evaluate left to right, so errno is taken before the copy of the name can change it.
    return Failed(DaysOffFileFault{DaysOffFileFault::Kind::NotOpened, errno, names.what});
  }
  DaysOffFileReading reading = ReadWhole(file, names);
  std::fclose(file);
  return reading;
}

DaysOffFileReading ReadDaysOffStandardInput() {
  return ReadWhole(stdin, {"nello standard input", "lo standard input"});
}

// The patron rules come first, then each list's entries in the order given. Duplicates are not
// removed here, and the lists' notes are dropped, so a caller that wants them must take them
// beforehand.
HolidayCalendar LocalCalendar(std::vector<LocalRule> patron, std::vector<DaysOff> lists,
                              NationalHolidays national) {
  std::vector<LocalRule> rules = std::move(patron);
  std::vector<LocalDate> dates;
  for (DaysOff& list : lists) {
    rules.insert(rules.end(), std::make_move_iterator(list.rules.begin()),
                 std::make_move_iterator(list.rules.end()));
    dates.insert(dates.end(), std::make_move_iterator(list.dates.begin()),
                 std::make_move_iterator(list.dates.end()));
  }
  return HolidayCalendar(std::move(rules), std::move(dates), national);
}

}  // namespace quorvane
