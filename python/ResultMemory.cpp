#include "ResultMemory.h"

#include <sys/mman.h>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <numeric>
#include <utility>
#include <vector>

#include "OfThisProcess.h"

namespace quorvane::python {

namespace {

// Pages of 2 MiB where the system has them, as NumPy asks for its own large
// arrays: a row's few columns otherwise cross a page of 4 KiB every 512 rows
// each, and the threads miss their address translations as often.
constexpr std::size_t kLargePage = std::size_t{2} << 20;
constexpr std::align_val_t kAlignment{kLargePage};

void* NewPiece(std::size_t bytes) {
  void* data = ::operator new(bytes, kAlignment);
  if (bytes >= 2 * kLargePage) madvise(data, bytes / kLargePage * kLargePage, MADV_HUGEPAGE);
  return data;
}

struct Piece {
  void* data;
  std::size_t bytes;
};

class Kept {
 public:
  // The smallest piece kept that holds `bytes` and wastes at most a quarter,
  // or new memory.
  Piece Take(std::size_t bytes) {
    {
      const std::lock_guard lock(mutex_);
      auto best = pieces_.end();
      for (auto p = pieces_.begin(); p != pieces_.end(); ++p) {
        if (p->bytes >= bytes && p->bytes - bytes <= bytes / 4 &&
            (best == pieces_.end() || p->bytes < best->bytes)) {
          best = p;
        }
      }
      if (best != pieces_.end()) {
        const Piece piece = *best;
        pieces_.erase(best);
        keptBytes_ -= piece.bytes;
        return piece;
      }
    }
    return {NewPiece(bytes), bytes};
  }

  void Give(Piece piece) {
    std::vector<Piece> freed;
    {
      const std::lock_guard lock(mutex_);
      pieces_.push_back(piece);
      keptBytes_ += piece.bytes;
      while (keptBytes_ > kKeptBytes) {
        freed.push_back(pieces_.front());
        keptBytes_ -= pieces_.front().bytes;
        pieces_.pop_front();
      }
    }
    for (const Piece& p : freed) ::operator delete(p.data, kAlignment);
  }

 private:
  std::mutex mutex_;
  std::deque<Piece> pieces_;  // the oldest given back first
  std::size_t keptBytes_ = 0;
};

Kept& TheKept() {
  return OfThisProcess<Kept>();
}

}  // namespace

KeptMemory::KeptMemory(std::size_t bytes) {
  const Piece piece = TheKept().Take(bytes);
  data_ = piece.data;
  bytes_ = piece.bytes;
}

KeptMemory::KeptMemory(KeptMemory&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), bytes_(other.bytes_) {}

KeptMemory::~KeptMemory() {
  if (data_ != nullptr) TheKept().Give({data_, bytes_});
}

py::object KeptMemory::HandOver() {
  auto piece = std::make_unique<Piece>(Piece{data_, bytes_});
  // A capsule's destructor, run with the GIL when the last array over it is gone.
  py::capsule owner(piece.get(), [](void* p) {
    const std::unique_ptr<Piece> given(static_cast<Piece*>(p));
    TheKept().Give(*given);
  });
  piece.release();
  data_ = nullptr;
  return owner;
}

py::array NewResultArray(const py::dtype& dtype, const Shape& shape) {
  const auto count =
      std::accumulate(shape.begin(), shape.end(), std::size_t{1},
                      [](std::size_t n, py::ssize_t d) { return n * static_cast<std::size_t>(d); });
  const std::size_t bytes = count * static_cast<std::size_t>(dtype.itemsize());
  if (bytes < kLeastKeptBytes) return py::array(dtype, shape);
  KeptMemory memory(bytes);
  void* data = memory.data();
  return py::array(dtype, shape, {}, data, memory.HandOver());
}

}  // namespace quorvane::python
