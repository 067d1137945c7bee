// The module `quorvane`: the engine of Quorvane over NumPy arrays.
#include "Module.h"

#include "Calendar.h"

namespace {

// The text help(quorvane) shows, line breaks and indentation included. It lists the functions by
// hand, so a function added, renamed or given other arguments needs its line changed here too.
constexpr const char* kModuleDoc =
    R"(Quorvane per Python: il calcolo tra date di Quorvane su array NumPy.

Le stesse cifre della finestra e di quorvane-calc, per milioni di righe:
anni, mesi e giorni tra due date, i giorni lavorativi, i sabati, le
domeniche e le festività (nazionali, anche secondo la legge di ogni anno,
del patrono di un capoluogo e i giorni di riposo propri), le scadenze dei
termini processuali.

Funzioni:
  periodo(inizio, fine, ...)      le cifre del modo "Data"
  periodo_ore(inizio, fine, ...)  le cifre del modo "Data+Ora"
  lavorativi(data, n, ...)        n giorni lavorativi dopo (o prima) ogni data
  pasqua(anni)                    la domenica di Pasqua di ogni anno
  scadenza(data, n, unita, ...)   la scadenza di un termine e i suoi passi
  patroni()                       la tabella delle feste patronali
  Calendario(patrono, festivi, storico)
                                  un calendario da passare a più chiamate

Le date arrivano come array datetime64[D], oppure [s] o [ns] (quello di
pandas) a mezzanotte. Le funzioni su array restituiscono un dict di
array con i nomi delle chiavi JSON di quorvane-calc, più Errore (le righe
in errore) e Messaggio (il loro messaggio, come quello di batch). Il
calcolo rilascia il GIL e si divide su più thread per gli array grandi.

Con pandas:
  >>> df = pandas.DataFrame({"inizio": pandas.to_datetime(["2005-01-01"]),
  ...                        "fine": pandas.to_datetime(["2005-12-31"])})
  >>> df.join(pandas.DataFrame(quorvane.periodo(df["inizio"], df["fine"]),
  ...                          index=df.index))
)";

}  // namespace

// Runs when Python first imports the module. The name given here becomes the exported symbol
// PyInit_quorvane, which the import looks for by the library's file name, so the two must stay the
// same.
PYBIND11_MODULE(quorvane, module) {
  module.doc() = kModuleDoc;
  module.attr("__version__") = QUORVANE_VERSION;
  // Registers the C++ type Calendario with pybind11. CalendarOfCall relies on this to recognize a
  // calendario argument and reach its calendar; without it no object would pass that test.
  quorvane::python::DefineCalendario(module);
  quorvane::python::DefinePeriods(module);
  quorvane::python::DefineWorkingDays(module);
  quorvane::python::DefineDeadlines(module);
}
