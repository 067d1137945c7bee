// The holidays a call counts against: the class Calendario, made once from
// patron comuni and files of days off, and the calendar that the keywords of
// a call ask for.
//
//   quorvane.Calendario(patrono="Roma", festivi="chiusure.txt", storico=True)
//   quorvane.periodo(inizio, fine, calendario=cal)        # in place of the three keywords
//   quorvane.periodo(inizio, fine, patrono=["Roma", "Milano"])
#pragma once

#include <pybind11/pybind11.h>

#include <string>
#include <vector>

#include "quorvane/HolidayCalendar.h"

namespace quorvane::python {

namespace py = pybind11;

struct Calendario {
  std::vector<std::string> patroni;  // as given
  std::vector<std::string> festivi;  // the files' paths, as given
  bool storico = false;              // the national holidays by the law of each year
  HolidayCalendar calendar;
};

// From patrono (a name or code, or a list of them) and festivi (a path, or a
// list of paths). Refused comuni and files raise ValueError with the command
// line's message; a file that cannot be read raises Python's own OSError.
Calendario MakeCalendario(const py::object& patrono, const py::object& festivi, bool storico);

// The calendar of a call: calendario's, or one made from the others, which
// may not be given beside it.
HolidayCalendar CalendarOfCall(const py::object& calendario, const py::object& patrono,
                               const py::object& festivi, bool storico);

void DefineCalendario(py::module_& module);

}  // namespace quorvane::python
