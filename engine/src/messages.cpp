/*
 * Builds Italian error texts around a box name or typed text, and joins a message's lines into
 * one.
 */
#include "quorvane/Messages.h"

#include "quorvane/TextConversions.h"

namespace quorvane {

std::string InvalidDateMessage(std::string_view boxName) {
  std::string text = "Nella casella ";
  text += boxName;
  text += " è stata immessa una data non valida!\r\nVerificare i dati e riprovare.";
  return text;
}

std::string InvalidYearMessage(std::string_view boxName) {
  std::string text = "Nella casella ";
  text += boxName;
  text += " è stata immesso un anno non valido!\r\nVerificare i dati e riprovare.";
  return text;
}

std::string OneLineMessage(std::string_view message) {
  std::string text;
  // Enough for the whole result, as each joining space replaces at least one line-break character.
  text.reserve(message.size());
  while (!message.empty()) {
    // TakeLine also cuts the line and its break off message, which ends the loop.
    const std::string_view line = TrimBlanks(TakeLine(message));
    // Without this, "a\r\n\r\nb" would get two spaces between the letters instead of "a b".
    if (line.empty()) continue;
    if (!text.empty()) text += ' ';
    text += line;
  }
  return text;
}

std::string EasterYearMessage(std::string_view typed) {
  std::string text = "l'anno deve essere un numero da 1000 a 2100, non '";
  text += typed;
  text += '\'';
  return text;
}

}  // namespace quorvane
