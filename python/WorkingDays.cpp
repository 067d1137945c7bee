// lavorativi and pasqua: the working day N working days after or before each
// date, and Easter Sunday of each year, as quorvane-calc lavorativi and pasqua
// give them, under the key "Result" of their JSON.
#include <string>
#include <vector>

#include "Arrays.h"
#include "Calendar.h"
#include "Module.h"
#include "Rows.h"
#include "quorvane/CalcCommand.h"
#include "quorvane/Holidays.h"
#include "quorvane/Messages.h"
#include "quorvane/Workdays.h"

namespace quorvane::python {

namespace {

// An array of whole numbers of the shape given, or a single one for every row.
class Counts {
 public:
  // Signed and unsigned integers pass the kind test; floats and booleans are refused rather than
  // converted.
  Counts(const py::object& values, const char* name, const Shape& shape) {
    py::array array = py::module_::import("numpy").attr("asarray")(values);
    const char kind = array.dtype().kind();
    if (kind != 'i' && kind != 'u') {
      throw py::value_error(std::string(name) + ": il tipo " + TextOf(array.dtype()) +
                            " non è di numeri interi");
    }
    // A zero-dimensional n serves for all the dates; otherwise the shape must match exactly,
    // without numpy's broadcasting. For three dates in one dimension, n = 5 is accepted and n =
    // [5] is refused.
    if (array.ndim() != 0 && Shape(array.shape(), array.shape() + array.ndim()) != shape) {
      throw py::value_error(std::string(name) +
                            " deve essere un numero intero o un array della forma delle date");
    }
    // Taken from the array as given: ascontiguousarray returns at least one dimension, so a single
    // number would no longer be recognised after it.
    single_ = array.ndim() == 0;
    array_ = py::module_::import("numpy").attr("ascontiguousarray")(array, "int64");
    // Points into the buffer of array_, which must be kept for as long as the pointer is used.
    values_ = static_cast<const std::int64_t*>(array_.data());
  }
  // Reads plain memory with no Python call, so threads working on different rows can share it.
  // There is no bounds check: with an array of counts, i must be below the number of dates.
  std::int64_t operator[](std::size_t i) const { return values_[single_ ? 0 : i]; }

