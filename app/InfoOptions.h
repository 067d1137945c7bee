// The window program's own command line: quorvane --help and quorvane
// --version, answered before the application object is made (they need no
// display and open no window), and the arguments that are neither the
// program's nor Qt's, refused.
#pragma once

#include <optional>

namespace quorvane {

// The exit status of a command line that is not the program's.
inline constexpr int kUsageStatus = 2;

// The exit status when the command line asks for the help or the version,
// which is then printed on standard output; nullopt when the program is to
// start. Other arguments are left to Qt.
std::optional<int> AnswerInfoOption(int argc, char* const argv[]);

// Once the application object has taken Qt's own options off the command
// line (-platform, -style, -display and the like), what is left is none of
// the program's: the first such argument is named on standard error, with
// the usage, and the status is kUsageStatus. Nothing left: nullopt.
//
//   quorvane: opzione sconosciuta '--bogus'
//   uso: quorvane [--help | --version]
std::optional<int> RefuseLeftArguments(int argc, char* const argv[]);

}  // namespace quorvane
