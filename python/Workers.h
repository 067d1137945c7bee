// Threads kept from one call to the next, which share the rows of a call with
// the thread that makes it. Starting and ending a dozen threads for every call
// cost more than the rows of a short one: each thread's stack is mapped and
// unmapped, and the process's other threads wait for its memory map meanwhile.
#pragma once

#include <functional>

namespace quorvane::python {

// Runs task on the calling thread and on `helpers` threads of the pool at
// once, and returns when every one has returned. The task takes its share of
// the work itself (the next piece, until there is none), so that a helper
// that starts late, or not at all while other calls hold the pool's threads,
// only leaves more to the others. It must not throw, nor touch Python objects.
void RunShared(unsigned helpers, const std::function<void()>& task);

}  // namespace quorvane::python
