#include "Workers.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace quorvane::python {

namespace {

// How long a thread that has run out of work stays awake for more before it
// sleeps, and the call's thread for its helpers to end. Waking a sleeping
// thread costs a call to the kernel and more in a virtual machine, where the
// processor it sleeps on must be woken too: calls made one after another,
// and the giving back of a call's messages that follows it at once, find the
// threads awake. Meanwhile the thread gives way to any other that wants its
// processor.
constexpr std::chrono::microseconds kStayAwake{200};

template <typename Ready>
bool AwaitAwake(const Ready& ready) {
  const auto until = std::chrono::steady_clock::now() + kStayAwake;
  while (!ready()) {
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::yield();
  }
  return true;
}

// A call's task, while helpers may take it.
struct SharedTask {
  explicit SharedTask(const std::function<void()>& t) : task(&t) {}
  const std::function<void()>* task;
  std::atomic<unsigned> running{0};  // helpers inside task; changed with the pool's lock held
  std::condition_variable done;
};

class Pool {
 public:
  void Run(unsigned helpers, const std::function<void()>& task) {
    SharedTask shared(task);
    {
      const std::lock_guard lock(mutex_);
      // As many threads as the most helpers a call has asked for; calls at
      // the same time share them.
      for (; threads_ < helpers; ++threads_) std::thread(&Pool::Serve, this).detach();
      tickets_.insert(tickets_.end(), helpers, &shared);
      pending_.store(tickets_.size(), std::memory_order_relaxed);
    }
    WakeTwo();
    task();
    {
      const std::lock_guard lock(mutex_);
      // The tickets no helper took have no work left to give.
      std::erase(tickets_, &shared);
      pending_.store(tickets_.size(), std::memory_order_relaxed);
    }
    // The helpers still inside end with the pieces they hold. Once none is,
    // the lock is taken once more, so that the last has left its notice.
    AwaitAwake([&shared] { return shared.running.load(std::memory_order_acquire) == 0; });
    std::unique_lock lock(mutex_);
    shared.done.wait(lock, [&shared] { return shared.running.load() == 0; });
  }

 private:
  [[noreturn]] void Serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
      if (tickets_.empty()) {
        lock.unlock();
        AwaitAwake([this] { return pending_.load(std::memory_order_relaxed) != 0; });
        lock.lock();
        wake_.wait(lock, [this] { return !tickets_.empty(); });
      }
      SharedTask* shared = tickets_.front();
      tickets_.pop_front();
      pending_.store(tickets_.size(), std::memory_order_relaxed);
      shared->running.fetch_add(1, std::memory_order_relaxed);
      const bool more = !tickets_.empty();
      lock.unlock();
      if (more) WakeTwo();
      (*shared->task)();
      lock.lock();
      if (shared->running.fetch_sub(1, std::memory_order_release) == 1) shared->done.notify_one();
    }
  }

  // Each thread woken wakes two more while tickets are left, so that the
  // wake-ups are spread over the threads and their number doubles each time,
  // rather than all made in turn by the call's thread before its work. A
  // thread still awake needs none.
  void WakeTwo() {
    wake_.notify_one();
    wake_.notify_one();
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<SharedTask*> tickets_;      // one for each helper a call asked for
  std::atomic<std::size_t> pending_{0};  // tickets_.size(), for the threads awake to watch
  unsigned threads_ = 0;
};

// Never freed: its threads wait on it until the process ends. A child made
// by fork() has none of them, and takes a pool of its own.
std::atomic<Pool*> thePool{nullptr};

Pool& ThePool() {
  static const bool once = [] {
    thePool.store(new Pool, std::memory_order_release);
    pthread_atfork(nullptr, nullptr, [] { thePool.store(new Pool, std::memory_order_release); });
    return true;
  }();
  static_cast<void>(once);
  return *thePool.load(std::memory_order_acquire);
}

}  // namespace

void RunShared(unsigned helpers, const std::function<void()>& task) {
  if (helpers == 0) {
    task();
    return;
  }
  ThePool().Run(helpers, task);
}

}  // namespace quorvane::python
