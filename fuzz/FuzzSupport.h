// What the fuzz targets share: failing loudly on a broken property, cutting
// the input into fields, a little integer arithmetic and the digits of
// reference texts. The reference calendar and readings they check the engine
// by are in tests/reference (reference/Calendar.h, reference/TextReadings.h).
#pragma once

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::fuzz {

// A property that does not hold is a finding: name it, then stop so that
// libFuzzer keeps the input as a crash artifact.
[[noreturn]] inline void Fail(const char* property, const char* file, int line) {
  std::fprintf(stderr, "\n==== property failed at %s:%d\n==== %s\n", file, line, property);
  std::fflush(stderr);
  __builtin_trap();
}

#define FUZZ_CHECK(condition) \
  ((condition) ? (void)0 : ::quorvane::fuzz::Fail(#condition, __FILE__, __LINE__))

// The number at the front of text, after blanks and line breaks, taken off
// it; 0 where there is none.
inline std::int64_t ReadNumber(std::string_view& text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\n')) text.remove_prefix(1);
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return ec == std::errc{} ? value : 0;
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return std::string_view(reinterpret_cast<const char*>(data), size);
}

// The input cut at '\n' into exactly `count` fields: missing ones are empty
// and the last one takes the rest, line breaks included.
inline std::vector<std::string_view> SplitFields(std::string_view text, std::size_t count) {
  std::vector<std::string_view> fields;
  while (fields.size() + 1 < count) {
    const std::size_t cut = text.find('\n');
    if (cut == std::string_view::npos) break;
    fields.push_back(text.substr(0, cut));
    text.remove_prefix(cut + 1);
  }
  fields.push_back(text);
  fields.resize(count);
  return fields;
}

constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

constexpr std::int64_t FloorMod(std::int64_t a, std::int64_t b) {
  const std::int64_t r = a % b;  // never overflows, unlike a - FloorDiv(a, b) * b
  return (r != 0 && ((r < 0) != (b < 0))) ? r + b : r;
}

// a / b rounded to the nearest whole number, an exact half to the even one.
constexpr std::int64_t RoundHalfEvenDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = FloorDiv(a, b);
  const std::int64_t twice = 2 * (a - q * b);
  if (twice < b) return q;
  if (twice > b) return q + 1;
  return q % 2 == 0 ? q : q + 1;
}

inline constexpr std::int64_t kDaySeconds = 86400;

// ---- Reference texts -------------------------------------------------------

// Digits of |value| with at least `width` of them, grouped by three with
// `separator` when it is not empty; a minus sign in front of negatives.
inline std::string PaddedDigits(std::int64_t value, std::size_t width, std::string_view separator) {
  const bool negative = value < 0;
  std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
    magnitude /= 10;
  } while (magnitude > 0);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && !separator.empty() && (digits.size() - i) % 3 == 0) out += separator;
    out += digits[i];
  }
  return negative && value != 0 ? "-" + out : out;
}

}  // namespace quorvane::fuzz
