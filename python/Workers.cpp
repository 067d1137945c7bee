#include "Workers.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "OfThisProcess.h"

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

// The pieces of a call. Helpers hold it as long as they look at it, and a
// helper comes to it only to find whether a piece is left: once none is and
// no helper has one in hand, the call may return, whoever else holds it.
struct SharedWork {
  SharedWork(std::size_t count, const std::function<void(std::size_t)>& w)
      : pieces(count), work(&w) {}

  // Runs the pieces left, one after another, until there is none.
  void Take() {
    for (;;) {
      // In hand before the piece is taken, so that a call that finds every
      // piece taken and none in hand knows that none is still to end.
      inHand.fetch_add(1);
      const std::size_t piece = next.fetch_add(1);
      if (piece < pieces) (*work)(piece);
      if (inHand.fetch_sub(1) == 1) inHand.notify_all();
      if (piece >= pieces) return;
    }
  }

  const std::size_t pieces;
  const std::function<void(std::size_t)>* work;  // the call's, while it waits
  std::atomic<std::size_t> next{0};
  std::atomic<unsigned> inHand{0};
};

class Pool {
 public:
  void Run(unsigned helpers, std::size_t pieces, const std::function<void(std::size_t)>& work) {
    const auto shared = std::make_shared<SharedWork>(pieces, work);
    {
      const std::lock_guard lock(mutex_);
      // As many threads as the most helpers a call has asked for; calls at
      // the same time share them.
      for (; threads_ < helpers; ++threads_) std::thread(&Pool::Serve, this).detach();
      tickets_.insert(tickets_.end(), helpers, shared);
      pending_.store(tickets_.size(), std::memory_order_relaxed);
    }
    WakeTwo();
    shared->Take();
    {
      const std::lock_guard lock(mutex_);
      // The tickets no helper took have no work left to give.
      std::erase(tickets_, shared);
      pending_.store(tickets_.size(), std::memory_order_relaxed);
    }
    // The pieces still in other hands end soon: each is one piece.
    AwaitAwake([&shared] { return shared->inHand.load() == 0; });
    for (unsigned inHand = shared->inHand.load(); inHand != 0; inHand = shared->inHand.load()) {
      shared->inHand.wait(inHand);
    }
  }

 private:
  [[noreturn]] void Serve() {
    for (;;) {
      std::shared_ptr<SharedWork> shared;
      bool more = false;
      {
        std::unique_lock lock(mutex_);
        if (tickets_.empty()) {
          lock.unlock();
          AwaitAwake([this] { return pending_.load(std::memory_order_relaxed) != 0; });
          lock.lock();
          wake_.wait(lock, [this] { return !tickets_.empty(); });
        }
        shared = std::move(tickets_.front());
        tickets_.pop_front();
        pending_.store(tickets_.size(), std::memory_order_relaxed);
        more = !tickets_.empty();
      }
      if (more) WakeTwo();
      shared->Take();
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
  std::deque<std::shared_ptr<SharedWork>> tickets_;  // one for each helper a call asked for
  std::atomic<std::size_t> pending_{0};  // tickets_.size(), for the threads awake to watch
  unsigned threads_ = 0;
};

}  // namespace

void RunPieces(unsigned helpers, std::size_t pieces, const std::function<void(std::size_t)>& work) {
  if (helpers == 0 || pieces <= 1) {
    for (std::size_t piece = 0; piece < pieces; ++piece) work(piece);
    return;
  }
  OfThisProcess<Pool>().Run(std::min<std::size_t>(helpers, pieces - 1), pieces, work);
}

}  // namespace quorvane::python
