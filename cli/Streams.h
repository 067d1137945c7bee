// Reading and writing the tool's streams with the system's own calls, so that
// every failure is seen at once with its error number: a full disk, a closed
// pipe while SIGPIPE is ignored, a directory given as a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane::cli {

// Puts /dev/null on each standard descriptor (0, 1, 2) that is closed when
// the program starts, so that no file or eventfd the program opens later
// takes its number and is read or written as that stream. The null device is
// opened the wrong way round (standard input for writing, the outputs for
// reading): a use of such a stream fails at once with EBADF, as a closed one
// would, and its messages still name the stream. Call it first in main.
void ReserveStandardDescriptors();

// True when the standard descriptor fd was closed at start (and now holds the
// null device that ReserveStandardDescriptors put there).
bool ClosedAtStart(int fd);

// Writes all of bytes to the file descriptor, again after interruptions and
// short writes. 0 when done, else the error number.
int WriteAll(int fd, std::string_view bytes);

struct ReadResult {
  std::size_t bytes = 0;  // 0 at the end of the input
  int error = 0;          // the error number when the read failed
};

// One read of at most size bytes, again after an interruption.
ReadResult ReadSome(int fd, char* buffer, std::size_t size);

// The same, unless stopFd turns readable first, which ends the input as its
// end would: a reader blocked on a pipe that pauses then still stops at once.
ReadResult ReadSomeUnlessStopped(int fd, int stopFd, char* buffer, std::size_t size);

// When fd is a pipe, asks the system for a larger buffer in it, so that a
// fast writer and its reader wake each other far less often. Nothing
// changes for other descriptors, nor when the system refuses.
void WidenPipe(int fd);

// The size of the file read from in, when a percentage of it is worth drawing
// on err: in is a regular file that is not empty, err a terminal, and out not
// that same terminal (there the rows are the progress, and a redrawn line
// would be mixed into them). nullopt otherwise.
std::optional<std::uint64_t> ProgressTotal(int in, int out, int err);

// How a message names what a standard stream leads to: "su '/dev/full'" for a
// file or device, else the fallback ("sullo standard output") for a pipe, a
// terminal, a stream closed at start or what cannot be told.
std::string StreamPlace(int fd, std::string_view filePrefix, std::string_view fallback);

}  // namespace quorvane::cli
