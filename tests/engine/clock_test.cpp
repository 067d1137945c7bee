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

// A local reading becomes its date plus its time of day, on both sides of day 0.
TEST(LocalSerialDate, IsTheDatePlusTheTimeOfDay) {
  EXPECT_EQ(LocalSerialDate({2009, 1, 5}, 9, 5, 7).Days(),
            39818.0 + (9 * 3600 + 5 * 60 + 7) / kSecondsPerDay);
  EXPECT_EQ(LocalSerialDate({1899, 12, 30}, 6, 0, 0).Days(), 0.25);
  EXPECT_EQ(LocalSerialDate({1899, 12, 28}, 18, 0, 0).Days(), -1.25);
  EXPECT_EQ(LocalSerialDate({2016, 12, 31}, 23, 59, 60).Days(),
            LocalSerialDate({2016, 12, 31}, 23, 59, 59).Days());
}

}  // namespace
}  // namespace quorvane
