// Deadlines ("scadenze") counted by the general rules of Italian procedure,
// as the law stood in each year, with every step the count took.
//
//   30 giorni dal 15/07/2025                  -> 15/09/2025
//     termine naturale 14/08/2025
//     sospensione feriale 01/08–31/08: +31 giorni
//     14/09/2025 è domenica: prorogato al 15/09/2025
//   30 giorni dal 15/07/2014                  -> 29/09/2014   (46 days suspended from 1970 to 2014)
//   30 giorni dal 03/05/1999                  -> 02/06/1999   (not a holiday from 1977 to 2000)
//   30 giorni dal 18/02/1976                  -> 20/03/1976   (19/03 San Giuseppe, until 1976)
//   6 mesi dal 26/08/2016                     -> 01/03/2017
//     26/08/2016 cade nella sospensione feriale: il termine decorre dal 01/09/2016
//     termine naturale 01/03/2017
//   20 giorni a ritroso dal 26/01/2027        -> 05/01/2027
//     termine naturale 06/01/2027
//     06/01/2027 è festivo (Epifania): anticipato al 05/01/2027
//
// The rules:
// - Days: the start day (the "dies a quo") is not counted, the last day is;
//   every calendar day counts.
// - Months and years run on the calendar, the day cut to the last day of a
//   shorter month: 31/01/2025 + 1 mese -> 28/02/2025.
// - The holidays are those in force in the year of each day, by the laws
//   from 1949 (NationalHolidays::ByLaw). 29 June moves a deadline for an act
//   done in Rome in the years the law makes it a holiday there: until 1976
//   (everywhere then) and from 1986, not from 1977 to 1985. The patron days
//   of other comuni and one's own days off do not move procedural terms:
//   they are counted only when asked for, and a step says so.
// - A term ending on a holiday or on a Sunday moves to the next day that is
//   neither. With the Saturday rule, a term ending on a Saturday from
//   01/03/2006 on moves the same way, and such Saturdays are passed over like
//   Sundays during any move: a Friday holiday moves to the Monday. From
//   01/03/2006 to 03/07/2009 the rule held only for proceedings begun after
//   01/03/2006: a step says so when a Saturday of those years is passed over.
// - The summer suspension, each summer by the rule of its own year (the
//   table of SummerSuspensionOf): none until 1964; 1965 to 1969 not known,
//   so that a term running through any day from 1 August to 15 September of
//   those years is refused; 1 August to 15 September from 1970 to 2014;
//   1 to 31 August from 2015. A term in days skips its days; a term in months
//   or years gets its length added.
// - A term whose running would begin inside the suspension (the start the
//   day before its first day) begins on the day after it, which is counted:
//   a term in months ends on the day matching that first day, 6 mesi dal
//   31/07/2016 -> dal 01/09/2016 -> 01/03/2017; until 2014 it begins on
//   16 September. A start on one of its days, the last included (a decision
//   filed during the period), begins there too: 30 days from 10/08/2025 end
//   on 30/09/2025, 6 mesi dal 26/08/2016 or dal 31/08/2016 -> 01/03/2017.
// - Backward terms ("a ritroso") count back from the hearing day, which is
//   not counted. A last day that falls on a holiday, a Sunday or, under the
//   Saturday rule, a Saturday moves to the nearest earlier working day, never
//   later. The suspension applies backwards as it does forwards.
// - Dates lie from 01/06/1949, when the first law on holidays took effect, to
//   31/12/2100: the start, and the deadline once moved.
//
// How the rules meet where they alone do not settle a case:
// - Counting back from a hearing inside the suspension starts from the
//   suspension's first day, which it does not count:
//   20 giorni a ritroso dal 20/08/2025 -> dal 01/08/2025 -> 12/07/2025, a
//   Saturday -> 11/07/2025.
// - A term meets a suspension when its end, as counted so far, reaches the
//   suspension's first day (backwards: its last day). Each one met adds its
//   length, in days and in months alike, and the longer end may meet the
//   next summer's: 400 giorni dal 15/07/2025 -> 19/08/2026 + 31 + 31 ->
//   20/10/2026. For a term in days this is exactly skipping the suspended
//   days. A term in months whose end falls inside the suspension meets it:
//   1 mese dal 10/07/2025 -> 10/08/2025 -> 10/09/2025.
// - The Saturday rule looks at the Saturday the term ends on: 25/02/2006
//   stays (with a step that says why), 04/03/2006 -> 06/03/2006. It is
//   the same for backward terms; without it, a backward term ending on a
//   Sunday moves to the Saturday before.
// - Moves look at holidays and weekdays only, not at the suspension: a term
//   ending on Saturday 31/07/2027 moves to Monday 02/08/2027. Whether the
//   suspension then carries it to September the courts have not settled:
//   the earlier date is kept, and a step says so.
//
// Nothing here throws.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quorvane/HolidayCalendar.h"
#include "quorvane/Outcome.h"
#include "quorvane/SerialDate.h"

