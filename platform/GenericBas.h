// Small services every window uses: the hand cursor on clickable controls,
// the two sound effects, top-most windows, the temporary folder, a file test,
// and the program-wide on-top state.
#pragma once

#include <QCursor>
#include <QString>

class QWidget;

namespace quorvane {

// True while the pushpin keeps the main window above all others; false at
// start. Only the pushpin changes it; the About window, the calculator and the
// result balloons read it when they open.
extern bool bOnTop;

// Sound ids of PlaySoundEffect.
inline constexpr int kSoundCalculator = 201;  // the toolbar opens the calculator
inline constexpr int kSoundClick = 202;       // option buttons and check boxes

// The hand cursor 101: a pointing hand with its hot spot on the tip of the
// index finger, (5, 0). Falls back to the toolkit's pointing hand when the
// picture cannot be read.
QCursor HandCursor();

// Gives every check box, option button and push button of the form (at any
// depth, but not those of other windows it owns) the hand cursor. Labels,
// pictures, text boxes, scroll bars and the rest keep their pointers.
void SetHandCursor(QWidget* form);

// Starts sound 201 or 202 and returns at once; a new sound cuts off the one
// playing, unknown ids play nothing. Then lets already queued events run, so
// the calling handler may be re-entered before this returns.
void PlaySoundEffect(int id);

// Keeps the window above all others (true) or returns it to the normal order
// (false), without moving or resizing it.
void SetTopMost(QWidget* window, bool top);

// The temporary folder with a trailing separator, so that a file name can be
// appended directly: GetTempFolder() + "HelpQuorvane.htm". Empty when unknown.
QString GetTempFolder();

// True when the path names an existing entry that is not a directory. False
// for directories, missing entries, empty text and paths that cannot be
// examined (for instance with an embedded NUL). Never throws.
bool FileExists(const QString& path) noexcept;

}  // namespace quorvane
