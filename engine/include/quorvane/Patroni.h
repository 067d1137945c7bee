// The patron-saint holidays of the Italian provincial capitals, built into the
// program from engine/data/patroni.csv, and how to find a comune among them,
// also by the official and bilingual names of engine/data/altri_nomi.csv.
//
//   FindComuni("Forli") -> {"Forlì"}       FindComuni("bt") -> {"Andria", "Barletta", "Trani"}
//   FindComuni("Bozen") -> {"Bolzano"}     FindComuni("Reggio nell'Emilia") -> {"Reggio Emilia"}
//   ClosestComuni("Milno") -> {"Milano"}   PatronRules("Roma") -> {29/06 "festa patronale di Roma"}
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "quorvane/HolidayCalendar.h"
#include "quorvane/Outcome.h"

namespace quorvane {

// One row of the table: a comune's patron holiday.
struct PatronHoliday {
  std::string_view comune;  // "Forlì", as Italians write it
  std::string_view sigla;   // "FC", the province's code
  std::string_view regola;  // "04/02", a rule in its written form (HolidayRule.h)
  std::string_view festa;   // "Madonna del Fuoco"
};

// Every row, in the order of the file: by comune, a comune with two holidays
// on two rows.
std::span<const PatronHoliday> PatronHolidays();

// The comuni, each once, in the order of the table.
std::vector<std::string_view> Comuni();

// Another name a comune of the table goes by: its official name where the
// table has the usual one ("Reggio nell'Emilia"), or its name in a second
// language ("Bozen", "Bolzano/Bozen").
struct ComuneName {
  std::string_view name;
  std::string_view comune;  // as the table names it
};

// The other names, in the order of the file.
std::span<const ComuneName> OtherComuneNames();

// The comuni a text names: the one whose name, or other name, it is, with no
// regard to case, accents, blanks, apostrophes, hyphens or slashes ("forli",
// "L'Aquila", "laquila", "la spezia", "bozen"), or else those of the province
// whose code it is ("RM", "bt"). Empty when it is none of these.
std::vector<std::string_view> FindComuni(std::string_view nameOrCode);

// For a text that names no comune: up to `count` comuni whose names are
// nearest to it, nearest first, for a "did you mean" message. Names the
// text begins or is part of come first ("Reggio" -> both Reggio); beyond
// them only names a few letters away count, so a text like no name gets none.
std::vector<std::string_view> ClosestComuni(std::string_view text, std::size_t count = 3);

// The local rules of a comune of the table, one per holiday, each named
// "festa patronale di <comune>"; empty for a name not in the table (FindComuni
// finds the name for a text).
std::vector<LocalRule> PatronRules(std::string_view comune);

// The row of the table a local rule stands for, when it is one of those
// PatronRules gives (the same day and name); nullptr for any other rule.
//   PatronOf({07/12, "festa patronale di Milano"}) -> Milano, "Sant'Ambrogio"
const PatronHoliday* PatronOf(const LocalRule& rule);

// What a text finds among the comuni, for the caller to word: the one comune
// it names (FindComuni), the comuni of a province code shared by more than
// one capital, or none, with up to three names nearest to it (ClosestComuni).
//   FindComune("forli") -> One, {"Forlì"}
//   FindComune("FC")    -> Several, {"Cesena", "Forlì"}
//   FindComune("Milno") -> None, {"Milano"}
struct ComuneFound {
  enum class Kind { One, Several, None };
  Kind kind = Kind::None;
  std::vector<std::string_view> comuni;
};
ComuneFound FindComune(std::string_view nameOrCode);

// The patron rules of the comune a text names, as the command line's
// --patrono and the module for Python take it, or why it names none, in the
// command line's words:
//   LookUpPatron("rm")    -> the rules of Roma
//   LookUpPatron("Milno") -> "comune sconosciuto per --patrono: 'Milno'; forse: Milano"
//   LookUpPatron("FC")    -> "la sigla 'FC' indica più comuni: Cesena, Forlì; indicare il
//                             comune per nome"
// A province with more than one capital has more than one patron: which one
// applies depends on the comune, so its code alone is refused.
Outcome<std::vector<LocalRule>> LookUpPatron(std::string_view nameOrCode);

}  // namespace quorvane