namespace quorvane {

// The first day a deadline may start or end on: L. 260/1949, the first law
// on holidays, took effect that day. The last day is 31/12 of the last year.
inline constexpr CivilDate kDeadlineFirstDay{1949, 6, 1};
inline constexpr int kDeadlineLastYear = 2100;

// The first day on which a term ending on a Saturday moves (L. 263/2005), and
// the first on which it moves in proceedings pending before then (L. 69/2009).
inline constexpr CivilDate kSaturdayRuleFrom{2006, 3, 1};
inline constexpr CivilDate kSaturdayRuleForPendingFrom{2009, 7, 4};

// One line, for the help page and the window beside the result.
inline constexpr std::string_view kDeadlineNote =
    "La scadenza segue le regole generali dei termini processuali (art. 155 c.p.c. e legge "
    "742/1969 sulla sospensione feriale); le regole speciali di un singolo procedimento "
    "prevalgono su questo calcolo.";

enum class TermUnit { Days, Months, Years };

// "giorni", "mesi", "anni".
std::string_view TermUnitName(TermUnit unit);
// The unit of one of those names, singular or plural, in any case; nullopt
// for anything else.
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
  bool actInRome = false;  // the act is done in Rome: 29 June by its law
};

// The summer suspension of one year.
enum class SuspensionKind {
  None,     // no suspension: before 1965
  Unknown,  // L. 818/1965 suspended terms, for a period not known: 1965 to 1969
  Known,    // from 1970
};
struct SummerSuspension {
  SuspensionKind kind = SuspensionKind::None;
  DayNumber first = 0;  // 01/08
  DayNumber last = 0;   // 31/08 from 2015, 15/09 before; for Unknown, 15/09
  int days = 0;         // 31 or 46; 0 unless Known
};
// The suspension of a year from 1949 to 2100.
SummerSuspension SummerSuspensionOf(int year);

