/*
 * Builds the holiday calendar a call counts against and offers it to Python as a class.
 * MakeCalendario looks up the patron names and reads the files once, then joins them with the
 * chosen national holidays; CalendarOfCall returns the calendar of a finished object, or makes one
 * from the keywords. Pickling carries the rules and dates already read, so that restoring needs
 * neither the lookup nor the files. Refusals leave as Python exceptions, so these functions run
 * with the GIL held.
 */
#include "Calendar.h"

#include <pybind11/stl.h>

#include <cerrno>
#include <utility>

#include "Arrays.h"
#include "quorvane/DaysOff.h"
#include "quorvane/HolidayRule.h"
#include "quorvane/Patroni.h"

namespace quorvane::python {

namespace {

// A text or a list of texts, as a list.
std::vector<std::string> Texts(const py::object& value, const char* name) {
  if (value.is_none()) return {};
  // Tested before the loop because a Python text is itself iterable: "Roma" would become R, o, m
  // and a.
  if (py::isinstance<py::str>(value)) return {value.cast<std::string>()};
  std::vector<std::string> texts;
  // Any iterable will do, a tuple or a generator as well as a list; a value that cannot be
  // iterated raises Python's own TypeError.
  for (const py::handle item : value) {
    if (!py::isinstance<py::str>(item)) {
      throw py::type_error(std::string(name) + " vuole un testo o un elenco di testi, non " +
                           std::string(py::repr(item)));
    }
    texts.push_back(item.cast<std::string>());
  }
  return texts;
}

// A path or a list of paths, as a list of texts.
std::vector<std::string> Paths(const py::object& value) {
  if (value.is_none()) return {};
  const py::object os = py::module_::import("os");
  // Bytes count as one path, since iterating over them would give integers; __fspath__ is what
  // pathlib.Path and other path objects have.
  const bool one = py::isinstance<py::str>(value) || py::isinstance<py::bytes>(value) ||
                   py::hasattr(value, "__fspath__");
  std::vector<std::string> paths;
  if (one) {
    // fsdecode brings text, bytes and path objects to one text form and raises TypeError for
    // anything else, such as a number.
    paths.push_back(os.attr("fsdecode")(value).cast<std::string>());
  } else {
    for (const py::handle item : value) {
      paths.push_back(os.attr("fsdecode")(item).cast<std::string>());
    }
  }
  return paths;
}

NationalHolidays NationalOf(bool storico) {
  return storico ? NationalHolidays::ByLaw : NationalHolidays::TodaysList;
}

// The days of a file, or the error a refused one raises: ValueError with the
// command line's message, or the OSError Python's own open() would raise.
DaysOff DaysOfFile(const std::string& path) {
  DaysOffFileReading file = ReadDaysOffFile(path);
  if (file) return std::move(file->days);
  if (file.Error().kind == DaysOffFileFault::Kind::Refused) {
    throw py::value_error(file.Error().message);
  }
  // PyErr_SetFromErrnoWithFilename takes the error from errno, so the saved code is put back right
  // before it. Python picks the subclass from that code: ENOENT gives FileNotFoundError. The throw
  // then hands the error already set to pybind11.
  errno = file.Error().systemError;
  PyErr_SetFromErrnoWithFilename(PyExc_OSError, path.c_str());
  throw py::error_already_set();
}

// The state for pickle, in plain Python values: rules as their text, dates as engine day numbers.
// FromState reads the five items by position, so a change of order or number here needs the same
// change there, and older pickles would no longer fit.
py::tuple StateOf(const Calendario& c) {
  py::list rules, dates;
  for (const LocalRule& r : c.calendar.Rules()) rules.append(py::make_tuple(r.rule.Text(), r.name));
  for (const LocalDate& d : c.calendar.Dates()) dates.append(py::make_tuple(d.day, d.name));
  return py::make_tuple(c.patroni, c.festivi, c.storico, rules, dates);
}

Calendario FromState(const py::tuple& state) {
  // A tuple of another length is refused before any item is read by its position.
  if (state.size() != 5) throw py::value_error("stato di Calendario non valido");
  Calendario c;
  c.patroni = state[0].cast<std::vector<std::string>>();
  c.festivi = state[1].cast<std::vector<std::string>>();
  c.storico = state[2].cast<bool>();
  std::vector<LocalRule> rules;
  for (const auto& [text, name] :
       state[3].cast<std::vector<std::pair<std::string, std::string>>>()) {
    // The rule is parsed again from what Text() wrote, so the parser has to accept that form. A
    // text it refuses raises ValueError rather than leaving a calendar with a day less.
    const Outcome<HolidayRule> reading = ReadHolidayRule(text);
    if (!reading) throw py::value_error(reading.Error());
    rules.push_back({*reading, name});
  }
  std::vector<LocalDate> dates;
  for (const auto& [day, name] : state[4].cast<std::vector<std::pair<DayNumber, std::string>>>()) {
    dates.push_back({day, name});
  }
  // The names and paths above are restored as a record of what was given; the days come from rules
  // and dates alone.
  c.calendar = HolidayCalendar(std::move(rules), std::move(dates), NationalOf(c.storico));
  return c;
}

// One date of the years of the date fields, as a day number.
DayNumber EntryDay(const py::object& value, const char* name) {
  const DateArray date(value, name);
  std::int64_t day = 0, second = 0;
  // The order of the tests matters: the size comes first because Read(0) on an empty array would
  // read past its end, and the bounds come after Read has set day. A datetime64[ns] at midnight
  // passes as a date; NaT or a time of day does not. The bounds also hold before the value is
  // narrowed to DayNumber.
  if (date.size() != 1 || date.Read(0, day, second) != DateValue::Date || day < FirstEntryDay() ||
      day > LastEntryDay()) {
    throw py::value_error(std::string(name) + " deve essere una data dal 1000 al 2100");
  }
  return static_cast<DayNumber>(day);
}

// Asks the calendar about each day from first to last, both included. The limits of EntryDay keep
// this to about 402,000 days at most, and a first date after the last gives an empty array.
py::array ListedHolidays(const Calendario& c, const py::object& first, const py::object& last) {
  const DayNumber from = EntryDay(first, "inizio"), to = EntryDay(last, "fine");
  std::vector<std::int64_t> days;
  for (DayNumber day = from; day <= to; ++day) {
    if (IsListedHoliday(day, c.calendar)) days.push_back(DatetimeOfDay(day));
  }
  // The length is known only after the loop, so the days are gathered in a vector and copied into
  // an array of the exact size.
  py::array out = NewDateArray({static_cast<py::ssize_t>(days.size())});
  std::copy(days.begin(), days.end(), static_cast<std::int64_t*>(out.mutable_data()));
  return out;
}

constexpr const char* kCalendarioDoc = R"(Calendario(patrono=None, festivi=None, storico=False)

Il calendario delle festività su cui contare: quelle nazionali e, sopra
di esse, le feste patronali dei comuni e i giorni di riposo propri.
Si costruisce una volta e si passa a periodo, periodo_ore e lavorativi
con calendario=..., al posto di patrono, festivi e storico.

patrono: il nome di un capoluogo di provincia o la sigla della sua
provincia ("Roma", "rm", "Forli"), oppure un elenco di essi; i giorni
si sommano. Un comune sconosciuto solleva ValueError con il messaggio
della riga di comando ("comune sconosciuto per --patrono: ...").

festivi: il percorso di un file di giorni di riposo (una data o una
regola annuale per riga, come per quorvane-calc --festivi), oppure un
elenco di percorsi. Un file con una riga errata solleva ValueError
("nel file '...', riga N: ..."); un file che non si legge, OSError.

storico: le festività nazionali in vigore in ogni anno, secondo le
leggi dal 1949 (gli anni prima prendono l'elenco del 1949);
altrimenti l'elenco di oggi per ogni anno.

Un Calendario si può copiare e serializzare con pickle (per esempio
verso i processi di Dask): porta con sé i giorni letti, non i file.)";

}  // namespace

// Stops at the first comune or file refused, so no half-filled Calendario is returned. With
// neither patrono nor festivi, the national holidays are left alone.
Calendario MakeCalendario(const py::object& patrono, const py::object& festivi, bool storico) {
  Calendario c;
  c.patroni = Texts(patrono, "patrono");
  c.festivi = Paths(festivi);
  c.storico = storico;
  std::vector<LocalRule> patron;
  for (const std::string& name : c.patroni) {
    Outcome<std::vector<LocalRule>> rules = LookUpPatron(name);
    if (!rules) throw py::value_error(rules.Error());
    // One name can bring several rules, and those of all the names add up in one list.
    for (LocalRule& rule : *rules) patron.push_back(std::move(rule));
  }
  std::vector<DaysOff> lists;
  for (const std::string& path : c.festivi) lists.push_back(DaysOfFile(path));
  c.calendar = LocalCalendar(std::move(patron), std::move(lists), NationalOf(storico));
  return c;
}

HolidayCalendar CalendarOfCall(const py::object& calendario, const py::object& patrono,
                               const py::object& festivi, bool storico) {
  if (calendario.is_none()) return MakeCalendario(patrono, festivi, storico).calendar;
  // storico=False cannot be told from storico left out, so beside calendario only True is refused.
  if (!patrono.is_none() || !festivi.is_none() || storico) {
    throw py::value_error(
        "calendario prende il posto di patrono, festivi e storico: non si danno insieme");
  }
  // Checked before the cast so that the caller reads this message, with the value in it, and not
  // pybind11's general cast error.
  if (!py::isinstance<Calendario>(calendario)) {
    throw py::type_error("calendario deve essere un quorvane.Calendario, non " +
                         std::string(py::repr(calendario)));
  }
  // Returned by value, so the caller's calendar is not a reference into the Python object.
  return calendario.cast<const Calendario&>().calendar;
}

void DefineCalendario(py::module_& module) {
  // The constructor takes keywords only: Calendario("Roma") raises TypeError. The patrono and
  // festivi properties build a new tuple at each access, so a script cannot change the stored
  // lists through them.
  py::class_<Calendario>(module, "Calendario", kCalendarioDoc)
      .def(py::init(&MakeCalendario), py::kw_only(), py::arg("patrono") = py::none(),
           py::arg("festivi") = py::none(), py::arg("storico") = false)
      .def_property_readonly(
          "patrono", [](const Calendario& c) { return py::tuple(py::cast(c.patroni)); },
          "I comuni dati con patrono, come sono stati scritti.")
      .def_property_readonly(
          "festivi", [](const Calendario& c) { return py::tuple(py::cast(c.festivi)); },
          "I percorsi dei file di giorni di riposo, come sono stati dati.")
      .def_property_readonly(
          "storico", [](const Calendario& c) { return c.storico; },
          "Vero quando le festività nazionali sono quelle in vigore in ogni anno.")
      .def("festivita", &ListedHolidays, py::arg("inizio"), py::arg("fine"),
           R"(I giorni festivi del calendario da inizio a fine compresi (date dal 1000 al
2100), nazionali e locali, qualunque sia il giorno della settimana, come
datetime64[D]: l'elenco che numpy.busday_count prende con holidays=.)")
      .def("__repr__",
           [](const Calendario& c) {
             // The lists appear even where a single text or None was given: patrono="Roma" shows
             // as Calendario(patrono=['Roma'], festivi=[], storico=False), which the constructor
             // accepts in turn.
             return "Calendario(patrono=" + std::string(py::repr(py::cast(c.patroni))) +
                    ", festivi=" + std::string(py::repr(py::cast(c.festivi))) +
                    ", storico=" + (c.storico ? "True" : "False") + ")";
           })
      .def(py::pickle(&StateOf, &FromState));
}

}  // namespace quorvane::python
