// What quorvane-calc says on standard error, in the form command-line tools
// use: the program's name first, the message on one line, one plain LF at the
// end.
//
//   Diagnostic(kIncompleteDataMessage, "inizio: il mese 13 non esiste")
//     -> "quorvane-calc: - Impossibile eseguire il calcolo: dati incompleti - Verificare di "
//        "aver inserito le date e/o le ore dove richiesto e riprovare. (inizio: il mese 13 "
//        "non esiste)\n"
//   SystemError("impossibile leggere il file 'periodi'", EISDIR)
//     -> "quorvane-calc: impossibile leggere il file 'periodi': Is a directory\n"
//   Warning("nel file 'f', riga 3: ...")
//     -> "quorvane-calc: avviso: nel file 'f', riga 3: ...\n"
//
// The window's messages keep every word; the lines of the message box are
// joined by one blank, each without the blanks that padded it
// (OneLineMessage of quorvane/Messages.h). Bytes of the
// user's own (a file name, a field, a comment) that a terminal would act on
// are shown escaped, \x1b for ESC, so that a message never moves the cursor,
// changes colours or rings the bell.
#pragma once

#include <string>
#include <string_view>

namespace quorvane::cli {

inline constexpr std::string_view kProgramName = "quorvane-calc";

// text with the bytes a terminal acts on escaped as \xHH: the controls below
// 0x20, DEL, the C1 controls written in UTF-8 (U+0080 to U+009F) and bytes
// that are not UTF-8. Other UTF-8 ("Forlì") passes through.
std::string EscapedControls(std::string_view text);

// message on one line, and argument, when given, in parentheses after it,
// the bytes a terminal acts on escaped: what a message of the tool says,
// on standard error after the program's name, and in the error column of a
// batch, so that both read alike.
//   MessageLine(kIncompleteDataMessage, "inizio: il mese 13 non esiste")
//     -> "- Impossibile eseguire il calcolo: dati incompleti - ... (inizio: il mese 13 non esiste)"
std::string MessageLine(std::string_view message, std::string_view argument = {});

// A message made one line (and escaped) once, for saying it again and again
// with other arguments, as the rows of a batch do: MessageLine of it is
// MessageLine of the message itself, at the cost of the argument alone.
class OneLine {
 public:
  OneLine() = default;  // the empty message
  explicit OneLine(std::string_view message);

 private:
  friend std::string MessageLine(const OneLine& message, std::string_view argument);
  std::string line_;
};
std::string MessageLine(const OneLine& message, std::string_view argument = {});

// MessageLine after the program's name, with the line's end: argument names
// the argument at fault (and the cause, when it is known).
std::string Diagnostic(std::string_view message, std::string_view argument = {});

// A note that does not stop the command: after the program's name, "avviso: ".
std::string Warning(std::string_view message);

// what failed, a colon, and the system's reason for the error number.
std::string SystemError(std::string_view what, int errorNumber);

}  // namespace quorvane::cli
