// quorvane --help and quorvane --version, answered before the application
// object is made: they need no display and open no window.
#pragma once

#include <optional>

namespace quorvane {

// The exit status when the command line asks for the help or the version,
// which is then printed on standard output; nullopt when the program is to
// start. Other arguments are left to Qt.
std::optional<int> AnswerInfoOption(int argc, char* const argv[]);

}  // namespace quorvane
