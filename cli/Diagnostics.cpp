#include "Diagnostics.h"

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "Output.h"
#include "quorvane/Messages.h"

namespace quorvane::cli {

namespace {

// The length of the character at i when it passes as it is; 0 for one a
// terminal acts on: the controls below 0x20, DEL, a C1 control written in
// UTF-8 (U+0080 to U+009F are C2 80 to C2 9F, which some terminals obey),
// or a byte that is not UTF-8.
inline std::size_t PassingLength(std::string_view text, std::size_t i) {
  const auto byte = static_cast<unsigned char>(text[i]);
  if (byte < 0x80) return byte - 0x20u < 0x5Fu ? 1 : 0;  // 0x20 to 0x7E
  const std::size_t length = Utf8Length(text, i);
  const bool c1 = length == 2 && byte == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
  return c1 ? 0 : length;
}

// Eight bytes at a time while every one is printable ASCII (0x20 to 0x7E),
// the bulk of every message, then one character at a time.
bool PassesAsItIs(std::string_view text) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL, kHighs = 0x8080808080808080ULL;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text.size() - i >= 8) {
      std::uint64_t word;
      std::memcpy(&word, text.data() + i, 8);
      // A byte below 0x20, or from 0x7F up, sets its high bit in one of these.
      const std::uint64_t below = (word - 0x20 * kOnes) & ~word;
      const std::uint64_t above = (word + kOnes) | word;
      if (((below | above) & kHighs) == 0) {
        i += 8;
        continue;
      }
    }
    const std::size_t length = PassingLength(text, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

}  // namespace

std::string EscapedControls(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t run = 0;  // the start of the bytes that pass as they are
  for (std::size_t i = 0; i < text.size();) {
    if (const std::size_t length = PassingLength(text, i); length != 0) {
      i += length;
      continue;
    }
    out.append(text.substr(run, i - run));
    // A C1 control as its two bytes, any other byte alone.
    const std::size_t bytes = std::max<std::size_t>(Utf8Length(text, i), 1);
    for (std::size_t k = 0; k < bytes; ++k) {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02x", static_cast<unsigned char>(text[i + k]));
      out += code;
    }
    i += bytes;
    run = i;
  }
  out.append(text.substr(run));
  return out;
}

OneLine::OneLine(std::string_view message) : line_(OneLineMessage(message)) {
  if (!PassesAsItIs(line_)) line_ = EscapedControls(line_);
}

std::string MessageLine(const OneLine& message, std::string_view argument) {
  std::string line;
  line.reserve(message.line_.size() + argument.size() + 3);
  line = message.line_;
  if (!argument.empty()) {
    // Parted from the message by ASCII, the argument escapes as the whole
    // line would.
    line += " (";
    if (PassesAsItIs(argument)) {
      line += argument;
    } else {
      line += EscapedControls(argument);
    }
    line += ')';
  }
  return line;
}

std::string MessageLine(std::string_view message, std::string_view argument) {
  return MessageLine(OneLine(message), argument);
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
