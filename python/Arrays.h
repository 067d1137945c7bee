// NumPy arrays in and out of the module: the dates of datetime64 arrays as
// the engine's day numbers and seconds, and the arrays results are written to.
//
//   numpy.array(["2009-04-12"], "datetime64[D]")          -> day 39915, second 0
//   numpy.array(["2009-04-12T08:00:00"], "datetime64[s]") -> day 39915, second 28800
//   NaT                                                   -> missing
#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "quorvane/SerialDate.h"

namespace quorvane::python {

namespace py = pybind11;

using Shape = std::vector<py::ssize_t>;

// What one value of a date array holds.
enum class DateValue : std::uint8_t {
  Date,          // a day, at midnight
  DateAndTime,   // a day and a whole second of it
  Missing,       // NaT
  PartOfSecond,  // a value between two whole seconds
};

// NaT, NumPy's missing date and time.
inline constexpr std::int64_t kNotATime = INT64_MIN;

// The reading of one value of a date array: its ticks and their unit. A
// value type, so that a loop keeps it in registers while it writes results.
struct DateReader {
  const std::int64_t* ticks;
  std::int64_t ticksPerSecond;  // 0 for days
  std::int64_t ticksPerDay;
  std::int64_t unixEpochDay;  // the engine's day number of 1970-01-01

  // The value of row i; day is the engine's day number, second the seconds
  // of the day (0 for a date).
  DateValue Read(std::size_t i, std::int64_t& day, std::int64_t& second) const {
    const std::int64_t value = ticks[i];
    if (value == kNotATime) return DateValue::Missing;
    if (ticksPerSecond == 0) {
      day = value + unixEpochDay;
      second = 0;
      return DateValue::Date;
    }
    std::int64_t days = value / ticksPerDay;
    std::int64_t rest = value - days * ticksPerDay;
    if (rest < 0) --days, rest += ticksPerDay;
    day = days + unixEpochDay;
    second = 0;
    if (rest == 0) return DateValue::Date;
    if (rest % ticksPerSecond != 0) return DateValue::PartOfSecond;
    second = rest / ticksPerSecond;
    return DateValue::DateAndTime;
  }
};

// A datetime64 array as the module reads it: contiguous values in ticks of
// its unit, which is D, s, ms, us or ns (pandas' own).
class DateArray {
 public:
  // Anything numpy.asarray takes. name is the argument's, for the messages.
  // Raises ValueError for any other dtype.
  DateArray(py::handle values, std::string name);

  std::size_t size() const { return size_; }
  const Shape& shape() const { return shape_; }
  const std::string& name() const { return name_; }

  DateReader Reader() const { return reader_; }
  DateValue Read(std::size_t i, std::int64_t& day, std::int64_t& second) const {
    return reader_.Read(i, day, second);
  }

  // "inizio[3]" (or "inizio[1, 2]" for more dimensions) and the value as
  // NumPy writes it, for the message of a refused value. Needs the GIL.
  std::string Describe(std::size_t i) const;

  // The value of row i in ISO 8601 as NumPy writes it, to the day
  // ("2101-01-01") or to the second ("2101-01-01T00:00:00"), as a script
  // writes it for batch. Needs the GIL.
  std::string IsoText(std::size_t i, bool toSecond) const;

 private:
  py::array array_;
  DateReader reader_{};
  std::size_t size_ = 0;
  Shape shape_;
  std::string name_;
};

// str(value), as Python writes it.
inline std::string TextOf(py::handle value) {
  return py::str(value).cast<std::string>();
}

// The day numbers of 1 January 1000 and 31 December 2100: a date between them
// passes every check of the date fields.
DayNumber FirstEntryDay();
DayNumber LastEntryDay();

// The calendar date of any day number a datetime64[D] can hold; beyond the
// engine's reach a year past any that the date fields take.
CivilDate CivilOfDay(std::int64_t day);

// The day numbers as datetime64[D] values.
std::int64_t DatetimeOfDay(std::int64_t day);

// A new array of this shape, its values not yet set (ResultMemory.h).
py::array NewResultArray(const py::dtype& dtype, const Shape& shape);
template <typename T>
py::array_t<T> NewArray(const Shape& shape) {
  return py::reinterpret_borrow<py::array_t<T>>(NewResultArray(py::dtype::of<T>(), shape));
}
py::array NewDateArray(const Shape& shape);  // datetime64[D]

// The shapes must be equal; otherwise ValueError naming both arguments.
void RequireSameShape(const DateArray& a, const DateArray& b);

}  // namespace quorvane::python
