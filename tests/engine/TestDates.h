// Helpers that let the engine tests speak in dates written as text.
#pragma once

#include <gtest/gtest.h>

#include <random>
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

// The text of a date field as a user or a script might leave it: mostly
// digits of about the right size, now and then blanks, slashes, signs,
// separators, letters or nothing at all.
inline std::string RandomDatePart(std::mt19937& random) {
  static constexpr char kOdd[] = "0123456789  \t/.,+-eEx";
  std::uniform_int_distribution<int> kind(0, 9);
  std::uniform_int_distribution<int> small(0, 40);
  std::uniform_int_distribution<int> year(0, 10100);
  std::uniform_int_distribution<int> length(0, 6);
  std::uniform_int_distribution<std::size_t> oddChar(0, sizeof kOdd - 2);
  switch (kind(random)) {
    case 0:
    case 1:
    case 2:
      return std::to_string(small(random));
    case 3:
    case 4:
      return {'0', static_cast<char>('0' + small(random) % 10)};
    case 5:
    case 6: {
      const std::string digits = std::to_string(year(random));
      std::string text(kind(random) < 2 ? 1 : 0, '0');
      text += digits;
      return text;
    }
    default: {
      std::string text;
      for (int i = length(random); i > 0; --i) text += kOdd[oddChar(random)];
      return text;
    }
  }
}

}  // namespace quorvane::testing
