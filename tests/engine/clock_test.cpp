#include <gtest/gtest.h>

#include <cmath>

#include "quorvane/Clock.h"

namespace quorvane {
namespace {

// The clock reads whole seconds of a plausible local date; two readings in a
// row are at most a couple of seconds apart and never run backwards.
TEST(SystemNow, ReadsTheLocalTimeToTheSecond) {
  const SerialDate first = SystemNow();
  const SerialDate second = SystemNow();
  const double seconds = first.Days() * kSecondsPerDay;
  EXPECT_NEAR(seconds, std::round(seconds), 1e-3);
  EXPECT_GE(YearOf(first), 2000);
  EXPECT_LE(YearOf(first), kMaxYear);
  const std::int64_t apart = DiffInterval(IntervalUnit::Second, first, second);
  EXPECT_GE(apart, 0);
  EXPECT_LE(apart, 2);
}

}  // namespace
}  // namespace quorvane
