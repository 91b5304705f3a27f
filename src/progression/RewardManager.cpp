/*
 * Pays out or refuses a grant through AddMoney. A payment changes the Wallet first, then saves,
 * and only then shows the dialogue, plays the sound and emits granted; a refusal returns before
 * touching the Wallet or the save. Both outcomes clone their popup through ShowPopup, and a
 * payment goes through even when no popup comes back.
 */
#include "progression/RewardManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Services.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"
#include "progression/SaveGame.h"
#include "progression/SuccessDialogueBox.h"
#include "progression/Wallet.h"

TB_REGISTER_COMPONENT(RewardManager);

void RewardManager::Reflect(eng::Fields& f) {
  f("parentTransform", parentTransform);
  f("success", success);
  f("failure", failure);
  f("coinsSound", coinsSound);
}

eng::GameObject* RewardManager::ShowPopup(const eng::TemplateRef& popup) {
  // Without a container the popup stands on its own at the scene's root (it carries its canvas).
  return eng::Instantiate(popup, parentTransform ? parentTransform.Get() : nullptr);
}

void RewardManager::AddMoney(int gold, int silver, bool succeeded, const std::string& reason) {
  if (!succeeded) {
    eng::GameObject* popup = ShowPopup(failure);
    if (popup == nullptr || reason.empty()) return;
    for (eng::Text* label : popup->GetComponentsInChildren<eng::Text>(true)) {
      if (label->gameObject().name == FAILURE_MESSAGE_CHILD) label->text = reason;
    }
    return;
  }
  Wallet& wallet = eng::Service<Wallet>::Get();
  // Read before Add, because listeners of granted get the old balances: with 100 gold and a grant
  // of 50, the signal carries 100.
  const int originalGold = wallet.gold;
  const int originalSilver = wallet.silver;
  wallet.Add(gold, silver);
  eng::Service<SaveGame>::Get().Save();
  if (eng::GameObject* dialogue = ShowPopup(success)) {
    if (auto* box = dialogue->GetComponentInChildren<SuccessDialogueBox>(true)) box->SetText(gold, silver);
  }
  if (coinsSound) coinsSound->Play();
  granted.Emit(originalGold, originalSilver);
}
