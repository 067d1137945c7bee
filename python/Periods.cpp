// periodo and periodo_ore: the figures of "Calcola" in the "Data" and
// "Data+Ora" modes for every pair of an array of starts and one of ends,
// named as the keys of quorvane-calc batch --json.
#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "Arrays.h"
#include "Calendar.h"
#include "Diagnostics.h"
#include "FieldInput.h"
#include "InputCause.h"
#include "ItalianTime.h"
#include "Module.h"
#include "Rows.h"
#include "quorvane/CalcCommand.h"
#include "quorvane/LegalTime.h"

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

// The messages of the codes: a refused pair's is its own (RefusedRowMessage),
// a missing date's the same for every row.
std::vector<std::string> PeriodMessages() {
  std::vector<std::string> messages(kMissingCode + 1);
  messages[kMissingCode] = kMissingMessage;
  return messages;
}

// What batch says of a refused row, written as a script writes the pair for
// it (ISO 8601, to the second for date-and-time periods): the calculation's
// message with the side at fault and why, in the command line's own words.
std::string RefusedRowMessage(const DateArray& start, const DateArray& end, std::size_t row,
                              bool withTime, CalcError error) {
  const std::string from = start.IsoText(row, withTime), to = end.IsoText(row, withTime);
  const cli::NowTexts none;  // an ISO text is never the clock's word
  CalcInput input;
  input.mode = withTime ? CalcMode::DateAndTime : CalcMode::DateOnly;
  cli::PutPeriodFields(from, to, withTime, input, none);
  return cli::MessageLine(CalcErrorMessage(error), cli::FaultOf(input, error, from, to, none));
}

// The figures that are day counts, which DateOnlyDayCounts gives alone.
constexpr std::array<Figure, 4> kCountFigures = {
    Figure::WorkingDays,
    Figure::Saturdays,
    Figure::Sundays,
    Figure::Holidays,
};

std::int64_t CountOf(const DayCounts& counts, Figure figure) {
  switch (figure) {
    case Figure::WorkingDays:
      return counts.workingDays;
    case Figure::Saturdays:
      return counts.saturdays;
    case Figure::Sundays:
      return counts.sundays;
    default:
      return counts.holidays;
  }
}

template <std::size_t N>
bool Holds(const std::array<Figure, N>& figures, Figure figure) {
  return std::find(figures.begin(), figures.end(), figure) != figures.end();
}

// What really passed in a date-and-time period, the members batch --json adds
// after the figures.
constexpr const char* kElapsedName = "ElapsedSeconds";
constexpr const char* kChangesName = "LegalTimeChanges";

// The columns a call asks for with cifre=, in its order; all of the mode's
// for None.
struct Columns {
  std::vector<Figure> figures;
  bool elapsed = false;            // ElapsedSeconds
  bool changes = false;            // LegalTimeChanges
  std::vector<std::string> order;  // every name, in the result's order
};

