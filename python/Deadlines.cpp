// scadenza and patroni: one deadline with every rule it applied, as
// quorvane-calc scadenza --json gives it, and the table of patron saints, as
// quorvane-calc patroni --json gives it.
#include <pybind11/stl.h>

#include <string>

#include "Arrays.h"
#include "Calendar.h"
#include "Module.h"
#include "quorvane/CalcCommand.h"
#include "quorvane/Deadline.h"
#include "quorvane/Messages.h"
#include "quorvane/Patroni.h"

namespace quorvane::python {

namespace {

// Python's datetime.date covers the years 1 to 9999; its constructor raises ValueError for a day
// outside them.
py::object DateOfDay(DayNumber day) {
  const CivilDate date = CivilOf(SerialDate(day));
  return py::module_::import("datetime").attr("date")(date.year, date.month, date.day);
}

// Checks the unit first, then builds the calendar, then reads the date, so a wrong unit is
// reported before any file is opened. The computation follows without the GIL, and its outcome
// becomes a dict or a ValueError.
py::dict Deadline(const py::object& data, std::int64_t amount, const std::string& unit,
                  bool backward, bool withoutSuspension, bool withoutSaturdayRule,
                  const py::object& patrono, const py::object& festivi) {
  DeadlineRequest request;
  const std::optional<TermUnit> term = ParseTermUnit(unit);
  if (!term) throw py::value_error(UnknownTermUnitMessage(unit));
  // No Calendario is taken here, and the final false selects today's list of national holidays for
  // every year.
  const HolidayCalendar calendar = CalendarOfCall(py::none(), patrono, festivi, false);

  // One date, whatever form Python gives it in: a date, a datetime64, a
  // pandas Timestamp, an ISO text.
  const DateArray start(py::module_::import("numpy").attr("datetime64")(data), "data");
  std::int64_t day = 0, second = 0;
  // numpy.datetime64 makes a single value, so row 0 is the one to read. Midnight counts as a plain
  // date: "2025-07-15T00:00:00" passes and "2025-07-15T08:00:00" is refused. A text such as
  // "2025-07" gets the unit of months and has already been refused by DateArray.
  switch (start.Read(0, day, second)) {
    case DateValue::Missing:
      throw py::value_error("data mancante");
    case DateValue::DateAndTime:
    case DateValue::PartOfSecond:
      throw py::value_error(start.Describe(0) +
                            ": una data va data a mezzanotte, senza ora del giorno");
    case DateValue::Date:
      break;
  }
  const CivilDate civil = CivilOfDay(day);
  // The check takes a pair of dates, so the one date stands in both places. It comes before the
  // cast to DayNumber below, while day still has its full 64 bits.
  if (const CalcError error = CheckTypedDates(civil, civil); error != CalcError::None) {
    throw py::value_error(OneLineMessage(CalcErrorMessage(error)));
  }

  request.start = static_cast<DayNumber>(day);
  request.amount = amount;
  request.unit = *term;
  request.direction = backward ? TermDirection::Backward : TermDirection::Forward;
  // The keywords switch rules off while the request switches them on, hence the negations: a call
  // that names neither keeps both the summer suspension and the Saturday rule.
  request.summerSuspension = !withoutSuspension;
  request.saturdayRule = !withoutSaturdayRule;
  // The lambda bounds the time without the GIL: it is taken back on return, before the lines below
  // create Python objects. Inside, only the C++ request and calendar may be touched.
  const DeadlineOutcome outcome = [&request, &calendar] {
    py::gil_scoped_release released;
    return ComputeDeadline(request, calendar);
  }();
  if (!outcome) {
    std::string message(DeadlineErrorMessage(outcome.Error()));
    // The command line's pointer, in the words of a call.
    if (outcome.Error() == DeadlineError::AmountNegative) {
      // The hint names the Python keyword, since a negative n is the likely way to ask for a term
      // counted backward.
      message += ": per un termine a ritroso usare ritroso=True";
    }
    throw py::value_error(message);
  }
  py::list steps;
  for (const DeadlineStep& step : outcome->steps) steps.append(step.text);
  py::dict result;
  result["Result"] = DateOfDay(outcome->day);
  result["Steps"] = steps;
  return result;
}

// Builds new rows at each call, so a script may change what it receives without touching the
// table.
py::list PatronTable() {
  py::list rows;
  for (const PatronHoliday& row : PatronHolidays()) {
    py::dict item;
    // Each text is passed with its length, so it need not end in a zero byte.
    item["comune"] = py::str(row.comune.data(), row.comune.size());
    item["sigla"] = py::str(row.sigla.data(), row.sigla.size());
    item["regola"] = py::str(row.regola.data(), row.regola.size());
    item["festa"] = py::str(row.festa.data(), row.festa.size());
    rows.append(item);
  }
  return rows;
}

}  // namespace

void DefineDeadlines(py::module_& module) {
  // The py::arg entries follow the order of Deadline's parameters, and pybind11 pairs them by
  // position: a parameter added or moved there has to be added or moved here. After kw_only the
  // arguments must be named, so the three switches cannot be mixed up in a call.
  module.def("scadenza", &Deadline,
             R"(La scadenza di un termine processuale, con ogni regola applicata, come
quorvane-calc scadenza --json.

data: la data da cui il termine decorre (o l'udienza, con ritroso):
datetime.date, numpy.datetime64, pandas.Timestamp a mezzanotte o testo
ISO ("2025-07-15"). n: la durata; unita: "giorni", "mesi" o "anni".
ritroso: il termine si conta a ritroso dall'udienza.
senza_sospensione: senza la sospensione feriale.
senza_sabato: un termine che cade di sabato non si proroga.
patrono, festivi: come in Calendario.

Restituisce un dict: Result, la scadenza (datetime.date), e Steps,
l'elenco dei passi come la riga di comando li scrive. Un argomento
rifiutato solleva ValueError con il messaggio della riga di comando.

>>> quorvane.scadenza(datetime.date(2025, 7, 15), 30)["Result"]
datetime.date(2025, 9, 15))",
             py::arg("data"), py::arg("n"), py::arg("unita") = "giorni", py::kw_only(),
             py::arg("ritroso") = false, py::arg("senza_sospensione") = false,
             py::arg("senza_sabato") = false, py::arg("patrono") = py::none(),
             py::arg("festivi") = py::none());
  module.def("patroni", &PatronTable,
             R"(La tabella delle feste patronali dei capoluoghi di provincia che patrono
conosce, una riga per festa, come quorvane-calc patroni --json: un elenco
di dict con comune, sigla, regola e festa.

>>> pandas.DataFrame(quorvane.patroni()).head(1)
      comune sigla regola        festa
0  Agrigento    AG  25/02  San Gerlando)");
}

}  // namespace quorvane::python
