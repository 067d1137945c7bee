#include "Workers.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace quorvane::python {

namespace {

// A call's task, while helpers may take it.
struct SharedTask {
  explicit SharedTask(const std::function<void()>& t) : task(&t) {}
  const std::function<void()>* task;
  unsigned running = 0;  // helpers inside task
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
    }
    WakeTwo();
    task();
    std::unique_lock lock(mutex_);
    // The tickets no helper took have no work left to give.
    std::erase(tickets_, &shared);
    shared.done.wait(lock, [&shared] { return shared.running == 0; });
  }

 private:
  [[noreturn]] void Serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return !tickets_.empty(); });
      SharedTask* shared = tickets_.front();
      tickets_.pop_front();
      ++shared->running;
      const bool more = !tickets_.empty();
      lock.unlock();
      if (more) WakeTwo();
      (*shared->task)();
      lock.lock();
      if (--shared->running == 0) shared->done.notify_one();
    }
  }

  // Each thread woken wakes two more while tickets are left, so that the
  // wake-ups, which cost a call to the kernel each (and more in a virtual
  // machine), are spread over the threads and their number doubles each time,
  // rather than all made in turn by the call's thread before its work.
  void WakeTwo() {
    wake_.notify_one();
    wake_.notify_one();
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<SharedTask*> tickets_;  // one for each helper a call asked for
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