// Raises ValueError for a name the mode has no column for.
Columns ChosenColumns(const py::object& chosen, bool withTime) {
  std::vector<std::string> all;
  for (const Figure f : kDateFigures) all.emplace_back(SlotOf(f).name);
  if (withTime) {
    for (const Figure f : kTimeFigures) all.emplace_back(SlotOf(f).name);
    all.emplace_back(kElapsedName);
    all.emplace_back(kChangesName);
  }
  std::vector<std::string> names = all;
  if (!chosen.is_none()) {
    std::string listed;
    for (const std::string& name : all) listed += (listed.empty() ? "" : ", ") + name;
    names.clear();
    const py::object items = py::isinstance<py::str>(chosen) ? py::make_tuple(chosen) : chosen;
    for (const py::handle item : items) {
      const std::string name = TextOf(item);
      if (!py::isinstance<py::str>(item) || std::find(all.begin(), all.end(), name) == all.end()) {
        throw py::value_error("cifra sconosciuta " + std::string(py::repr(item)) +
                              ": le cifre di " + (withTime ? "periodo_ore" : "periodo") + " sono " +
                              listed);
      }
      if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
  }
  Columns columns;
  columns.order = names;
  for (const std::string& name : names) {
    if (name == kElapsedName) {
      columns.elapsed = true;
    } else if (name == kChangesName) {
      columns.changes = true;
    } else {
      for (const FigureSlot& slot : FigureSlots()) {
        if (name == slot.name) columns.figures.push_back(slot.figure);
      }
    }
  }
  return columns;
}

// The official time of Italy, which tells what really passed; raises when the
// system's time-zone database cannot tell it.
const WallClockZone& OfficialTime() {
  const LoadedZone& italy = ItalianTime();
  if (italy.zone == nullptr) {
    throw std::runtime_error(std::string("ore effettive non calcolate: ") + italy.reason);
  }
  return *italy.zone;
}

// The changes of legal time of every row as tuples of their ISO texts; the
// rows without any share the empty tuple.
py::array ChangesOfRows(const Shape& shape, const std::vector<std::span<const OffsetChange>>& rows,
                        unsigned threads) {
  py::array changes = ObjectArray(shape, py::tuple(), threads);
  auto** out = static_cast<PyObject**>(changes.mutable_data());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].empty()) continue;
    py::tuple texts(rows[i].size());
    for (std::size_t k = 0; k < rows[i].size(); ++k) {
      char text[kOffsetChangeRoom];
      texts[k] =
          py::str(text, static_cast<std::size_t>(WriteOffsetChange(text, rows[i][k]) - text));
    }
    Py_DECREF(out[i]);
    out[i] = texts.release().ptr();
  }
  return changes;
}

struct PeriodCall {
  bool withTime = false;
  bool wholeDay = false;
  bool saturdayIsHoliday = false;
  HolidayCalendar calendar;
};

