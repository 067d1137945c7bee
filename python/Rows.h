// The rows of a vectorised call: computed with the GIL released, on several
// threads when there are enough of them, and their errors turned into the
// "Errore" and "Messaggio" entries of the result.
#pragma once

#include <pybind11/pybind11.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Arrays.h"
#include "ResultMemory.h"

namespace quorvane::python {

// The threads a call may use: thread=None is one per CPU the process may run
// on; otherwise a whole number from 1. Raises ValueError for anything else.
unsigned ThreadCount(const py::object& thread);

// work(first, end) over consecutive ranges of the rows [0, rows), of a few
// thousand rows each, on at most `threads` threads. The GIL is released
// meanwhile: work touches no Python object.
void ForEachRowRange(std::size_t rows, unsigned threads,
                     const std::function<void(std::size_t, std::size_t)>& work);

// The first row of a range that holds a refused value, if any: the ranges
// record theirs, the lowest is raised.
class FirstRefusal {
 public:
  void Record(std::size_t row) {
    std::size_t seen = row_.load(std::memory_order_relaxed);
    while (row < seen && !row_.compare_exchange_weak(seen, row, std::memory_order_relaxed)) {
    }
  }
  bool Any() const { return row() != kNone; }
  std::size_t row() const { return row_.load(std::memory_order_relaxed); }

 private:
  static constexpr std::size_t kNone = SIZE_MAX;
  std::atomic<std::size_t> row_{kNone};
};

// One code per row, 0 for a row without error, else the index of its
// message: a NumPy array of the rows' shape, so that NumPy finds the few rows
// in error among millions; and beside it the rows of "Messaggio", each None
// until the message of its code is put in. Made with the GIL; the rows set
// their codes without it, each row once.
class RowCodes {
 public:
  explicit RowCodes(const Shape& shape);
  void Set(std::size_t i, std::uint8_t code) {
    codes_[i] = code;
    messages_[i] = Py_None;  // its reference is taken with the others', in PutErrors
    if (code != 0) failed_.store(true, std::memory_order_relaxed);
  }
  std::uint8_t* data() { return codes_; }
  const py::array& array() const { return array_; }
  bool AnyFailed() const { return failed_.load(std::memory_order_relaxed); }
  // The messages' rows, for PutErrors to make the array of.
  KeptMemory TakeMessages() { return std::move(messagesMemory_); }

 private:
  py::array array_;
  std::uint8_t* codes_;
  KeptMemory messagesMemory_;
  PyObject** messages_;
  std::atomic<bool> failed_{false};
};

// Puts "Errore", a boolean array (the codes' own array, each code then 1),
// and "Messaggio", an array of the messages (None where there is no error),
// into result. messages[code] is the message of a code; where it is empty,
// rowMessage(row) gives the row's own. Every row's code must have been set.
// The messages' array gives its rows back on `threads` threads, as they were
// computed, when it is freed.
void PutErrors(py::dict& result, RowCodes& codes, unsigned threads,
               const std::vector<std::string>& messages,
               const std::function<std::string(std::size_t)>& rowMessage = {});

// A new array of objects of the shape, every element `value`, put on
// `threads` threads.
py::array ObjectArray(const Shape& shape, py::handle value, unsigned threads);

}  // namespace quorvane::python
