#include "Rows.h"

#include <algorithm>
#include <thread>

namespace quorvane::python {

namespace {

// The rows a thread takes at a time: below this many a thread of its own
// costs more than it saves.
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
  const std::size_t chunks = (rows + kLeastRowsPerThread - 1) / kLeastRowsPerThread;
  const std::size_t workers = std::clamp<std::size_t>(chunks, 1, std::max(1u, threads));
  py::gil_scoped_release released;
  if (workers == 1) {
    work(0, rows);
    return;
  }
  // Each thread takes the next chunk when done with its last: a thread that
  // the machine's other work slows down takes fewer, and none waits for it.
  std::atomic<std::size_t> next{0};
  const auto takeChunks = [&] {
    for (std::size_t c = next.fetch_add(1); c < chunks; c = next.fetch_add(1)) {
      const std::size_t first = c * kLeastRowsPerThread;
      work(first, std::min(rows, first + kLeastRowsPerThread));
    }
  };
  std::vector<std::thread> others;
  others.reserve(workers - 1);
  for (std::size_t w = 1; w < workers; ++w) others.emplace_back(takeChunks);
  takeChunks();
  for (std::thread& other : others) other.join();
}

RowCodes::RowCodes(const Shape& shape)
    : array_(py::module_::import("numpy").attr("zeros")(py::tuple(py::cast(shape)), "uint8")),
      codes_(static_cast<std::uint8_t*>(array_.mutable_data())) {}

py::array ObjectArray(const Shape& shape, py::handle value, unsigned threads) {
  // A new array of objects holds null pointers. Filling a million rows with
  // one object took a good part of a call on many threads when done on one:
  // the rows get their pointers on the threads, and the object its
  // references at once.
  py::array objects(py::dtype("O"), shape);
  auto** rows = static_cast<PyObject**>(objects.mutable_data());
  const auto count = static_cast<std::size_t>(objects.size());
  PyObject* object = value.ptr();
  ForEachRowRange(count, threads, [rows, object](std::size_t first, std::size_t end) {
    std::fill(rows + first, rows + end, object);
  });
  Py_SET_REFCNT(object, Py_REFCNT(object) + static_cast<Py_ssize_t>(count));
  return objects;
}

void PutErrors(py::dict& result, RowCodes& codes, unsigned threads,
               const std::vector<std::string>& messages,
               const std::function<std::string(std::size_t)>& rowMessage) {
  const py::object numpy = py::module_::import("numpy");
  const py::array& code = codes.array();
  py::array texts =
      ObjectArray(Shape(code.shape(), code.shape() + code.ndim()), py::none(), threads);
  auto** textRows = static_cast<PyObject**>(texts.mutable_data());
  // The codes become the rows' flags once their messages are set: no array more.
  std::uint8_t* codeRows = codes.data();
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
    codeRows[i] = 1;
  }
  result["Errore"] = code.attr("view")("bool");
  result["Messaggio"] = texts;
}

}  // namespace quorvane::python
