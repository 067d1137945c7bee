// The main window's controls in one table: every control in stacking order
// (later rows lie on top), positions and sizes in design twips, each row
// marked with the part of the window that owns the control and with its
// place in the tab order.
//
//   {Entry, 1, {.name = "txtData(0)", .kind = ControlKind::TextBox, ...}}
//     -> built by the window in its turn, handed to the date and time entry,
//        first in the tab order
//
// Building the table in one pass keeps the stacking of the rows whatever part
// owns them; each part then takes its own controls from its set and sees no
// other part's.
#pragma once

#include <array>
#include <vector>

#include "FormTable.h"

class QWidget;

namespace quorvane {

// The window's background, which its options and check boxes share.
inline constexpr const char* kFormBackground = "#E0E0E0";

// The parts of the main window that own controls of the table.
enum class MainPart { Entry, Results, Modes, Toolbar };
inline constexpr int kMainParts = 4;

struct MainControl {
  MainPart part;
  int tab;  // place in the tab order from 1; 0: not placed by the table
  forms::ControlSpec spec;
};

class MainControls {
 public:
  // Creates every control of the table on the form, row by row.
  explicit MainControls(QWidget* form);

  // The controls of one part, by their table names.
  const forms::FormControls& Of(MainPart part) const;

  // The controls that the table places in the tab order, in that order.
  const std::vector<QWidget*>& TabStops() const { return tabStops_; }

 private:
  std::array<forms::FormControls, kMainParts> parts_;
  std::vector<QWidget*> tabStops_;
};

// Fills `into` with the controls "array(first)", "array(first + 1)", ... of a set.
template <class T, std::size_t N>
void Collect(const forms::FormControls& controls, const char* array, std::array<T*, N>& into,
             int first = 0) {
  for (std::size_t k = 0; k < N; ++k) into[k] = controls.Get<T>(array, first + static_cast<int>(k));
}

}  // namespace quorvane
