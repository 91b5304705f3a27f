#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AssetRefs.h"
#include "engine/core/Component.h"
#include "progression/CatalogueCodec.h"
#include "progression/DialogueStruct.h"

/// What surrounds each campaign fight: the level's name, briefing dialogue, rewards, defeat card
/// and cut-scene. Hardcore levels share one briefing and defeat card and pay their own rewards.
/// Lives for the whole run; read-only once loaded.
class LevelMetadataManager : public eng::Component {
  TB_COMPONENT(LevelMetadataManager)

 public:
  using Dialogue = std::shared_ptr<const std::vector<DialogueStruct>>;

  /// One normal level's surroundings.
  struct LevelMetadata {
    static constexpr const char* IDENTIFIER_KEY = "identification";

    int identification = 0;  ///< the level id
    /// Health that rates the level's difficulty in the briefing when 1 or more; below 1 the
    /// level's enemy health rates it.
    float trueHealth = -1;
    std::string levelName = "Level";
    /// Shared between clones: the briefing only reads it.
    Dialogue dialogueList = std::make_shared<const std::vector<DialogueStruct>>();
    int goldReward = 0;  ///< paid for a win, before the repeat-clear division
    int silverReward = 0;
    int weaponReward = -1;  ///< weapon catalogue id given for a win; -1: none
    DialogueStruct lossDialogue;
    bool hasCutscene = false;
    std::string cutsceneName;

    /// The scene's LevelPreviewManager picture of this level, or none.
    eng::SpriteRef PreviewImage() const;
    LevelMetadata Clone() const { return *this; }
    void Reflect(eng::Fields& f);
  };

  /// The rewards and rating health of one hardcore level.
  struct HardcoreLevelMetadata {
    static constexpr const char* IDENTIFIER_KEY = "id";

    int id = 0;  ///< negative
    int goldReward = 0;
    int silverReward = 0;
    int weaponReward = -1;
    float trueHealth = -1;

    void Reflect(eng::Fields& f);
  };

  std::vector<DialogueStruct> hardcoreDialogue;  ///< the briefing of every hardcore level
  DialogueStruct hardcoreLossDialogue;
  std::vector<LevelMetadata> metadatas;
  std::vector<HardcoreLevelMetadata> hardcoreMetadatas;

  /// A copy of the metadata of that id (hardcore ids negative: the normal level's name with the
  /// hardcore rewards, dialogue and defeat card, and no cut-scene); an id without an entry gets
  /// the first entry.
  LevelMetadata GetMetadata(int id) const;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;

 private:
};

namespace eng {
template <>
struct FieldCodec<LevelMetadataManager::Dialogue> {
  static Json ToJson(const LevelMetadataManager::Dialogue& lines);
  static void FromJson(const Json& json, LevelMetadataManager::Dialogue& lines, FieldContext& context);
};
}  // namespace eng

TB_CATALOGUE_ROW(LevelMetadataManager::LevelMetadata);
TB_CATALOGUE_ROW(LevelMetadataManager::HardcoreLevelMetadata);
