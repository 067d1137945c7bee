/*
 * Composes error texts as strings and leaves writing them to the caller; SystemError builds on
 * Diagnostic, so both share one prefix and one ending.
 */
#include "Diagnostics.h"

#include <cstring>

namespace quorvane::cli {

std::string Diagnostic(std::string_view message, std::string_view argument) {
  std::string text(kProgramName);
  text += ": ";
  for (std::size_t i = 0; i < message.size(); ++i) {
    // Drops a CR only directly before an LF; a lone CR, even as the last character, stays.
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

std::string SystemError(std::string_view what, int errorNumber) {
  std::string text(what);
  text += ": ";
  text += std::strerror(errorNumber);
  return Diagnostic(text);
}

}  // namespace quorvane::cli
