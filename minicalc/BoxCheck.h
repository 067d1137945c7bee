// What the change checks and the focus moves of the calculator's boxes share.
#pragma once

#include <cstdint>
#include <optional>

namespace quorvane::forms {
class EntryField;
}

namespace quorvane {

// Empties a refused box with the system beep. Emptying runs the box's check
// again, which beeps once more for the empty text.
void RefuseBox(forms::EntryField* box);

// The box's text as a 16-bit number. Text that is no number, or a pasted one
// such as "9e9" that does not fit 16 bits, refuses the box and gives nullopt.
std::optional<std::int16_t> ReadBoxValue(forms::EntryField* box);

// Moves the focus to the box with its whole text selected, also when it
// already had the focus (then no focus event would select it).
void FocusAndSelect(forms::EntryField* box);

}  // namespace quorvane
