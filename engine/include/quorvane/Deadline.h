// Deadlines ("scadenze") counted by the general rules of Italian procedure,
// with every step the count took, on a holiday calendar.
//
//   30 giorni dal 15/07/2025                  -> 15/09/2025
//     termine naturale 14/09/2025
//     sospensione feriale 01/08–31/08: +31 giorni
//     14/09/2025 è domenica: prorogato al 15/09/2025
//   30 giorni dal 15/07/2014                  -> 29/09/2014   (46 days suspended before 2015)
//   30 giorni dal 28/10/2027                  -> 29/11/2027   (27/11/2027 is a Saturday)
//     the same without the Saturday rule      -> 27/11/2027
//   6 mesi dal 15/03/2025                     -> 16/10/2025   (15/09/2025, then +31 days)
//   20 giorni a ritroso dal 26/01/2027        -> 05/01/2027
//     termine naturale 06/01/2027
//     06/01/2027 è festivo (Epifania): anticipato al 05/01/2027
//
// The rules:
// - Days: the start day (the "dies a quo") is not counted, the last day is;
//   every calendar day counts.
// - Months and years run on the calendar, the day cut to the last day of a
//   shorter month: 31/01/2025 + 1 mese -> 28/02/2025.
// - A term ending on a holiday of the calendar or on a Sunday moves to the
//   next day that is neither. With the Saturday rule, a term ending on a
//   Saturday from 01/03/2006 on moves the same way, and such Saturdays are
//   passed over like Sundays during any move: a Friday holiday moves to the
//   Monday.
// - The summer suspension: no term runs from 1 to 31 August from 2015 on, and
//   from 1 August to 15 September in every earlier year. A term starting
//   inside it starts at its end; a term in days skips its days; a term in
//   months or years gets its length added, 31 days (46 before 2015).
// - Backward terms ("a ritroso") count back from the hearing day, which is
//   not counted. A last day that falls on a holiday, a Sunday or, under the
//   Saturday rule, a Saturday moves to the nearest earlier working day, never
//   later. The suspension applies backwards as it does forwards.
//
// How the rules meet where they alone do not settle a case:
// - The start is the date given. It is inside the suspension when it is a
//   suspended day; the term then runs from the suspension's last day, which
//   it does not count: 10/08/2025 + 30 giorni -> decorre dal 31/08/2025 ->
//   30/09/2025, and 10/08/2025 + 1 mese -> 30/09/2025. A start on the last
//   suspended day stays where it is; a start on 31/07 is outside, and its
//   count meets the whole suspension.
// - Counting back from a hearing inside the suspension starts from the
//   suspension's first day, the mirror of the forward rule:
//   20 giorni a ritroso dal 20/08/2025 -> dal 01/08/2025 -> 12/07/2025, a
//   Saturday -> 11/07/2025.
// - A term meets a suspension when its end, as counted so far, reaches the
//   suspension's first day (backwards: its last day). Each one met adds its
//   length, in days and in months alike, and the longer end may meet the
//   next summer's: 400 giorni dal 15/07/2025 -> 19/08/2026 + 31 + 31 ->
//   20/10/2026. For a term in days this is exactly skipping the suspended
//   days. A term in months whose end falls inside the suspension meets it:
//   1 mese dal 10/07/2025 -> 10/08/2025 -> 10/09/2025.
// - Each summer is suspended by the rule of its own year, whatever the year
//   the term started in: 400 giorni dal 15/07/2014 -> 19/08/2015, + 46 for
//   2014 and + 31 for 2015 -> 04/11/2015.
// - The Saturday rule looks at the Saturday the term ends on: 25/02/2006
//   stays (with a step that says why), 04/03/2006 -> 06/03/2006. It is
//   the same for backward terms; without it, a backward term ending on a
//   Sunday moves to the Saturday before.
// - Moves look at holidays and weekdays only, not at the suspension: a term
//   ending on Saturday 31/07/2027 moves to Monday 02/08/2027.
//
// Dates lie in the years 1000 to 2100: the start, and the deadline once moved.
// Nothing here throws; the calendar is only read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quorvane/HolidayCalendar.h"
#include "quorvane/SerialDate.h"

