/*
 * Copies a QLocale's month names, weekday names and separators into the engine's FormatLocale as
 * UTF-8 strings, keeping the Italian set for reuse.
 */
#include "UserLocale.h"

namespace quorvane::forms {

FormatLocale FormatLocaleOf(const QLocale& locale) {
  FormatLocale result;
  for (int month = 1; month <= 12; ++month) {
    result.monthShort[month - 1] = locale.monthName(month, QLocale::ShortFormat).toStdString();
    result.monthLong[month - 1] = locale.monthName(month, QLocale::LongFormat).toStdString();
  }
  // QLocale counts weekdays from Monday (1) to Sunday (7); the engine from Sunday.
  for (int weekday = 1; weekday <= 7; ++weekday) {
    // Sunday, 1 here, becomes Qt's 7; Monday, 2, becomes 1; Saturday, 7, becomes 6.
    const int qtDay = weekday == 1 ? 7 : weekday - 1;
    result.weekdayShort[weekday - 1] = locale.dayName(qtDay, QLocale::ShortFormat).toStdString();
    result.weekdayLong[weekday - 1] = locale.dayName(qtDay, QLocale::LongFormat).toStdString();
  }
  result.thousandsSeparator = locale.groupSeparator().toStdString();
  result.decimalSeparator = locale.decimalPoint().toStdString();
  return result;
}

FormatLocale UserFormatLocale() {
  // Built on the first call, once even if threads race; each caller gets its own copy.
  static const FormatLocale italian = FormatLocaleOf(QLocale(QLocale::Italian, QLocale::Italy));
  return italian;
}

}  // namespace quorvane::forms
