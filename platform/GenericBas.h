// Small platform services every window uses: the two sound effects, top-most
// windows, the temporary folder and a file test, each through the platform
// door (Platform.h) where it reaches the system.
#pragma once

#include <QString>

class QWidget;

namespace quorvane {

// Sound ids of PlaySoundEffect.
inline constexpr int kSoundCalculator = 201;  // the toolbar opens the calculator
inline constexpr int kSoundClick = 202;       // option buttons and check boxes

// Starts sound 201 or 202 and returns at once; a new sound cuts off the one
// playing, unknown ids play nothing. No event runs meanwhile: the handler
// that plays a sound goes on with its work undisturbed.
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
