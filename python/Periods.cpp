// periodo and periodo_ore: the figures of "Calcola" in the "Data" and
// "Data+Ora" modes for every pair of an array of starts and one of ends,
// named as the keys of quorvane-calc batch --json.
#include <array>
#include <string>
#include <vector>

#include "Arrays.h"
#include "Calendar.h"
#include "Module.h"
#include "Rows.h"
#include "quorvane/CalcCommand.h"
#include "quorvane/Messages.h"

namespace quorvane::python {

namespace {

// The figures of each mode, in the order of the batch's columns.
constexpr std::array<Figure, 9> kDateFigures = {
    Figure::Years,       Figure::Months,    Figure::Days,    Figure::TotalDays, Figure::Weeks,
    Figure::WorkingDays, Figure::Saturdays, Figure::Sundays, Figure::Holidays,
};
constexpr std::array<Figure, 6> kTimeFigures = {
    Figure::Hours,      Figure::Minutes,      Figure::Seconds,
    Figure::TotalHours, Figure::TotalMinutes, Figure::TotalSeconds,
};

// Row codes: 1 + CalcError for a refused pair, then a missing date.
constexpr std::uint8_t CodeOf(CalcError error) {
  return static_cast<std::uint8_t>(static_cast<int>(error));
}
constexpr std::uint8_t kMissingCode = CodeOf(CalcError::InvalidEndYear) + 1;

constexpr const char* kMissingMessage = "data mancante";

std::vector<std::string> PeriodMessages() {
  std::vector<std::string> messages(kMissingCode + 1);
  for (int e = 1; e < kMissingCode; ++e) {
    messages[e] = OneLineMessage(CalcErrorMessage(static_cast<CalcError>(e)));
  }
  messages[kMissingCode] = kMissingMessage;
  return messages;
}

struct PeriodCall {
  bool withTime = false;
  bool wholeDay = false;
  bool saturdayIsHoliday = false;
  HolidayCalendar calendar;
};

bool InEntryYears(std::int64_t day) {
  return day >= FirstEntryDay() && day <= LastEntryDay();
}

py::dict RunPeriods(const py::object& starts, const py::object& ends, const PeriodCall& call,
                    const py::object& thread) {
  const DateArray start(starts, "inizio"), end(ends, "fine");
  RequireSameShape(start, end);
  const unsigned threads = ThreadCount(thread);
  const std::size_t rows = start.size();

  std::vector<Figure> figures(kDateFigures.begin(), kDateFigures.end());
  if (call.withTime) figures.insert(figures.end(), kTimeFigures.begin(), kTimeFigures.end());
  std::vector<py::array_t<std::int64_t>> columns;
  std::vector<std::int64_t*> out;
  for (std::size_t k = 0; k < figures.size(); ++k) {
    columns.push_back(NewArray<std::int64_t>(start.shape()));
    out.push_back(columns.back().mutable_data());
  }
  RowCodes codes(rows, 0);
  // A time of day given to a date function, or a part of a second to a
  // date-and-time one, is a mistake in the caller's data, not a row's fault.
  FirstRefusal startRefused, endRefused;

  ForEachRowRange(rows, threads, [&](std::size_t first, std::size_t last) {
    for (std::size_t i = first; i < last; ++i) {
      std::int64_t dayS = 0, dayE = 0, secondS = 0, secondE = 0;
      const DateValue s = start.Read(i, dayS, secondS);
      const DateValue e = end.Read(i, dayE, secondE);
      const auto refused = [&call](DateValue v) {
        return v == DateValue::PartOfSecond || (!call.withTime && v == DateValue::DateAndTime);
      };
      CalcFigures row;
      if (refused(s) || refused(e)) {
        if (refused(s)) startRefused.Record(i);
        if (refused(e)) endRefused.Record(i);
        row.error = CalcError::IncompleteData;
      } else if (s == DateValue::Missing || e == DateValue::Missing) {
        codes[i] = kMissingCode;
      } else if (!InEntryYears(dayS) || !InEntryYears(dayE)) {
        row.error = CheckTypedDates(CivilOfDay(dayS), CivilOfDay(dayE));
      } else if (call.withTime) {
        row = DateAndTimeFigures(
            SerialDate(static_cast<double>(dayS)), static_cast<double>(secondS) / kSecondsPerDay,
            SerialDate(static_cast<double>(dayE)), static_cast<double>(secondE) / kSecondsPerDay,
            call.saturdayIsHoliday, call.calendar);
      } else {
        row = DateOnlyFigures(SerialDate(static_cast<double>(dayS)),
                              SerialDate(static_cast<double>(dayE)), call.wholeDay,
                              call.saturdayIsHoliday, call.calendar);
      }
      if (!row.Ok()) codes[i] = CodeOf(row.error);
      for (std::size_t k = 0; k < figures.size(); ++k) out[k][i] = row.Value(figures[k]);
    }
  });

  if (startRefused.Any() || endRefused.Any()) {
    const bool startFirst = startRefused.row() <= endRefused.row();
    const DateArray& at = startFirst ? start : end;
    const std::size_t row = startFirst ? startRefused.row() : endRefused.row();
    throw py::value_error(at.Describe(row) +
                          (call.withTime
                               ? ": periodo_ore conta a secondi interi, senza frazioni di secondo"
                               : ": una data va data a mezzanotte, senza ora del giorno; per date "
                                 "e ore c'è periodo_ore"));
  }

  py::dict result;
  for (std::size_t k = 0; k < figures.size(); ++k) result[SlotOf(figures[k]).name] = columns[k];
  static const std::vector<std::string> messages = PeriodMessages();
  PutErrors(result, start.shape(), codes, messages);
  return result;
}

constexpr const char* kPeriodoDoc =
    R"(Le cifre di "Calcola" nel modo "Data" per ogni coppia di date.

inizio, fine: array della stessa forma di datetime64[D], oppure [s] o
[ns] (quello di pandas) a mezzanotte; l'ordine delle due date non conta.
Un valore con un'ora del giorno solleva ValueError che ne dice l'indice.

Restituisce un dict di array di interi con i nomi delle chiavi di
quorvane-calc batch --json: Years, Months, Days, TotalDays, Weeks,
WorkingDays, Saturdays, Sundays, Holidays; e inoltre Errore, un array
booleano delle righe in errore, e Messaggio, il loro messaggio (None
nelle righe senza errore). Una data mancante (NaT) dà "data mancante";
una data fuori dagli anni dal 1000 al 2100 dà il messaggio di batch.
Le cifre delle righe in errore sono 0.

giorno_intero: la data di fine conta come giorno intero.
sabato_festivo: i sabati contano come festivi.
patrono, festivi: come in Calendario; calendario: un Calendario già
fatto, al posto di patrono e festivi.
thread: quanti thread usare (None: uno per CPU); il GIL è rilasciato.

>>> quorvane.periodo(numpy.array(["2005-01-01"], "datetime64[D]"),
...                  numpy.array(["2005-12-31"], "datetime64[D]"))["WorkingDays"]
array([303]))";

constexpr const char* kPeriodoOreDoc =
    R"(Le cifre di "Calcola" nel modo "Data+Ora" per ogni coppia di momenti.

inizio, fine: array della stessa forma di datetime64[s] o [ns], a
secondi interi (anche datetime64[D], a mezzanotte). Una frazione di
secondo solleva ValueError che ne dice l'indice.

Restituisce un dict di array di interi con le chiavi di quorvane-calc
batch --datetime --json: Years, Months, Days, TotalDays, Weeks,
WorkingDays, Saturdays, Sundays, Holidays, Hours, Minutes, Seconds,
TotalHours, TotalMinutes, TotalSeconds; e Errore e Messaggio come in
periodo.

sabato_festivo, patrono, festivi, calendario, thread: come in periodo.)";

}  // namespace

