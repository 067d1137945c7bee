// The parts of the module `quorvane`, each adding its functions to it.
#pragma once

#include <pybind11/pybind11.h>

namespace quorvane::python {

void DefinePeriods(pybind11::module_& module);      // periodo, periodo_ore
void DefineWorkingDays(pybind11::module_& module);  // lavorativi, pasqua
void DefineDeadlines(pybind11::module_& module);    // scadenza, patroni

}  // namespace quorvane::python
