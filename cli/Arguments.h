// The command line of quorvane-calc: which command, its positional arguments
// and its options, or the usage error that stops it.
//
//   quorvane-calc periodo 01/01/2005 31/12/2005 --giorno-intero --json
//     -> command "periodo", positionals {"01/01/2005", "31/12/2005"}, wholeDay, json
//   quorvane-calc batch --separatore ';' periodi.csv    (or --separatore=;)
//     -> command "batch", positionals {"periodi.csv"}, delimiter ";"
//
// Commands and options have Italian names; the English names they had first
// are still taken, so that scripts written for them keep working, and are
// turned into the Italian ones here ("date" -> "periodo", "--whole-day" ->
// the flag of "--giorno-intero"). Options start with "--" and may stand
// anywhere after the command; "-h" is the one short option, and any other "-"
// and a letter is an unknown option, while "-5" and "-01:00:00" stay
// positional, as numbers. After "--" every argument is positional. An option
// given twice keeps its last value, except --patrono and --festivi, whose
// values add up. Each option is one row of the option table and each command
// one row of the command table, which also give the usage texts.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::cli {

struct Arguments {
  std::string command;  // its Italian name, whichever name was typed
  std::vector<std::string> positionals;
  bool json = false;
  bool iso = false;  // result dates as aaaa-mm-gg
  bool wholeDay = false;
  bool saturdayIsHoliday = false;
  bool dateTime = false;                 // batch only
  std::optional<std::string> delimiter;  // batch only, as typed
  std::vector<std::string> patrons;      // --patrono, each time given: a comune's name or code
  std::vector<std::string> daysOff;    // --festivi, each time given: a file of days off, "-" stdin
  bool backward = false;               // scadenza: --ritroso
  bool withoutSuspension = false;      // scadenza: --senza-sospensione
  bool withoutSaturdayRule = false;    // scadenza: --senza-sabato
  std::optional<std::string> jobs;     // batch only, as typed
  bool lawOfEachYear = false;          // --storico: the national holidays in force in each year
  bool quiet = false;                  // batch only: --silenzioso, no progress display
  std::optional<std::string> columns;  // batch only: --colonne A,B, as typed
  std::optional<std::string> order;    // batch only: --ordine, as typed
  bool help = false;                   // --aiuto (--help, -h) anywhere: print the usage and succeed
  bool version = false;  // --versione (--version) anywhere: print the version and succeed
};

struct ArgumentsOrError {
  std::optional<Arguments> arguments;  // set on success
  std::string error;                   // the short reason otherwise, in Italian
  std::string usage;                   // the usage text to show with the error
};

// argv without the program name.
ArgumentsOrError ParseArguments(std::span<const char* const> args);

// The name of a command's positional argument as its usage line shows it, in
// lower case ("inizio", "fine", "anno", "N"): how messages name the argument
// at fault. Empty for an index the command does not have.
std::string_view ArgumentName(std::string_view command, std::size_t index);

// The whole help: every command, the forms of dates and times, the options,
// the exit status.
std::string HelpText();

// The usage line of one command, its summary and its options; the whole help
// for an unknown one.
std::string HelpTextOf(std::string_view command);

// "uso: quorvane-calc periodo INIZIO FINE [--giorno-intero] ...", or the short list
// of commands for an unknown one.
std::string UsageTextOf(std::string_view command);

// "quorvane-calc (Quorvane) 2.0.0", then the copyright and the licence, as
// command-line tools print them.
std::string VersionText();

}  // namespace quorvane::cli
