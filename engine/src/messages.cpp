#include "quorvane/Messages.h"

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
  const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  std::string text;
  while (!message.empty()) {
    std::size_t end = message.find_first_of("\r\n");
    if (end == std::string_view::npos) end = message.size();
    std::string_view line = message.substr(0, end);
    message.remove_prefix(end);
    if (message.starts_with("\r\n")) {
      message.remove_prefix(2);
    } else if (!message.empty()) {
      message.remove_prefix(1);
    }
    while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
    while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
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