 private:
  py::array array_;
  const std::int64_t* values_ = nullptr;
  bool single_ = false;
};

std::int64_t* DatesOf(py::array& array) {
  return static_cast<std::int64_t*>(array.mutable_data());
}

// Codes of lavorativi's rows: 1 + CalcError of the date, then these.
constexpr std::uint8_t kMissingCode = static_cast<std::uint8_t>(CalcError::InvalidEndYear) + 1;
// A CalcError greater than InvalidEndYear would be taken for one of these two codes.
constexpr std::uint8_t kBeyondYearsCode = kMissingCode + 1;

// Builds the table that a row's code indexes. A CalcError stands at its own value, as WorkingDays
// stores it, and index 0 belongs to rows without an error, so the two functions must keep the same
// numbering.
std::vector<std::string> WorkdayMessages() {
  std::vector<std::string> messages(kBeyondYearsCode + 1);
  for (int e = 1; e < kMissingCode; ++e) {
    messages[e] = OneLineMessage(CalcErrorMessage(static_cast<CalcError>(e)));
  }
  messages[kMissingCode] = "data mancante";
  messages[kBeyondYearsCode] = std::string(kReachedDayOutOfRangeMessage);
  return messages;
}

// Bad input is met in two ways. A missing date, one outside the entry years or a result beyond
// them costs just its own row, which gets NaT and a code; a date with a time of day makes the
// whole call fail once the rows are done.
py::dict WorkingDays(const py::object& dates, const py::object& counts, bool saturdayIsHoliday,
                     const HolidayCalendar& calendar, const py::object& thread) {
  const DateArray from(dates, "data");
  const Counts steps(counts, "n", from.shape());
  const unsigned threads = ThreadCount(thread);
  py::array reached = NewDateArray(from.shape());
  std::int64_t* out = DatesOf(reached);
  RowCodes codes(from.shape());
  FirstRefusal refused;
  ForEachRowRange(from.size(), threads, [&](std::size_t first, std::size_t last) {
    for (std::size_t i = first; i < last; ++i) {
      std::int64_t day = 0, second = 0;
      const DateValue value = from.Read(i, day, second);
      // Written before the cases are told apart, so that whichever of them refuses the row leaves
      // NaT behind.
      out[i] = kNotATime;
      std::uint8_t code = 0;
      if (value == DateValue::DateAndTime || value == DateValue::PartOfSecond) {
        // Recorded rather than thrown, because this body may be running on a helper thread; the
        // exception is raised after the loop, on the calling thread.
        refused.Record(i);
      } else if (value == DateValue::Missing) {
        code = kMissingCode;
      } else if (day < FirstEntryDay() || day > LastEntryDay()) {
        // The range test comes before day is narrowed to DayNumber below. A row has one date, so
        // it is passed as both arguments of the check, whose result is the row's code.
        const CivilDate date = CivilOfDay(day);
        code = static_cast<std::uint8_t>(CheckTypedDates(date, date));
      } else if (const std::optional<DayNumber> step =
                     StepWorkingDays(static_cast<DayNumber>(day), steps[i], saturdayIsHoliday,
                                     FirstEntryDay(), LastEntryDay(), calendar)) {
        out[i] = DatetimeOfDay(*step);
      } else {
        code = kBeyondYearsCode;
      }
      codes.Set(i, code);
    }
  });
  if (refused.Any()) {
    throw py::value_error(from.Describe(refused.row()) +
                          ": una data va data a mezzanotte, senza ora del giorno");
  }
  py::dict result;
  result["Result"] = reached;
  // Built at the first call that gets this far and kept for later ones, since the texts do not
  // depend on the arguments.
  static const std::vector<std::string> messages = WorkdayMessages();
  PutErrors(result, codes, threads, messages);
  return result;
}

py::dict Easter(const py::object& years) {
  const py::array array = py::module_::import("numpy").attr("asarray")(years);
  const char kind = array.dtype().kind();
  if (kind != 'i' && kind != 'u') {
    throw py::value_error("anni: il tipo " + TextOf(array.dtype()) + " non è di numeri interi");
  }
  // Taken before the conversion below, which turns a single year into an array of one: the result
  // then has the shape the caller gave.
  const Shape shape(array.shape(), array.shape() + array.ndim());
  const py::array_t<std::int64_t> values =
      py::module_::import("numpy").attr("ascontiguousarray")(array, "int64");
  const std::int64_t* year = values.data();
  const std::size_t rows = static_cast<std::size_t>(values.size());
  py::array sundays = NewDateArray(shape);
  std::int64_t* out = DatesOf(sundays);
  RowCodes codes(shape);
  for (std::size_t i = 0; i < rows; ++i) {
    // Tested on the 64-bit value, before the cast to 32 bits: 4294969305 would otherwise be cut to
    // 2009 and get that year's Easter.
    const bool inRange = year[i] >= kFirstEntryYear && year[i] <= kLastEntryYear;
    out[i] = inRange ? DatetimeOfDay(EasterSunday(static_cast<std::int32_t>(year[i]))) : kNotATime;
    codes.Set(i, inRange ? 0 : 1);
  }
  py::dict result;
  result["Result"] = sundays;
  // The error text quotes the row's year, so a function makes it from the row number; it reads
  // through year, which values keeps alive until the return.
  PutErrors(result, codes, 1, {"", ""},
            [year](std::size_t i) { return EasterYearMessage(std::to_string(year[i])); });
  return result;
}

}  // namespace

void DefineWorkingDays(py::module_& module) {
  module.def(
      "lavorativi",
      [](const py::object& data, const py::object& n, bool sabatoFestivo, const py::object& patrono,
         const py::object& festivi, bool storico, const py::object& calendario,
         const py::object& thread) {
        // A calendar made for this call lives until the whole expression ends, so the reference
        // WorkingDays takes holds while its rows are worked on. Note that calendario goes first
        // here, unlike in the Python signature.
        return WorkingDays(data, n, sabatoFestivo,
                           CalendarOfCall(calendario, patrono, festivi, storico), thread);
      },
      R"(Il giorno che si raggiunge contando n giorni lavorativi dopo ogni data
(prima, con n negativo), la data stessa esclusa: come quorvane-calc
lavorativi.

data: array di datetime64[D] (oppure [s] o [ns] a mezzanotte); n: un
numero intero per tutte le date, o un array di interi della loro forma.

Restituisce un dict: Result, le date raggiunte (datetime64[D], NaT nelle
righe in errore), ed Errore e Messaggio come in periodo ("la data
raggiunta cade fuori dagli anni da 1000 a 2100" oltre quegli anni).

sabato_festivo, patrono, festivi, storico, calendario, thread: come in
periodo.)",
      py::arg("data"), py::arg("n"), py::kw_only(), py::arg("sabato_festivo") = false,
      py::arg("patrono") = py::none(), py::arg("festivi") = py::none(), py::arg("storico") = false,
      py::arg("calendario") = py::none(), py::arg("thread") = py::none());
  module.def("pasqua", &Easter,
             R"(La domenica di Pasqua di ogni anno (dal 1000 al 2100), come quorvane-calc
pasqua.

anni: un numero intero o un array di interi. Restituisce un dict:
Result, le date (datetime64[D], NaT nelle righe in errore), ed Errore e
Messaggio come in periodo.

>>> quorvane.pasqua([2009])["Result"]
array(['2009-04-12'], dtype='datetime64[D]'))",
             py::arg("anni"));
}

}  // namespace quorvane::python
