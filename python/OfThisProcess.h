// An object of the process, made on first use and never freed, so that it
// outlives every thread and array that uses it. A child made by fork() gets an
// object of its own: it has none of the parent's threads, and a lock that one
// of them held would stay held there.
#pragma once

#include <pthread.h>

#include <atomic>

namespace quorvane::python {

template <typename T>
T& OfThisProcess() {
  static std::atomic<T*> current{nullptr};
  static const bool made = [] {
    current.store(new T, std::memory_order_release);
    pthread_atfork(nullptr, nullptr, [] { current.store(new T, std::memory_order_release); });
    return true;
  }();
  static_cast<void>(made);
  return *current.load(std::memory_order_acquire);
}

}  // namespace quorvane::python
