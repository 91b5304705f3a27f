#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

/// The Online screen: host a match (this machine's port and addresses shown to tell the other
/// player) or join one at an address typed with the keyboard (the last one is remembered), the
/// host's arena, and every step and failure of the connection in words.
class OnlineMenu : public eng::Component {
  TB_COMPONENT(OnlineMenu)
 public:
  static constexpr const char* ADDRESS_KEY = "onlineAddress";
  static constexpr std::size_t MAX_ADDRESS = 64;

  eng::Ref<eng::Text> status;   ///< what the connection is doing, or why it failed; required
  eng::Ref<eng::Text> address;  ///< the address being typed; required
  eng::Ref<eng::Text> arena;    ///< the label of the arena button; required

  void Host();
  void Join();
  /// The next fight scene for a hosted match.
  void NextArena();
  /// Cancels a waiting host or joiner and goes home.
  void Back();

  void Start() override;
  void Update() override;
  /// A host listens only while this screen is open: leaving it another way ends the wait, and
  /// a failed match is done with.
  void OnDestroy() override;
  void Reflect(eng::Fields& f) override;

 private:
  static bool Idle();
  void EndFailed();
  void Type();
  void Show();
  bool Begin(bool hosting, const std::string& host, std::uint16_t port);

  std::string typed_;
  int arenaIndex_ = 0;
  std::string shownFailure_;  // the last failure, kept on screen after its session ends
};