void DefinePeriods(py::module_& module) {
  module.def(
      "periodo",
      [](const py::object& inizio, const py::object& fine, bool giornoIntero, bool sabatoFestivo,
         const py::object& patrono, const py::object& festivi, const py::object& calendario,
         const py::object& thread) {
        PeriodCall call;
        call.wholeDay = giornoIntero;
        call.saturdayIsHoliday = sabatoFestivo;
        call.calendar = CalendarOfCall(calendario, patrono, festivi);
        return RunPeriods(inizio, fine, call, thread);
      },
      kPeriodoDoc, py::arg("inizio"), py::arg("fine"), py::kw_only(),
      py::arg("giorno_intero") = false, py::arg("sabato_festivo") = false,
      py::arg("patrono") = py::none(), py::arg("festivi") = py::none(),
      py::arg("calendario") = py::none(), py::arg("thread") = py::none());
  module.def(
      "periodo_ore",
      [](const py::object& inizio, const py::object& fine, bool sabatoFestivo,
         const py::object& patrono, const py::object& festivi, const py::object& calendario,
         const py::object& thread) {
        PeriodCall call;
        call.withTime = true;
        call.saturdayIsHoliday = sabatoFestivo;
        call.calendar = CalendarOfCall(calendario, patrono, festivi);
        return RunPeriods(inizio, fine, call, thread);
      },
      kPeriodoOreDoc, py::arg("inizio"), py::arg("fine"), py::kw_only(),
      py::arg("sabato_festivo") = false, py::arg("patrono") = py::none(),
      py::arg("festivi") = py::none(), py::arg("calendario") = py::none(),
      py::arg("thread") = py::none());
}

}  // namespace quorvane::python
