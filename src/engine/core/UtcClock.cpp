/*
 * Converts between 100 ns ticks since year 1 and the system clock, Unix milliseconds, NTP
 * timestamps and calendar fields. Each conversion shifts by the other side's epoch, and divisions
 * of values that may be negative round down, so times before an epoch land in the right unit. The
 * functions share no state but the pinned time, which NowTicks prefers to the device clock.
 */
#include "engine/core/UtcClock.h"

#include <algorithm>
#include <atomic>
#include <limits>

namespace eng {

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// No real tick count is this small, so it can stand for "no override".
constexpr std::int64_t NO_OVERRIDE = std::numeric_limits<std::int64_t>::min();
std::atomic<std::int64_t> nowOverride{NO_OVERRIDE};

constexpr std::int64_t DAYS_TO_UNIX_EPOCH = UtcClock::UNIX_EPOCH_TICKS / UtcClock::TICKS_PER_DAY;

// C++ division cuts towards zero; this rounds down. -1 / 10 gives 0 with remainder -1, the signs
// differ, and the result is -1.
std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor) {
  const std::int64_t quotient = value / divisor;
  return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

}  // namespace

std::int64_t UtcClock::NowTicks() {
  // Loaded once, so a change from another thread between the test and the return cannot let
  // NO_OVERRIDE out as a time.
  const std::int64_t pinned = nowOverride.load();
  if (pinned != NO_OVERRIDE) return pinned;
  return FromSystemClock(std::chrono::system_clock::now());
}

void UtcClock::SetNowOverride(std::optional<std::int64_t> ticks) { nowOverride.store(ticks.value_or(NO_OVERRIDE)); }

std::int64_t UtcClock::FromSystemClock(std::chrono::system_clock::time_point time) {
  return UNIX_EPOCH_TICKS + std::chrono::floor<Ticks>(time.time_since_epoch()).count();
}

std::chrono::system_clock::time_point UtcClock::ToSystemClock(std::int64_t ticks) {
  using Clock = std::chrono::system_clock;
  // Both limits round inwards, so a clamped count still fits when it is converted back to the
  // clock's own unit.
  const Ticks lowest = std::chrono::ceil<Ticks>(Clock::duration::min());
  const Ticks highest = std::chrono::floor<Ticks>(Clock::duration::max());
  // Both limits lie well inside the tick range, so the subtraction below cannot overflow.
  const std::int64_t sinceEpoch = ticks < UNIX_EPOCH_TICKS + lowest.count()    ? lowest.count()
                                  : ticks > UNIX_EPOCH_TICKS + highest.count() ? highest.count()
                                                                               : ticks - UNIX_EPOCH_TICKS;
  return Clock::time_point(std::chrono::duration_cast<Clock::duration>(Ticks(sinceEpoch)));
}

std::int64_t UtcClock::FromUnixMilliseconds(std::int64_t milliseconds) {
  return UNIX_EPOCH_TICKS + milliseconds * TICKS_PER_MILLISECOND;
}

std::int64_t UtcClock::ToUnixMilliseconds(std::int64_t ticks) {
  return FloorDivide(ticks - UNIX_EPOCH_TICKS, TICKS_PER_MILLISECOND);
}

std::int64_t UtcClock::FromNtpTimestamp(std::uint32_t seconds, std::uint32_t fraction) {
  // Widened to 64 bits before multiplying. A fraction of 2^31, half a second, gives 2^31 * 1000 /
  // 2^32 = 500 ms.
  const std::uint64_t milliseconds = std::uint64_t{seconds} * 1000 + ((std::uint64_t{fraction} * 1000) >> 32);
  return NTP_EPOCH_TICKS + static_cast<std::int64_t>(milliseconds) * TICKS_PER_MILLISECOND;
}

std::int64_t UtcClock::FromNtpTimestamp(std::uint32_t seconds, std::uint32_t fraction, std::int64_t nearTicks) {
  constexpr std::int64_t ERA_TICKS = (std::int64_t{1} << 32) * TICKS_PER_SECOND;
  // Adding half an era before rounding down picks the nearest era: a nearTicks 1.6 eras after
  // firstEra gives floor(2.1) = 2, one 1.2 eras after it gives floor(1.7) = 1.
  const std::int64_t firstEra = FromNtpTimestamp(seconds, fraction);
  // Device clocks lie within the calendar (years 1 to 9999), so this cannot overflow.
  const std::int64_t eras = std::max<std::int64_t>(FloorDivide(nearTicks - firstEra + ERA_TICKS / 2, ERA_TICKS), 0);
  return firstEra + eras * ERA_TICKS;
}

CalendarTime UtcClock::ToCalendar(std::int64_t ticks) {
  // Rounding down keeps timeOfDay at 0 or more and under a day: tick -1 is day -1, at
  // 23:59:59.999.
  const std::int64_t days = FloorDivide(ticks, TICKS_PER_DAY);
  const std::int64_t timeOfDay = ticks - days * TICKS_PER_DAY;
  const std::chrono::year_month_day date{
      std::chrono::sys_days(std::chrono::days(static_cast<int>(days - DAYS_TO_UNIX_EPOCH)))};
  return CalendarTime{
      .year = static_cast<int>(date.year()),
      .month = static_cast<int>(static_cast<unsigned>(date.month())),
      .day = static_cast<int>(static_cast<unsigned>(date.day())),
      .hour = static_cast<int>(timeOfDay / TICKS_PER_HOUR),
      .minute = static_cast<int>(timeOfDay % TICKS_PER_HOUR / TICKS_PER_MINUTE),
      .second = static_cast<int>(timeOfDay % TICKS_PER_MINUTE / TICKS_PER_SECOND),
      .millisecond = static_cast<int>(timeOfDay % TICKS_PER_SECOND / TICKS_PER_MILLISECOND),
  };
}

std::int64_t UtcClock::FromCalendar(const CalendarTime& time) {
  const std::int64_t monthsFromYearStart = time.month - 1;
  const std::int64_t year = time.year + FloorDivide(monthsFromYearStart, 12);
  // Month 0 lies -1 months from the year's start: the year goes back by one and the month is -1 +
  // 12 + 1 = 12.
  const auto month = static_cast<unsigned>(monthsFromYearStart - FloorDivide(monthsFromYearStart, 12) * 12 + 1);
  const std::chrono::sys_days firstOfMonth{std::chrono::year(static_cast<int>(year)) / std::chrono::month(month) /
                                           std::chrono::day(1)};
  // Days are added after the month is settled, so 30 February 2023 is 1 February plus 29 days, 2
  // March.
  const std::int64_t days = firstOfMonth.time_since_epoch().count() + DAYS_TO_UNIX_EPOCH + time.day - 1;
  return days * TICKS_PER_DAY + time.hour * TICKS_PER_HOUR + time.minute * TICKS_PER_MINUTE +
         time.second * TICKS_PER_SECOND + time.millisecond * TICKS_PER_MILLISECOND;
}

}  // namespace eng
