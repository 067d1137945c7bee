// A fixed number of slots, each filled on first use and never changed after
// (not part of the interface). Readers take one acquire load; a thread that
// finds a slot empty makes its value and publishes it with one exchange. Two
// threads may both make the same value at first, and the loser drops its copy:
// the values are pure functions of the slot, so either is the value.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>

namespace quorvane::detail {

template <typename T, std::size_t N>
class OnDemand {
 public:
  OnDemand() {
    for (std::atomic<const T*>& slot : slots_) slot.store(nullptr, std::memory_order_relaxed);
  }
  OnDemand(const OnDemand&) = delete;
  OnDemand& operator=(const OnDemand&) = delete;
  ~OnDemand() {
    for (std::atomic<const T*>& slot : slots_) delete slot.load(std::memory_order_relaxed);
  }

  // make() returns a std::unique_ptr<T> to the slot's value.
  template <typename Make>
  const T& Get(std::size_t slot, const Make& make) const {
    if (const T* value = Find(slot)) [[likely]] {
      return *value;
    }
    return Fill(slot, make);
  }

  // The slot's value if it has been made, without making it.
  const T* Find(std::size_t slot) const { return slots_[slot].load(std::memory_order_acquire); }

  // Fills the slot, unless another thread did first; gives the slot's value.
  const T& Publish(std::size_t slot, std::unique_ptr<T> made) const {
    const T* first = nullptr;
    if (slots_[slot].compare_exchange_strong(first, made.get(), std::memory_order_acq_rel,
                                             std::memory_order_acquire)) {
      return *made.release();
    }
    return *first;
  }

 private:
  // Out of the readers' way: each slot comes here once or twice in a run.
  template <typename Make>
  [[gnu::noinline, gnu::cold]] const T& Fill(std::size_t slot, const Make& make) const {
    return Publish(slot, make());
  }

  mutable std::array<std::atomic<const T*>, N> slots_;
};

}  // namespace quorvane::detail
