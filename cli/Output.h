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
// JSON: {"Years":0,"Months":11,"Days":30,"TotalDays":364,...,
//        "WeekdayStart":"Sabato","WeekdayStartIso":6,"WeekdayEnd":"Sabato","WeekdayEndIso":6}
// and for a "Data+Ora" period what really passed, after the figures:
//        ...,"ElapsedSeconds":25200,"LegalTimeChanges":["2027-03-28T02:00:00+01:00"]}
//
// Result dates read dd/mm/yyyy, or yyyy-mm-dd (ISO 8601) when asked and always
// in JSON: {"Result":"2009-04-12"}.
#pragma once

#include <string>
#include <string_view>

#include "quorvane/CalcCommand.h"
#include "quorvane/LegalTime.h"
#include "quorvane/SerialDate.h"

namespace quorvane::cli {

// The filled figures grouped as the window shows them: weekdays, the period,
// the interval, the date totals, the time totals.
std::string ReadableFigures(const CalcResult& result);

// The filled figures as plain integers in slot order, then the weekday names
// each with its ISO 8601 number (1 Monday ... 7 Sunday), then for a "Data+Ora"
// period (figures.wallClock) the elapsed members of the zone's answer.
std::string JsonFigures(const CalcFigures& figures, const ZoneSpan* zone = nullptr);

// The JSON members of what really passed, each after a comma:
//   ,"ElapsedSeconds":25200,"LegalTimeChanges":["2027-03-28T02:00:00+01:00"]
// "LegalTimeChanges" is empty ([]) when no change was crossed; both are null
// without the zone's answer. Each change is the clocks' reading when they
// changed, with the offset then in force, hh:mm (and :ss for the offsets of
// before 1893, which had seconds). WriteElapsedMembers writes them at out,
// which has ElapsedMembersRoom bytes, and returns their end.
std::size_t ElapsedMembersRoom(const ZoneSpan* zone);
char* WriteElapsedMembers(char* out, const ZoneSpan* zone);

// "2009-04-12".
std::string IsoDateText(CivilDate date);

// A result date: "12/04/2009", with iso "2009-04-12", with json {"Result":"2009-04-12"}.
std::string DateResultText(CivilDate date, bool iso, bool json);

// A single result ("01:00:00"): the text alone, or {"Result":"..."}.
std::string ResultText(std::string_view result, bool json);

// text as a JSON string literal, quotes included; bytes that are not UTF-8
// become U+FFFD, one for each byte.
std::string JsonString(std::string_view text);

// The length of the well-formed UTF-8 sequence at text[i], or 0 when the bytes
// there are none (a stray continuation byte, an overlong form, a surrogate,
// beyond U+10FFFF, cut short).
std::size_t Utf8Length(std::string_view text, std::size_t i);

}  // namespace quorvane::cli
