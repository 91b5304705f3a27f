#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

/// What peers say to each other, one message a packet. The first byte names the kind; numbers
/// are little-endian; a text is a length and its bytes. ParseMessage is the one place that reads
/// a packet: it checks every size and range and returns nothing for anything else.
namespace online {

inline constexpr std::uint16_t PROTOCOL = 1;
/// Frames of buttons every input packet repeats, so a lost packet costs nothing.
inline constexpr std::size_t REPEATED_FRAMES = 16;
inline constexpr std::size_t MAX_TEXT = 96;
/// A state summary of an out-of-sync fight.
inline constexpr std::size_t MAX_SNAPSHOT = 1 << 20;
inline constexpr float MAX_HEALTH = 1000;
inline constexpr std::uint8_t LEFT_BUTTON = 1, RIGHT_BUTTON = 2;

/// One side's choices: a weapon and a suit, catalogue ids.
struct Pick {
  std::int16_t weapon = 0;
  std::int16_t suit = 0;
  bool operator==(const Pick&) const = default;
};

/// The joiner's first word: its protocol, content and pick.
struct Hello {
  std::uint16_t protocol = PROTOCOL;
  std::string contentVersion;
  Pick pick;
  bool operator==(const Hello&) const = default;
};
/// The host turns a joiner away, naming its own content version.
struct Refusal {
  enum class Reason : std::uint8_t { versionMismatch = 1, full = 2 };
  Reason reason = Reason::full;
  std::string hostVersion;
  bool operator==(const Refusal&) const = default;
};
/// A round-trip probe, echoed as Pong with the same stamp.
struct Ping {
  std::uint64_t stamp = 0;
  bool operator==(const Ping&) const = default;
};
struct Pong {
  std::uint64_t stamp = 0;
  bool operator==(const Pong&) const = default;
};
/// The host's set-up of a fight: both start it from this alone.
struct Start {
  std::uint8_t fight = 0;  // counts the match's fights, from 0
  std::uint64_t seed = 0;
  std::uint8_t arena = 0;  // index into the fight scenes
  std::uint8_t delay = 2;  // frames of input delay
  std::array<Pick, 2> picks;
  std::array<float, 2> health{99.9f, 99.9f};  // each side's starting health, above 0 and at most MAX_HEALTH
  bool operator==(const Start&) const = default;
};
/// The sender's buttons for frames firstFrame, firstFrame + 1, ...
struct Inputs {
  std::uint8_t fight = 0;  // the match's fight number, so a late packet of the last one is no use
  std::uint32_t firstFrame = 0;
  std::vector<std::uint8_t> buttons;  // 1 to REPEATED_FRAMES, LEFT_BUTTON | RIGHT_BUTTON each
  bool operator==(const Inputs&) const = default;
};
/// The sender's fight state hash after that frame.
struct StateHash {
  std::uint8_t fight = 0;
  std::uint32_t frame = 0;
  std::uint64_t hash = 0;
  bool operator==(const StateHash&) const = default;
};
/// The sender's state summary at a frame whose hashes differed.
struct Snapshot {
  std::uint32_t frame = 0;
  std::string state;  // JSON text
  bool operator==(const Snapshot&) const = default;
};
/// The sender wants another fight (after a game over).
struct Rematch {
  bool operator==(const Rematch&) const = default;
};
/// The sender leaves the match.
struct Leave {
  bool operator==(const Leave&) const = default;
};

using Message = std::variant<Hello, Refusal, Ping, Pong, Start, Inputs, StateHash, Snapshot, Rematch, Leave>;

std::vector<std::uint8_t> Encode(const Message& message);
/// The message in the bytes, or nothing when they are not exactly one well-formed message.
std::optional<Message> ParseMessage(std::span<const std::uint8_t> bytes);

}  // namespace online
