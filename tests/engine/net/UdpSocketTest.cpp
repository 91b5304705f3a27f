/*
 * Exercises UDP sockets on the loopback address: a round trip, a receive that times out, and the
 * release of descriptors after failure, move, close and destruction. Results carry either a value
 * or an error, so each is tested before its value is used.
 */
#include "engine/net/UdpSocket.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <vector>

namespace eng {
namespace {

using namespace std::chrono_literals;

// Listing the directory opens a descriptor too, which is counted as well. It adds the same one to
// both readings, so comparing them stays exact. The path exists on Linux.
std::size_t OpenDescriptorCount() {
  const std::filesystem::directory_iterator descriptors("/proc/self/fd");
  return static_cast<std::size_t>(
      std::distance(std::filesystem::begin(descriptors), std::filesystem::end(descriptors)));
}

TEST(UdpSocketTest, SendsAndReceivesOverLoopbackBothWays) {
  // Port 0 lets the system pick a free port, which is why it is then read back with LocalPort.
  auto server = UdpSocket::Bind(Ipv4Address::Loopback(), 0);
  ASSERT_TRUE(server) << server.Error().message;
  const auto serverPort = server.Value().LocalPort();
  ASSERT_TRUE(serverPort);
  auto client = UdpSocket::Open();
  ASSERT_TRUE(client) << client.Error().message;

  const std::vector<std::uint8_t> request{0x1B, 0, 0, 42};
  const auto sent = client.Value().SendTo(Ipv4Address::Loopback(), serverPort.Value(), request);
  ASSERT_TRUE(sent) << sent.Error().message;
  EXPECT_EQ(sent.Value(), request.size());

  const auto received = server.Value().ReceiveFrom(300ms);
  ASSERT_TRUE(received) << received.Error().message;
  EXPECT_EQ(received.Value().bytes, request);
  EXPECT_EQ(received.Value().sender, Ipv4Address::Loopback());
  EXPECT_EQ(received.Value().senderPort, client.Value().LocalPort().Value());

  const std::vector<std::uint8_t> reply(48, 0x24);
  ASSERT_TRUE(server.Value().SendTo(received.Value().sender, received.Value().senderPort, reply));
  const auto answer = client.Value().ReceiveFrom(300ms, 16);
  ASSERT_TRUE(answer) << answer.Error().message;
  EXPECT_EQ(answer.Value().bytes, std::vector<std::uint8_t>(16, 0x24));  // cut to the asked length
}

TEST(UdpSocketTest, ReceiveGivesUpAfterTheTimeout) {
  auto socket = UdpSocket::Bind(Ipv4Address::Loopback(), 0);
  ASSERT_TRUE(socket);
  const auto received = socket.Value().ReceiveFrom(100ms);
  ASSERT_FALSE(received);
  EXPECT_TRUE(received.TimedOut());
  EXPECT_NE(received.Error().message.find("100 ms"), std::string::npos);
}

TEST(UdpSocketTest, ReleasesItsDescriptorOnEveryPath) {
  const std::size_t before = OpenDescriptorCount();
  {
    // The inner block ends the sockets' lifetimes before the descriptors are counted again.
    auto first = UdpSocket::Bind(Ipv4Address::Loopback(), 0);
    ASSERT_TRUE(first);
    const std::uint16_t taken = first.Value().LocalPort().Value();
    const auto second = UdpSocket::Bind(Ipv4Address::Loopback(), taken);
    // The port is still held by the first socket, so this bind must fail, and as an error rather
    // than a time-out.
    ASSERT_FALSE(second);
    EXPECT_FALSE(second.TimedOut());
    EXPECT_NE(second.Error().message.find(std::to_string(taken)), std::string::npos);

    UdpSocket moved = std::move(first).Value();
    // The move hands the descriptor over, so the source must report itself closed and refuse to
    // receive.
    EXPECT_FALSE(first.Value().IsOpen());
    EXPECT_FALSE(first.Value().ReceiveFrom(0ms));
    moved.Close();
    EXPECT_FALSE(moved.SendTo(Ipv4Address::Loopback(), taken, std::vector<std::uint8_t>{1}));
  }
  EXPECT_EQ(OpenDescriptorCount(), before);
}

}  // namespace
}  // namespace eng
