/*
 * Carries dates between NumPy and the engine. A DateArray settles dtype, unit and memory layout
 * once, in its constructor, so that reading a value afterwards is integer arithmetic on its ticks
 * with no call into Python. Describe and IsoText go back to the NumPy array for their texts. The
 * engine's day number is the common measure: the reader adds the day of 1970-01-01 to NumPy's
 * count, and DatetimeOfDay takes it off again.
 */
#include "Arrays.h"

#include <cstdio>
#include <limits>

#include "quorvane/CalcCommand.h"

namespace quorvane::python {

namespace {

py::object Numpy() {
  return py::module_::import("numpy");
}

// A unit by the code numpy.datetime_data gives it. Days have no ticks within a second, so their 0
// marks them for DateReader::Read, which then skips the split into day and rest.
struct Unit {
  const char* code;
  std::int64_t ticksPerSecond;  // 0 for days
};
constexpr Unit kUnits[] = {
    {"D", 0}, {"s", 1}, {"ms", 1'000}, {"us", 1'000'000}, {"ns", 1'000'000'000},
};

// The result of MakeDate is used unchecked, so the arguments must be a date that exists.
std::int64_t DayOf(int year, int month, int day) {
  return static_cast<std::int64_t>(MakeDate(year, month, day)->Days());
}

// Worked out once, when the library is loaded. By the header's example, 2009-04-12 is day 39915
// and NumPy's day 14346, which puts 1970-01-01 at 25569.
const std::int64_t kUnixEpochDay = DayOf(1970, 1, 1);

std::string ShapeText(const Shape& shape) {
  std::string text = "(";
  for (std::size_t i = 0; i < shape.size(); ++i) {
    if (i > 0) text += ", ";
    text += std::to_string(shape[i]);
  }
  // One dimension takes a trailing comma, as in a Python tuple: (3,) but (2, 3).
  return text + (shape.size() == 1 ? ",)" : ")");
}

}  // namespace

DateArray::DateArray(py::handle values, std::string name) : name_(std::move(name)) {
  py::array array = Numpy().attr("asarray")(values);
  const py::dtype dtype = array.dtype();
  const Unit* unit = nullptr;
  // Kind 'M' is datetime64; durations are 'm' and stay refused.
  if (dtype.kind() == 'M') {
    const py::tuple unitAndCount = Numpy().attr("datetime_data")(dtype);
    const std::string code = TextOf(unitAndCount[0]);
    // A dtype may count in multiples: datetime64[10s] gives ("s", 10), and its ticks read as
    // single seconds would be wrong tenfold. Such a dtype leaves unit null, as does a unit outside
    // the table, such as hours or months.
    if (unitAndCount[1].cast<long>() == 1) {
      for (const Unit& u : kUnits) {
        if (code == u.code) unit = &u;
      }
    }
  }
  if (unit == nullptr) {
    throw py::value_error(name_ + ": il tipo " + TextOf(dtype) +
                          " non è una data; servono valori datetime64 in giorni [D], secondi "
                          "[s], [ms], [us] o nanosecondi [ns]");
  }
  // The shape before the copy, which gives a single value one dimension.
  shape_.assign(array.shape(), array.shape() + array.ndim());
  // Rows in C order without gaps, so that ticks[i] is the value Describe finds at flat index i.
  // The reader points into this array's buffer, so a DateReader taken from here must not outlive
  // the DateArray.
  array_ = Numpy().attr("ascontiguousarray")(array);
  size_ = static_cast<std::size_t>(array_.size());
  reader_.ticks = static_cast<const std::int64_t*>(array_.data());
  reader_.ticksPerSecond = unit->ticksPerSecond;
  // In [ms], for example, a day is 86,400 * 1,000 = 86,400,000 ticks; in [D] it is one.
  reader_.ticksPerDay = unit->ticksPerSecond == 0 ? 1 : 86'400 * unit->ticksPerSecond;
  reader_.unixEpochDay = kUnixEpochDay;
}

std::string DateArray::Describe(std::size_t i) const {
  std::string place = name_;
  if (shape_.size() <= 1) {
    place += "[" + std::to_string(i) + "]";
  } else {
    // i counts in C order over the whole array: in shape (2, 3), row 4 is [1, 1].
    const py::tuple index = Numpy().attr("unravel_index")(i, py::tuple(py::cast(shape_)));
    place += "[";
    for (std::size_t k = 0; k < index.size(); ++k) {
      if (k > 0) place += ", ";
      place += TextOf(index[k]);
    }
    place += "]";
  }
  const py::object value = array_.attr("reshape")(-1)[py::int_(i)];
  return place + " (" + TextOf(value) + ")";
}

std::string DateArray::IsoText(std::size_t i, bool toSecond) const {
  // Written here in the years of four digits, as NumPy writes them, so that
  // a million rows out of range are not a million calls of NumPy; asked of
  // NumPy beyond them, where it has its own way with signs and digits.
  std::int64_t day = 0, second = 0;
  reader_.Read(i, day, second);
  const CivilDate date = CivilOfDay(day);
  if (date.year >= 0 && date.year <= 9999) {
    char text[32];
    int length =
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    // The date has filled 10 characters and the time adds 9. Second 30600 gives 8 hours and 510
    // minutes, 30 of them past the hour: T08:30:00.
    if (toSecond) {
      length += std::snprintf(text + length, sizeof text - static_cast<std::size_t>(length),
                              "T%02d:%02d:%02d", static_cast<int>(second / 3600),
                              static_cast<int>(second / 60 % 60), static_cast<int>(second % 60));
    }
    return std::string(text, static_cast<std::size_t>(length));
  }
  const py::object value = array_.attr("reshape")(-1)[py::int_(i)];
  return TextOf(Numpy().attr("datetime_as_string")(value, py::arg("unit") = toSecond ? "s" : "D"));
}

// Computed at the first call, so it does not depend on the order in which source files initialize
// their statics.
DayNumber FirstEntryDay() {
  static const auto day = static_cast<DayNumber>(DayOf(kFirstEntryYear, 1, 1));
  return day;
}

DayNumber LastEntryDay() {
  static const auto day = static_cast<DayNumber>(DayOf(kLastEntryYear, 12, 31));
  return day;
}

CivilDate CivilOfDay(std::int64_t day) {
  // Far beyond the years of the fields, and within the engine's arithmetic.
  constexpr std::int64_t kReach = 100'000'000;
  // 100 million days are some 273,000 years. The extreme years returned here also send IsoText to
  // NumPy, since they lie outside 0 to 9999.
  if (day > kReach) return {std::numeric_limits<int>::max(), 1, 1};
  if (day < -kReach) return {std::numeric_limits<int>::min(), 1, 1};
  return CivilOf(SerialDate(static_cast<double>(day)));
}

// The reverse of what DateReader::Read adds: day 39915 becomes 14346, which NumPy shows as
// 2009-04-12.
std::int64_t DatetimeOfDay(std::int64_t day) {
  return day - kUnixEpochDay;
}

py::array NewDateArray(const Shape& shape) {
  return NewResultArray(py::dtype("datetime64[D]"), shape);
}

void RequireSameShape(const DateArray& a, const DateArray& b) {
  // Nothing is broadcast: (3,) and (3, 1) are refused although both hold three values.
  if (a.shape() == b.shape()) return;
  throw py::value_error(a.name() + " e " + b.name() + " devono avere la stessa forma: " +
                        ShapeText(a.shape()) + " e " + ShapeText(b.shape()));
}

}  // namespace quorvane::python
