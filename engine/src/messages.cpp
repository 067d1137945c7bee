/*
 * Builds the Italian error texts for an invalid date or year, inserting the box name unchanged and
 * breaking the line with CR LF.
 */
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

}  // namespace quorvane
