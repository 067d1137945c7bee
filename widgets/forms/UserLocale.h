// The user's month and weekday names and separators, for the engine's FormatValue.
#pragma once

#include <QLocale>

#include "quorvane/Format.h"

namespace quorvane::forms {

// Built from QLocale() (the default locale, which tests fix to Italian).
FormatLocale UserFormatLocale();
FormatLocale FormatLocaleOf(const QLocale& locale);

}  // namespace quorvane::forms
