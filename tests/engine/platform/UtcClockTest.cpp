/*
 * Checks the conversions between ticks, which count 100 nanoseconds from the start of year 1, and
 * calendar dates, NTP timestamps, Unix milliseconds and the system clock. Most tests compare
 * against fixed pairs of values, chosen at epochs, leap days and the ends of ranges. The last one
 * covers the override that pins the current time, which is shared state and must be released
 * again.
 */
#include "engine/core/UtcClock.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace eng {
namespace {

struct DateCase {
  std::int64_t ticks;
  CalendarTime calendar;
};

TEST(UtcClockTest, TicksMatchCalendarDatesBothWays) {
  const DateCase cases[] = {
      {0, {1, 1, 1, 0, 0, 0, 0}},
      {599266080000000000, {1900, 1, 1, 0, 0, 0, 0}},
      {621355968000000000, {1970, 1, 1, 0, 0, 0, 0}},
      {630874655999990000, {2000, 2, 29, 23, 59, 59, 999}},  // leap day of a leap century
      {638448068967890000, {2024, 2, 29, 12, 34, 56, 789}},
      {662431392000000000, {2100, 3, 1, 0, 0, 0, 0}},  // 2100 has no leap day
      {3155378975999990000, {9999, 12, 31, 23, 59, 59, 999}},
  };
  for (const DateCase& each : cases) {
    SCOPED_TRACE(each.ticks);
    EXPECT_EQ(UtcClock::ToCalendar(each.ticks), each.calendar);
    EXPECT_EQ(UtcClock::FromCalendar(each.calendar), each.ticks);
  }
  EXPECT_EQ(UtcClock::UNIX_EPOCH_TICKS, 621355968000000000);
  EXPECT_EQ(UtcClock::NTP_EPOCH_TICKS, 599266080000000000);
}

// Month 13 of 2023 becomes January 2024, February 30 of a leap year is one day past the 29th and
// so March 1, and hour 36 is noon of the next day.
TEST(UtcClockTest, CalendarFieldsOutOfRangeCarryOver) {
  EXPECT_EQ(UtcClock::FromCalendar({2023, 13, 1, 0, 0, 0, 0}), UtcClock::FromCalendar({2024, 1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(UtcClock::FromCalendar({2024, 2, 30, 0, 0, 0, 0}), UtcClock::FromCalendar({2024, 3, 1, 0, 0, 0, 0}));
  EXPECT_EQ(UtcClock::FromCalendar({2024, 1, 1, 36, 0, 0, 0}), UtcClock::FromCalendar({2024, 1, 2, 12, 0, 0, 0}));
}

TEST(UtcClockTest, NtpTimestampsKeepWholeMilliseconds) {
  struct NtpCase {
    std::uint32_t seconds;
    std::uint32_t fraction;
    CalendarTime expected;
  };
  // The fraction counts in units of 1 / 2^32 second, so 0x80000000 is half a second, 500 ms. The
  // largest fraction is just under 1000 ms and must be cut to 999, not rounded up into the next
  // second.
  const NtpCase cases[] = {
      {0, 0, {1900, 1, 1, 0, 0, 0, 0}},
      {0, 0x80000000u, {1900, 1, 1, 0, 0, 0, 500}},
      {0, 0xFFFFFFFFu, {1900, 1, 1, 0, 0, 0, 999}},
      {3913056000u, 0, {2024, 1, 1, 0, 0, 0, 0}},
      {0xFFFFFFFFu, 0xFFFFFFFFu, {2036, 2, 7, 6, 28, 15, 999}},  // the last second of the first NTP era
  };
  for (const NtpCase& each : cases) {
    SCOPED_TRACE(each.seconds);
    EXPECT_EQ(UtcClock::ToCalendar(UtcClock::FromNtpTimestamp(each.seconds, each.fraction)), each.expected);
  }
}

TEST(UtcClockTest, ConvertsWithUnixMillisecondsAndTheSystemClock) {
  const std::int64_t leapDay = 638448068967890000;
  // A millisecond is 10000 ticks: (638448068967890000 - 621355968000000000) / 10000 =
  // 1709210096789.
  EXPECT_EQ(UtcClock::ToUnixMilliseconds(leapDay), 1709210096789);
  EXPECT_EQ(UtcClock::FromUnixMilliseconds(1709210096789), leapDay);
  EXPECT_EQ(UtcClock::FromUnixMilliseconds(0), UtcClock::UNIX_EPOCH_TICKS);
  // One tick before the epoch is -0.0001 ms. Plain integer division would cut that to 0 and place
  // it in the wrong millisecond.
  EXPECT_EQ(UtcClock::ToUnixMilliseconds(UtcClock::UNIX_EPOCH_TICKS - 1), -1);  // rounds towards the past

  const std::int64_t precise = leapDay + 1234;  // below a millisecond
  // The 1234 ticks are 123.4 microseconds, so the way through the system clock must not pass
  // through whole milliseconds.
  EXPECT_EQ(UtcClock::FromSystemClock(UtcClock::ToSystemClock(precise)), precise);
  // Year 1 lies before the system clock's range: the conversion saturates instead of overflowing.
  EXPECT_EQ(UtcClock::ToSystemClock(0), UtcClock::ToSystemClock(-5'000'000'000'000'000'000));
  // The year 1900 must still convert to a later time than the saturated lower end, which shows
  // that it is not clamped itself.
  EXPECT_LT(UtcClock::ToSystemClock(0), UtcClock::ToSystemClock(UtcClock::NTP_EPOCH_TICKS));
}

TEST(UtcClockTest, NowCanBePinnedAndReleased) {
  const std::int64_t pinned = 638448068967890000;
  UtcClock::SetNowOverride(pinned);
  EXPECT_EQ(UtcClock::NowTicks(), pinned);
  // Without this the pinned time would stay in force for the readings below and for tests that run
  // later in the process.
  UtcClock::SetNowOverride(std::nullopt);
  // The reading is bracketed by two of the system clock taken through the same conversion, so
  // rounding affects all three alike. Equality is allowed, as the clock may not advance between
  // calls.
  const std::int64_t before = UtcClock::FromSystemClock(std::chrono::system_clock::now());
  const std::int64_t now = UtcClock::NowTicks();
  EXPECT_LE(before, now);
  EXPECT_LE(now, UtcClock::FromSystemClock(std::chrono::system_clock::now()));
}

}  // namespace
}  // namespace eng