namespace quorvane {

inline constexpr int kDeadlineFirstYear = 1000;
inline constexpr int kDeadlineLastYear = 2100;

// The first year with the short (August only) suspension.
inline constexpr int kShortSuspensionFromYear = 2015;
// The first day on which a term ending on a Saturday moves.
inline constexpr CivilDate kSaturdayRuleFrom{2006, 3, 1};

// One line, for the help page and the window beside the result.
inline constexpr std::string_view kDeadlineNote =
    "La scadenza segue le regole generali dei termini processuali (art. 155 c.p.c. e legge "
    "742/1969 sulla sospensione feriale); le regole speciali di un singolo procedimento "
    "prevalgono su questo calcolo.";

enum class TermUnit { Days, Months, Years };

// "giorni", "mesi", "anni".
std::string_view TermUnitName(TermUnit unit);
// The unit of one of those names, in any case; nullopt for anything else.
std::optional<TermUnit> ParseTermUnit(std::string_view name);
// The refusal of a unit ParseTermUnit does not know, naming it as given:
//   "unità non valida 'settimane' (giorni, mesi oppure anni)"
std::string UnknownTermUnitMessage(std::string_view typed);

enum class TermDirection {
  Forward,  // from an event: a notice, a filing
  Backward  // before a hearing ("a ritroso")
};

struct DeadlineRequest {
  DayNumber start = 0;      // the day the term runs from, or the hearing
  std::int64_t amount = 0;  // 1 or more
  TermUnit unit = TermUnit::Days;
  TermDirection direction = TermDirection::Forward;
  bool summerSuspension = true;
  bool saturdayRule = true;
};

// The summer suspension of one year of the valid years.
struct SummerSuspension {
  DayNumber first = 0;  // 01/08
  DayNumber last = 0;   // 31/08, or 15/09 before 2015
  int days = 0;         // 31, or 46
};
SummerSuspension SummerSuspensionOf(int year);

enum class DeadlineStepKind {
  // Forward: from is the start given, to the suspension's last day, which
  // the term runs from.
  //   "10/08/2025 cade nella sospensione feriale: il termine decorre dal 31/08/2025"
  StartAfterSuspension,
  // Backward: from is the hearing, to the suspension's first day, which the
  // count goes back from.
  //   "20/08/2025 cade nella sospensione feriale: il termine si conta a ritroso dal 01/08/2025"
  StartBeforeSuspension,
  // A suspension the term meets: from and to its first and last day, days
  // its length. The year is shown when the steps hold more than one.
  //   "sospensione feriale 01/08–31/08: +31 giorni"
  //   "sospensione feriale 01/08–31/08/2026: +31 giorni"
  Suspension,
  // The day the count reaches, before any move: from and to are that day.
  //   "termine naturale 14/09/2025"
  NaturalEnd,
  // from is the natural end, a day off, and to the next working day.
  //   "14/09/2025 è domenica: prorogato al 15/09/2025"
  //   "29/06/2027 è festivo (festa patronale di Roma): prorogato al 30/06/2027"
  MovedLater,
  // Backward: from is the natural end, a day off, and to the nearest earlier
  // working day.
  //   "06/01/2027 è festivo (Epifania): anticipato al 05/01/2027"
  MovedEarlier,
  // The Saturday rule is on, and the term ends on a Saturday before it held:
  // from and to are that Saturday.
  //   "25/02/2006 è sabato: la regola del sabato vale dal 01/03/2006"
  SaturdayRuleNotInForce,
};

struct DeadlineStep {
  DeadlineStepKind kind = DeadlineStepKind::NaturalEnd;
  DayNumber from = 0;
  DayNumber to = 0;
  std::int64_t days = 0;  // Suspension: the days it adds; 0 for the other kinds
  std::string text;       // as the user reads it
  friend bool operator==(const DeadlineStep&, const DeadlineStep&) = default;
};

struct Deadline {
  DayNumber day = 0;
  // The natural end first, then what carried the count there (a start moved
  // out of the suspension, each suspension met), then a move to a working day.
  std::vector<DeadlineStep> steps;
};

enum class DeadlineError {
  None,
  StartOutOfRange,    // the start lies outside the years 1000-2100
  AmountNotPositive,  // an amount below 1
  EndOutOfRange,      // the deadline, or the day it moves to, lies outside them
};

// The reason in Italian, for the command line and the window; empty for None.
//   "la scadenza cade fuori dagli anni da 1000 a 2100"
std::string_view DeadlineErrorMessage(DeadlineError error);

struct DeadlineOutcome {
  std::optional<Deadline> deadline;
  DeadlineError error = DeadlineError::None;  // None when deadline is set
};

// The deadline of a term, counted on the calendar's holidays.
DeadlineOutcome ComputeDeadline(const DeadlineRequest& request,
                                const HolidayCalendar& calendar = HolidayCalendar());

}  // namespace quorvane
