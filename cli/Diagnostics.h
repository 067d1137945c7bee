// What quorvane-calc says on standard error, in the form command-line tools
// use: the program's name first, one plain LF at the end.
//
//   Diagnostic(InvalidDateMessage(kEndDateBox), "fine")
//     -> "quorvane-calc: Nella casella 'Data fine' è stata immessa una data non valida!\n"
//        "Verificare i dati e riprovare. (fine)\n"
//   SystemError("impossibile leggere il file 'periodi'", EISDIR)
//     -> "quorvane-calc: impossibile leggere il file 'periodi': Is a directory\n"
//
// The window's messages keep their words; only the CR LF of the message box
// becomes a plain line break.
#pragma once

#include <string>
#include <string_view>

namespace quorvane::cli {

inline constexpr std::string_view kProgramName = "quorvane-calc";

// message after the program's name; argument, when given, names the argument
// at fault in parentheses after it.
std::string Diagnostic(std::string_view message, std::string_view argument = {});

// what failed, a colon, and the system's reason for the error number.
std::string SystemError(std::string_view what, int errorNumber);

}  // namespace quorvane::cli
