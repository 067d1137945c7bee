// A number of slots, each filled on first use and never changed after (not
// part of the interface). Readers take one acquire load; a thread that finds
// a slot empty makes its value and publishes it with one exchange. Two
// threads may both make the same value at first, and the loser drops its copy:
// the values are pure functions of the slot, so either is the value.
//
// N slots are kept in the object itself; with N = std::dynamic_extent their
// number is given when it is made, and they are kept apart.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <span>
#include <type_traits>

namespace quorvane::detail {

template <typename T, std::size_t N = std::dynamic_extent>
class OnDemand {
  static constexpr bool kDynamic = N == std::dynamic_extent;

 public:
  OnDemand() requires(!kDynamic) : count_(N) { Clear(); }
  explicit OnDemand(std::size_t slots) requires kDynamic
      : count_(slots),
        slots_(std::make_unique<std::atomic<const T*>[]>(slots)) {
    Clear();
  }
  OnDemand(const OnDemand&) = delete;
  OnDemand& operator=(const OnDemand&) = delete;
  ~OnDemand() {
    for (std::size_t i = 0; i < count_; ++i) delete slots_[i].load(std::memory_order_relaxed);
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
  void Clear() {
    for (std::size_t i = 0; i < count_; ++i) slots_[i].store(nullptr, std::memory_order_relaxed);
  }

  // Out of the readers' way: each slot comes here once or twice in a run.
  template <typename Make>
  [[gnu::noinline, gnu::cold]] const T& Fill(std::size_t slot, const Make& make) const {
    return Publish(slot, make());
  }

  using Slots = std::conditional_t<kDynamic, std::unique_ptr<std::atomic<const T*>[]>,
                                   std::array<std::atomic<const T*>, kDynamic ? 1 : N>>;

  std::size_t count_;
  mutable Slots slots_;
};

}  // namespace quorvane::detail
