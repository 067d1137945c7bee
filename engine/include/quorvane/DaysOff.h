// A list of days off written as plain text, as a file of them holds it: one
// day a line, either a date or a yearly rule, with # beginning a comment.
//
//   # the office's closures
//   24/12            # la vigilia di Natale, every year
//   14/08/2027       # ponte di Ferragosto
//   2027-12-31
//
// A date is dd/mm/yyyy or yyyy-mm-dd; a rule takes any of the forms of
// HolidayRule.h ("24/12", "1:lun:06", "pasqua+60"). The comment of a day's
// line, if any, is that day's name; blank lines and comment lines are
// skipped. The list is read whole or not at all: the first bad line stops it.
//
// A date of a year outside 1000-2100, where no count reaches, is kept but
// noted, so that the user learns it will never count; a year below 100 is
// beyond every date and refused for that reason:
//   "14/08/2207"  -> kept, with the note "la data '14/08/2207' cade fuori dagli
//                    anni da 1000 a 2100: nessun calcolo la raggiunge"
//   "01/01/0099"  -> refused: "la data '01/01/0099' cade fuori dagli anni da 100 a 9999"
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "quorvane/HolidayCalendar.h"
#include "quorvane/Outcome.h"

namespace quorvane {

// A line that is taken but that the user should know about.
struct DaysOffNote {
  int line = 0;      // counted from 1
  std::string text;  // in Italian
};

// The days of a list.
struct DaysOff {
  std::vector<LocalRule> rules;    // in the order of the lines
  std::vector<LocalDate> dates;    // in the order of the lines
  std::vector<DaysOffNote> notes;  // dates no count reaches, in the order of the lines
};

// The first bad line of a list, and why it is bad.
struct DaysOffError {
  int line = 0;      // counted from 1
  std::string text;  // in Italian: "la data '31/02/2027' non esiste"
};

// A list read whole, or its first bad line.
using DaysOffReading = Outcome<DaysOff, DaysOffError>;

// The largest file of days off read: far beyond any list of closures, and
// small enough that a wrong path (a device, a large log) is refused at once.
inline constexpr std::size_t kMaxDaysOffFileSize = std::size_t{1} << 20;

// Lines end with LF, CR LF or CR; a UTF-8 byte-order mark at the start is
// skipped.
DaysOffReading ReadDaysOff(std::string_view text);

// A file of days off read whole: its days, and what its notes say in the
// words of the command line, naming the file as it was given:
//   "nel file 'chiusure.txt', riga 2: la data '14/08/2207' cade fuori dagli
//    anni da 1000 a 2100: nessun calcolo la raggiunge"
struct DaysOffFile {
  DaysOff days;
  std::vector<std::string> notes;  // in the order of the lines
};

// Why a file gives no days off.
struct DaysOffFileFault {
  enum class Kind {
    NotOpened,  // the system's reason in systemError
    NotRead,    // the system's reason in systemError
    Refused,    // larger than kMaxDaysOffFileSize, or a bad line: message says which
  };
  Kind kind = Kind::Refused;
  int systemError = 0;  // an errno value, for NotOpened and NotRead
  // Refused, in the command line's words, which the module for Python gives too:
  //   "nel file 'chiusure.txt', riga 3: la data '31/02/2027' non esiste"
  //   "il file 'chiusure.txt' è troppo grande per un elenco di giorni festivi (più di 1 MiB)"
  // NotOpened and NotRead: the file as the subject of a sentence names it,
  // "il file 'chiusure.txt'", "lo standard input".
  std::string message;
};

using DaysOffFileReading = Outcome<DaysOffFile, DaysOffFileFault>;

// The days of the file at path, as --festivi and the module for Python read
// it: no more than kMaxDaysOffFileSize bytes are read, so that a device that
// never ends is refused too.
DaysOffFileReading ReadDaysOffFile(const std::string& path);
// The same for standard input, which --festivi reads for "-" and names
// "lo standard input".
DaysOffFileReading ReadDaysOffStandardInput();

// The one message of a list beyond kMaxDaysOffFileSize; the window's dialog
// calls its list "giorni di riposo":
//   DaysOffTooLargeMessage("il file 'x'", "giorni di riposo")
//     -> "il file 'x' è troppo grande per un elenco di giorni di riposo (più di 1 MiB)"
std::string DaysOffTooLargeMessage(std::string_view what,
                                   std::string_view listOf = "giorni festivi");

// The calendar of the local days chosen beside a national list: the
// patron's rules first, then the days of each list of days off in the
// order of the lists. The window, the command line and the module for
// Python all build theirs here, so that each puts the same days in the same
// order; with no local days it is the national list alone.
HolidayCalendar LocalCalendar(std::vector<LocalRule> patron, std::vector<DaysOff> lists,
                              NationalHolidays national);

}  // namespace quorvane
