// The command line of quorvane-calc: which command, its positional arguments
// and its options, or the usage error that stops it.
//
//   quorvane-calc date 01/01/2005 31/12/2005 --whole-day --json
//     -> command "date", positionals {"01/01/2005", "31/12/2005"}, wholeDay, json
//
// Options start with "--" and may stand anywhere after the command, so that
// negative numbers ("-5", "-01:00:00") stay positional.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::cli {

struct Arguments {
  std::string command;
  std::vector<std::string> positionals;
  bool json = false;
  bool wholeDay = false;
  bool saturdayIsHoliday = false;
  bool dateTime = false;  // batch only
  bool help = false;      // --help or -h anywhere: print the usage and succeed
};

struct ArgumentsOrError {
  std::optional<Arguments> arguments;  // set on success
  std::string error;                   // the short reason otherwise, in Italian
  std::string usage;                   // the usage text to show with the error
};

// argv without the program name.
ArgumentsOrError ParseArguments(std::span<const char* const> args);

// The usage text of every command.
std::string UsageText();

// The usage line of one command, or the whole text for an unknown one.
std::string UsageTextOf(std::string_view command);

}  // namespace quorvane::cli
