/*
 * Turns each Message into bytes and back. A packet is one kind byte followed by the fields in a
 * fixed order, with numbers low byte first and texts and button lists behind their length. Encode
 * picks the Encoder overload for the kind held, and ParseMessage finds the matching Read through
 * ReadKind. Each Encoder overload and its Read must name the same fields in the same order, since
 * nothing in the packet marks them. Parsing yields a whole message or nothing.
 */
#include "online/OnlineMessage.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace online {

namespace {

/// The message kinds as the first byte; the variant's order plus one, so 0 is never valid.
template <class T>
constexpr std::uint8_t KindOf() {
  // The number comes from the position in the variant, so reordering Message changes the bytes on
  // the wire and peers with different orders would misread each other.
  return static_cast<std::uint8_t>(Message(T{}).index() + 1);
}

class Writer {
 public:
  explicit Writer(std::uint8_t kind) { bytes_.push_back(kind); }
  template <class T>
  void Number(T value) {
    // Going through the unsigned type makes the shifts well defined for negative values: a 16-bit
    // -1 is sent as FF FF, and 0x1234 as 34 12 on any machine.
    auto raw = static_cast<std::make_unsigned_t<T>>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) bytes_.push_back(static_cast<std::uint8_t>(raw >> (8 * i)));
  }
  void Text(const std::string& text) {
    // Four bytes of length come first, so "ab" is sent as 02 00 00 00 61 62.
    Number(static_cast<std::uint32_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
  }
  void Bytes(const std::vector<std::uint8_t>& bytes) {
    // The count takes a single byte, so the list must not exceed 255 entries; Reader::Buttons
    // reads the same layout.
    Number(static_cast<std::uint8_t>(bytes.size()));
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  }
  void Pick(const online::Pick& pick) {
    Number(pick.weapon);
    Number(pick.suit);
  }
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

/// Reads from the front; any read past the end fails the whole parse.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  template <class T>
  bool Number(T& value) {
    // at_ never passes the size, so this subtraction cannot wrap, whereas at_ plus a large length
    // could.
    if (bytes_.size() - at_ < sizeof(T)) return false;
    std::make_unsigned_t<T> raw = 0;
    // The byte is widened before the shift; left as an int, it could not be shifted by the 32 bits
    // or more that a 64-bit number needs.
    for (std::size_t i = 0; i < sizeof(T); ++i) raw |= static_cast<std::make_unsigned_t<T>>(bytes_[at_ + i]) << (8 * i);
    at_ += sizeof(T);
    value = static_cast<T>(raw);
    return true;
  }
  /// Printable ASCII only, at most maxSize bytes: texts end up in logs and on screen.
  bool Text(std::string& text, std::size_t maxSize, bool printable) {
    std::uint32_t size = 0;
    // The claimed length is checked against the limit and the bytes left before anything is
    // copied, so a false length costs no memory.
    if (!Number(size) || size > maxSize || bytes_.size() - at_ < size) return false;
    auto first = bytes_.begin() + static_cast<std::ptrdiff_t>(at_);
    if (printable && !std::all_of(first, first + size, [](std::uint8_t c) { return c >= 0x20 && c < 0x7f; }))
      return false;
    text.assign(first, first + size);
    at_ += size;
    return true;
  }
  bool Buttons(std::vector<std::uint8_t>& buttons) {
    std::uint8_t count = 0;
    // An empty list is refused as well: an Inputs message has to carry at least one frame.
    if (!Number(count) || count == 0 || count > REPEATED_FRAMES || bytes_.size() - at_ < count) return false;
    auto first = bytes_.begin() + static_cast<std::ptrdiff_t>(at_);
    // A byte with any bit besides the left and right buttons fails the whole message.
    if (!std::all_of(first, first + count, [](std::uint8_t b) { return (b & ~(LEFT_BUTTON | RIGHT_BUTTON)) == 0; }))
      return false;
    buttons.assign(first, first + count);
    at_ += count;
    return true;
  }
  bool Pick(online::Pick& pick) { return Number(pick.weapon) && Number(pick.suit); }
  bool AtEnd() const { return at_ == bytes_.size(); }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

// The longest input delay, in frames, that a Start message may carry when read.
constexpr std::uint8_t MAX_DELAY = 8;

// std::visit needs an overload for each kind in Message, so a new kind does not compile until it
// has one here.
struct Encoder {
  std::vector<std::uint8_t> operator()(const Hello& m) const {
    Writer w(KindOf<Hello>());
    w.Number(m.protocol);
    w.Text(m.contentVersion);
    w.Pick(m.pick);
    return w.Take();
  }
  std::vector<std::uint8_t> operator()(const Refusal& m) const {
    Writer w(KindOf<Refusal>());
    w.Number(static_cast<std::uint8_t>(m.reason));
    w.Text(m.hostVersion);
    return w.Take();
  }
  std::vector<std::uint8_t> operator()(const Ping& m) const {
    Writer w(KindOf<Ping>());
    w.Number(m.stamp);
    return w.Take();
  }
  std::vector<std::uint8_t> operator()(const Pong& m) const {
    Writer w(KindOf<Pong>());
    w.Number(m.stamp);
    return w.Take();
  }
  std::vector<std::uint8_t> operator()(const Start& m) const {
    Writer w(KindOf<Start>());
    w.Number(m.fight);
    w.Number(m.seed);
    w.Number(m.arena);
    w.Number(m.delay);
    w.Pick(m.picks[0]);
    w.Pick(m.picks[1]);
    w.Number(std::bit_cast<std::uint32_t>(m.health[0]));
    w.Number(std::bit_cast<std::uint32_t>(m.health[1]));
    return w.Take();
  }
  std::vector<std::uint8_t> operator()(const Inputs& m) const {
    Writer w(KindOf<Inputs>());
    w.Number(m.fight);
    w.Number(m.firstFrame);
    w.Bytes(m.buttons);
    return w.Take();
  }
  std::vector<std::uint8_t> operator()(const StateHash& m) const {
    Writer w(KindOf<StateHash>());
    w.Number(m.fight);
    w.Number(m.frame);
    w.Number(m.hash);
    return w.Take();
  }
  std::vector<std::uint8_t> operator()(const Snapshot& m) const {
    Writer w(KindOf<Snapshot>());
    w.Number(m.frame);
    w.Text(m.state);
    return w.Take();
  }
  std::vector<std::uint8_t> operator()(const Rematch&) const { return Writer(KindOf<Rematch>()).Take(); }
  std::vector<std::uint8_t> operator()(const Leave&) const { return Writer(KindOf<Leave>()).Take(); }
};

/// Reads the body of a message of kind T; false when it does not fit.
bool Read(Reader& r, Hello& m) {
  return r.Number(m.protocol) && r.Text(m.contentVersion, MAX_TEXT, true) && r.Pick(m.pick);
}
bool Read(Reader& r, Refusal& m) {
  std::uint8_t reason = 0;
  // Checked before the cast, so m.reason only ever takes the values 1 and 2.
  if (!r.Number(reason) || reason < 1 || reason > 2) return false;
  m.reason = static_cast<Refusal::Reason>(reason);
  return r.Text(m.hostVersion, MAX_TEXT, true);
}
bool Read(Reader& r, Ping& m) { return r.Number(m.stamp); }
bool Read(Reader& r, Pong& m) { return r.Number(m.stamp); }
// The float travels as its bit pattern, so both peers hold exactly the same health: 1.0 is
// 0x3F800000. NaN, infinity, zero, negative values and anything above MAX_HEALTH are refused.
bool ReadHealth(Reader& r, float& health) {
  std::uint32_t bits = 0;
  if (!r.Number(bits)) return false;
  health = std::bit_cast<float>(bits);
  return std::isfinite(health) && health > 0 && health <= MAX_HEALTH;
}
bool Read(Reader& r, Start& m) {
  // && runs from left to right and stops at the first failure, so the order of these terms is the
  // order of the fields in the packet.
  return r.Number(m.fight) && r.Number(m.seed) && r.Number(m.arena) && r.Number(m.delay) && m.delay >= 1 &&
         m.delay <= MAX_DELAY && r.Pick(m.picks[0]) && r.Pick(m.picks[1]) && ReadHealth(r, m.health[0]) &&
         ReadHealth(r, m.health[1]);
}
bool Read(Reader& r, Inputs& m) { return r.Number(m.fight) && r.Number(m.firstFrame) && r.Buttons(m.buttons); }
bool Read(Reader& r, StateHash& m) { return r.Number(m.fight) && r.Number(m.frame) && r.Number(m.hash); }
bool Read(Reader& r, Snapshot& m) { return r.Number(m.frame) && r.Text(m.state, MAX_SNAPSHOT, false); }
// Nothing follows the kind byte here, and the AtEnd check in ReadKind refuses any extra bytes.
bool Read(Reader&, Rematch&) { return true; }
bool Read(Reader&, Leave&) { return true; }

template <std::size_t I = 0>
std::optional<Message> ReadKind(std::uint8_t kind, Reader& r) {
  // Past the last kind the search ends without a message, which is where a kind byte of 0 or one
  // too high arrives.
  if constexpr (I == std::variant_size_v<Message>) {
    return std::nullopt;
  } else {
    // Tries the kinds one after another, each step being its own instantiation: kind 3 passes I =
    // 0 and I = 1 and is read at I = 2.
    if (kind != I + 1) return ReadKind<I + 1>(kind, r);
    std::variant_alternative_t<I, Message> message;
    // Leftover bytes count as a failure too, so a packet must fit its kind exactly.
    if (!Read(r, message) || !r.AtEnd()) return std::nullopt;
    return Message(std::move(message));
  }
}

}  // namespace

std::vector<std::uint8_t> Encode(const Message& message) { return std::visit(Encoder{}, message); }

std::optional<Message> ParseMessage(std::span<const std::uint8_t> bytes) {
  // Without a first byte there is no kind to read, and subspan(1) needs at least one byte.
  if (bytes.empty()) return std::nullopt;
  Reader reader(bytes.subspan(1));
  return ReadKind(bytes[0], reader);
}

}  // namespace online
