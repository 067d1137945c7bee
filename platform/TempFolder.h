// The temporary folder, and what stands at a path in it, through the
// platform door (Platform.h) where it reaches the system.
#pragma once

#include <QString>

namespace quorvane {

// The temporary folder with a trailing separator, so that a file name can be
// appended directly: GetTempFolder() + "HelpQuorvane.htm". Empty when unknown.
QString GetTempFolder();

// True when the path names an existing entry that is not a directory. False
// for directories, missing entries, empty text and paths that cannot be
// examined (for instance with an embedded NUL). Never throws.
bool FileExists(const QString& path) noexcept;

}  // namespace quorvane
