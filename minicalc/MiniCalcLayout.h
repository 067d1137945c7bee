// The calculator's controls, built from one table in stacking order (later
// rows lie on top). The focus follows the same order from control to control,
// so the order of the rows is also the Tab order. Each row names the part of
// the window that drives its control, and each part is handed its own:
//
//   CalcControls controls = BuildCalcWindow(form);
//   ModeBar modes(controls.modes);
//   controls.modes.Get<QRadioButton>("optBase", 1);  // the "Data" option
#pragma once

#include "FormTable.h"

class QWidget;

namespace quorvane::minicalc {

struct CalcControls {
  forms::FormControls window;  // the bands and pictures around the parts, "Reset", "Chiudi"
  forms::FormControls modes;   // the options with their captions, the title and help lines
  forms::FormControls time;    // the time accumulator panel picBase(0) and its boxes
  forms::FormControls date;    // the date accumulator panel picBase(1) and its boxes
};

// Gives `form` the window's caption, icon, font, background and fixed size,
// and creates every control on it in the window's look: the shapes in their
// colours, the bordered boxes sunken, each option group exclusive within its
// container, the buttons taking Enter when focused.
CalcControls BuildCalcWindow(QWidget* form);

}  // namespace quorvane::minicalc
