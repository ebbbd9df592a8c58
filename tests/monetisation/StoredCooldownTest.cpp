// The stored end of the video cooldown is outside input: a date the clock cannot hold is not a date.
#include <gtest/gtest.h>

#include "monetisation/TavroSdk.h"

namespace {

TEST(StoredCooldown, OnlyDatesTheClockCanHoldAreRead) {
  struct Case {
    const char* text;
    bool read;
  };
  const Case cases[] = {
      {"2030-05-01 10:00:00", true},
      {"2100-01-01 00:00:00", true},
      {"9999-12-31 23:59:59", false},  // past the clock's range: converting it would overflow
      {"2300-01-01 00:00:00", false},
      {"1600-01-01 00:00:00", false},
      {"0000-01-01 00:00:00", false},
  };
  for (const Case& c : cases) {
    TavroSdk::Clock::time_point t;
    EXPECT_EQ(TavroSdk::ParseLocal(c.text, t), c.read) << c.text;
    if (c.read) {
      EXPECT_EQ(TavroSdk::FormatLocal(t), c.text);
    }
  }
}

}  // namespace
