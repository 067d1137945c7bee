// Reading and writing the tool's streams with the system's own calls, so that
// every failure is seen at once with its error number: a full disk, a closed
// pipe while SIGPIPE is ignored, a directory given as a file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvane::cli {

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

// How a message names what a standard stream leads to: "su '/dev/full'" for a
// file or device, else the fallback ("sullo standard output") for a pipe, a
// terminal or what cannot be told.
std::string StreamPlace(int fd, std::string_view filePrefix, std::string_view fallback);

}  // namespace quorvane::cli
