// scadenza DATE N [giorni|mesi|anni]: the deadline of a term and every rule
// that led to it.
//
//   15/09/2025
//   termine naturale 14/09/2025
//   sospensione feriale 01/08–31/08: +31 giorni
//   14/09/2025 è domenica: prorogato al 15/09/2025
//
// JSON: {"Result":"2025-09-15","Steps":["termine naturale 14/09/2025",...]}
#include "Commands.h"
#include "DateArgument.h"
#include "Diagnostics.h"
#include "FieldInput.h"
#include "LocalHolidays.h"
#include "Output.h"
#include "quorvane/Deadline.h"

namespace quorvane::cli {

namespace {

// The steps may name a day off by the comment of a --festivi file, written
// by the user: bytes a terminal would act on are shown escaped.
std::string StepsText(const Deadline& deadline, bool iso) {
  std::string out = DateResultText(CivilOf(SerialDate(deadline.day)), iso, false);
  for (const DeadlineStep& step : deadline.steps) out += EscapedControls(step.text) + '\n';
  return out;
}

std::string StepsJson(const Deadline& deadline) {
  std::string out = "{\"Result\":" + JsonString(IsoDateText(CivilOf(SerialDate(deadline.day))));
  out += ",\"Steps\":[";
  for (std::size_t i = 0; i < deadline.steps.size(); ++i) {
    if (i > 0) out += ',';
    out += JsonString(deadline.steps[i].text);
  }
  out += "]}\n";
  return out;
}

}  // namespace

CommandOutcome RunDeadlineCommand(const Arguments& args, SerialDate now) {
  DeadlineRequest request;
  if (args.positionals.size() > 2) {
    const std::string_view unitText = TrimBlanks(args.positionals[2]);
    const std::optional<TermUnit> unit = ParseTermUnit(unitText);
    if (!unit) {
      return UsageError(args.command, UnknownTermUnitMessage(unitText));
    }
    request.unit = *unit;
  }
  const std::string_view amountText = TrimBlanks(args.positionals.at(1));
  const std::optional<std::int64_t> amount = ParseCount(amountText);
  if (!amount) {
    return UsageError(args.command,
                      "N deve essere un numero intero, non '" + std::string(amountText) + "'");
  }
  const CalendarOrFailure holidays = LocalCalendar(args);
  if (!holidays.calendar) return holidays.failure;
  const DayOrFailure start = ReadDateArgument(args, 0, now);
  if (!start.day) return AfterWarnings(holidays.warnings, start.failure);

  request.start = *start.day;
  request.amount = *amount;
  request.direction = args.backward ? TermDirection::Backward : TermDirection::Forward;
  request.summerSuspension = !args.withoutSuspension;
  request.saturdayRule = !args.withoutSaturdayRule;
  const DeadlineOutcome outcome = ComputeDeadline(request, *holidays.calendar);
  if (!outcome) {
    const std::size_t atFault = outcome.Error() == DeadlineError::StartOutOfRange ? 0 : 1;
    std::string message(DeadlineErrorMessage(outcome.Error()));
    // A term before a hearing is asked for by its direction, not by its sign.
    if (outcome.Error() == DeadlineError::AmountNegative)
      message += ": per un termine a ritroso usare --ritroso";
    return AfterWarnings(holidays.warnings,
                         InputError(message, ArgumentName(args.command, atFault)));
  }
  return AfterWarnings(
      holidays.warnings,
      {kExitOk, args.json ? StepsJson(*outcome) : StepsText(*outcome, args.iso), {}});
}

}  // namespace quorvane::cli
