#pragma once
#include <chrono>
#include <cstdint>
#include <optional>

namespace eng {

/// A date and time of day in UTC, proleptic Gregorian calendar; month and day count from 1.
struct CalendarTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  bool operator==(const CalendarTime&) const = default;
};

/// UTC time as a tick count: signed 64-bit, 100 ns ticks since 0001-01-01 00:00:00 UTC.
class UtcClock {
 public:
  static constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;
  static constexpr std::int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
  static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
  static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
  static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;
  /// 1970-01-01 00:00:00 UTC.
  static constexpr std::int64_t UNIX_EPOCH_TICKS = 719'162 * TICKS_PER_DAY;
  /// 1900-01-01 00:00:00 UTC, where NTP timestamps start.
  static constexpr std::int64_t NTP_EPOCH_TICKS = 693'595 * TICKS_PER_DAY;

  /// The device's UTC time, or the pinned time (see SetNowOverride).
  static std::int64_t NowTicks();
  /// Lets tests pin "now"; std::nullopt returns to the device clock.
  static void SetNowOverride(std::optional<std::int64_t> ticks);

  static std::int64_t FromSystemClock(std::chrono::system_clock::time_point time);
  /// Saturates at the ends of the system clock's range (about 1678 to 2262).
  static std::chrono::system_clock::time_point ToSystemClock(std::int64_t ticks);

  static std::int64_t FromUnixMilliseconds(std::int64_t milliseconds);
  /// Rounds towards the past.
  static std::int64_t ToUnixMilliseconds(std::int64_t ticks);

  /// An NTP timestamp: whole seconds since 1900 and a 32-bit binary fraction of a second,
  /// kept to whole milliseconds (the fraction adds floor(fraction * 1000 / 2^32) ms).
  static std::int64_t FromNtpTimestamp(std::uint32_t seconds, std::uint32_t fraction);
  /// The same read in the NTP era (2^32 s, about 136 years) that puts it nearest nearTicks, so
  /// that times after the rollover on 7 February 2036 do not read as 1900. Never before 1900.
  static std::int64_t FromNtpTimestamp(std::uint32_t seconds, std::uint32_t fraction, std::int64_t nearTicks);

  static CalendarTime ToCalendar(std::int64_t ticks);
  /// Fields out of their ranges carry over (month 13 is January of the next year).
  static std::int64_t FromCalendar(const CalendarTime& time);
};

}  // namespace eng