py::dict RunPeriods(const py::object& starts, const py::object& ends, const PeriodCall& call,
                    const py::object& chosen, const py::object& thread) {
  const DateArray start(starts, "inizio"), end(ends, "fine");
  RequireSameShape(start, end);
  const Columns columns = ChosenColumns(chosen, call.withTime);
  const std::vector<Figure>& figures = columns.figures;
  const WallClockZone* zone = columns.elapsed || columns.changes ? &OfficialTime() : nullptr;
  const unsigned threads = ThreadCount(thread);
  const std::size_t rows = start.size();
  // Working days and the like alone cost a fraction of every figure.
  const bool countsOnly =
      !call.withTime &&
      std::all_of(figures.begin(), figures.end(), [](Figure f) { return Holds(kCountFigures, f); });

  std::vector<py::array_t<std::int64_t>> figureColumns;
  std::vector<std::int64_t*> out;
  for (std::size_t k = 0; k < figures.size(); ++k) {
    figureColumns.push_back(NewArray<std::int64_t>(start.shape()));
    out.push_back(figureColumns.back().mutable_data());
  }
  py::array_t<std::int64_t> elapsedColumn =
      NewArray<std::int64_t>(columns.elapsed ? start.shape() : Shape{0});
  std::int64_t* elapsed = columns.elapsed ? elapsedColumn.mutable_data() : nullptr;
  std::vector<std::span<const OffsetChange>> changes(columns.changes ? rows : 0);
  RowCodes codes(start.shape());
  // A time of day given to a date function, or a part of a second to a
  // date-and-time one, is a mistake in the caller's data, not a row's fault.
  FirstRefusal startRefused, endRefused;

  ForEachRowRange(rows, threads, [&](std::size_t first, std::size_t last) {
    // Locals, which the writes of the results cannot touch: the compiler
    // keeps them in registers rather than reading them again after each.
    const DateReader starts = start.Reader(), ends = end.Reader();
    const std::int64_t firstDay = FirstEntryDay(), lastDay = LastEntryDay();
    const bool withTime = call.withTime, wholeDay = call.wholeDay;
    const bool saturdays = call.saturdayIsHoliday;
    std::array<Figure, kTimeFigures.size() + kDateFigures.size()> chosen{};
    std::array<std::int64_t*, chosen.size()> columnRows{};
    const std::size_t count = figures.size();
    std::copy(figures.begin(), figures.end(), chosen.begin());
    std::copy(out.begin(), out.end(), columnRows.begin());
    const auto refused = [withTime](DateValue v) {
      return v == DateValue::PartOfSecond || (!withTime && v == DateValue::DateAndTime);
    };
    for (std::size_t i = first; i < last; ++i) {
      std::int64_t dayS = 0, dayE = 0, secondS = 0, secondE = 0;
      const DateValue s = starts.Read(i, dayS, secondS);
      const DateValue e = ends.Read(i, dayE, secondE);
      std::uint8_t code = 0;
      if (refused(s) || refused(e)) {
        if (refused(s)) startRefused.Record(i);
        if (refused(e)) endRefused.Record(i);
        code = kMissingCode;  // raised below, whatever the code
      } else if (s == DateValue::Missing || e == DateValue::Missing) {
        code = kMissingCode;
      } else if (dayS < firstDay || dayS > lastDay || dayE < firstDay || dayE > lastDay) {
        code = CodeOf(CheckTypedDates(CivilOfDay(dayS), CivilOfDay(dayE)));
      }
      codes.Set(i, code);
      if (code != 0) {
        for (std::size_t k = 0; k < count; ++k) columnRows[k][i] = 0;
        if (elapsed != nullptr) elapsed[i] = 0;
        continue;
      }
      const SerialDate dateS(static_cast<double>(dayS)), dateE(static_cast<double>(dayE));
      if (countsOnly) {
        const DayCounts counts =
            DateOnlyDayCounts(static_cast<DayNumber>(dayS), static_cast<DayNumber>(dayE), wholeDay,
                              saturdays, call.calendar);
        for (std::size_t k = 0; k < count; ++k) columnRows[k][i] = CountOf(counts, chosen[k]);
        continue;
      }
      const CalcFigures row =
          withTime ? DateAndTimeFigures(dateS, static_cast<double>(secondS) / kSecondsPerDay, dateE,
                                        static_cast<double>(secondE) / kSecondsPerDay, saturdays,
                                        call.calendar)
                   : DateOnlyFigures(dateS, dateE, wholeDay, saturdays, call.calendar);
      for (std::size_t k = 0; k < count; ++k) columnRows[k][i] = row.Value(chosen[k]);
      if (zone != nullptr) {
        const ZoneSpan span = zone->Between(*row.wallClock);
        if (elapsed != nullptr) elapsed[i] = span.elapsedSeconds;
        if (!changes.empty()) changes[i] = span.changes;
      }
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
  for (const std::string& name : columns.order) {
    if (name == kElapsedName) {
      result[kElapsedName] = elapsedColumn;
    } else if (name == kChangesName) {
      result[kChangesName] = ChangesOfRows(start.shape(), changes, threads);
    } else {
      for (std::size_t k = 0; k < figures.size(); ++k) {
        if (name == SlotOf(figures[k]).name) result[name.c_str()] = figureColumns[k];
      }
    }
  }
  static const std::vector<std::string> messages = PeriodMessages();
  const std::uint8_t* rowCodes = codes.data();
  PutErrors(result, codes, threads, messages, [&](std::size_t row) {
    return RefusedRowMessage(start, end, row, call.withTime, static_cast<CalcError>(rowCodes[row]));
  });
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
una data fuori dagli anni dal 1000 al 2100 dà il messaggio di batch per
le stesse date scritte in ISO 8601, con la data in difetto e il perché
(per esempio, tra parentesi: inizio: l'anno 2101 è fuori dagli anni da
1000 a 2100).
Le cifre delle righe in errore sono 0.

giorno_intero: la data di fine conta come giorno intero.
sabato_festivo: i sabati contano come festivi.
patrono, festivi, storico: come in Calendario; calendario: un
Calendario già fatto, al posto di patrono, festivi e storico.
cifre: i nomi delle sole cifre da calcolare (None: tutte), per esempio
["WorkingDays"]; le sole cifre dei giorni (WorkingDays, Saturdays,
Sundays, Holidays) costano una frazione di tutte.
thread: quanti thread usare (None: uno per CPU); il GIL è rilasciato.

>>> quorvane.periodo(numpy.array(["2005-01-01"], "datetime64[D]"),
...                  numpy.array(["2005-12-31"], "datetime64[D]"))["WorkingDays"]
array([303]))";

constexpr const char* kPeriodoOreDoc =
    R"(Le cifre di "Calcola" nel modo "Data+Ora" per ogni coppia di momenti.

inizio, fine: array della stessa forma di datetime64[s] o [ns], a
secondi interi (anche datetime64[D], a mezzanotte). Una frazione di
secondo solleva ValueError che ne dice l'indice.

Restituisce un dict di array con le chiavi di quorvane-calc batch
--data-ora --json: le cifre Years, Months, Days, TotalDays, Weeks,
WorkingDays, Saturdays, Sundays, Holidays, Hours, Minutes, Seconds,
TotalHours, TotalMinutes, TotalSeconds, come gli orologi le leggono;
ElapsedSeconds, i secondi che sono passati davvero secondo l'ora
ufficiale italiana (un'ora in meno attraverso il passaggio all'ora
legale); LegalTimeChanges, per ogni riga la tupla dei cambi dell'ora
attraversati in ISO 8601 ("2027-03-28T02:00:00+01:00"), vuota se non ce
ne sono; e Errore e Messaggio come in periodo.

sabato_festivo, patrono, festivi, storico, calendario, cifre, thread:
come in periodo.)";

}  // namespace

void DefinePeriods(py::module_& module) {
  module.def(
      "periodo",
      [](const py::object& inizio, const py::object& fine, bool giornoIntero, bool sabatoFestivo,
         const py::object& patrono, const py::object& festivi, bool storico,
         const py::object& calendario, const py::object& cifre, const py::object& thread) {
        const PeriodCall call{false, giornoIntero, sabatoFestivo,
                              CalendarOfCall(calendario, patrono, festivi, storico)};
        return RunPeriods(inizio, fine, call, cifre, thread);
      },
      kPeriodoDoc, py::arg("inizio"), py::arg("fine"), py::kw_only(),
      py::arg("giorno_intero") = false, py::arg("sabato_festivo") = false,
      py::arg("patrono") = py::none(), py::arg("festivi") = py::none(), py::arg("storico") = false,
      py::arg("calendario") = py::none(), py::arg("cifre") = py::none(),
      py::arg("thread") = py::none());
  module.def(
      "periodo_ore",
      [](const py::object& inizio, const py::object& fine, bool sabatoFestivo,
         const py::object& patrono, const py::object& festivi, bool storico,
         const py::object& calendario, const py::object& cifre, const py::object& thread) {
        const PeriodCall call{true, false, sabatoFestivo,
                              CalendarOfCall(calendario, patrono, festivi, storico)};
        return RunPeriods(inizio, fine, call, cifre, thread);
      },
      kPeriodoOreDoc, py::arg("inizio"), py::arg("fine"), py::kw_only(),
      py::arg("sabato_festivo") = false, py::arg("patrono") = py::none(),
      py::arg("festivi") = py::none(), py::arg("storico") = false,
      py::arg("calendario") = py::none(), py::arg("cifre") = py::none(),
      py::arg("thread") = py::none());
}

}  // namespace quorvane::python
