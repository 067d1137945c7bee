// Memory for large result arrays, kept for the next calls once NumPy frees
// them. Fresh memory for the results of every call cost more than the rows:
// the system maps it anew and the threads that write the rows fault it in page
// by page, under one lock for all of them (every figure of a million rows:
// 6 300 faults and 12 ms of the kernel's time a call, more on many threads).
//
// An array made here does not own its memory: its base does, and gives it back
// to the memory kept, which holds at most kKeptBytes and frees the oldest
// beyond that.
#pragma once

#include <cstddef>

#include "Arrays.h"

namespace quorvane::python {

inline constexpr std::size_t kLeastKeptBytes = std::size_t{1} << 20;  // below: NumPy's own
inline constexpr std::size_t kKeptBytes = std::size_t{256} << 20;

// Memory of at least `bytes`, kept memory when there is a piece that fits.
// Move only; given back when destroyed unless handed to an array.
class KeptMemory {
 public:
  explicit KeptMemory(std::size_t bytes);
  KeptMemory(KeptMemory&& other) noexcept;
  KeptMemory& operator=(KeptMemory&&) = delete;
  ~KeptMemory();

  void* data() const { return data_; }
  std::size_t bytes() const { return bytes_; }
  // An object that gives the memory back when it is freed: the base of the
  // arrays made over it. This KeptMemory holds nothing after.
  py::object HandOver();

 private:
  void* data_;
  std::size_t bytes_;  // of the piece, at least those asked for
};

// A new array of the dtype and shape, its values not yet set; its memory is
// kept memory when it holds at least kLeastKeptBytes.
py::array NewResultArray(const py::dtype& dtype, const Shape& shape);

}  // namespace quorvane::python
