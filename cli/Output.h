// What the commands print: the figures readably, with the window's captions
// and number patterns, or as one JSON object keyed by the figure names.
//
// Readable, "date 01/01/2005 31/12/2005":
//   Inizio          Sabato
//   Fine            Sabato
//
//   anni            00
//   mesi            11
//   giorni          30
//
//   giorni          364
//   settimane       52
//   lavorativi      303
//   ...
// JSON: {"Years":0,"Months":11,"Days":30,"TotalDays":364,...,"WeekdayStart":"Sabato",...}
#pragma once

#include <string>
#include <string_view>

#include "quorvane/CalcCommand.h"

namespace quorvane::cli {

// The filled figures grouped as the window shows them: weekdays, the period,
// the interval, the date totals, the time totals.
std::string ReadableFigures(const CalcResult& result);

// The filled figures as plain integers in slot order, then the weekday names.
std::string JsonFigures(const CalcResult& result);

// A single result ("12/04/2009", "01:00:00"): the text alone, or {"Result":"..."}.
std::string ResultText(std::string_view result, bool json);

// text as a JSON string literal, quotes included.
std::string JsonString(std::string_view text);

}  // namespace quorvane::cli
