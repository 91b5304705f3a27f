/*
 * Runs TimedReward's network time query against a fake NTP server on the loopback address and
 * checks both the time it returns and the way it fails. A test sets how the server will reply,
 * then calls Ask(), which queries that server's port and hands back a time or an error. The device
 * clock is overridden where the result depends on it. The byte swap is tested by itself, without a
 * server.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "FakeNtpServer.h"
#include "engine/core/UtcClock.h"
#include "engine/platform/WorkerThread.h"
#include "progression/TimedReward.h"

namespace test {
namespace {

using eng::UtcClock;

// Counts this process's open descriptors through /proc. The directory being read is open too and
// is counted with the rest, so compare two results instead of reading one as an exact number.
std::size_t OpenDescriptorCount() {
  const std::filesystem::directory_iterator descriptors("/proc/self/fd");
  return static_cast<std::size_t>(
      std::distance(std::filesystem::begin(descriptors), std::filesystem::end(descriptors)));
}

class NetworkTimeTest : public testing::Test {
 protected:
  // The override is global and outlives the fixture, so without this the next test would run on
  // this test's date.
  void TearDown() override { UtcClock::SetNowOverride(std::nullopt); }
  eng::NetResult<std::int64_t> Ask() { return TimedReward::GetNetworkTime(TimeServer{"127.0.0.1", server.Port()}); }
  FakeNtpServer server;
};

TEST(SwapEndiannessTest, ReversesTheLowFourBytes) {
  EXPECT_EQ(TimedReward::SwapEndianness(0x11223344u), 0x44332211u);
  EXPECT_EQ(TimedReward::SwapEndianness(0xAABBCCDD11223344ull), 0x44332211u) << "the high bytes are dropped";
  EXPECT_EQ(TimedReward::SwapEndianness(0x000000FFu), 0xFF000000u);
}

// The 32-bit seconds wrap on 7 February 2036; they are read in the era nearest the device clock.
TEST_F(NetworkTimeTest, TheTransmitTimestampBecomesMillisecondsInTheEraNearestTheDeviceClock) {
  // The seconds repeat every 2^32 s, about 136 years, so one value fits several dates. With the
  // device in 2080, 3913056000 could be 2024 or 2160; 2024 is 56 years away against 80 and wins.
  // The fraction counts 1/2^32 s and is cut, not rounded: 0x40000000 gives 250 ms, 0xFFFFFFFF
  // gives 999.
  const struct {
    eng::CalendarTime device;
    std::uint32_t seconds;
    std::uint32_t fraction;
    eng::CalendarTime expected;
  } cases[] = {
      {{2024, 6, 1}, 3913056000u, 0, {2024, 1, 1, 0, 0, 0, 0}},
      {{2024, 6, 1}, 3913056000u + 86399, 0x40000000u, {2024, 1, 1, 23, 59, 59, 250}},
      {{2024, 6, 1}, 0xFFFFFFFFu, 0xFFFFFFFFu, {2036, 2, 7, 6, 28, 15, 999}},  // the last second of the first era
      {{2024, 6, 1}, 0, 0x80000000u, {2036, 2, 7, 6, 28, 16, 500}},            // the first of the second
      {{2036, 2, 6}, 0, 0xFFFFFFFFu, {2036, 2, 7, 6, 28, 16, 999}},
      {{2036, 2, 6}, 2 * 86400, 0, {2036, 2, 9, 6, 28, 16, 0}},
      {{2036, 2, 9}, 0xFFFFFFFFu - 86400, 0, {2036, 2, 6, 6, 28, 15, 0}},
      {{2080, 1, 1}, 3913056000u, 0, {2024, 1, 1, 0, 0, 0, 0}},
      {{1950, 1, 1}, 0, 0x80000000u, {1900, 1, 1, 0, 0, 0, 500}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.device.year) + " " + std::to_string(c.seconds));
    UtcClock::SetNowOverride(UtcClock::FromCalendar(c.device));
    server.Answer(c.seconds, c.fraction);
    const auto time = Ask();
    ASSERT_TRUE(time) << time.Error().message;
    EXPECT_EQ(UtcClock::ToCalendar(time.Value()), c.expected);
  }
  // Only seconds and fraction both zero mean "no time"; zero seconds with a fraction, as in the
  // table, is a real moment.
  server.Answer(0, 0);
  const auto none = Ask();
  ASSERT_FALSE(none) << "a zero timestamp is a server that does not know the time";
  EXPECT_NE(none.Error().message.find("sent no time"), std::string::npos) << none.Error().message;
}

TEST_F(NetworkTimeTest, WorkersAskWithTheirOwnCopyOfTheSetting) {
  server.Answer(3913056000u, 0);
  const TimeServer setting{"127.0.0.1", server.Port()};
  std::int64_t first = 0;
  std::int64_t second = 0;
  {
    // The threads write to locals of this test, so both must have finished by the end of this
    // block, before the values are read below.
    eng::WorkerThread a([&] { first = TimedReward::GetNetworkTime(setting).Value(); });
    eng::WorkerThread b([&] { second = TimedReward::GetNetworkTime(setting).Value(); });
  }
  const std::int64_t expected = UtcClock::FromCalendar({2024, 1, 1, 0, 0, 0, 0});
  EXPECT_EQ(first, expected);
  EXPECT_EQ(second, expected);
}

TEST_F(NetworkTimeTest, NoReplyIsAnErrorAfterTheReceiveTimeout) {
  server.SetReply(FakeNtpServer::Reply::silence);
  const auto time = Ask();
  ASSERT_FALSE(time);
  EXPECT_TRUE(time.TimedOut());
  EXPECT_NE(time.Error().message.find("within 3000 ms"), std::string::npos) << time.Error().message;
  EXPECT_EQ(server.Requests(), 1) << "one request, no retries";
}

TEST_F(NetworkTimeTest, AnUnresolvableHostIsAnError) {
  // The .invalid domain is reserved and never resolves, so the lookup fails with or without a
  // network.
  const auto time = TimedReward::GetNetworkTime(TimeServer{"no-such-time-server.invalid", server.Port()});
  ASSERT_FALSE(time);
  EXPECT_NE(time.Error().message.find("no-such-time-server.invalid"), std::string::npos) << time.Error().message;
  EXPECT_EQ(server.Requests(), 0);
}

TEST_F(NetworkTimeTest, RepliesFromOthersAreIgnoredAndShortRepliesAreErrors) {
  // The stranger's packet arrives first and must be skipped without ending the query, which reads
  // on until the server's own answer comes.
  server.Answer(3913056000u, 0, FakeNtpServer::Reply::strangerFirst);
  const auto time = Ask();
  ASSERT_TRUE(time) << time.Error().message;
  EXPECT_EQ(UtcClock::ToCalendar(time.Value()).year, 2024) << "the stranger's 1900 reply was not taken";

  server.SetReply(FakeNtpServer::Reply::shortPacket);
  const auto cut = Ask();
  ASSERT_FALSE(cut);
  EXPECT_NE(cut.Error().message.find("12 bytes"), std::string::npos) << cut.Error().message;
}

// The deadline has to cover the whole exchange. A timeout that started afresh with each packet
// would never run out while the stranger keeps sending.
TEST_F(NetworkTimeTest, AFloodFromAStrangerEndsTheExchangeAtItsDeadline) {
  server.SetReply(FakeNtpServer::Reply::strangerFlood);
  const auto time = Ask();
  ASSERT_FALSE(time);
  EXPECT_TRUE(time.TimedOut()) << time.Error().message;
  EXPECT_TRUE(server.Flooding()) << "the exchange read on until the flood stopped";
}

TEST_F(NetworkTimeTest, TheSocketIsReleasedOnEveryPath) {
  // Counted once the fixture's server exists, so that a difference at the end comes from the three
  // queries: a good reply, a short packet and a failed lookup.
  const std::size_t before = OpenDescriptorCount();
  server.Answer(3913056000u, 0);
  EXPECT_TRUE(Ask());
  server.SetReply(FakeNtpServer::Reply::shortPacket);
  EXPECT_FALSE(Ask());
  EXPECT_FALSE(TimedReward::GetNetworkTime(TimeServer{"no-such-time-server.invalid", 123}));
  EXPECT_EQ(OpenDescriptorCount(), before);
}

}  // namespace
}  // namespace test
