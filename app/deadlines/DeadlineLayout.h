// The deadline window's controls, built from one table in stacking order
// (later rows lie on top). The focus follows the same order, so the order of
// the rows is also the Tab order: the date, the length, the unit, the
// direction, the two rules, "Calcola", "Copia" and "Chiudi". Each row names
// the part of the window that drives its control:
//
//   DeadlineControls controls = BuildDeadlineWindow(form);
//   DeadlineEntry entry(controls.entry);
//   controls.entry.Get<QRadioButton>("optUnita", 1);  // "mesi"
#pragma once

#include "FormTable.h"

class QWidget;

namespace quorvane::deadlines {

struct DeadlineControls {
  forms::FormControls window;  // the bands behind the parts, "Calcola" and "Chiudi"
  forms::FormControls entry;   // the date, the length, the unit, the direction, the rules
  forms::FormControls result;  // the deadline, its weekday, the steps, the note, "Copia"
};

// Gives `form` the window's caption, font, background and fixed size, and
// creates every control on it in the program's look.
DeadlineControls BuildDeadlineWindow(QWidget* form);

}  // namespace quorvane::deadlines
