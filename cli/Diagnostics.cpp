#include "Diagnostics.h"

#include <clocale>
#include <cstdio>
#include <cstring>

#include "Output.h"
#include "quorvane/Messages.h"

namespace quorvane::cli {

std::string EscapedControls(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  const auto escape = [&out](unsigned char byte) {
    char code[8];
    std::snprintf(code, sizeof code, "\\x%02x", byte);
    out += code;
  };
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      if (byte < 0x20 || byte == 0x7F) {
        escape(byte);
      } else {
        out += text[i];
      }
      ++i;
      continue;
    }
    const std::size_t length = Utf8Length(text, i);
    // U+0080 to U+009F are C2 80 to C2 9F: controls that some terminals obey.
    const bool c1 = length == 2 && byte == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
    if (length == 0 || c1) {
      const std::size_t bytes = length == 0 ? 1 : length;
      for (std::size_t k = 0; k < bytes; ++k) escape(static_cast<unsigned char>(text[i + k]));
      i += bytes;
      continue;
    }
    out.append(text.substr(i, length));
    i += length;
  }
  return out;
}

std::string MessageLine(std::string_view message, std::string_view argument) {
  std::string line = OneLineMessage(message);
  if (!argument.empty()) {
    line += " (";
    line += argument;
    line += ')';
  }
  return EscapedControls(line);
}

std::string Diagnostic(std::string_view message, std::string_view argument) {
  std::string text(kProgramName);
  text += ": ";
  text += MessageLine(message, argument);
  text += '\n';
  return text;
}

std::string Warning(std::string_view message) {
  return Diagnostic("avviso: " + std::string(message));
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