enum class DeadlineStepKind {
  // Forward: from is the start given when it is suspended, else the day after
  // it, the suspension's first day, where the running would have begun; to
  // is the day after the suspension, the term's first day.
  //   "26/08/2016 cade nella sospensione feriale: il termine decorre dal 01/09/2016"
  //   "01/08/2016 cade nella sospensione feriale: il termine decorre dal 01/09/2016"
  //     (from 31/07/2016)
  StartAfterSuspension,
  // Backward: from is the hearing, to the suspension's first day, which the
  // count goes back from.
  //   "20/08/2025 cade nella sospensione feriale: il termine si conta a ritroso dal 01/08/2025"
  StartBeforeSuspension,
  // The day the count reaches before any suspension or move: from and to are
  // that day.
  //   "termine naturale 14/08/2025"
  NaturalEnd,
  // A suspension the term meets: from and to its first and last day, days
  // its length, reached the end it carries the count to. The year is shown
  // when the steps hold more than one.
  //   "sospensione feriale 01/08–31/08: +31 giorni"
  //   "sospensione feriale 01/08–31/08/2026: +31 giorni"
  //   "sospensione feriale 01/08–31/08: 31 giorni non contati, termine anticipato al 21/07/2025"
  Suspension,
  // from is the end reached, a day off, and to the next working day; the
  // text names each day passed over.
  //   "14/09/2025 è domenica: prorogato al 15/09/2025"
  //   "05/12/2015 è sabato, 06/12 domenica, 07/12 festa patronale di Milano (Sant'Ambrogio),
  //    08/12 festivo (Immacolata Concezione): prorogato al 09/12/2015"
  MovedLater,
  // Backward: from is the end reached, a day off, and to the nearest earlier
  // working day.
  //   "06/01/2027 è festivo (Epifania): anticipato al 05/01/2027"
  MovedEarlier,
  // The Saturday rule is on, and the term ends on a Saturday before it held:
  // from and to are that Saturday.
  //   "25/02/2006 è sabato: la regola del sabato vale dal 01/03/2006"
  SaturdayRuleNotInForce,
  // A move passed over a Saturday from 01/03/2006 to 03/07/2009, when the
  // rule held only for proceedings begun after 01/03/2006: from and to are
  // that Saturday.
  //   "vale per i procedimenti iniziati dopo il 01/03/2006 (legge 263/2005); per quelli già
  //    pendenti dal 04/07/2009 (legge 69/2009, art. 58)"
  SaturdayRuleForNewProceedings,
  // A forward move ended inside the suspension: from is that day, to the
  // day the suspension's end would carry it to, were it to apply.
  //   "01/08/2022 cade nella sospensione feriale: la giurisprudenza non ha deciso se il
  //    termine prorogato slitti alla fine della sospensione (01/09/2022); per prudenza vale
  //    il 01/08/2022"
  MovedIntoSuspension,
  // A comune's patron day counted on request: from and to are its day in
  // the deadline's year.
  //   "la festa patronale di Milano (07/12) non proroga i termini processuali (Cass.
  //    17079/2007): contata su richiesta"
  PatronDayOnRequest,
  // One's own days off counted on request.
  //   "i giorni di riposo propri non prorogano i termini processuali: contati su richiesta"
  OwnDaysOnRequest,
};

struct DeadlineStep {
  DeadlineStepKind kind = DeadlineStepKind::NaturalEnd;
  DayNumber from = 0;
  DayNumber to = 0;
  std::int64_t days = 0;  // Suspension: the days it adds; 0 for the other kinds
  std::string text;       // as the user reads it
  DayNumber reached = 0;  // Suspension: the end it carries the count to; 0 for the others
  friend bool operator==(const DeadlineStep&, const DeadlineStep&) = default;
};

struct Deadline {
  DayNumber day = 0;
  // In the order a lawyer reads them: a start moved out of the suspension,
  // the natural end, each suspension met, the move to a working day, then
  // the notes on the rules of the move and the days counted on request.
  std::vector<DeadlineStep> steps;
};

enum class DeadlineError {
  None,
  StartOutOfRange,     // the start lies outside 01/06/1949 to 31/12/2100
  AmountNotPositive,   // an amount of 0
  AmountNegative,      // an amount below 0: a backward term is asked for as such
  EndOutOfRange,       // the deadline, or the day it moves to, lies outside them
  SuspensionNotKnown,  // the term runs through a summer of 1965 to 1969
};

// The reason in Italian, for the command line and the window; empty for None.
//   "la scadenza cade fuori dal periodo dal 01/06/1949 al 31/12/2100"
std::string_view DeadlineErrorMessage(DeadlineError error);

// The deadline, or why there is none (never DeadlineError::None).
using DeadlineOutcome = Outcome<Deadline, DeadlineError>;

// The deadline of a term, on the national holidays by the law of each year.
// The local days of localDays (its national list is not read) are counted
// on request: a comune's patron day and one's own days, each with its
// warning step, except Roma's patron day, which stands for the act done in
// Rome (as actInRome) and needs no warning.
DeadlineOutcome ComputeDeadline(const DeadlineRequest& request,
                                const HolidayCalendar& localDays = HolidayCalendar());

}  // namespace quorvane
