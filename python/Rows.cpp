#include "Rows.h"

#include <algorithm>
#include <thread>

namespace quorvane::python {

namespace {

// Below this many rows a thread of its own costs more than it saves.
constexpr std::size_t kLeastRowsPerThread = 16384;

}  // namespace

unsigned ThreadCount(const py::object& thread) {
  if (thread.is_none()) {
    // As nproc counts them, so that taskset and container limits hold.
    const py::object cpus = py::module_::import("os").attr("sched_getaffinity")(0);
    return static_cast<unsigned>(std::max<std::size_t>(1, py::len(cpus)));
  }
  if (py::isinstance<py::int_>(thread) && !py::isinstance<py::bool_>(thread)) {
    const long count = thread.cast<long>();
    if (count >= 1 && count <= 1024) return static_cast<unsigned>(count);
  }
  throw py::value_error("thread deve essere None oppure un numero intero da 1 a 1024, non " +
                        std::string(py::repr(thread)));
}

void ForEachRowRange(std::size_t rows, unsigned threads,
                     const std::function<void(std::size_t, std::size_t)>& work) {
  const std::size_t ranges =
      std::clamp<std::size_t>(rows / kLeastRowsPerThread, 1, std::max(1u, threads));
  py::gil_scoped_release released;
  if (ranges == 1) {
    work(0, rows);
    return;
  }
  std::vector<std::thread> workers;
  workers.reserve(ranges - 1);
  const std::size_t step = (rows + ranges - 1) / ranges;
  for (std::size_t r = 1; r < ranges; ++r) {
    const std::size_t first = r * step, end = std::min(rows, first + step);
    workers.emplace_back([&work, first, end] { work(first, end); });
  }
  work(0, std::min(rows, step));
  for (std::thread& worker : workers) worker.join();
}

RowCodes::RowCodes(const Shape& shape)
    : array_(py::module_::import("numpy").attr("zeros")(py::tuple(py::cast(shape)), "uint8")),
      codes_(static_cast<std::uint8_t*>(array_.mutable_data())) {}

void PutErrors(py::dict& result, const RowCodes& codes, const std::vector<std::string>& messages,
               const std::function<std::string(std::size_t)>& rowMessage) {
  const py::object numpy = py::module_::import("numpy");
  const py::array& code = codes.array();
  py::array texts = numpy.attr("full")(code.attr("shape"), py::none(), "O");
  auto** textRows = static_cast<PyObject**>(texts.mutable_data());
  const auto* codeRows = static_cast<const std::uint8_t*>(code.data());
  std::vector<py::object> messageObjects;
  for (const std::string& m : messages) messageObjects.push_back(py::str(m));
  const py::array_t<std::int64_t> failedRows = numpy.attr("flatnonzero")(code);
  const std::int64_t* rows = failedRows.data();
  for (py::ssize_t k = 0; k < failedRows.size(); ++k) {
    const auto i = static_cast<std::size_t>(rows[k]);
    py::object text =
        messages[codeRows[i]].empty() ? py::str(rowMessage(i)) : messageObjects[codeRows[i]];
    Py_DECREF(textRows[i]);
    textRows[i] = text.release().ptr();
  }
  result["Errore"] = code.attr("astype")("bool");
  result["Messaggio"] = texts;
}

}  // namespace quorvane::python
