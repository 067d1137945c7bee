// The holiday calendar of a command: the national holidays (today's list, or
// with --storico those in force in each year), and the local days that
// --patrono and --festivi add to them.
//
//   --patrono Roma            -> + 29/06 "festa patronale di Roma"
//   --patrono rm, --patrono ROMA, --patrono " roma "   the same
//   --patrono Milno           -> usage error, the closest names: "...; forse: Milano"
//   --patrono FC              -> usage error: the code names Cesena and Forlì, one must be chosen
//   --festivi chiusure.txt    -> + the file's days (quorvane/DaysOff.h)
//   --festivi with a bad line -> input error naming the file and the line
//   --festivi with no file    -> file error with the system's reason
#pragma once

#include <optional>

#include "Arguments.h"
#include "Commands.h"
#include "quorvane/HolidayCalendar.h"

namespace quorvane::cli {

struct CalendarOrFailure {
  std::optional<HolidayCalendar> calendar;  // set on success
  CommandOutcome failure;                   // the message and exit status otherwise
};

// The calendar the options of the arguments ask for; the national one when
// they name no local days.
CalendarOrFailure LocalCalendar(const Arguments& args);

}  // namespace quorvane::cli
