/*
 * Answers the command line's information options and refuses whatever else stands on it, giving an
 * exit status, or nullopt when there is nothing to answer or refuse. RefuseLeftArguments knows no
 * option by name, so --help and --version must go through AnswerInfoOption first.
 */
#include "InfoOptions.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace quorvane {

namespace {

// Two steps, because # takes its argument unexpanded: QUORVANE_TEXT(PROJECT_VERSION_MAJOR) alone
// would give the macro's name, not its number.
#define QUORVANE_TEXT(x) #x
#define QUORVANE_NUMBER(x) QUORVANE_TEXT(x)

constexpr const char* kVersion =
    "quorvane (Quorvane) " QUORVANE_NUMBER(PROJECT_VERSION_MAJOR) "." QUORVANE_NUMBER(
        PROJECT_VERSION_MINOR) "." QUORVANE_NUMBER(PROJECT_VERSION_PATCH) "\n";

#define QUORVANE_USAGE "uso: quorvane [--help | --version]\n"

constexpr const char* kHelp = QUORVANE_USAGE
    "Apre la finestra di Quorvane, la calcolatrice di intervalli tra date e ore.\n"
    "Una sola copia del programma alla volta può essere aperta.\n"
    "\n"
    "  --help, -h  mostra questo aiuto\n"
    "  --version   mostra la versione\n"
    "\n"
    "Gli stessi calcoli dalla riga di comando: quorvane-calc --aiuto\n";

int Print(const char* text) {
  // Output is buffered, so a full disk may show only at the flush; unflushed, lost text could
  // still return 0.
  if (std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0) return 0;
  std::fprintf(stderr, "quorvane: impossibile scrivere sullo standard output: %s\n",
               std::strerror(errno));
  return 1;
}

// The usage after a line that names what was refused.
int RefuseUsage(const char* what, std::string_view argument) {
  std::fprintf(stderr, "quorvane: %s '%.*s'\n" QUORVANE_USAGE, what,
               static_cast<int>(argument.size()), argument.data());
  return kUsageStatus;
}

}  // namespace

std::optional<int> AnswerInfoOption(int argc, char* const argv[]) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg(argv[i]);
    // What follows "--" is no option: "-- --help" prints no help.
    if (arg == "--") break;
    if (arg == "--version") return Print(kVersion);
    if (arg == "--help" || arg == "-h") return Print(kHelp);
  }
  return std::nullopt;
}

std::optional<int> RefuseLeftArguments(int argc, char* const argv[]) {
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg(argv[i]);
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
      continue;
    }
    // A lone "-", or anything after the first "--", is refused as an argument, not as an option.
    if (!optionsEnded && arg.size() > 1 && arg.front() == '-')
      return RefuseUsage("opzione sconosciuta", arg);
    return RefuseUsage("argomento inatteso", arg);
  }
  return std::nullopt;
}

}  // namespace quorvane
