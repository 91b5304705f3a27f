/*
 * Checks the wire format of the online messages by encoding them to bytes and parsing them back.
 * Whole packets must return equal messages, while packets of the wrong length or with a value out
 * of range must give no message.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "online/OnlineMessage.h"

namespace {

using namespace online;

// The list is kept by hand, so a new kind is covered only once it is added here. The values are
// chosen to show losses: the Ping number has eight different bytes, and the picks include a
// negative number and one too big for a byte.
std::vector<Message> EveryKind() {
  return {Hello{PROTOCOL, "0.2.0+abc123", {3, 7}},
          Refusal{Refusal::Reason::versionMismatch, "0.2.0+def456"},
          Ping{0x0102030405060708ULL},
          Pong{42},
          Start{4, 0xfeedfacecafebeefULL, 2, 5, {Pick{1, 2}, Pick{-1, 300}}, {10.5f, 99.9f}},
          Inputs{1, 1000, {0, 1, 2, 3}},
          StateHash{2, 59, 0xdeadbeefULL},
          Snapshot{59, "{\"frame\":59}"},
          Rematch{},
          Leave{}};
}

TEST(OnlineMessageTest, EveryKindReadsBackAsWritten) {
  for (const Message& message : EveryKind()) {
    auto bytes = Encode(message);
    auto parsed = ParseMessage(bytes);
    ASSERT_TRUE(parsed) << "kind " << message.index();
    EXPECT_EQ(*parsed, message) << "kind " << message.index();
  }
}

// A packet cut short anywhere, or with a byte too many, is no message at all.
TEST(OnlineMessageTest, AnyShortenedOrLengthenedPacketIsRefused) {
  for (const Message& message : EveryKind()) {
    auto bytes = Encode(message);
    for (std::size_t size = 0; size < bytes.size(); ++size)
      EXPECT_FALSE(ParseMessage(std::span(bytes.data(), size))) << "kind " << message.index() << " cut to " << size;
    // Added after the loop, whose limit is bytes.size(), so that the cuts are all taken from the
    // unchanged packet.
    bytes.push_back(0);
    EXPECT_FALSE(ParseMessage(bytes)) << "kind " << message.index() << " with a trailing byte";
  }
}

TEST(OnlineMessageTest, ValuesOutsideTheirRangesAreRefused) {
  // Spoils one field of a default Start. The refusal proves something about that field only while
  // the other defaults are within their ranges.
  auto start = [](auto change) {
    Start s;
    change(s);
    return Encode(s);
  };
  // Comparisons with NaN are false, so a check that only rejects values below or above the limits
  // would let it through.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"an unknown kind", {0xee, 0, 0}},
      {"kind zero", {0}},
      {"a button bit that means nothing", Encode(Inputs{0, 5, {0, 4}})},
      {"no frames of buttons", Encode(Inputs{0, 5, {}})},
      {"more frames than a packet repeats", Encode(Inputs{0, 5, std::vector<std::uint8_t>(REPEATED_FRAMES + 1, 0)})},
      {"a delay of 0", start([](Start& s) { s.delay = 0; })},
      {"a delay above 8", start([](Start& s) { s.delay = 9; })},
      {"a health that is not a number", start([nan](Start& s) { s.health[1] = nan; })},
      {"a health of 0", start([](Start& s) { s.health[0] = 0; })},
      {"a health above the most", start([](Start& s) { s.health[0] = MAX_HEALTH * 2; })},
      {"a version with a control character", Encode(Hello{PROTOCOL, "0.2\n0", {}})},
      {"a version longer than the most", Encode(Hello{PROTOCOL, std::string(MAX_TEXT + 1, 'v'), {}})},
      {"a refusal for no reason", {Encode(Refusal{})[0], 9, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) EXPECT_FALSE(ParseMessage(c.bytes)) << c.what;
}

}  // namespace
