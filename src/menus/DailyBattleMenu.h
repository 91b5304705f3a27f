#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/AssetRefs.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "progression/NetworkTimeRequest.h"

namespace eng {
class Text;
}
class DailyBattleElement;

/// The daily battle screen: the reward row lit at the current streak, the countdown to the next
/// battle on the go button, and the start of the fight against the tactical AI.
class DailyBattleMenu : public eng::Component {
  TB_COMPONENT(DailyBattleMenu)

 public:
  std::vector<eng::Ref<DailyBattleElement>>
      elements;           ///< element i pays a win at streak i; the last serves higher streaks
  float enemyHealth = 1;  ///< the enemy's health as a multiple of the player's
  eng::Ref<eng::Text> goButtonText;
  std::string goText = "Go!";
  std::string loadingText = "Loading";
  eng::Ref<eng::Text> goldText;
  eng::Ref<eng::Text> silverText;
  eng::Ref<eng::Text> streakText;  ///< optional: the wins in a row so far
  std::string streakString = "Win streak: ";
  eng::TemplateRef errorPopup;          ///< shown when the battle cannot start
  std::vector<std::string> sceneNames;  ///< arenas the battle may be fought in; missing ones are skipped
  eng::TemplateRef winObject;
  eng::TemplateRef loseObject;

  /// True when the device clock says the battle is open.
  static bool IsReady();
  /// A time span as hours, minutes and seconds: 17:05:30.
  static std::string DisplayText(std::int64_t ticks);

  /// The go button: starts the battle when it is open and a network is reachable, else shows the error popup.
  void ButtonPress();
  /// The arenas of sceneNames that the content holds.
  std::vector<std::string> AvailableScenes() const;

  int Gold() const { return gold; }
  int Silver() const { return silver; }
  bool TimeKnown() const { return timeKnown; }

  void Reflect(eng::Fields& f) override;
  void Start() override;
  void Update() override;

 private:
  /// The menu's set-up once the current time is known.
  void Begin(std::int64_t now);
  /// Ticks left until the battle opens, by the menu's clock.
  std::int64_t Remaining() const;
  void ShowOnButton(const std::string& text);
  void LoadLevel();

  std::int64_t startTime = 0;  // the current time when the menu opened
  double startRealTime = 0;    // real seconds since start-up at that moment
  int gold = 0;
  int silver = 0;
  bool timeKnown = false;
  bool countdown = false;  // the go button shows the countdown
  NetworkTimeRequest timeRequest;
};
