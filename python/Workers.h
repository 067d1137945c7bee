// Threads kept from one call to the next, which share the rows of a call with
// the thread that makes it. Starting and ending a dozen threads for every call
// cost more than the rows of a short one: each thread's stack is mapped and
// unmapped, and the process's other threads wait for its memory map meanwhile.
#pragma once

#include <cstddef>
#include <functional>

namespace quorvane::python {

// work(0), ..., work(pieces - 1), each once, on the calling thread and on up
// to `helpers` threads of the pool at once; returns when every piece is done.
// Each thread takes the next piece when done with its last, so that a helper
// that starts late, or not at all while other calls hold the pool's threads,
// only leaves more to the others, and the call waits for none that has no
// piece in hand. work must not throw, nor touch Python objects.
void RunPieces(unsigned helpers, std::size_t pieces, const std::function<void(std::size_t)>& work);

}  // namespace quorvane::python
