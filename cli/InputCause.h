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
// engine's field rules and date check), so they name what really failed: the
// main window's fields by default, or the sequential calculator's boxes,
// which keep a day 00 (for their date check to refuse) and any year to 2300:
//
//   DateCause("00/01/2009", kCalculatorDate) -> "il giorno 00 non esiste"
//   TimeCause("10:00:059", kCalculatorTime)  -> "il secondo 059 ha troppe cifre"
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "FieldInput.h"
#include "quorvane/CalcCommand.h"

namespace quorvane::cli {

// The fields a value is typed into, in the order of its parts.
using FieldKinds = std::array<FieldKind, 3>;
inline constexpr FieldKinds kWindowDate = {FieldKind::Day, FieldKind::Month, FieldKind::Year};
inline constexpr FieldKinds kWindowTime = {FieldKind::Hours, FieldKind::Minutes,
                                           FieldKind::Seconds};
inline constexpr FieldKinds kCalculatorDate = {FieldKind::BoxDay, FieldKind::BoxMonth,
                                               FieldKind::BoxYear};
// The running time of the calculator's time mode, and the time added to it
// (minutes and seconds of three digits, as in its extended format).
inline constexpr FieldKinds kCalculatorTime = {FieldKind::BoxHours, FieldKind::BoxMinutes,
                                               FieldKind::BoxSeconds};
inline constexpr FieldKinds kCalculatorStep = {FieldKind::BoxHours, FieldKind::LongStepMinutes,
                                               FieldKind::LongStepSeconds};

// What is wrong with a date as typed, its parts in the order given, or empty
// when nothing is.
std::string DateCause(std::string_view text, const NowTexts& now,
                      DateOrder order = DateOrder::DayMonthYear,
                      const FieldKinds& fields = kWindowDate);

// What is wrong with a time as typed, or empty when nothing is.
std::string TimeCause(std::string_view text, const NowTexts& now,
                      const FieldKinds& fields = kWindowTime);

// What is wrong with a date and time as typed, or empty when nothing is.
std::string DateAndTimeCause(std::string_view text, const NowTexts& now,
                             DateOrder order = DateOrder::DayMonthYear);

// The argument's name as the usage names it, and after it, when one is
// known, its cause: "data", "data: il giorno 32 non esiste".
std::string ArgumentFault(std::string_view name, std::string_view cause);

// The sides a calculation's error is about: the start's or the end's date
// for the date check, the side or sides whose fields are empty for
// incomplete data.
struct FaultySides {
  bool start = false;
  bool end = false;
};
FaultySides SidesAtFault(const CalcInput& input, CalcError error);

// The argument at fault for a calculation's error, each named as the usage
// names it and followed by its cause when one is known:
//   "inizio: il mese 13 non esiste", "fine", "inizio: mancano i secondi; fine: ..."
// start and end are the values as typed, input what they were put into, in
// the order of the dates given.
std::string FaultOf(const CalcInput& input, CalcError error, std::string_view start,
                    std::string_view end, const NowTexts& now,
                    DateOrder order = DateOrder::DayMonthYear);

}  // namespace quorvane::cli
