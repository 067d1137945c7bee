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

void PutErrors(py::dict& result, const Shape& shape, const RowCodes& codes,
               const std::vector<std::string>& messages,
               const std::function<std::string(std::size_t)>& rowMessage) {
  py::array_t<bool> failed = NewArray<bool>(shape);
  bool* failedRows = failed.mutable_data();
  const py::object none = py::none();
  py::array texts =
      py::module_::import("numpy").attr("full")(py::tuple(py::cast(shape)), none, py::dtype("O"));
  auto** textRows = static_cast<PyObject**>(texts.mutable_data());
  std::vector<py::object> messageObjects;
  for (const std::string& m : messages) messageObjects.push_back(py::str(m));
  for (std::size_t i = 0; i < codes.size(); ++i) {
    failedRows[i] = codes[i] != 0;
    if (codes[i] == 0) continue;
    py::object text =
        messages[codes[i]].empty() ? py::str(rowMessage(i)) : messageObjects[codes[i]];
    Py_DECREF(textRows[i]);
    textRows[i] = text.release().ptr();
  }
  result["Errore"] = failed;
  result["Messaggio"] = texts;
}

}  // namespace quorvane::python
