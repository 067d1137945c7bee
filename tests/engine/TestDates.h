// Helpers that let the engine tests speak in dates written as text.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "quorvane/Format.h"
#include "quorvane/SerialDate.h"

namespace quorvane::testing {

// A date that must exist; the test stops when it does not.
inline SerialDate Date(int year, int month, int day) {
  const std::optional<SerialDate> d = MakeDate(year, month, day);
  EXPECT_TRUE(d.has_value()) << day << "/" << month << "/" << year;
  return d.value_or(SerialDate());
}

inline SerialDate DateTime(int year, int month, int day, int h, int n, int s) {
  return Date(year, month, day) + MakeTime(h, n, s);
}

inline DayNumber Day(int year, int month, int day) {
  return static_cast<DayNumber>(Date(year, month, day).Days());
}

inline std::string DateText(SerialDate d) {
  return FormatValue(d, "dd/mm/yyyy");
}
inline std::string DateTimeText(SerialDate d) {
  return FormatValue(d, "dd/mm/yyyy hh:mm:ss");
}
inline std::string DayText(DayNumber d) {
  return DateText(SerialDate(d));
}

inline std::string Text(const std::optional<SerialDate>& d) {
  return d ? DateTimeText(*d) : std::string("(none)");
}

}  // namespace quorvane::testing
