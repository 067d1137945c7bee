#include "Diagnostics.h"

#include <clocale>
#include <cstring>

namespace quorvane::cli {

std::string Diagnostic(std::string_view message, std::string_view argument) {
  std::string text(kProgramName);
  text += ": ";
  for (std::size_t i = 0; i < message.size(); ++i) {
    if (message[i] == '\r' && i + 1 < message.size() && message[i + 1] == '\n') continue;
    text += message[i];
  }
  if (!argument.empty()) {
    text += " (";
    text += argument;
    text += ')';
  }
  text += '\n';
  return text;
}

namespace {

// The system's reason in the user's language. The locale is loaded here, on
// the first failure, and not at every start: a call that succeeds, nearly
// every call, never shows a reason, and loading it is a good part of a call.
const char* SystemReason(int errorNumber) {
  static const bool localized = [] {
    std::setlocale(LC_MESSAGES, "");
    std::setlocale(LC_CTYPE, "");
    return true;
  }();
  (void)localized;
  return std::strerror(errorNumber);
}

}  // namespace

std::string SystemError(std::string_view what, int errorNumber) {
  std::string text(what);
  text += ": ";
  text += SystemReason(errorNumber);
  return Diagnostic(text);
}

}  // namespace quorvane::cli
