// The holiday calendar of a command: the national holidays (today's list, or
// with --storico those in force in each year), and the local days that
// --patrono and --festivi add to them. Each option may be given more than
// once: every comune and every file counts.
//
//   --patrono Roma            -> + 29/06 "festa patronale di Roma"
//   --patrono rm, --patrono ROMA, --patrono " roma ", --patrono Bozen (Bolzano)   likewise
//   --patrono Roma --patrono Milano   -> + 29/06 and 07/12
//   --patrono Milno           -> usage error, the closest names: "...; forse: Milano"
//   --patrono FC              -> usage error: the code names Cesena and Forlì, one must be chosen
//   --festivi chiusure.txt    -> + the file's days (quorvane/DaysOff.h)
//   --festivi -               -> + the days read from standard input
//   --festivi with a bad line -> input error naming the file and the line
//   --festivi with a date of 2207 -> counted nowhere, and a warning says so
//   --festivi with no file    -> file error with the system's reason
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Arguments.h"
#include "Commands.h"
#include "quorvane/HolidayCalendar.h"

namespace quorvane::cli {

struct CalendarOrFailure {
  std::optional<HolidayCalendar> calendar;  // set on success
  std::string warnings;                     // on success, lines for standard error, or empty
  CommandOutcome failure;                   // the message and exit status otherwise
};

// The calendar the options of the arguments ask for; the national one when
// they name no local days.
CalendarOrFailure LocalCalendar(const Arguments& args);

// True when path stands for standard input: "-", or a path to the very file
// standard input is (/dev/stdin, /proc/self/fd/0).
bool NamesStandardInput(const std::string& path);

// True when a --festivi of the arguments reads standard input.
bool DaysOffReadStandardInput(const Arguments& args);

}  // namespace quorvane::cli
