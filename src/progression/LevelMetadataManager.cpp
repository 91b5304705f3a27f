/*
 * Supplies the name, dialogue, rewards and cut-scene around a campaign fight. The tables are
 * filled through Reflect, with dialogue passing through its own codec because it is held by shared
 * pointer. GetMetadata copies a normal entry and, for a hardcore id, lays the hardcore values over
 * the copy, so the tables stay as loaded while copies of a normal level share one dialogue list.
 */
#include "progression/LevelMetadataManager.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SingleInstance.h"
#include "progression/LevelId.h"
#include "progression/LevelPreviewManager.h"

TB_REGISTER_COMPONENT(LevelMetadataManager);

using LevelMetadata = LevelMetadataManager::LevelMetadata;
using HardcoreLevelMetadata = LevelMetadataManager::HardcoreLevelMetadata;
using Dialogue = LevelMetadataManager::Dialogue;

// Needs a non-null pointer. The field's default is an empty list and FromJson makes a new list on
// each read, so no dialogue is an empty list, not null.
eng::Json eng::FieldCodec<Dialogue>::ToJson(const Dialogue& lines) {
  return FieldCodec<std::vector<DialogueStruct>>::ToJson(*lines);
}

void eng::FieldCodec<Dialogue>::FromJson(const Json& json, Dialogue& lines, FieldContext& context) {
  // Read into a local first, so a bad line that throws leaves the old dialogue in place. The
  // finished list is const because several copies may point to it.
  std::vector<DialogueStruct> read;
  FieldCodec<std::vector<DialogueStruct>>::FromJson(json, read, context);
  lines = std::make_shared<const std::vector<DialogueStruct>>(std::move(read));
}

eng::SpriteRef LevelMetadata::PreviewImage() const {
  const LevelPreviewManager* previews = eng::Service<LevelPreviewManager>::Find();
  // After a hardcore lookup identification is negative; GetPreview maps it back to the normal
  // level.
  return previews != nullptr ? previews->GetPreview(identification) : eng::SpriteRef{};
}

void LevelMetadata::Reflect(eng::Fields& f) {
  f("identification", identification);
  f("trueHealth", trueHealth);
  f("levelName", levelName);
  f("dialogueList", dialogueList);
  f("goldReward", goldReward);
  f("silverReward", silverReward);
  f("weaponReward", weaponReward);
  f("lossDialogue", lossDialogue);
  f("hasCutscene", hasCutscene);
  f("cutsceneName", cutsceneName);
}

void HardcoreLevelMetadata::Reflect(eng::Fields& f) {
  f("id", id);
  f("goldReward", goldReward);
  f("silverReward", silverReward);
  f("weaponReward", weaponReward);
  f("trueHealth", trueHealth);
}

void LevelMetadataManager::Reflect(eng::Fields& f) {
  f("hardcoreDialogue", hardcoreDialogue);
  f("hardcoreLossDialogue", hardcoreLossDialogue);
  f("metadatas", metadatas);
  f("hardcoreMetadatas", hardcoreMetadatas);
}

void LevelMetadataManager::Awake() { eng::ClaimService(*this, true); }

void LevelMetadataManager::Start() { SetEnabled(false); }

// Id -3 starts as a copy of level 3 and keeps its name, then takes rewards and rating health from
// hardcore entry -3 and the dialogue shared by all hardcore levels. Without that entry the copy
// keeps the normal level's id, rewards and cut-scene.
LevelMetadata LevelMetadataManager::GetMetadata(int id) const {
  if (metadatas.empty()) {
    eng::LogError("LevelMetadataManager: there is no level metadata; level " + std::to_string(id) + " has none");
    return LevelMetadata{};
  }
  const auto found = std::ranges::find(metadatas, LevelId::Normal(id), &LevelMetadata::identification);
  LevelMetadata metadata = (found != metadatas.end() ? *found : metadatas.front()).Clone();
  if (id >= 0) return metadata;
  const auto hardcore = std::ranges::find(hardcoreMetadatas, id, &HardcoreLevelMetadata::id);
  if (hardcore == hardcoreMetadatas.end()) return metadata;
  metadata.identification = id;
  metadata.goldReward = hardcore->goldReward;
  metadata.silverReward = hardcore->silverReward;
  metadata.weaponReward = hardcore->weaponReward;
  metadata.trueHealth = hardcore->trueHealth;
  // Makes a new list instead of editing the shared one, which the normal level's entry still uses.
  metadata.dialogueList = std::make_shared<const std::vector<DialogueStruct>>(hardcoreDialogue);
  metadata.lossDialogue = hardcoreLossDialogue;
  // cutsceneName still holds the normal level's value, so hasCutscene is what must be tested.
  metadata.hasCutscene = false;
  return metadata;
}
