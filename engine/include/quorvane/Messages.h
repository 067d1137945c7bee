// The messages the calculations show, exactly as the user reads them.
// "\r\n" is the line break of a message box.
#pragma once

#include <string>
#include <string_view>

namespace quorvane {

inline constexpr std::string_view kIncompleteDataMessage =
    "      - Impossibile eseguire il calcolo: dati incompleti -  \r\n"
    "Verificare di aver inserito le date e/o le ore dove richiesto\r\n"
    "e riprovare.";

inline constexpr std::string_view kStartDateBox = "'Data inizio'";
inline constexpr std::string_view kEndDateBox = "'Data fine'";

// "Nella casella 'Data inizio' è stata immessa una data non valida!\r\nVerificare i dati e
// riprovare."
std::string InvalidDateMessage(std::string_view boxName);

// "Nella casella 'Data fine' è stata immesso un anno non valido!\r\nVerificare i dati e riprovare."
std::string InvalidYearMessage(std::string_view boxName);

// A message on one line, for the command line, a column of a batch or a
// value in a program's hands: each line of the message box trimmed of the
// blanks that pad it, the lines joined by one blank, every word kept.
//   OneLineMessage(kIncompleteDataMessage)
//     -> "- Impossibile eseguire il calcolo: dati incompleti - Verificare di aver inserito le "
//        "date e/o le ore dove richiesto e riprovare."
std::string OneLineMessage(std::string_view message);

// The refusal of a year for Easter outside the years of the date fields,
// naming the year as it was given:
//   "l'anno deve essere un numero da 1000 a 2100, non '999'"
std::string EasterYearMessage(std::string_view typed);

// The date accumulator's messages.
inline constexpr std::string_view kAccumulatorInvalidDateMessage =
    "La data immessa non è valida, il calcolo non può essere eseguito.";
inline constexpr std::string_view kAccumulatorYearLimitMessage =
    "Massimo valore consentito per il calcolo con le date è l'anno 2300";

}  // namespace quorvane
