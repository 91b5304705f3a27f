#pragma once
#include <string>

#include "engine/core/AssetRefs.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace eng {
class AudioSource;
class GameObject;
}  // namespace eng

/// The one place that grants gold and silver: adds them, saves, and shows the success
/// dialogue, or the failure popup when the grant was refused.
class RewardManager : public eng::Component {
  TB_COMPONENT(RewardManager)

 public:
  /// Name of the text child of the failure popup that a refusal may fill with its reason.
  static constexpr const char* FAILURE_MESSAGE_CHILD = "Message";

  eng::Ref<eng::GameObject> parentTransform;  ///< the interface container popups are cloned into; empty: the scene
  eng::TemplateRef success;                   ///< the dialogue shown after a grant
  eng::TemplateRef failure;                   ///< the popup shown after a refusal
  eng::Ref<eng::AudioSource> coinsSound;

  /// Sent after a grant with the balances as they were before it, so the currency bar can count
  /// up to the new ones.
  eng::Signal<int, int> granted;

  /// With success: adds the currencies, saves and shows the dialogue. Without: shows the failure
  /// popup, with the reason when one is given; nothing else changes.
  void AddMoney(int gold, int silver, bool success, const std::string& reason = "");

  void Reflect(eng::Fields& f) override;
  void Start() override { SetEnabled(false); }

 private:
  eng::GameObject* ShowPopup(const eng::TemplateRef& popup);
};
