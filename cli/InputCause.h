// Why a value typed on the command line, or a field of a batch line, gives the
// window's message: the part a field would wipe or the check refuses, in
// words, for the parentheses after the message.
//
//   DateCause("13/13/2009") -> "il mese 13 non esiste"
//   DateCause("31/02/2009") -> "febbraio 2009 ha solo 28 giorni"
//   DateCause("01/01/2101") -> "l'anno 2101 è fuori dagli anni da 1000 a 2100"
//   DateCause("domani")     -> "'domani' non è una data"
//   TimeCause("10:00")      -> "mancano i secondi"
//   TimeCause("24:00:00")   -> "l'ora 24 non esiste"
//   DateCause("01/01/2009") -> ""   (nothing wrong)
//
// The causes follow what the fields and the check do (FieldInput.h, the
// engine's field rules and date check), so they name what really failed.
#pragma once

#include <string>
#include <string_view>

#include "FieldInput.h"
#include "quorvane/CalcCommand.h"

namespace quorvane::cli {

// What is wrong with a date as typed, its parts in the order given, or empty
// when nothing is.
std::string DateCause(std::string_view text, const NowTexts& now,
                      DateOrder order = DateOrder::DayMonthYear);

// What is wrong with a time as typed, or empty when nothing is.
std::string TimeCause(std::string_view text, const NowTexts& now);

// What is wrong with a date and time as typed, or empty when nothing is.
std::string DateAndTimeCause(std::string_view text, const NowTexts& now,
                             DateOrder order = DateOrder::DayMonthYear);

// The argument at fault for a calculation's error, each named as the usage
// names it and followed by its cause when one is known:
//   "inizio: il mese 13 non esiste", "fine", "inizio: mancano i secondi; fine: ..."
// start and end are the values as typed, input what they were put into, in
// the order of the dates given.
std::string FaultOf(const CalcInput& input, CalcError error, std::string_view start,
                    std::string_view end, const NowTexts& now,
                    DateOrder order = DateOrder::DayMonthYear);

}  // namespace quorvane::cli
