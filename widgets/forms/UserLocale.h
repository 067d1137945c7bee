// The month and weekday names and separators of the windows, for the engine's
// FormatValue. The program speaks Italian, so they are Italian whatever the
// system's language (LANG) says, as the command line's are.
#pragma once

#include <QLocale>

#include "quorvane/Format.h"

namespace quorvane::forms {

// The Italian names and separators.
FormatLocale UserFormatLocale();
FormatLocale FormatLocaleOf(const QLocale& locale);

}  // namespace quorvane::forms
