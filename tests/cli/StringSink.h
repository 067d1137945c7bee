// A batch sink that keeps what is written in memory, and can refuse every
// write after the first failAfter, as a full disk or a closed pipe would.
#pragma once

#include <string>
#include <string_view>

#include "Batch.h"

namespace quorvane::cli::testing {

class StringSink final : public ByteSink {
 public:
  bool Write(std::string_view bytes) override {
    ++writes;
    if (writes > failAfter) return false;
    text += bytes;
    return true;
  }
  std::string text;
  int writes = 0;
  int failAfter = 1 << 30;
};

}  // namespace quorvane::cli::testing
