#include "Rows.h"

#include <algorithm>
#include <mutex>

#include "Workers.h"

namespace quorvane::python {

namespace {

// Below this many rows a thread more costs more than it saves.
constexpr std::size_t kLeastRowsPerThread = 16384;
// The pieces a thread's share is cut into, and the fewest rows of a piece,
// where taking the next costs nothing beside its rows.
constexpr std::size_t kPiecesPerThread = 16;
constexpr std::size_t kLeastRowsPerPiece = 1024;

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

namespace {

// ForEachRowRange's work, with or without the GIL: the threads it shares the
// rows with never take it.
void SharePieces(std::size_t rows, std::size_t workers,
                 const std::function<void(std::size_t, std::size_t)>& work) {
  if (workers == 1) {
    work(0, rows);
    return;
  }
  // A thread that the machine's other work slows down takes fewer pieces,
  // and none waits for it. The pieces are small beside a thread's share, so
  // that the last to end ends soon after the others.
  const std::size_t piece = std::max(kLeastRowsPerPiece, rows / (workers * kPiecesPerThread));
  const std::size_t pieces = (rows + piece - 1) / piece;
  RunPieces(static_cast<unsigned>(workers - 1), pieces, [&](std::size_t p) {
    const std::size_t first = p * piece;
    work(first, std::min(rows, first + piece));
  });
}

std::size_t WorkersFor(std::size_t rows, unsigned threads) {
  return std::clamp<std::size_t>((rows + kLeastRowsPerThread - 1) / kLeastRowsPerThread, 1,
                                 std::max(1u, threads));
}

// The rows of an array of objects, each holding a reference to its object,
// which the array's base gives back when the array and its views are gone.
// NumPy gives back those of an array of its own one by one, on the thread
// that frees it, which for a million rows took a good part of a call; here
// the threads count the rows that hold None, given back at once, and pick
// out the others (the few rows in error, or what the caller put in since).
struct OwnedObjects {
  KeptMemory memory;
  std::size_t count;
  unsigned threads;

  PyObject** rows() const { return static_cast<PyObject**>(memory.data()); }

  // A capsule's destructor, run with the GIL.
  static void Release(void* owned) {
    const std::unique_ptr<OwnedObjects> objects(static_cast<OwnedObjects*>(owned));
    PyObject** rows = objects->rows();
    std::atomic<std::size_t> nones{0};
    std::mutex othersTaken;
    std::vector<PyObject*> others;
    SharePieces(objects->count, WorkersFor(objects->count, objects->threads),
                [&](std::size_t first, std::size_t end) {
                  std::size_t none = 0;
                  std::vector<PyObject*> found;
                  for (std::size_t i = first; i < end; ++i) {
                    if (rows[i] == Py_None) {
                      ++none;
                    } else if (rows[i] != nullptr) {
                      found.push_back(rows[i]);
                    }
                  }
                  nones.fetch_add(none, std::memory_order_relaxed);
                  if (found.empty()) return;
                  const std::lock_guard lock(othersTaken);
                  others.insert(others.end(), found.begin(), found.end());
                });
    Py_SET_REFCNT(Py_None, Py_REFCNT(Py_None) - static_cast<Py_ssize_t>(nones.load()));
    for (PyObject* other : others) Py_DECREF(other);
  }
};

}  // namespace

void ForEachRowRange(std::size_t rows, unsigned threads,
                     const std::function<void(std::size_t, std::size_t)>& work) {
  const std::size_t workers = WorkersFor(rows, threads);
  py::gil_scoped_release released;
  SharePieces(rows, workers, work);
}

RowCodes::RowCodes(const Shape& shape)
    : array_(NewResultArray(py::dtype("uint8"), shape)),
      codes_(static_cast<std::uint8_t*>(array_.mutable_data())),
      messagesMemory_(static_cast<std::size_t>(array_.size()) * sizeof(PyObject*)),
      messages_(static_cast<PyObject**>(messagesMemory_.data())) {}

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
  const py::array& code = codes.array();
  const auto count = static_cast<std::size_t>(code.size());
  // Every row holds None: its references taken at once, and the rows then
  // owned by the array's base.
  auto owned = std::make_unique<OwnedObjects>(OwnedObjects{codes.TakeMessages(), count, threads});
  PyObject** textRows = owned->rows();
  Py_SET_REFCNT(Py_None, Py_REFCNT(Py_None) + static_cast<Py_ssize_t>(count));
  const py::capsule base(owned.get(), &OwnedObjects::Release);
  owned.release();
  py::array texts(py::dtype("O"), Shape(code.shape(), code.shape() + code.ndim()), {}, textRows,
                  base);
  if (codes.AnyFailed()) {
    // The codes become the rows' flags once their messages are set: no array more.
    std::uint8_t* codeRows = codes.data();
    std::vector<py::object> messageObjects;
    for (const std::string& m : messages) messageObjects.push_back(py::str(m));
    const py::array_t<std::int64_t> failedRows =
        py::module_::import("numpy").attr("flatnonzero")(code);
    const std::int64_t* rows = failedRows.data();
    for (py::ssize_t k = 0; k < failedRows.size(); ++k) {
      const auto i = static_cast<std::size_t>(rows[k]);
      py::object text =
          messages[codeRows[i]].empty() ? py::str(rowMessage(i)) : messageObjects[codeRows[i]];
      Py_DECREF(textRows[i]);
      textRows[i] = text.release().ptr();
      codeRows[i] = 1;
    }
  }
  result["Errore"] = code.attr("view")("bool");
  result["Messaggio"] = texts;
}

}  // namespace quorvane::python
